#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// tools/trksim serving the simulated tracker as plain text on 127.0.0.1, on
// a port it picks, with the trksim options given; ended when it goes.
class TcpTracker
{
public:
    explicit TcpTracker(const QStringList &options = {});
    ~TcpTracker();

    // Starts trksim; true once it has said where it listens.
    bool start();
    // Ends it; true once it has gone.
    bool stop();

    // "127.0.0.1:<port>", once started.
    QString address() const { return listening; }
    quint16 port() const { return quint16(listening.section(QLatin1Char(':'), 1).toUInt()); }
    // What trksim said on starting, for a failure message.
    QString announcement() const { return announced; }

private:
    QProcess process;
    QString announced;
    QString listening;
};
