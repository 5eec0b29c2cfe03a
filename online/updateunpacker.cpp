#include "online/updateunpacker.h"

#include "core/settings.h"
#include "online/updatearchive.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>

#include <sodium.h>

namespace {

// A relative path that stays inside the folder it is unpacked into.
bool isSafeEntryPath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')))
        return false;
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        if (step == QLatin1String("..") || step == QLatin1String("."))
            return false;
    }
    return !steps.isEmpty();
}

// Entry names are checked exactly as the archive stores them: an archive
// that needs tidying ("../x" into "x") is refused rather than unpacked
// somewhere else.
QString checkEntries(const QVector<UpdateArchive::Entry> &entries, qint64 limit)
{
    bool hasScript = false;
    bool overLimit = false;
    qint64 total = 0;
    for (const UpdateArchive::Entry &entry : entries) {
        QString path = entry.path;
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        if (!isSafeEntryPath(path))
            return QStringLiteral("the archive holds an unsafe path: ") + entry.path;
        if (entry.kind == UpdateArchive::Kind::SymbolicLink)
            return QStringLiteral("the archive holds a symbolic link: ") + entry.path;
        // A device, pipe or socket is nothing an update installs.
        if (entry.kind == UpdateArchive::Kind::Special)
            return QStringLiteral("the archive holds a special file: ") + entry.path;
        if (entry.kind == UpdateArchive::Kind::File && path == QLatin1String(UpdateUnpacker::scriptName))
            hasScript = true;
        // Compared before it is added: recorded sizes go up to 2^63.
        if (entry.size > limit - total)
            overLimit = true;
        else
            total += entry.size;
    }
    if (overLimit)
        return QStringLiteral("the update unpacks to more than the limit of %1 bytes").arg(limit);
    return hasScript ? QString() : QStringLiteral("the archive has no install script");
}

// Unpacks every entry into target, each checked against its recorded size
// and CRC-32, all of them together within limit bytes.
QString unpackInto(UpdateArchive &archive, const QDir &target, qint64 limit)
{
    qint64 budget = limit;
    for (int index = 0; index < archive.entries().size(); ++index) {
        const UpdateArchive::Entry &entry = archive.entries().at(index);
        if (entry.kind == UpdateArchive::Kind::Folder) {
            if (!target.mkpath(entry.path))
                return QStringLiteral("cannot create ") + entry.path;
            continue;
        }
        target.mkpath(QFileInfo(entry.path).path());
        QFile file(target.filePath(entry.path));
        // New files get the program's own permissions, never the stored ones.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QStringLiteral("cannot write ") + entry.path + QStringLiteral(": ") + file.errorString();
        QString error;
        if (!archive.extract(index, file, budget, &error))
            return error;
        budget -= entry.size;
        file.close();
        if (file.error() != QFileDevice::NoError)
            return QStringLiteral("cannot write ") + entry.path + QStringLiteral(": ") + file.errorString();
    }
    return {};
}

// Puts the unpacked folder in the place of updatesDir.
QString replaceFolder(const QString &staged, const QString &updatesDir)
{
    const QFileInfo target(updatesDir);
    const QString old = target.absolutePath() + QStringLiteral("/.updates-old-")
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (target.exists() && !QDir().rename(updatesDir, old))
        return QStringLiteral("cannot move the old updates folder aside");
    if (!QDir().rename(staged, updatesDir)) {
        QDir().rename(old, updatesDir);
        return QStringLiteral("cannot move the unpacked update into place");
    }
    QDir(old).removeRecursively();
    return {};
}

} // namespace

bool UpdateUnpacker::verifySignature(const QByteArray &data, const QByteArray &signature,
                                     const QByteArray &publicKey)
{
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES
        || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(data.constData()),
                                       quint64(data.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()))
        == 0;
}

bool UpdateUnpacker::verifySignature(const QString &archivePath, const QByteArray &signature)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray key = QByteArray::fromBase64(
        settingValue(QStringLiteral("UpdateServer"), QStringLiteral("UpdateKey")).toString().toLatin1());
    // Mapped rather than read: the archive is not copied onto the heap.
    if (file.size() > INT_MAX)
        return false;
    if (file.size() == 0)
        return verifySignature(QByteArray(), signature, key);
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return verifySignature(file.readAll(), signature, key);
    return verifySignature(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(file.size())),
                           signature, key);
}

QString UpdateUnpacker::install(const QString &archivePath, const QString &updatesDir)
{
    qDebug() << "----------------Unpacker Started----------------" << "/C:14";
    const auto refuse = [](const QString &reason) {
        qDebug().noquote() << "UNPACKER: " + reason << "/C:12";
        return reason;
    };
    if (!QFile::exists(archivePath)) {
        qDebug() << "UNPACKER: No update files. Unpacker closed";
        return QStringLiteral("no update archive");
    }
    UpdateArchive archive;
    QString error;
    if (!archive.open(archivePath, &error))
        return refuse(error);
    const QVector<UpdateArchive::Entry> &entries = archive.entries();
    qDebug() << "UNPACKER: Number of items in the zip archive =" << entries.size();
    for (const UpdateArchive::Entry &entry : entries) {
        if (entry.kind == UpdateArchive::Kind::SymbolicLink)
            qDebug() << "UNPACKER: SymLink:" << entry.path;
        else if (entry.kind == UpdateArchive::Kind::Folder)
            qDebug() << "UNPACKER: Dir:" << entry.path;
        else
            qDebug() << "UNPACKER: File:" << entry.path << "size: " << entry.size;
    }
    const qint64 limit = qint64(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("UnpackLimitKB")).toInt()) * 1024;
    const QString refused = checkEntries(entries, limit);
    if (!refused.isEmpty())
        return refuse(refused);

    // Everything is unpacked and checked beside updatesDir; only a wholly
    // sound update then takes its place, so a refusal leaves it as it was.
    const QString parent = QFileInfo(updatesDir).absolutePath();
    QDir().mkpath(parent);
    QTemporaryDir staging(parent + QStringLiteral("/.updates-new-XXXXXX"));
    if (!staging.isValid())
        return refuse(QStringLiteral("cannot create a folder to unpack into: ") + staging.errorString());
    const QString unpacked = unpackInto(archive, QDir(staging.path()), limit);
    if (!unpacked.isEmpty())
        return refuse(unpacked);
    if (!QFile::rename(archivePath, QDir(staging.path()).filePath(QLatin1String(archiveName))))
        return refuse(QStringLiteral("the archive cannot be moved into place"));
    const QString replaced = replaceFolder(staging.path(), updatesDir);
    if (!replaced.isEmpty()) {
        QFile::rename(QDir(staging.path()).filePath(QLatin1String(archiveName)), archivePath);
        return refuse(replaced);
    }
    staging.setAutoRemove(false);
    qDebug() << "UNPACKER: Unpack update OK! Start install update...";
    return {};
}

bool UpdateUnpacker::startInstaller(const QString &updatesDir, const QString &programDir)
{
    const QString log = QDir(updatesDir).filePath(QLatin1String(logName));
    QFile(log).open(QIODevice::WriteOnly | QIODevice::Truncate);
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QDir(updatesDir).filePath(QLatin1String(scriptName)), programDir});
    process.setWorkingDirectory(programDir);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(log, QIODevice::Append);
    process.setStandardErrorFile(log, QIODevice::Append);
    const bool started = process.startDetached();
    qDebug() << "----------------Unpacker Finished----------------" << "/C:14";
    return started;
}
