/*
 * Verifies, unpacks and launches a program update. run() opens the archive, checks its whole entry
 * list, unpacks into a temporary folder beside the updates folder, moves the archive in and swaps
 * the folders by renaming; a step whose Outcome is not Installed ends the run. verifySignature()
 * is a separate step that run() does not call, so it belongs before run(). startInstaller() then
 * starts the script out of the new folder. After an interrupted run, clearLeftovers() finds what
 * is left by its name prefixes and returns the folders for removeFolders().
 */
#include "online/updateunpacker.h"

#include "core/filelimits.h"
#include "core/filewrite.h"
#include "core/settings.h"
#include "online/updatearchive.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>

#include <sodium.h>

namespace {

// A relative path that stays inside the folder it is unpacked into.
bool isSafeEntryPath(const QString &path)
{
    // A backslash or colon is refused anywhere in the name, so "a\b" and "C:x" both fail, as does
    // a leading "/".
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')))
        return false;
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
        if (step == QLatin1String("..") || step == QLatin1String("."))
            return false;
    }
    return !steps.isEmpty();
}

using Outcome = UpdateUnpacker::Outcome;

Outcome refused(const QString &reason, const QString &userReason)
{
    return {Outcome::Kind::Refused, reason, userReason};
}

Outcome notWritten(const QString &reason, const QString &userReason)
{
    return {Outcome::Kind::NotWritten, reason, userReason};
}

// Entry names are checked exactly as the archive stores them: an archive
// that needs tidying ("../x" into "x") is refused rather than unpacked
// somewhere else.
Outcome checkEntries(const QVector<UpdateArchive::Entry> &entries, qint64 limit, qint64 *total)
{
    // A bad path or kind returns at once from the loop, while these two findings wait until every
    // entry has been seen. An unsafe path is therefore reported ahead of a size over the limit,
    // and that ahead of a missing script.
    bool hasScript = false;
    bool overLimit = false;
    *total = 0;
    for (const UpdateArchive::Entry &entry : entries) {
        QString path = entry.path;
        // A folder is stored as "docs/" and checked as "docs". A bare "/" becomes empty and is
        // refused.
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        // The excerpt goes into the user's text; the log gets the path in full.
        const QString shown = FileLimits::excerpt(entry.path);
        if (!isSafeEntryPath(path))
            return refused(QStringLiteral("the archive holds an unsafe path: ") + entry.path,
                           UpdateUnpacker::tr("в архиве путь вне папки обновления: %1").arg(shown));
        if (entry.kind == UpdateArchive::Kind::SymbolicLink)
            return refused(QStringLiteral("the archive holds a symbolic link: ") + entry.path,
                           UpdateUnpacker::tr("в архиве символическая ссылка: %1").arg(shown));
        // A device, pipe or socket is nothing an update installs.
        if (entry.kind == UpdateArchive::Kind::Special)
            return refused(QStringLiteral("the archive holds a special file: ") + entry.path,
                           UpdateUnpacker::tr("в архиве специальный файл: %1").arg(shown));
        // Only a regular file at the top of the archive counts: "sub/startupd.sh" or a folder of
        // that name does not.
        if (entry.kind == UpdateArchive::Kind::File && path == QLatin1String(UpdateUnpacker::scriptName))
            hasScript = true;
        // Compared before it is added: recorded sizes go up to 2^63.
        if (entry.size > limit - *total)
            overLimit = true;
        else
            *total += entry.size;
    }
    // With a limit of 100 and sizes 60, 50 and 30, the 50 exceeds the 40 left and sets overLimit.
    // The 30 is still added, making the total 90, but the archive is refused all the same.
    if (overLimit)
        return refused(QStringLiteral("the update unpacks to more than the limit of %1 bytes").arg(limit),
                       UpdateUnpacker::tr("архив распаковывается больше чем в %1 МБ").arg(limit / (1024 * 1024)));
    if (!hasScript)
        return refused(QStringLiteral("the archive has no install script"),
                       UpdateUnpacker::tr("в архиве нет сценария установки %1").arg(QLatin1String(UpdateUnpacker::scriptName)));
    // A default Outcome has the kind Installed, so here and in the other steps {} means "go on".
    return {};
}

