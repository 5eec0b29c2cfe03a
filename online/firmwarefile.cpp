/*
 * Recognises tracker firmware images by their bytes and keeps a folder of them. The FirmwareFile
 * functions read one image in memory or build its file name. The store's scan() runs the folder's
 * files through them, and localVersions() and newest() build their answers from its result, so
 * even asking for a version can delete damaged files. Nothing is cached: each query reads the
 * folder again. firmwareToDownload() compares a map of local versions with the server's list.
 */
#include "online/firmwarefile.h"

#include "core/crc32.h"
#include "core/filewrite.h"
#include "core/naturalcompare.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// sizeof counts the closing zero, so isFirmware() compares eight bytes, 2 to 9, and "VERSION1" in
// the header is refused.
const char signature[] = "VERSION";

// Needs at least four bytes; isIntact() checks the size before calling it.
quint32 storedCrc(const QByteArray &data)
{
    return qFromLittleEndian<quint32>(data.constData() + data.size() - 4);
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace FirmwareFile {

bool isFirmware(const QByteArray &data)
{
    if (data.size() < minimumSize)
        return false;
    if (qFromLittleEndian<quint16>(data.constData()) != 0xAA55)
        return false;
    return qstrncmp(data.constData() + 2, signature, sizeof signature) == 0;
}

// Does not look at the header: any data of 19 bytes or more with a matching checksum passes.
bool isIntact(const QByteArray &data)
{
    if (data.size() < minimumSize)
        return false;
    return storedCrc(data) == calcCrc32Msb(data.left(data.size() - 4));
}

quint16 deviceId(const QByteArray &data)
{
    return data.size() >= 12 ? qFromLittleEndian<quint16>(data.constData() + 10) : 0;
}

QString version(const QByteArray &data)
{
    if (data.size() < 15)
        return {};
    // quint8 keeps bytes above 127 positive: 200 gives "200", not "-56".
    const auto byte = [&](int i) { return QString::number(quint8(data.at(i))); };
    return byte(12) + QLatin1Char('.') + byte(13) + QLatin1Char('.') + byte(14);
}

QString storeName(const QString &deviceName, const QString &version)
{
    QString name = deviceName + QLatin1String("_v") + version + QLatin1String("_update.bin");
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // Device "A/B" with version 2.15.9 gives "A_B_v2.15.9_update.bin".
    name.replace(unsafe, QStringLiteral("_"));
    return name;
}

} // namespace FirmwareFile

FirmwareStore::FirmwareStore(QString folder)
    : m_folder(std::move(folder))
{
}

QVector<FirmwareStore::Entry> FirmwareStore::scan(bool sortedByName, std::optional<quint16> brokenOf) const
{
    QDir dir(m_folder);
    dir.mkpath(QStringLiteral("."));
    const QDir::SortFlags sort = sortedByName ? (QDir::Name | QDir::IgnoreCase) : QDir::Unsorted;
    QVector<Entry> entries;
    const QFileInfoList files
        = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, sort);
    for (const QFileInfo &info : files) {
        const QByteArray data = readWhole(info.filePath());
        // Tested before the checksum, so that foreign files are skipped and not deleted as broken.
        // A file that cannot be opened reads as empty and is skipped here too.
        if (!FirmwareFile::isFirmware(data))
            continue;
        if (!FirmwareFile::isIntact(data)) {
            if (!brokenOf || FirmwareFile::deviceId(data) == *brokenOf) {
                qDebug() << "Firmware file with a wrong CRC removed:" << info.fileName();
                QFile::remove(info.filePath());
            }
            continue;
        }
        entries.append({info.filePath(), FirmwareFile::deviceId(data), FirmwareFile::version(data)});
    }
    return entries;
}

QMultiMap<QString, QString> FirmwareStore::localVersions(const NameOfId &nameOf) const
{
    QMultiMap<QString, QString> versions;
    for (const Entry &entry : scan(true))
        versions.insert(nameOf ? nameOf(entry.deviceId) : QString(), entry.version);
    return versions;
}

FirmwareStore::Newest FirmwareStore::newest(quint16 deviceId) const
{
    Newest result;
    QStringList versions;
    for (const Entry &entry : scan(false, deviceId)) {
        // brokenOf limits only the deletion; scan() still returns the intact files of other
        // devices.
        if (entry.deviceId != deviceId)
            continue;
        qDebug() << "Found local FW Ver: " + entry.version;
        versions.append(entry.version);
        result.pathOfVersion.insert(entry.version, entry.path);
    }
    if (versions.isEmpty()) {
        qDebug() << "Local firmware not found";
        // This version has no entry in pathOfVersion, so looking up its path gives an empty text.
        result.version = QStringLiteral("0.0.0");
        return result;
    }
    // Natural order puts 2.15.9 after 2.9.9, where plain text order would put it before.
    result.version = naturalSort(versions).constLast();
    qDebug() << "Local actual FW: " + result.version;
    return result;
}

QString FirmwareStore::save(const QByteArray &data, const QString &deviceName, QString *error) const
{
    if (!FirmwareFile::isIntact(data)) {
        *error = QStringLiteral("checksum mismatch");
        return {};
    }
    QDir().mkpath(m_folder);
    // Intact data without a firmware header is stored under the bare name, and scan() passes over
    // it.
    const QString name = FirmwareFile::isFirmware(data)
        ? FirmwareFile::storeName(deviceName, FirmwareFile::version(data))
        : QStringLiteral("_update.bin");
    const QString path = QDir(m_folder).filePath(name);
    *error = FileWrite::save(path, data);
    return error->isEmpty() ? path : QString();
}

QStringList firmwareToDownload(const QJsonArray &devs, const QMultiMap<QString, QString> &local)
{
    QStringList files;
    for (const QJsonValue &value : devs) {
        const QJsonObject dev = value.toObject();
        const QString name = dev.value(QLatin1String("name")).toString();
        const QStringList versions = local.values(name);
        // The empty case comes first because constLast() needs an element. With 2.9.1 and 2.15.9
        // stored, a server version 2.16.0 is listed and 2.15.9 is not.
        if (versions.isEmpty()
            || naturalCompare(naturalSort(versions).constLast(),
                              dev.value(QLatin1String("ver")).toString())
                < 0)
            files.append(dev.value(QLatin1String("fileName")).toString());
    }
    return files;
}
