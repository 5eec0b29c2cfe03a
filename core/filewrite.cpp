#include "core/filewrite.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace FileWrite {

namespace {

struct KnownError
{
    int code;
    const char *text;
};

// The errors a user can act on, as the user would say them.
const KnownError kKnownErrors[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FileWrite", "на диске нет места")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileWrite", "исчерпана дисковая квота")},
    {EACCES, QT_TRANSLATE_NOOP("FileWrite", "нет прав на запись")},
    {EPERM, QT_TRANSLATE_NOOP("FileWrite", "нет прав на запись")},
    {EROFS, QT_TRANSLATE_NOOP("FileWrite", "диск доступен только для чтения")},
    {EFBIG, QT_TRANSLATE_NOOP("FileWrite", "файл больше, чем позволяет система")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileWrite", "слишком длинное имя файла")},
    {ENOENT, QT_TRANSLATE_NOOP("FileWrite", "папки нет")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileWrite", "папки нет")},
    {EISDIR, QT_TRANSLATE_NOOP("FileWrite", "это папка")},
    {EIO, QT_TRANSLATE_NOOP("FileWrite", "ошибка ввода-вывода диска")},
};

// Written unbuffered: a write the disk cuts short fails here, not in a
// buffered flush whose error the commit would not report.
constexpr QIODevice::OpenMode kWriteMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace

bool writeAll(QFileDevice &out, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 written = out.write(data + done, size - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

namespace {

// The system's words for an error, or the user's for one of the known.
QString userWords(const QString &said)
{
    for (const KnownError &known : kKnownErrors) {
        if (said == qt_error_string(known.code))
            return QCoreApplication::translate("FileWrite", known.text);
    }
    return said;
}

} // namespace

QString reason(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return QCoreApplication::translate("FileWrite", "система не назвала причину");
    // Qt words the system's error as qt_error_string(errno) does.
    return userWords(file.errorString());
}

QString replaceWith(QFile &finished, const QString &path)
{
    finished.close();
    // rename() replaces the target in one step; QFile::rename() would not
    // take the place of an existing file.
    if (std::rename(QFile::encodeName(finished.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return userWords(qt_error_string(errno));
    return QString();
}

QString saveChecked(const QString &path, const QByteArray &bytes, const Check &check)
{
    QTemporaryFile written(path + QStringLiteral(".XXXXXX"));
    if (!written.open())
        return reason(written);
    if (!writeAll(written, bytes) || !written.flush())
        return reason(written);
    written.close();
    const QString problem = check(written.fileName());
    if (!problem.isEmpty())
        return problem;
    return replaceWith(written, path);
}

QString saveStreamed(const QString &path, const Fill &fill, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(kWriteMode))
        return reason(file);
    if (permissions && !file.setPermissions(permissions))
        return reason(file);
    QString error;
    if (!fill(file, &error))
        return error.isEmpty() ? reason(file) : error; // the new file is dropped, the old one stays
    if (!file.commit())
        return reason(file);
    return QString();
}

QString save(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    return saveStreamed(
        path, [&bytes](QFileDevice &out, QString *) { return writeAll(out, bytes); }, permissions);
}

} // namespace FileWrite