// The user gets one general text for every kind of damage; the exact reason goes into the log
// only.
Outcome damaged(const QString &reason)
{
    return refused(reason, UpdateUnpacker::tr("архив повреждён или не читается"));
}

// Unpacks every entry into target, each checked against its recorded size
// and CRC-32, all of them together within limit bytes.
Outcome unpackInto(UpdateArchive &archive, const QDir &target, qint64 limit, qint64 total,
                   const UpdateUnpacker::Progress &progress)
{
    qint64 budget = limit;
    qint64 done = 0;
    bool stopped = false;
    // Called by extract() for each piece written. stopped records that progress asked for the end,
    // because extract() returns false for that as well as for bad data or a failed write.
    const UpdateArchive::Written written = [&](qint64 bytes) {
        done += bytes;
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    for (int index = 0; index < archive.entries().size(); ++index) {
        const UpdateArchive::Entry &entry = archive.entries().at(index);
        if (entry.kind == UpdateArchive::Kind::Folder) {
            // mkpath() also succeeds when the folder is already there, so a folder listed after
            // its files, or twice, does no harm.
            if (!target.mkpath(entry.path))
                return notWritten(QStringLiteral("cannot create ") + entry.path,
                                  UpdateUnpacker::tr("папка %1 не создаётся").arg(FileLimits::excerpt(entry.path)));
            continue;
        }
        // An archive need not list a folder before the files in it. A failure here is not checked,
        // as opening the file below then fails.
        target.mkpath(QFileInfo(entry.path).path());
        QFile file(target.filePath(entry.path));
        // New files get the program's own permissions, never the stored ones.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // The same name twice finds its first copy there.
            if (file.exists())
                return damaged(QStringLiteral("the archive holds a name twice: ") + entry.path);
            return notWritten(QStringLiteral("cannot write ") + entry.path + QStringLiteral(": ") + file.errorString(),
                              FileWrite::reason(file));
        }
        QString error;
        if (!archive.extract(index, file, budget, &error, written)) {
            // The order of these tests matters: a stop asked for by progress comes first, then an
            // error of the output file, which is this computer's trouble. What remains is blamed
            // on the archive.
            if (stopped)
                return {Outcome::Kind::Stopped, QStringLiteral("stopped"), QString()};
            if (file.error() != QFileDevice::NoError)
                return notWritten(error, FileWrite::reason(file));
            return damaged(error);
        }
        // Cannot fall below zero, since checkEntries() has already held the sum of the sizes to
        // the same limit. With a limit of 100, a file of 60 leaves 40 for the rest.
        budget -= entry.size;
        // An empty file writes no piece that would reach progress, so it is asked here; otherwise
        // a run of empty files could not be stopped.
        if (progress && entry.size == 0 && !progress(done, total))
            return {Outcome::Kind::Stopped, QStringLiteral("stopped"), QString()};
    }
    return {};
}

// Puts the unpacked folder in the place of updatesDir.
Outcome replaceFolder(const QString &staged, const QString &updatesDir)
{
    const QFileInfo target(updatesDir);
    // The old folder stays in the same parent, so moving it is a plain rename within one folder.
    // The time in milliseconds keeps the name apart from earlier ones.
    const QString old = target.absolutePath() + QStringLiteral("/.updates-old-")
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    // On a first install there is no updates folder, and nothing is moved aside.
    if (target.exists() && !QDir().rename(updatesDir, old))
        return notWritten(QStringLiteral("cannot move the old updates folder aside"),
                          UpdateUnpacker::tr("папка %1 не переносится").arg(updatesDir));
    if (!QDir().rename(staged, updatesDir)) {
        // Puts the old folder back, so that a failed swap leaves updatesDir as it was. If none was
        // moved aside, this rename finds nothing to move.
        QDir().rename(old, updatesDir);
        return notWritten(QStringLiteral("cannot move the unpacked update into place"),
                          UpdateUnpacker::tr("папка %1 не переносится").arg(updatesDir));
    }
    // The result is not checked because the new update is already in place. What stays behind
    // carries the prefix that clearLeftovers() looks for.
    QDir(old).removeRecursively();
    return {};
}

const QLatin1String kStagingPrefix(".updates-new-");
// replaceFolder() spells out the same text itself, so the two must change together, or
// clearLeftovers() no longer finds the old folder.
const QLatin1String kAsidePrefix(".updates-old-");
const QLatin1String kDownloadPrefix(".download-");

} // namespace

