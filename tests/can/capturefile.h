#pragma once

#include <QProcess>
#include <QString>

// The line that starts a CAN bus log capture on the tracker.
inline const QString captureStartLine = QStringLiteral("SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB");

// Whether the file begins and ends as a finished capture does, read by Python.
inline bool framedAsCapture(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys; d = open(sys.argv[1], 'rb').read(); "
                                 "sys.exit(0 if d.startswith(sys.argv[2].encode() + b'\\r\\n') "
                                 "and d.endswith(b'SYSLOG LEVEL=ALL,F\\r\\n') else 1)"),
                  path, captureStartLine});
    python.waitForFinished();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

