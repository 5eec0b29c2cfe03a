#pragma once

#include <QString>

// Script sources on the PC: UTF-8 text of at most 512000 bytes, written
// whole or not at all.
namespace ScriptFiles {

constexpr qint64 maximumSize = 512000;

enum class ReadResult { Loaded, TooLarge, Unreadable };

// The file's text, up to its first NUL byte.
ReadResult read(const QString &path, QString *text);

// Writes the text as UTF-8 without a byte-order mark, replacing the file only
// once all of it is written; false when that fails (the old file stays, and
// `error` says why).
bool write(const QString &path, const QString &text, QString *error = nullptr);

} // namespace ScriptFiles
