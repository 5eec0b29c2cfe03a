#include "online/updatearchive.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

namespace UpdateArchive {

namespace {

constexpr int endRecordSize = 22;
constexpr int centralHeaderSize = 46;
constexpr int localHeaderSize = 30;
constexpr int chunkBytes = 64 * 1024;
constexpr quint32 noSize32 = 0xFFFFFFFFu; // the mark of a ZIP64 field
constexpr quint16 noCount16 = 0xFFFFu;
constexpr quint16 zip64ExtraId = 0x0001;
constexpr quint16 encryptedFlags = 0x0001 | 0x0040;
constexpr quint16 dataDescriptorFlag = 0x0008;
constexpr quint16 unixHost = 3;

quint16 u16(const QByteArray &data, int at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 u32(const QByteArray &data, int at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

bool hasExtra(const QByteArray &extra, quint16 id)
{
    for (int at = 0; at + 4 <= extra.size();) {
        if (u16(extra, at) == id)
            return true;
        at += 4 + u16(extra, at + 2);
    }
    return false;
}

bool fail(QString *error, const QString &text)
{
    *error = text;
    return false;
}

// The end-of-directory record's offset in the file, or -1.
qint64 findEndRecord(QIODevice &archive, QByteArray *record)
{
    const qint64 size = archive.size();
    const qint64 tailSize = qMin<qint64>(size, endRecordSize + 0xFFFF);
    if (tailSize < endRecordSize || !archive.seek(size - tailSize))
        return -1;
    const QByteArray tail = archive.read(tailSize);
    if (tail.size() != tailSize)
        return -1;
    // The record whose comment runs exactly to the end of the file.
    for (int at = tail.size() - endRecordSize; at >= 0; --at) {
        if (tail.at(at) == 'P' && tail.mid(at, 4) == QByteArrayLiteral("PK\x05\x06")
            && at + endRecordSize + u16(tail, at + 20) == tail.size()) {
            *record = tail.mid(at, endRecordSize);
            return size - tailSize + at;
        }
    }
    return -1;
}

bool write(QIODevice &out, const char *data, qint64 count, QString *error)
{
    if (out.write(data, count) == count)
        return true;
    return fail(error, QStringLiteral("cannot write: ") + out.errorString());
}

} // namespace

QVector<Entry> readDirectory(QIODevice &archive, QString *error)
{
    QByteArray end;
    const qint64 endAt = findEndRecord(archive, &end);
    if (endAt < 0) {
        *error = QStringLiteral("not a zip archive");
        return {};
    }
    const quint16 count = u16(end, 10);
    const quint32 directorySize = u32(end, 12);
    const quint32 directoryOffset = u32(end, 16);
    if (count == noCount16 || directorySize == noSize32 || directoryOffset == noSize32
        || (endAt >= 20 && archive.seek(endAt - 20) && archive.read(4) == QByteArrayLiteral("PK\x06\x07"))) {
        *error = QStringLiteral("ZIP64 archives are not supported");
        return {};
    }
    if (u16(end, 4) != 0 || u16(end, 6) != 0 || u16(end, 8) != count) {
        *error = QStringLiteral("archives on several disks are not supported");
        return {};
    }
    if (qint64(directoryOffset) + directorySize > endAt || !archive.seek(directoryOffset)) {
        *error = QStringLiteral("the archive's directory is damaged");
        return {};
    }
    const QByteArray directory = archive.read(directorySize);
    if (directory.size() != int(directorySize)) {
        *error = QStringLiteral("the archive's directory is damaged");
        return {};
    }

    QVector<Entry> entries;
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + centralHeaderSize > directory.size() || directory.mid(at, 4) != QByteArrayLiteral("PK\x01\x02")) {
            *error = QStringLiteral("the archive's directory is damaged");
            return {};
        }
        const int nameLength = u16(directory, at + 28);
        const int extraLength = u16(directory, at + 30);
        const int commentLength = u16(directory, at + 32);
        if (at + centralHeaderSize + nameLength + extraLength + commentLength > directory.size()) {
            *error = QStringLiteral("the archive's directory is damaged");
            return {};
        }
        Entry entry;
        entry.path = QString::fromUtf8(directory.mid(at + centralHeaderSize, nameLength));
        entry.flags = u16(directory, at + 8);
        entry.method = u16(directory, at + 10);
        entry.crc32 = u32(directory, at + 16);
        const quint32 compressed = u32(directory, at + 20);
        const quint32 size = u32(directory, at + 24);
        const quint32 offset = u32(directory, at + 42);
        const QByteArray extra = directory.mid(at + centralHeaderSize + nameLength, extraLength);
        if (compressed == noSize32 || size == noSize32 || offset == noSize32 || u16(directory, at + 34) == noCount16
            || hasExtra(extra, zip64ExtraId)) {
            *error = QStringLiteral("ZIP64 entries are not supported: ") + entry.path;
            return {};
        }
        if (entry.flags & encryptedFlags) {
            *error = QStringLiteral("encrypted entries are not supported: ") + entry.path;
            return {};
        }
        if (entry.method != 0 && entry.method != Z_DEFLATED) {
            *error = QStringLiteral("compression method %1 is not supported: ").arg(entry.method) + entry.path;
            return {};
        }
        if ((entry.method == 0 && compressed != size) || offset >= directoryOffset) {
            *error = QStringLiteral("the archive's directory is damaged: ") + entry.path;
            return {};
        }
        entry.compressedSize = compressed;
        entry.size = size;
        entry.localHeaderOffset = offset;
        const quint16 host = u16(directory, at + 4) >> 8;
        const quint32 unixMode = u32(directory, at + 38) >> 16;
        entry.isDir = entry.path.endsWith(QLatin1Char('/'));
        entry.isSymLink = host == unixHost && (unixMode & 0170000) == 0120000;
        entries.append(entry);
        at += centralHeaderSize + nameLength + extraLength + commentLength;
    }
    return entries;
}

bool extract(QIODevice &archive, const Entry &entry, QIODevice &out, qint64 budget, QString *error)
{
    const QString name = entry.path;
    if (!archive.seek(entry.localHeaderOffset))
        return fail(error, QStringLiteral("the archive is damaged: ") + name);
    const QByteArray local = archive.read(localHeaderSize);
    if (local.size() != localHeaderSize || !local.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return fail(error, QStringLiteral("the archive is damaged: ") + name);
    const quint16 flags = u16(local, 6);
    const int nameLength = u16(local, 26);
    const int extraLength = u16(local, 28);
    const QByteArray localName = archive.read(nameLength);
    const QByteArray extra = archive.read(extraLength);
    if (localName.size() != nameLength || extra.size() != extraLength)
        return fail(error, QStringLiteral("the archive is damaged: ") + name);
    if (u32(local, 18) == noSize32 || u32(local, 22) == noSize32 || hasExtra(extra, zip64ExtraId))
        return fail(error, QStringLiteral("ZIP64 entries are not supported: ") + name);
    // The local header must describe the same entry as the directory.
    const bool sizesInHeader = !(flags & dataDescriptorFlag);
    if (QString::fromUtf8(localName) != name || u16(local, 8) != entry.method || (flags & encryptedFlags)
        || (sizesInHeader
            && (u32(local, 14) != entry.crc32 || u32(local, 18) != entry.compressedSize
                || u32(local, 22) != entry.size)))
        return fail(error, QStringLiteral("the entry's header differs from the directory: ") + name);
    const qint64 dataStart = entry.localHeaderOffset + localHeaderSize + nameLength + extraLength;
    if (dataStart + entry.compressedSize > archive.size())
        return fail(error, QStringLiteral("the archive is cut short: ") + name);
    if (entry.size > budget)
        return fail(error, QStringLiteral("the update unpacks to more than the limit: ") + name);

    z_stream stream{};
    if (entry.method == Z_DEFLATED && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return fail(error, QStringLiteral("cannot unpack: ") + name);
    struct StreamEnd
    {
        z_stream *stream;
        bool active;
        ~StreamEnd()
        {
            if (active)
                inflateEnd(stream);
        }
    } streamEnd{&stream, entry.method == Z_DEFLATED};

    QByteArray input(chunkBytes, Qt::Uninitialized);
    QByteArray output(chunkBytes, Qt::Uninitialized);
    qint64 left = entry.compressedSize;
    qint64 written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    bool streamEnded = entry.method != Z_DEFLATED;
    // Every piece is counted before it is written: nothing beyond the
    // recorded size or the budget reaches the disk.
    const auto take = [&](const char *data, qint64 count) {
        written += count;
        if (written > entry.size)
            return fail(error, QStringLiteral("the entry is larger than recorded: ") + name);
        if (written > budget)
            return fail(error, QStringLiteral("the update unpacks to more than the limit: ") + name);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(data), uInt(count));
        return write(out, data, count, error);
    };

    while (left > 0) {
        const qint64 count = archive.read(input.data(), qMin<qint64>(left, chunkBytes));
        if (count <= 0)
            return fail(error, QStringLiteral("the archive is cut short: ") + name);
        left -= count;
        if (entry.method != Z_DEFLATED) {
            if (!take(input.constData(), count))
                return false;
            continue;
        }
        if (streamEnded)
            return fail(error, QStringLiteral("the entry's data are damaged: ") + name);
        stream.next_in = reinterpret_cast<Bytef *>(input.data());
        stream.avail_in = uInt(count);
        do {
            stream.next_out = reinterpret_cast<Bytef *>(output.data());
            stream.avail_out = uInt(output.size());
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return fail(error, QStringLiteral("the entry's data are damaged: ") + name);
            if (!take(output.constData(), output.size() - qint64(stream.avail_out)))
                return false;
            if (status == Z_STREAM_END) {
                streamEnded = true;
                break;
            }
            if (status == Z_BUF_ERROR && stream.avail_in == 0)
                break;
        } while (stream.avail_in > 0 || stream.avail_out == 0);
        if (streamEnded && (stream.avail_in > 0 || left > 0))
            return fail(error, QStringLiteral("the entry's data are damaged: ") + name);
    }
    if (!streamEnded || written != entry.size)
        return fail(error, QStringLiteral("the entry is smaller than recorded: ") + name);
    if (crc != entry.crc32)
        return fail(error, QStringLiteral("the entry's CRC-32 does not match: ") + name);
    return true;
}

} // namespace UpdateArchive
