/*
 * Runs the simulator as a child process and learns its address from the first line it prints, so
 * address() and port() hold nothing useful until start() has returned true.
 */
#include "tcptracker.h"

TcpTracker::TcpTracker(const QStringList &options)
{
    process.setProgram(QStringLiteral(TRKSIM_PROGRAM));
    process.setArguments(QStringList{QStringLiteral("--tcp"), QStringLiteral("0")} + options);
}

TcpTracker::~TcpTracker()
{
    stop();
}

bool TcpTracker::start()
{
    process.start();
    if (!process.waitForStarted(5000))
        return false;
    for (int i = 0; i < 50 && !process.canReadLine(); ++i)
        process.waitForReadyRead(100);
    announced = QString::fromUtf8(process.readLine()).trimmed();
    const QString prefix = QStringLiteral("TCP 127.0.0.1:");
    if (!announced.startsWith(prefix))
        return false;
    listening = announced.mid(4);
    return true;
}

bool TcpTracker::stop()
{
    if (process.state() == QProcess::NotRunning)
        return true;
    process.terminate();
    return process.waitForFinished(3000);
}
