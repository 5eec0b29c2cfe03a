#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QFileDevice;
struct zip;

// The zip archive of a program update, read with libzip and unpacked entry
// by entry as a stream, so that no entry is ever held whole in memory.
// libzip does the reading: the directory, ZIP64, the local headers (which
// must agree with the directory), inflating and the CRC-32 of every entry.
// This class adds what libzip leaves to its caller: stored and deflated
// entries only, none encrypted, and every entry counted as it is unpacked
// against its recorded size and a budget of bytes.
class UpdateArchive
{
public:
    enum class Kind { File, Folder, SymbolicLink, Special };

    struct Entry
    {
        QString path;    // as stored; a trailing "/" marks a folder
        qint64 size = 0; // recorded, uncompressed
        Kind kind = Kind::File;
    };

    UpdateArchive() = default;
    ~UpdateArchive();
    UpdateArchive(const UpdateArchive &) = delete;
    UpdateArchive &operator=(const UpdateArchive &) = delete;

    // Opens the archive at path and lists its entries, in archive order.
    // False with *error set when it is no zip archive libzip reads as
    // consistent, or holds an entry this class does not unpack.
    bool open(const QString &path, QString *error);
    const QVector<Entry> &entries() const { return m_entries; }

    // Unpacks the file entry at index into out, refused at once when its
    // recorded size is above budget, and stopped as soon as more than the
    // recorded size would be written. False with *error set when the data
    // do not match the entry's size or CRC-32, or out takes no more (its
    // error then says why). Each piece written is told to written (when
    // given), which may stop the unpacking by returning false.
    using Written = std::function<bool(qint64 bytes)>;
    bool extract(int index, QFileDevice &out, qint64 budget, QString *error, const Written &written = {});

private:
    zip *m_zip = nullptr;
    QVector<Entry> m_entries;
};
