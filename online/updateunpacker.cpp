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

#include <QtEndian>

#include <private/qzipreader_p.h>

#include <optional>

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

// The entry names exactly as the archive's central directory stores them:
// the zip reader tidies names ("../x" becomes "x"), and an archive that
// needs tidying is refused rather than unpacked somewhere else.
std::optional<QStringList> rawEntryNames(const QString &archivePath)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 tailSize = qMin<qint64>(file.size(), 22 + 0xFFFF);
    file.seek(file.size() - tailSize);
    const QByteArray tail = file.read(tailSize);
    const int end = tail.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0 || end + 22 > tail.size())
        return std::nullopt;
    const auto *eocd = reinterpret_cast<const uchar *>(tail.constData() + end);
    const int count = qFromLittleEndian<quint16>(eocd + 10);
    const quint32 size = qFromLittleEndian<quint32>(eocd + 12);
    const quint32 offset = qFromLittleEndian<quint32>(eocd + 16);
    if (!file.seek(offset))
        return std::nullopt;
    const QByteArray directory = file.read(size);
    QStringList names;
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > directory.size() || !directory.mid(at).startsWith(QByteArrayLiteral("PK\x01\x02")))
            return std::nullopt;
        const auto *header = reinterpret_cast<const uchar *>(directory.constData() + at);
        const int nameLength = qFromLittleEndian<quint16>(header + 28);
        const int extraLength = qFromLittleEndian<quint16>(header + 30);
        const int commentLength = qFromLittleEndian<quint16>(header + 32);
        if (at + 46 + nameLength > directory.size())
            return std::nullopt;
        names.append(QString::fromUtf8(directory.mid(at + 46, nameLength)));
        at += 46 + nameLength + extraLength + commentLength;
    }
    return names;
}

QString checkEntries(const QStringList &rawNames, const QVector<QZipReader::FileInfo> &entries)
{
    for (const QString &name : rawNames) {
        QString path = name;
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        if (!isSafeEntryPath(path))
            return QStringLiteral("the archive holds an unsafe path: ") + name;
    }
    if (rawNames.size() != entries.size())
        return QStringLiteral("the archive's directory cannot be read");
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
    qDebug() << "----------------Unpacker Started----------------" << "/C:14";
    if (!QFileInfo::exists(archivePath)) {
        qDebug() << "UNPACKER: No update files. Unpacker closed";
        return QStringLiteral("no update archive");
    }
    const std::optional<QStringList> rawNames = rawEntryNames(archivePath);
    if (!rawNames)
        return QStringLiteral("the archive cannot be read");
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
    const QString refused = checkEntries(*rawNames, entries);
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
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size() || !file.commit()) {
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
    qDebug() << "----------------Unpacker Finished----------------" << "/C:14";
    return started;
}