bool UpdateUnpacker::verifySignature(const QByteArray &data, const QByteArray &signature,
                                     const QByteArray &publicKey)
{
    // sodium_init() may be called repeatedly and is negative only on failure. The lengths are
    // checked here because crypto_sign_verify_detached() takes none for the signature or key and
    // reads 64 and 32 bytes. A missing key setting therefore fails as too short.
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES
        || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(data.constData()),
                                       quint64(data.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()))
        == 0;
}

bool UpdateUnpacker::verifySignature(const QString &archivePath, const QByteArray &signature)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // This overload reads the settings, unlike run(), which is given its limit so that it can work
    // in another thread.
    const QByteArray key = QByteArray::fromBase64(
        settingValue(QStringLiteral("UpdateServer"), QStringLiteral("UpdateKey")).toString().toLatin1());
    // Mapped rather than read: the archive is not copied onto the heap.
    if (file.size() > INT_MAX)
        return false;
    // An empty file cannot be mapped, so it is verified as empty data.
    if (file.size() == 0)
        return verifySignature(QByteArray(), signature, key);
    const uchar *mapped = file.map(0, file.size());
    // Where mapping fails, the file is read into memory after all.
    if (!mapped)
        return verifySignature(file.readAll(), signature, key);
    // fromRawData() borrows the mapped bytes without copying them, so file must stay open until
    // the verification returns.
    return verifySignature(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(file.size())),
                           signature, key);
}

UpdateUnpacker::Outcome UpdateUnpacker::run(const QString &archivePath, const QString &updatesDir,
                                            qint64 limitBytes, const Progress &progress)
{
    qDebug() << "----------------Unpacker Started----------------" << "/C:14";
    // Passes an outcome through unchanged and logs its reason unless it is Installed, so that each
    // failing return below can be one line.
    const auto logged = [](const Outcome &outcome) {
        if (outcome.kind != Outcome::Kind::Installed)
            qDebug().noquote() << "UNPACKER: " + outcome.reason << "/C:12";
        return outcome;
    };
    if (!QFile::exists(archivePath)) {
        qDebug() << "UNPACKER: No update files. Unpacker closed";
        return notWritten(QStringLiteral("no update archive"), tr("загруженного архива нет"));
    }
    UpdateArchive archive;
    QString error;
    if (!archive.open(archivePath, &error))
        return logged(damaged(error));
    const QVector<UpdateArchive::Entry> &entries = archive.entries();
    qDebug() << "UNPACKER: Number of items in the zip archive =" << entries.size();
    for (const UpdateArchive::Entry &entry : entries) {
        if (entry.kind == UpdateArchive::Kind::SymbolicLink)
            qDebug() << "UNPACKER: SymLink:" << entry.path;
        else if (entry.kind == UpdateArchive::Kind::Folder)
            qDebug() << "UNPACKER: Dir:" << entry.path;
        else
            qDebug() << "UNPACKER: File:" << entry.path << "size: " << entry.size;
    }
    qint64 total = 0;
    // The whole list is checked before the first folder is created, and total becomes the end
    // value that progress is given.
    const Outcome checked = checkEntries(entries, limitBytes, &total);
    if (checked.kind != Outcome::Kind::Installed)
        return logged(checked);

    // Everything is unpacked and checked beside updatesDir; only a wholly
    // sound update then takes its place, so a refusal leaves it as it was.
    const QString parent = QFileInfo(updatesDir).absolutePath();
    QDir().mkpath(parent);
    // Lies beside updatesDir so that the final step is a rename and not a copy. Until
    // setAutoRemove(false), every early return deletes this folder with all that was unpacked.
    QTemporaryDir staging(parent + QLatin1Char('/') + kStagingPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        return logged(notWritten(QStringLiteral("cannot create a folder to unpack into: ") + staging.errorString(),
                                 tr("папка для распаковки в %1 не создаётся").arg(parent)));
    const Outcome unpacked = unpackInto(archive, QDir(staging.path()), limitBytes, total, progress);
    if (unpacked.kind != Outcome::Kind::Installed)
        return logged(unpacked);
    // Done only after unpacking has succeeded, so a refused or stopped run leaves the archive
    // where it was.
    if (!QFile::rename(archivePath, QDir(staging.path()).filePath(QLatin1String(archiveName))))
        return logged(notWritten(QStringLiteral("the archive cannot be moved into place"),
                                 tr("архив не переносится в папку обновления")));
    const Outcome replaced = replaceFolder(staging.path(), updatesDir);
    if (replaced.kind != Outcome::Kind::Installed) {
        // The archive must go back before the return: staging still removes itself there and would
        // take the archive with it.
        QFile::rename(QDir(staging.path()).filePath(QLatin1String(archiveName)), archivePath);
        return logged(replaced);
    }
    // The folder now lives on as updatesDir and its temporary name is gone, so there is nothing
    // left for staging to remove.
    staging.setAutoRemove(false);
    qDebug() << "UNPACKER: Unpack update OK! Start install update...";
    return {};
}

QString UpdateUnpacker::install(const QString &archivePath, const QString &updatesDir)
{
    // Widened to 64 bits before multiplying: 2097152 KB is 2^31 bytes, one more than a 32-bit int
    // holds.
    const qint64 limit =
        qint64(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("UnpackLimitKB")).toInt()) * 1024;
    return run(archivePath, updatesDir, limit).reason;
}

