/*
 * Plays a short sine tone. play hands it to the player stored by setPlayer or, when there is none,
 * to the default audio output as 16-bit mono samples. That output plays on after play has returned
 * and frees itself at the end.
 */
#include "fuel/tone.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QtEndian>

#include <cmath>

namespace Tone {

namespace {

constexpr int sampleRate = 22050;

// Built on first use, so setPlayer works whatever the order in which other static objects are
// initialised.
Player &installedPlayer()
{
    static Player player;
    return player;
}

void playOnAudioOutput(int frequencyHz, int durationMs)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);

    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull() || !device.isFormatSupported(format)) {
        qDebug().noquote() << QStringLiteral("No audio output for the %1 Hz tone").arg(frequencyHz);
        return;
    }
    // Output and samples live until the tone has been played, then go.
    auto *output = new QAudioOutput(device, format, QCoreApplication::instance());
    auto *buffer = new QBuffer(output);
    buffer->setData(sine(frequencyHz, durationMs, sampleRate));
    buffer->open(QIODevice::ReadOnly);
    // Connected before start, so that the first change of state is seen too. Idle means the buffer
    // has run out, which can be reported as an underrun, so that error is not logged. The output
    // is still emitting its signal here, hence deleteLater; the buffer goes with it as its child.
    QObject::connect(output, &QAudioOutput::stateChanged, output, [output](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            if (output->error() != QAudio::NoError && output->error() != QAudio::UnderrunError)
                qDebug().noquote() << QStringLiteral("Tone not played, audio error %1").arg(output->error());
            output->deleteLater();
        }
    });
    output->start(buffer);
}

} // namespace

void play(int frequencyHz, int durationMs)
{
    if (installedPlayer())
        installedPlayer()(frequencyHz, durationMs);
    else
        playOnAudioOutput(frequencyHz, durationMs);
}

// An empty player brings the audio output back.
void setPlayer(Player player)
{
    installedPlayer() = std::move(player);
}

QByteArray sine(int frequencyHz, int durationMs, int rate)
{
    // Multiplied in 64 bits, since at 22050 Hz an int would overflow beyond about 97 seconds. A
    // tone of 300 ms has 6615 samples, or 13230 bytes.
    const int samples = int(qint64(rate) * durationMs / 1000);
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        // Half of full scale: the peak rounds to 16384 at most, which fits qint16.
        const double value = std::sin(2 * M_PI * frequencyHz * i / rate) * 0.5 * 32767;
        qToLittleEndian<qint16>(qint16(std::lround(value)), data.data() + 2 * i);
    }
    return data;
}

} // namespace Tone
