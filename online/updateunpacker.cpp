#include "online/updateunpacker.h"

#include "core/settings.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>

#include <private/qzipreader_p.h>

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

QString checkEntries(const QVector<QZipReader::FileInfo> &entries)
{
    bool hasScript = false;
    for (const QZipReader::FileInfo &entry : entries) {
        if (entry.isSymLink)
            return QStringLiteral("the archive holds a symbolic link: ") + entry.filePath;
        if (!isSafeEntryPath(entry.filePath))
            return QStringLiteral("the archive holds an unsafe path: ") + entry.filePath;
        if (entry.isFile && entry.filePath == QLatin1String(UpdateUnpacker::scriptName))
            hasScript = true;
    }
    return hasScript ? QString() : QStringLiteral("the archive has no install script");
}

// Removes everything in dir but keep.
void emptyFolder(const QString &dir, const QString &keep)
{
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.absoluteFilePath() == QFileInfo(keep).absoluteFilePath())
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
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
    return verifySignature(file.readAll(), signature, key);
}

QString UpdateUnpacker::install(const QString &archivePath, const QString &updatesDir)
{
    qDebug() << "\n----------------Unpacker Started----------------" << "/C:14";
    if (!QFileInfo::exists(archivePath)) {
        qDebug() << "UNPACKER: No update files. Unpacker closed";
        return QStringLiteral("no update archive");
    }
    QVector<QZipReader::FileInfo> entries;
    {
        QZipReader reader(archivePath);
        if (!reader.isReadable() || reader.status() != QZipReader::NoError)
            return QStringLiteral("the archive cannot be read");
        entries = reader.fileInfoList();
    }
    qDebug() << "UNPACKER: Number of items in the zip archive =" << entries.size();
    for (const QZipReader::FileInfo &entry : entries) {
        if (entry.isFile)
            qDebug() << "UNPACKER: File:" << entry.filePath << "size: " << entry.size;
        else if (entry.isDir)
            qDebug() << "UNPACKER: Dir:" << entry.filePath;
        else
            qDebug() << "UNPACKER: SymLink:" << entry.filePath;
    }
    const QString refused = checkEntries(entries);
    if (!refused.isEmpty()) {
        qDebug().noquote() << "UNPACKER: " + refused << "/C:12";
        return refused;
    }

    // The archive is sound: now its content replaces the old one.
    QDir().mkpath(updatesDir);
    emptyFolder(updatesDir, archivePath);
    const QString stored = QDir(updatesDir).filePath(QLatin1String(archiveName));
    if (QFileInfo(stored).absoluteFilePath() != QFileInfo(archivePath).absoluteFilePath()
        && !QFile::rename(archivePath, stored))
        return QStringLiteral("the archive cannot be moved into place");

    QZipReader reader(stored);
    const QDir target(updatesDir);
    for (const QZipReader::FileInfo &entry : entries) {
        const QString path = target.filePath(entry.filePath);
        if (entry.isDir) {
            target.mkpath(entry.filePath);
            continue;
        }
        target.mkpath(QFileInfo(entry.filePath).path());
        QSaveFile file(path);
        const QByteArray data = reader.fileData(entry.filePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
            qDebug().noquote() << "UNPACKER: Cannot write " + path << "/C:12";
            return QStringLiteral("cannot write ") + entry.filePath;
        }
    }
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
    qDebug() << "\n----------------Unpacker Finished----------------" << "/C:14";
    return started;
}
