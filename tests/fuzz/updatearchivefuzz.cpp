#include "parserfuzz.h"

#include "core/settings.h"
#include "online/updateunpacker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QtEndian>

#include <limits>
#include <optional>

#include <zlib.h>

// The update installer over an archive made of the input: it is unpacked
// into a scratch folder with a small cap (UpdateServer/UnpackLimitKB), and
// what it leaves is checked against the archive's own directory, read here
// on its own so that the installer's reader is not its own judge.

namespace ParserFuzz {

namespace {

constexpr int kCapKB = 64;
constexpr qint64 kCap = qint64(kCapKB) * 1024;
const QString kArchiveName = QStringLiteral("update.zip.part");
const QByteArray kOldContent = "previous";

struct Recorded
{
    qint64 size = 0;
    quint32 crc = 0;
};

quint16 u16(const QByteArray &data, int at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 u32(const QByteArray &data, int at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint64 u64(const QByteArray &data, int at)
{
    return qFromLittleEndian<quint64>(data.constData() + at);
}

constexpr quint32 kZip64Size = 0xFFFFFFFFu;

// Where the directory starts and how many entries it holds: from the ZIP64
// end record when its locator stands right before the end record.
struct Directory
{
    qint64 offset = 0;
    qint64 count = 0;
};

std::optional<Directory> directoryOf(const QByteArray &zip, int end)
{
    if (end >= 20 && zip.mid(end - 20, 4) == QByteArrayLiteral("PK\x06\x07")) {
        // The 56-byte ZIP64 end record, then its 20-byte locator.
        const quint64 at = u64(zip, end - 20 + 8);
        if (end < 76 || at > quint64(end - 76) || zip.mid(int(at), 4) != QByteArrayLiteral("PK\x06\x06"))
            return std::nullopt;
        return Directory{qint64(qMin<quint64>(u64(zip, int(at) + 48), quint64(zip.size()))),
                         qint64(qMin<quint64>(u64(zip, int(at) + 32), quint64(zip.size())))};
    }
    return Directory{u32(zip, end + 16), u16(zip, end + 10)};
}

// An entry's uncompressed size, from its ZIP64 field where the directory
// marks it so.
qint64 sizeOf(const QByteArray &zip, int header, int extraAt, int extraLength)
{
    const quint32 size = u32(zip, header + 24);
    if (size != kZip64Size)
        return size;
    for (int at = extraAt; at + 4 <= extraAt + extraLength;) {
        const int length = u16(zip, at + 2);
        if (u16(zip, at) == 0x0001 && length >= 8 && at + 4 + 8 <= extraAt + extraLength)
            return qint64(qMin<quint64>(u64(zip, at + 4), quint64(std::numeric_limits<qint64>::max())));
        at += 4 + length;
    }
    return size;
}

// The file entries the central directory records, by their path as a
// folder would hold it; none when the directory cannot be walked. The
// ZIP64 records count where they stand: the installer reads ZIP64 too.
std::optional<QHash<QString, Recorded>> recordedFiles(const QByteArray &zip)
{
    int end = -1;
    for (int at = zip.size() - 22; at >= 0 && end < 0; --at) {
        if (zip.mid(at, 4) == QByteArrayLiteral("PK\x05\x06") && at + 22 + u16(zip, at + 20) == zip.size())
            end = at;
    }
    if (end < 0)
        return std::nullopt;
    const std::optional<Directory> directory = directoryOf(zip, end);
    if (!directory)
        return std::nullopt;
    QHash<QString, Recorded> files;
    qint64 at = directory->offset;
    for (qint64 i = 0; i < directory->count; ++i) {
        if (at + 46 > end || zip.mid(int(at), 4) != QByteArrayLiteral("PK\x01\x02"))
            return std::nullopt;
        const int header = int(at);
        const int nameLength = u16(zip, header + 28);
        const int extraLength = u16(zip, header + 30);
        if (header + 46 + nameLength + extraLength > end)
            return std::nullopt;
        const QString name = QString::fromUtf8(zip.mid(header + 46, nameLength));
        if (!name.endsWith(QLatin1Char('/')))
            files.insert(QDir::cleanPath(name),
                         {sizeOf(zip, header, header + 46 + nameLength, extraLength), u32(zip, header + 16)});
        at += 46 + nameLength + extraLength + u16(zip, header + 32);
    }
    return files;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The scratch folders, made once per process: base/run holds the archive
// and the updates folder; nothing may appear anywhere else under base.
struct Scratch
{
    QTemporaryDir base;
    QString run = base.filePath(QStringLiteral("run"));
    QString archive = run + QLatin1Char('/') + kArchiveName;
    QString updates = run + QStringLiteral("/updates");

    Scratch() { writeSetting("UpdateServer", "UnpackLimitKB", kCapKB); }

    // An updates folder from an earlier update, and the downloaded archive.
    bool prepare(const QByteArray &input)
    {
        QDir(run).removeRecursively();
        QDir().mkpath(updates + QStringLiteral("/old"));
        QFile old(updates + QStringLiteral("/old/keep.txt"));
        QFile archiveFile(archive);
        return old.open(QIODevice::WriteOnly) && old.write(kOldContent) == kOldContent.size()
            && archiveFile.open(QIODevice::WriteOnly) && archiveFile.write(input) == input.size();
    }
};

// A refusal leaves the updates folder, the archive and the folder around
// them as they were.
QString refusedProblem(const Scratch &scratch, const QByteArray &input)
{
    if (entriesOf(scratch.base.path()) != QStringList{QStringLiteral("run")}
        || entriesOf(scratch.run) != QStringList{kArchiveName, QStringLiteral("updates")})
        return QStringLiteral("a refused archive left something beside the updates folder");
    if (readFile(scratch.archive) != input)
        return QStringLiteral("a refused archive was changed");
    if (entriesOf(scratch.updates) != QStringList{QStringLiteral("old")}
        || entriesOf(scratch.updates + QStringLiteral("/old")) != QStringList{QStringLiteral("keep.txt")}
        || readFile(scratch.updates + QStringLiteral("/old/keep.txt")) != kOldContent)
        return QStringLiteral("a refused archive changed the updates folder");
    return QString();
}

// An installed update is exactly the archive's files, each of its recorded
// size and CRC-32, within the cap, with the archive beside them.
QString installedProblem(const Scratch &scratch, const QByteArray &input)
{
    if (entriesOf(scratch.base.path()) != QStringList{QStringLiteral("run")}
        || entriesOf(scratch.run) != QStringList{QStringLiteral("updates")})
        return QStringLiteral("an installed archive left something beside the updates folder");
    const QString kept = QLatin1String(UpdateUnpacker::archiveName);
    if (readFile(scratch.updates + QLatin1Char('/') + kept) != input)
        return QStringLiteral("the installed archive is not the one downloaded");
    const std::optional<QHash<QString, Recorded>> recorded = recordedFiles(input);
    if (!recorded)
        return QStringLiteral("installed from a directory that cannot be walked");
    const QDir updates(scratch.updates);
    QHash<QString, Recorded> left = *recorded;
    qint64 total = 0;
    QDirIterator it(scratch.updates, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = updates.relativeFilePath(info.filePath());
        if (info.isSymLink())
            return QStringLiteral("a symbolic link installed: ") + path;
        if (info.isDir() || path == kept)
            continue;
        if (!left.contains(path))
            return QStringLiteral("a file the archive does not record: ") + path;
        const Recorded entry = left.take(path);
        const QByteArray data = readFile(info.filePath());
        if (data.size() != entry.size)
            return QStringLiteral("%1 holds %2 bytes, %3 recorded").arg(path).arg(data.size()).arg(entry.size);
        if (crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())) != entry.crc)
            return QStringLiteral("the CRC-32 of %1 is not the recorded one").arg(path);
        total += data.size();
    }
    if (!left.isEmpty())
        return QStringLiteral("a recorded file not installed: ") + left.keys().first();
    if (total > kCap)
        return QStringLiteral("%1 bytes installed, more than the cap").arg(total);
    if (!recorded->contains(QLatin1String(UpdateUnpacker::scriptName)))
        return QStringLiteral("installed without the install script");
    return QString();
}

} // namespace

QString updateArchive(const QByteArray &input)
{
    static Scratch scratch;
    if (!scratch.base.isValid() || !scratch.prepare(input))
        return QStringLiteral("the scratch folder cannot be written");
    const QString refusal = UpdateUnpacker::install(scratch.archive, scratch.updates);
    return refusal.isEmpty() ? installedProblem(scratch, input) : refusedProblem(scratch, input);
}

} // namespace ParserFuzz
