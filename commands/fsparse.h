#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Pure parsing and building of the tracker file-system lines: directory
// listings, Base64 file blocks, the single-status answers and the firmware
// image header. The transfer itself is in commands/filetransfer.h.
namespace FsParse {

// Status values of the file system.
enum Status : int {
    Unreadable = -1, // not a number: no row acts on it as a success
    Ok = 0,
    Error = 1,       // for a lookup: the file is not there
    WriteError = 2,
    LoginNeeded = 3,
};

// "RDDIR=" status ";" entry ";" entry ... with entry = name "," attributes "," size.
struct Directory
{
    int status = Unreadable;
    QList<QStringList> entries; // the fields of each entry, empty ones kept
};
std::optional<Directory> directory(const QString &answer);
// The third field (size) of the first entry, empty when missing.
QString firstEntrySize(const Directory &dir);

// "RDFILE=" status "," unused "," count ";" Base64.
struct ReadBlock
{
    int status = Unreadable;
    qint64 count = 0;      // the byte count the tracker states
    QByteArray data;       // the decoded block
    bool intact = false;   // valid Base64 whose length is the stated count
};
std::optional<ReadBlock> readBlock(const QString &answer);

// "WRFILE=" status "," unused "," count.
struct WriteAck
{
    int status = Unreadable;
    qint64 count = 0;
};
std::optional<WriteAck> writeAck(const QString &answer);

// "MKFILE=", "RMFILE=", "MVFILE=", "FSLOGIN=", "FSLOGOUT=": the whole rest is
// the status; text that is not a number is Unreadable (a failure).
// keyword is the answer word without "=" ("MKFILE").
std::optional<int> singleStatus(const QString &answer, const QString &keyword);

// The version in the first 15 bytes of a firmware image: 55 AA "VERSION\0"
// ... then three version bytes at 12, 13, 14 -> "3.1.12".
std::optional<QString> firmwareVersion(const QByteArray &header);

// Length of the block at offset: the block size, or the rest when shorter.
qint64 blockLength(qint64 size, qint64 offset, int maxPackSize);

QString readRequest(const QString &path, qint64 offset, qint64 length);
QString writeRequest(const QString &path, qint64 offset, const QByteArray &block);

// A tracker path may go into a file-system line: no ",", "|", ";", CR or LF,
// which would change what the line asks.
bool safePath(const QString &path);

} // namespace FsParse
