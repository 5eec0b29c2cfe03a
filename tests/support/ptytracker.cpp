/*
 * Runs the tracker simulator as a child process and makes its pseudo-terminal reachable under a
 * fixed link path. plug() starts it, reads the terminal's path from its first output line and
 * links to it; unplug() removes the link before ending the process, and the destructor does the
 * same.
 */
#include "ptytracker.h"

#include <QFile>

PtyTracker::PtyTracker(const QString &linkPath, const QString &serial, const QStringList &options)
    : linkPath(linkPath), serial(serial)
{
    process.setProgram(QStringLiteral(TRKSIM_PROGRAM));
    process.setArguments(QStringList{QStringLiteral("--pty"), QStringLiteral("--serial"), serial} + options);
}

PtyTracker::~PtyTracker()
{
    unplug();
}

bool PtyTracker::plug()
{
    process.start();
    if (!process.waitForStarted(5000))
        return false;
    for (int i = 0; i < 50 && !process.canReadLine(); ++i)
        process.waitForReadyRead(100);
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (!line.startsWith(QLatin1String("PTY ")))
        return false;
    // A link left from an earlier run would make QFile::link() fail, since it does not overwrite.
    QFile::remove(linkPath);
    return QFile::link(line.mid(4), linkPath);
}

void PtyTracker::unplug()
{
    // The link goes too: its pseudo-terminal's number may be given to
    // another process's terminal, which would then look plugged in.
    QFile::remove(linkPath);
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    process.waitForFinished(3000);
}

QString PtyTracker::portEntry() const
{
    return linkPath + QStringLiteral(":0483:5740:") + serial + QStringLiteral(":Simulated tracker");
}

QStringList PtyTracker::output(const QString &prefix)
{
    while (process.canReadLine() || process.waitForReadyRead(0)) {
        while (process.canReadLine())
            printed.append(QString::fromUtf8(process.readLine()).trimmed());
    }
    // printed keeps the lines of earlier calls, so calls with different prefixes do not take lines
    // from one another.
    QStringList lines;
    for (const QString &line : qAsConst(printed)) {
        if (line.startsWith(prefix))
            lines.append(line.mid(prefix.size()));
    }
    return lines;
}
