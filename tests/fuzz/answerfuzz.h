#pragma once

#include <QByteArray>
#include <QVector>

#include <cstddef>
#include <cstdint>

// The body shared by the libFuzzer target and the fixed-corpus test: tracker
// answers fed through the receive path into the real dispatcher of a fresh
// DeviceInterface (fake USB transport, read copy set), under any outstanding
// request that has a handling.
namespace AnswerFuzz {

// Every id the dispatcher has a handling for, and the idle id 0.
const QVector<quint16> &pendingIds();

struct Setup
{
    quint16 id = 0;
    bool writeMode = false;
    bool readWalk = false; // a configuration read is running (after WHO and the login)
};

// Feeds the answers one after another (each one complete line); the first is
// handled under setup.id, the later ones under whatever is outstanding then.
void feed(const Setup &setup, const QVector<QByteArray> &answers);

// A libFuzzer input: two bytes choose the id, one byte the mode flags, the
// rest holds the answers separated by "\n".
void runInput(const uint8_t *data, size_t size);

// Once per process, before the first feed: application object, offscreen
// platform and a private writable root.
void prepareProcess(int *argc, char ***argv);

} // namespace AnswerFuzz
