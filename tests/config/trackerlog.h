#pragma once

// What the simulated tracker received, from its --log file.
#include <QFile>
#include <QStringList>

namespace TrackerLog {

// The lines trksim received, in order (each logged as "<ms since start> <line>").
inline QStringList received(const QString &logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString &entry : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << entry.section(QLatin1Char(' '), 1);
    return lines;
}

// Lines that set something or restart: an argument after the keyword, or
// RELOAD (reads are keywords alone or batches of them); the login is left out.
inline QStringList setLines(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        const bool login = line.startsWith(QLatin1String("USB "));
        const bool batch = line.contains(QLatin1Char('|'));
        if (line == QLatin1String("RELOAD") || (line.contains(QLatin1Char(' ')) && !login && !batch))
            out << line;
    }
    return out;
}

} // namespace TrackerLog
