#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The terminal command history file (cmd_history.txt under the writable
// root): UTF-8, each entry written as a line feed followed by the entry, so
// the file begins with a line feed and has none at its end. The command line
// inserts a new command at the top, so the file lists the newest first.
// Lines that carry a secret (a login, a password) are never kept, and the
// secret fields of set commands are kept masked; the file is the user's alone
// (mode 600).
namespace CommandHistory {

constexpr int MaxEntries = 5000;

QString filePath();

// The entries of the file's contents, newest first, without empty ones,
// at most MaxEntries (the oldest beyond the limit are dropped).
QStringList parse(const QByteArray &contents);
QByteArray serialize(const QStringList &entries);

// An unreadable or missing file gives no entries.
QStringList load(const QString &path);
// Replaces the file atomically (the old file stays whole when writing fails);
// no entries removes it. False when the file could not be written or removed.
bool save(const QString &path, const QStringList &entries);

} // namespace CommandHistory
