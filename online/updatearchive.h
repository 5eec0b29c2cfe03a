#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;

// The zip archive of a program update, read by its central directory and
// unpacked entry by entry as a stream, so that no entry is ever held whole in
// memory. Only plain archives are understood: stored or deflated entries,
// no encryption, no ZIP64, one disk. Anything else is refused with a reason
// instead of being unpacked wrongly (Qt's zip reader, for example, unpacks a
// ZIP64 entry as an empty file).
namespace UpdateArchive {

struct Entry
{
    QString path;          // as stored; a trailing "/" marks a folder
    quint16 flags = 0;
    quint16 method = 0;    // 0 stored, 8 deflated
    quint32 crc32 = 0;
    qint64 compressedSize = 0;
    qint64 size = 0;       // uncompressed
    qint64 localHeaderOffset = 0;
    bool isDir = false;
    bool isSymLink = false;
};

// The entries of the archive's central directory, in archive order, or an
// empty list with *error set.
QVector<Entry> readDirectory(QIODevice &archive, QString *error);

// Unpacks one file entry into out, checking its local header against the
// directory, and the bytes written against the recorded size and CRC-32.
// Stops as soon as more than the recorded size, or more than budget bytes,
// would be written. False with *error set when anything does not match.
bool extract(QIODevice &archive, const Entry &entry, QIODevice &out, qint64 budget, QString *error);

} // namespace UpdateArchive
