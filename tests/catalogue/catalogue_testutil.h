#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Builds an SQLite file from an SQL script with the sqlite3 command-line tool.
inline bool buildDatabase(const QString &sqlFile, const QString &dbFile)
{
    QFile::remove(dbFile);
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-bail"), dbFile, QStringLiteral(".read ") + sqlFile});
    return sqlite.waitForFinished(30000) && sqlite.exitStatus() == QProcess::NormalExit
           && sqlite.exitCode() == 0;
}

// Runs one statement through the sqlite3 tool and returns its output lines.
inline QStringList sqliteLines(const QString &dbFile, const QString &statement)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {dbFile, statement});
    if (!sqlite.waitForFinished(30000))
        return {QStringLiteral("<sqlite3 did not finish>")};
    return QString::fromUtf8(sqlite.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Collects the program's log lines while a test runs.
class LogCapture
{
public:
    LogCapture() { previous = qInstallMessageHandler(&LogCapture::handler); lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(previous); }

    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

    bool contains(const QString &text) const
    {
        for (const QString &line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        lines().append(message);
    }

    QtMessageHandler previous = nullptr;
};
