#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

// A Python peer on 127.0.0.1 started for one test: its standard output is
// read as events, one per line.
class PeerProcess : public QObject
{
public:
    explicit PeerProcess(const QString &script, const QStringList &arguments);
    ~PeerProcess() override;

    // Waits (event loop running) until an event starting with prefix has
    // been printed; returns the rest of its line, or a null text on time-out.
    QString waitFor(const QString &prefix, int timeoutMs = 10000);
    QStringList events() const { return m_events; }
    QStringList eventsStartingWith(const QString &prefix) const;
    void write(const QByteArray &line);
    // Writes a command line and waits until the peer has printed one more
    // event starting with ack.
    bool command(const QByteArray &line, const QString &ack);
    QString errors() const { return m_errors; }

private:
    QProcess m_process;
    QStringList m_events;
    QByteArray m_pending;
    QString m_errors;
};

// Runs /usr/bin/python3 with the arguments; returns its standard output,
// or fails the current test.
QByteArray runPython(const QStringList &arguments);

// Every log message of the test program, kept from construction on (the
// messages still reach the previous handler).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    static QStringList lines();
};

#include "online/hostingapi.h"

// A new installation that passes every check.
HostingApi::Installation sampleInstallation();
