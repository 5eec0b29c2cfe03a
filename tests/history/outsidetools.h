#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtDebug>

// What the history tests share: outside readers of the files the program
// writes, and the record request lines it sends.

// The standard output of an outside program, or a null array when it failed
// (its error output is logged). environment: extra "NAME=value" entries.
inline QByteArray runTool(const QString &program, const QStringList &arguments,
                          const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError() << process.readAllStandardOutput();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// A Python script run by Debian's interpreter.
inline QByteArray runPython(const QString &script, const QStringList &arguments = {})
{
    return runTool(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
}

// Python's zlib reads a CSV report back: "True <n>" when the first line is
// the CRC-32 of the rest and the rest has n lines.
inline QByteArray checkReportCrc(const QString &path)
{
    return runPython(QStringLiteral("import sys,zlib\n"
                                    "data=open(sys.argv[1],'rb').read()\n"
                                    "first,rest=data.split(b'\\r\\n',1)\n"
                                    "print(first==b'%d;' % zlib.crc32(rest), rest.count(b'\\r\\n'))\n"),
                     {path})
        .trimmed();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "HISTORY a|HISTORY a-1|...|HISTORY b" (or upwards when b > a): one page request.
inline QString recordLine(qint64 from, qint64 to)
{
    QStringList parts;
    const int step = to >= from ? 1 : -1;
    for (qint64 n = from;; n += step) {
        parts.append(QStringLiteral("HISTORY %1").arg(n));
        if (n == to)
            break;
    }
    return parts.join(QLatin1Char('|'));
}
