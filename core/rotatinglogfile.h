#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A log file that cannot outgrow its limit: once the next write would take
// it past maxBytes, the file is moved aside to "<path>.1" (an older one there
// is replaced) and written afresh. A log is at most twice its limit on disk,
// and the newest lines are always kept. Every write reaches the file at once,
// whole or not at all: a write the disk cuts short is taken back.
class RotatingLogFile
{
public:
    static constexpr qint64 defaultMaxBytes = 32 * 1024 * 1024;

    explicit RotatingLogFile(qint64 maxBytes = defaultMaxBytes) : limit(maxBytes) {}

    // Append keeps what the file holds (it counts towards the limit);
    // otherwise the file starts empty. False when it cannot be opened.
    bool open(const QString &path, bool append);
    void close();
    bool isOpen() const { return file.isOpen(); }
    QString fileName() const { return file.fileName(); }
    QString errorString() const { return file.errorString(); }
    // Why the last write failed, in the user's words.
    QString lastFailure() const { return failure; }

    void setMaxBytes(qint64 maxBytes) { limit = maxBytes; }
    qint64 maxBytes() const { return limit; }
    // Where the older part goes.
    static QString rotatedPath(const QString &path) { return path + QStringLiteral(".1"); }

    // False when the bytes could not be written (the file then stays closed
    // if moving it aside failed).
    bool write(const QByteArray &bytes);

private:
    bool rotate();

    QFile file;
    qint64 limit;
    QString failure;
};
