#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>

// Suspend and resume notices from logind (PrepareForSleep on the system bus).
//
// While it watches, the program holds a logind "delay" lock on sleep, so that
// the suspend waits until the handlers of suspending() have run (the serial
// port is released); the lock is handed back right after them and taken
// again on resume.
class SleepWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SleepWatcher(QObject *parent = nullptr);

    // Subscribes on the system bus; false when there is none or logind is
    // not there (the program then carries on without the notices).
    bool start();

signals:
    void suspending();
    void resumed();

public slots:
    // logind's signal: true before the system sleeps, false after it woke.
    void prepareForSleep(bool start);

private:
    void takeDelayLock();

    QDBusUnixFileDescriptor delayLock;
};
