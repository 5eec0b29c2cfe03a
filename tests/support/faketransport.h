#pragma once

#include "link/trackertransport.h"
#include "simtracker.h"
#include "simtrackerchatter.h"

#include <QByteArray>
#include <QList>
#include <QTimer>

// An in-process transport for tests: what DeviceInterface writes is recorded
// byte for byte and, when a SimTracker is attached, answered by it after the
// configured latency, as a real link would answer from the event loop.
class FakeTransport : public TrackerTransport
{
    Q_OBJECT

public:
    explicit FakeTransport(Kind kind = Kind::Usb, SimTracker *tracker = nullptr, QObject *parent = nullptr);

    Kind kind() const override { return linkKind; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return opened; }
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    QString portName() const override { return name; }
    void setPortName(const QString &portName) override { name = portName; }
    void clearError() override { ++clearErrorCount; }

    // Pushes bytes to the receiving side at once, as if the tracker had sent them.
    void inject(const QByteArray &bytes);
    // Starts what the attached tracker sends on its own (its Unruly flood and
    // stream), once those are set.
    void startChatter();
    // Reports a serial port error, as QSerialPort would.
    void raiseError(QSerialPort::SerialPortError error) { emit portError(error); }

    SimTracker *tracker = nullptr;
    int latencyMs = 0;
    // Answers to drop before answering again (the tracker stays silent).
    int dropAnswers = 0;
    // Deliver each answer in pieces of this many bytes (0: in one piece).
    int chunkSize = 0;
    bool canOpen = true;
    bool writesFail = false;

    QList<QByteArray> writes; // every write, as put on the wire
    int openCount = 0;
    int clearErrorCount = 0;

private:
    void feedTracker(const QByteArray &bytes);
    void sendCanLogLine();
    void deliver(const QByteArray &answer);

    Kind linkKind;
    bool opened = false;
    QString name;
    QByteArray inbox;
    QByteArray lineBuffer;
    QTimer *canLogTimer; // the tracker's own CAN log lines while a capture runs
    SimTrackerChatter *chatter = nullptr;
};
