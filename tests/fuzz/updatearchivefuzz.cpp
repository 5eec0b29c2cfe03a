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

// The file entries the central directory records, by their path as a
// folder would hold it; none when the directory cannot be walked.
std::optional<QHash<QString, Recorded>> recordedFiles(const QByteArray &zip)
{
    int end = -1;
    for (int at = zip.size() - 22; at >= 0 && end < 0; --at) {
        if (zip.mid(at, 4) == QByteArrayLiteral("PK\x05\x06") && at + 22 + u16(zip, at + 20) == zip.size())
            end = at;
    }
    if (end < 0)
        return std::nullopt;
    QHash<QString, Recorded> files;
    qint64 at = u32(zip, end + 16);
    for (int i = 0; i < u16(zip, end + 10); ++i) {
        if (at + 46 > end || zip.mid(int(at), 4) != QByteArrayLiteral("PK\x01\x02"))
            return std::nullopt;
        const int header = int(at);
        const int nameLength = u16(zip, header + 28);
        const QString name = QString::fromUtf8(zip.mid(header + 46, nameLength));
        if (!name.endsWith(QLatin1Char('/')))
            files.insert(QDir::cleanPath(name), {u32(zip, header + 24), u32(zip, header + 16)});
        at += 46 + nameLength + u16(zip, header + 30) + u16(zip, header + 32);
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
