#include "core/rotatinglogfile.h"

#include "core/filewrite.h"

namespace {

// Unbuffered: a line the disk cuts short is seen at once, with its reason.
constexpr QIODevice::OpenMode kAppendMode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
constexpr QIODevice::OpenMode kFreshMode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;

} // namespace

bool RotatingLogFile::open(const QString &path, bool append)
{
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    return file.open(append ? kAppendMode : kFreshMode);
}

void RotatingLogFile::close()
{
    if (file.isOpen())
        file.close();
}

bool RotatingLogFile::write(const QByteArray &bytes)
{
    if (!file.isOpen())
        return false;
    if (file.size() > 0 && file.size() + bytes.size() > limit && !rotate()) {
        failure = FileWrite::reason(file);
        return false;
    }
    const qint64 before = file.size();
    if (!FileWrite::writeAll(file, bytes)) {
        failure = FileWrite::reason(file);
        // No cut line stays behind to be glued to the next one.
        file.resize(before);
        return false;
    }
    return true;
}

bool RotatingLogFile::rotate()
{
    const QString path = file.fileName();
    file.close();
    QFile::remove(rotatedPath(path));
    if (!QFile::rename(path, rotatedPath(path))) {
        // Nothing is lost by keeping the old file, but it may not grow: it
        // stays closed (the caller sees the failed write).
        file.setFileName(path);
        return false;
    }
    file.setFileName(path);
    return file.open(kFreshMode);
}
