#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <functional>

// Files the program writes are written whole or not at all: through
// QSaveFile (save, saveStreamed), so the old file stays until the new one is
// complete. A file that has to be judged on disk first (the CAN base) is
// written beside its name and takes it in one step, as QSaveFile's commit
// does (saveChecked); nothing deletes the old file before. A download is
// streamed into a temporary file beside its name and put in place the same
// way (replaceWith: the program update's archive, a CAN schematic), or
// streamed into the temporary folder, read whole and saved (a firmware file,
// the CAN base). A failure
// returns why in the user's words ("на диске нет места", "нет прав на
// запись"), taken from the system's error of the call that failed. Texts go
// through translation under "FileWrite".
//
// What is written otherwise, and why:
// - logs grow as their lines come and are never replaced: the day's log,
//   the link's exchange log and the CAN log capture (RotatingLogFile,
//   through writeAll), and the update installer's startupd.log (the shell's
//   own output);
// - a tracker's file read into a PC file goes into a QSaveFile when it
//   starts at offset 0; a read cut short into a name that held no file keeps
//   the part that came, and a read from an offset above 0 appends to it
//   (FileTransfer);
// - settings.conf is written by QSettings, which commits through QSaveFile
//   itself; the secret key file is made once, by open() with O_EXCL and mode
//   0600, so that it is never readable by others and never replaced;
// - the unpacked program update fills a new folder beside updates/ with new
//   files, and that folder takes the place of updates/ by renames
//   (UpdateUnpacker);
// - scratch files in the temporary folder that replace nothing: the XLSX
//   workbook libxlsxwriter writes there before it is copied through
//   saveStreamed, and the geofence file prepared for its upload;
// - the compiled script (.amx) is written by the Pawn compiler, an outside
//   program; the old one is removed first, so a failed build leaves none.
// No database is written in place: the catalogue and the CAN base are
// opened read-only, and the CAN base is replaced through saveChecked.
namespace FileWrite {

// Writes bytes as the whole content of path; permissions, when given,
// replace the system's default for a new file. Empty on success, otherwise
// the reason.
QString save(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});

// The same for a file written in pieces: fill writes into out (through
// writeAll) and returns false, with *error set, to give up; nothing then
// replaces the file.
using Fill = std::function<bool(QFileDevice &out, QString *error)>;
QString saveStreamed(const QString &path, const Fill &fill, QFileDevice::Permissions permissions = {});

// Puts a finished file in path's place in one step, as QSaveFile's commit
// does: what path held stays until the new file has taken its name. The
// finished file must lie on path's file system (be written beside it), and
// is closed first; the object keeps the name it had, which no file holds
// any more (a QTemporaryFile's removal then finds nothing to remove). For a file that has to be judged on disk, by its name,
// before it may replace anything (a database, a downloaded archive). Empty
// on success, otherwise the reason; path is then as it was.
QString replaceWith(QFile &finished, const QString &path);

// Writes bytes beside path, lets check judge the file written (by its path:
// a reader such as SQLite opens it by name; empty when it is sound, else
// why not), and only then puts it in path's place with replaceWith. Empty
// on success; otherwise the check's or the system's reason, and path is as
// it was.
using Check = std::function<QString(const QString &writtenPath)>;
QString saveChecked(const QString &path, const QByteArray &bytes, const Check &check);

// Writes all the bytes. A disk that takes only part of them makes a short
// write that carries no error; the rest is written again, so that a failure
// leaves the system's reason on the device.
bool writeAll(QFileDevice &out, const char *data, qint64 size);
inline bool writeAll(QFileDevice &out, const QByteArray &bytes)
{
    return writeAll(out, bytes.constData(), bytes.size());
}

// The reason of the device's last failure in the user's words: the known
// system errors as a short text, any other as the system says it.
QString reason(const QFileDevice &file);

} // namespace FileWrite
