#pragma once

#include "commands/flsframes.h"

#include <QObject>
#include <QString>

#include <functional>

// The sensor exchanges on the tracker link: builds the pass-through line of a
// request, keeps it for a repeat, and sends it through the link's sender.
// Writes go out after a pause of 300 ms, repeats after 1000 ms (the sensors
// need the time); the pauses are timers of the clock seam, not waits. While
// a request waits for its pause no other sensor request is taken: it would
// replace the one that waits.
class FlsRequests : public QObject
{
    Q_OBJECT

public:
    // Sends one line under the request id (the link stores the id as its
    // outstanding request and writes the line).
    using Sender = std::function<void(quint16 id, const QString &line)>;

    // Puts the link in write mode (a sensor's firmware update waits for its
    // answer with the write time-out).
    using WriteMode = std::function<void()>;

    static constexpr int writePauseMs = 300;
    static constexpr int repeatPauseMs = 1000;

    explicit FlsRequests(Sender sender, QObject *parent = nullptr);
    FlsRequests(Sender sender, WriteMode writeMode, QObject *parent);

    // The protocol of every sensor request (0 ESCORT, 1 Italon).
    int protocol = FlsFrames::Escort;
    bool newProtocol = false;

    // The sensor requests of the pages, built by request() and repeat(): a
    // request asked while another waits for its pause is refused (logged,
    // nothing sent).
    void getFlsInfo(quint8 address);
    void getFlsSmoothing(quint8 address);
    void getItalonFlsLevels(quint8 address);
    void setFlsMaxLevel(quint8 address);
    void setFlsMinLevel(quint8 address);
    void setFlsSmoothing(quint8 address, quint8 smoothLevel, quint8 smoothType, quint8 backupByte,
                         QByteArray italonConfig);
    void reGetFlsSmooth();
    void reSendFlsSmooth();
    // The checksum of a frame in the protocol in use.
    quint8 calcFlsCrc(const QByteArray &bytes) const;

    // The calibration reads ask the settings of the sensors set here (only
    // the low byte of an address enters the frame).
    void setCalibrationFls(int addr1, int addr2);
    void getCalibrationFls1();
    void getCalibrationFls2();
    // The settings read of a calibration sensor by its request id (the read
    // walk asks it too); false when refused.
    bool requestCalibrationLevel(quint16 id);

    // "TSTFILE <path>": size and CRC of a tracker file; "ESCORTUPDATE": a
    // sensor takes its firmware from the uploaded file.
    void checkFile(QString path);
    void startUpdateFlsFw(quint8 address, int model, bool resetParams);

    // False (and nothing is sent) while another request waits for its pause.
    bool request(FlsFrames::Request request, quint16 id, const FlsFrames::Arguments &arguments,
                 const QString &logLabel);
    // Sends the last request's line again, unchanged (an Italon write without
    // its prefix), after the repeat pause; logged with `logLabel` when given.
    bool repeat(quint16 id, const QString &logLabel = QString());

    bool isPausing() const { return pausing; }
    const QString &lastRequest() const { return lastS485Request; }

private:
    bool refusedWhilePausing(const QString &what);
    void sendAfter(int pauseMs, quint16 id, const QString &line);
    bool addressed(FlsFrames::Request request, quint16 id, quint8 address, const char *label);

    Sender send;
    WriteMode writeMode;
    int calibFlsAddr1 = 0;
    int calibFlsAddr2 = 0;
    QString lastS485Request;
    bool pausing = false;
};
