#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>

// Files the program writes are written whole or not at all: through
// QSaveFile, so the old file stays until the new one is complete. A failure
// returns why in the user's words ("на диске нет места", "нет прав на
// запись"), taken from the system's error of the call that failed. Texts go
// through translation under "FileWrite".
namespace FileWrite {

// Writes bytes as the whole content of path; permissions, when given,
// replace the system's default for a new file. Empty on success, otherwise
// the reason.
QString save(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});

// The same for a file written in pieces: fill writes into out (through
// writeAll) and returns false, with *error set, to give up; nothing then
// replaces the file.
using Fill = std::function<bool(QFileDevice &out, QString *error)>;
QString saveStreamed(const QString &path, const Fill &fill, QFileDevice::Permissions permissions = {});

// Writes all the bytes. A disk that takes only part of them makes a short
// write that carries no error; the rest is written again, so that a failure
// leaves the system's reason on the device.
bool writeAll(QFileDevice &out, const char *data, qint64 size);
inline bool writeAll(QFileDevice &out, const QByteArray &bytes)
{
    return writeAll(out, bytes.constData(), bytes.size());
}

// The reason of the device's last failure in the user's words: the known
// system errors as a short text, any other as the system says it.
QString reason(const QFileDevice &file);

} // namespace FileWrite
