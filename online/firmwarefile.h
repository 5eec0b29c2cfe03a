#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// A tracker firmware file: a 15-byte header (0xAA55, "VERSION\0", device id,
// three version bytes), the image, and the CRC-32 (calcCrc32Msb) of all bytes
// before it in the last four bytes. Multi-byte numbers are little-endian.
namespace FirmwareFile {

constexpr int minimumSize = 19; // header up to byte 14 and the CRC

bool isFirmware(const QByteArray &data);
// At least 19 bytes and the stored CRC equals the CRC of the bytes before it.
bool isIntact(const QByteArray &data);
// Header fields; only meaningful when isFirmware().
quint16 deviceId(const QByteArray &data);
QString version(const QByteArray &data); // "2.15.9"

// "<device name>_v<version>_update.bin", the name the store gives a download.
// Characters that cannot stand in a file name become "_".
QString storeName(const QString &deviceName, const QString &version);

} // namespace FirmwareFile

// The local store of firmware files (the folder "firmware" under the writable
// root). Files count by their header, never by their name.
class FirmwareStore
{
public:
    using NameOfId = std::function<QString(int deviceId)>;

    struct Entry
    {
        QString path;
        quint16 deviceId = 0;
        QString version;
    };

    explicit FirmwareStore(QString folder);

    QString folder() const { return m_folder; }

    // The intact firmware files of the store, in listing order (regular
    // files, hidden ones included, symbolic links left out). A firmware file
    // whose CRC does not match is deleted on the way, of every device or,
    // with brokenOf, of that device only; other files stay.
    // sortedByName: by name ignoring case; otherwise as the folder lists them.
    QVector<Entry> scan(bool sortedByName, std::optional<quint16> brokenOf = std::nullopt) const;

    // Device name -> versions of every intact file (one per file); every
    // broken firmware file is deleted.
    QMultiMap<QString, QString> localVersions(const NameOfId &nameOf) const;

    // The newest intact version for a device id and the file of each version
    // (a later file of the same version wins); "0.0.0" when there is none.
    // Only that device's broken files are deleted: the search for one model
    // leaves every other model's files alone.
    struct Newest
    {
        QString version;
        QMap<QString, QString> pathOfVersion;
    };
    Newest newest(quint16 deviceId) const;

    // Stores a downloaded file under its store name, atomically: a complete,
    // intact file replaces the old one or nothing changes. Returns the path,
    // or an empty text with *error set.
    QString save(const QByteArray &data, const QString &deviceName, QString *error) const;

private:
    QString m_folder;
};

// The file names of the server's firmware list ("devs": name, ver, fileName)
// that the store lacks or holds only in an older version.
QStringList firmwareToDownload(const QJsonArray &devs, const QMultiMap<QString, QString> &local);
