#include "core/rotatinglogfile.h"

bool RotatingLogFile::open(const QString &path, bool append)
{
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    return file.open(append ? QIODevice::WriteOnly | QIODevice::Append
                            : QIODevice::WriteOnly | QIODevice::Truncate);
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
    if (file.size() > 0 && file.size() + bytes.size() > limit && !rotate())
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.flush();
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
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}
