#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// CRC-32 checksums used by the program's files.
//
// calcCrc32 is the reflected CRC-32 of IEEE 802.3 and zlib (check value
// CBF43926). calcCrc32Msb is the most-significant-bit-first variant with the
// same polynomial, a register that starts as if four FF bytes had been fed
// ahead of the data, and no final XOR (check value 373C5870); tracker firmware
// files carry it.

quint32 calcCrc32(const QByteArray &data);

// Everything still readable from the device's current position, read in
// 256-byte chunks. The device is neither rewound nor closed. A read error ends
// the sum with the bytes read before it.
quint32 calcCrc32(QIODevice *device);

// The checksum of a whole file, read in 256-byte chunks; no value when the file
// cannot be opened or a read fails, so a broken file is never mistaken for a
// checksum of 0.
std::optional<quint32> calcCrc32(const QString &filePath);

quint32 calcCrc32Msb(const QByteArray &data);
