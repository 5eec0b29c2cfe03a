#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QTime>

// The update server's JSON endpoint: one indented JSON object per request
// (keys sorted, four blanks per level, a line feed after every line) and one
// JSON object per answer.
namespace UpdateProtocol {

QByteArray firmwareListRequest();
// "imei" carries the local time "hhmmsszzz" as the server expects.
QByteArray softwareRequest(const QString &currentVersion, const QTime &localTime);

struct Answer
{
    bool parsed = false;        // the bytes were one JSON object

    bool firmwareList = false;  // "type": "answerConfFwList"
    QJsonArray devs;

    bool upToDate = false;      // "sw": "up to date"
    QString canBaseVersion;     // "canBaseDbVer", may be empty

    bool offer = false;         // "type": "update"
    QString offerVersion;
    qint64 offerSize = 0;       // 0 when absent or not an integer
    QString offerFileName;

    bool usable() const { return firmwareList || upToDate || offer; }
};

Answer parseAnswer(const QByteArray &bytes);

// True when the bytes already hold one complete JSON object.
bool isCompleteObject(const QByteArray &bytes);

// The offer's size in megabytes with one decimal: 34 x 1048576 -> "34.0".
QString megabytes(qint64 bytes);

// A file name the server hands out, reduced to a relative path without "."
// or ".." steps; empty when nothing is left.
QString safeRemotePath(const QString &path);

} // namespace UpdateProtocol