QStringList UpdateUnpacker::clearLeftovers(const QString &updatesDir)
{
    const QFileInfo updates(updatesDir);
    const QDir parent(updates.absolutePath());
    QStringList folders;
    // The names begin with a dot, so they are listed only with QDir::Hidden.
    for (const QString &name : parent.entryList({kStagingPrefix + QLatin1Char('*'), kAsidePrefix + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        folders << parent.filePath(name);
    // Ended between moving the updates folder aside and putting the new one
    // in its place: the old one goes back.
    if (!updates.exists()) {
        for (const QString &folder : qAsConst(folders)) {
            // Only a folder moved aside may go back; one with the staging prefix may be half
            // unpacked.
            if (QFileInfo(folder).fileName().startsWith(kAsidePrefix) && QDir().rename(folder, updatesDir)) {
                qDebug().noquote() << "UNPACKER: the updates folder moved back from " + folder;
                // folder refers into the list being changed here, so it is logged before this line
                // and the loop ends right after it.
                folders.removeOne(folder);
                break;
            }
        }
    }
    // Comes after the move back, so that partial downloads inside a restored folder are cleared
    // too.
    const QDir folder(updatesDir);
    for (const QString &name : folder.entryList({QLatin1String(partName), kDownloadPrefix + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden)) {
        const bool removed = QFile::remove(folder.filePath(name));
        qDebug().noquote() << (removed ? "UNPACKER: removed what an interrupted update left: "
                                       : "UNPACKER: cannot remove what an interrupted update left: ")
                                  + folder.filePath(name);
    }
    return folders;
}

void UpdateUnpacker::removeFolders(const QStringList &folders)
{
    // A folder that cannot be removed is logged, and the rest are still tried.
    for (const QString &path : folders) {
        const bool removed = QDir(path).removeRecursively();
        qDebug().noquote() << (removed ? "UNPACKER: removed what an interrupted update left: "
                                       : "UNPACKER: cannot remove what an interrupted update left: ")
                                  + path;
    }
}

bool UpdateUnpacker::startInstaller(const QString &updatesDir, const QString &programDir)
{
    const QString log = QDir(updatesDir).filePath(QLatin1String(logName));
    // Empties the log of the previous install, because both outputs below are opened for
    // appending.
    QFile(log).open(QIODevice::WriteOnly | QIODevice::Truncate);
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    // The script is an argument of /bin/sh and needs no execute permission, which matters as
    // unpacked files do not get their stored permissions.
    process.setArguments({QDir(updatesDir).filePath(QLatin1String(scriptName)), programDir});
    process.setWorkingDirectory(programDir);
    process.setStandardInputFile(QProcess::nullDevice());
    // Output and errors share one file; appending keeps either from overwriting the other.
    process.setStandardOutputFile(log, QIODevice::Append);
    process.setStandardErrorFile(log, QIODevice::Append);
    // A detached process outlives this program. True means that the shell was started, not that
    // the script succeeded.
    const bool started = process.startDetached();
    qDebug() << "----------------Unpacker Finished----------------" << "/C:14";
    return started;
}
