#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Entries of a tracker directory listing as the files page shows them: each
// entry is name, attributes, size (fields may be missing).
namespace FsEntries {

enum class Kind {
    Directory, // attributes beginning with "d"
    File,      // "-"
    BlockFile, // "b": written over in place instead of being replaced
    Other,     // listed only
};
Kind kindOf(const QString &attributes);
// Files and block files can be viewed, downloaded, cut and uploaded over.
bool isFileKind(Kind kind);

// The size column in the window's language: below 1024 the field's own text
// + " байт" (" bytes"), then "1.50 Кб" and "1.00 Мб" ("Kb", "Mb") with two
// decimals. A field that is no number reads as 0 and keeps its text ("" gives
// " байт").
QString sizeText(const QString &sizeField);

// Whether the listing holds an entry of exactly this name.
bool lists(const QList<QStringList> &entries, const QString &name);

} // namespace FsEntries
