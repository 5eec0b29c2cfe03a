#pragma once

#include <QByteArray>

#include <functional>

// A short beep: the signal of a fixed calibration step. The default plays a
// sine through the system's audio output without blocking; without an
// audio device it writes a log line. Tests replace the player and record.
namespace Tone {

using Player = std::function<void(int frequencyHz, int durationMs)>;

void play(int frequencyHz, int durationMs);
// Replaces the player; an empty one restores the audio output.
void setPlayer(Player player);

// The samples of the default player: 16-bit signed mono at `sampleRate`.
QByteArray sine(int frequencyHz, int durationMs, int sampleRate);

} // namespace Tone
