#include "scripts/scriptfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ScriptFiles {

ReadResult read(const QString &path, QString *text)
{
    QFile file(path);
    if (QFileInfo(path).size() > maximumSize)
        return ReadResult::TooLarge;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    QByteArray bytes = file.read(maximumSize + 1);
    if (bytes.size() > maximumSize)
        return ReadResult::TooLarge; // it grew since it was measured
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *text = QString::fromUtf8(bytes);
    return ReadResult::Loaded;
}

bool write(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace ScriptFiles
