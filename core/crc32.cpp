/*
 * Computes two CRC-32 variants a byte at a time from 256-entry tables built at compile time. The
 * calcCrc32 overloads for a device, a byte array and a file all end in crcOfDevice(), which sets
 * the register up, feeds it in chunks and inverts the result; calcCrc32Msb() works on its bytes
 * directly with the other table. Each update function must be used with its own table and shift
 * direction.
 */
#include "core/crc32.h"

#include <QBuffer>
#include <QFile>

#include <array>

namespace {

using CrcTable = std::array<quint32, 256>;

constexpr quint32 kPolynomial = 0x04C11DB7u;
// The bits of kPolynomial in reverse order, for the register that shifts right. The two constants
// must change together.
constexpr quint32 kReflectedPolynomial = 0xEDB88320u;
constexpr qint64 kChunkSize = 256;

constexpr CrcTable makeReflectedTable()
{
    CrcTable table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ kReflectedPolynomial : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr CrcTable makeMsbTable()
{
    CrcTable table{};
    for (quint32 i = 0; i < 256; ++i) {
        // The byte enters at the top because this register shifts left. For i = 1, seven shifts
        // bring the bit to 0x80000000 and the eighth drops it and XORs the polynomial in, so entry
        // 1 is kPolynomial itself.
        quint32 value = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ kPolynomial : value << 1;
        table[i] = value;
    }
    return table;
}

constexpr CrcTable kReflectedTable = makeReflectedTable();
constexpr CrcTable kMsbTable = makeMsbTable();

quint32 updateReflected(quint32 crc, const char *data, qint64 size)
{
    for (qint64 i = 0; i < size; ++i)
        crc = (crc >> 8) ^ kReflectedTable[(crc ^ quint8(data[i])) & 0xFFu];
    return crc;
}

quint32 updateMsb(quint32 crc, quint8 byte)
{
    return (crc << 8) ^ kMsbTable[((crc >> 24) ^ byte) & 0xFFu];
}

// Sums the rest of the device; tells through readFailed whether a read failed.
quint32 crcOfDevice(QIODevice *device, bool *readFailed)
{
    char buffer[kChunkSize];
    quint32 crc = 0xFFFFFFFFu;
    qint64 count = 0;
    while ((count = device->read(buffer, kChunkSize)) > 0)
        crc = updateReflected(crc, buffer, count);
    // The loop ends on 0 at the end of the data and on a negative count after an error; only the
    // last count tells them apart.
    if (readFailed)
        *readFailed = count < 0;
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

quint32 calcCrc32(QIODevice *device)
{
    return crcOfDevice(device, nullptr);
}

quint32 calcCrc32(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return calcCrc32(&buffer);
}

std::optional<quint32> calcCrc32(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool readFailed = false;
    const quint32 crc = crcOfDevice(&file, &readFailed);
    if (readFailed)
        return std::nullopt;
    return crc;
}

quint32 calcCrc32Msb(const QByteArray &data)
{
    quint32 crc = 0;
    // Run through the table, the four FF bytes leave a register different from a plain start at
    // 0xFFFFFFFF, so this loop cannot be replaced by that initial value.
    for (int i = 0; i < 4; ++i)
        crc = updateMsb(crc, 0xFF);
    for (const char byte : data)
        crc = updateMsb(crc, quint8(byte));
    return crc;
}
