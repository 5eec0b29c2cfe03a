#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The rules of the CAN wiring schematics list: which names from the update
// server or the local folder count, how an entry reads, and what a fetched
// file must be.
namespace CanSchematics {

// The server's folder of the schematics and the local one under the
// writable root.
const QString &serverFolder();
QString localFolder();

// A name taken as a schematic: a plain base name (no folder part, no
// control character, not "." or "..") ending in ".pdf" in any case.
bool acceptedName(const QString &name);

// The entry's text: underscores become blanks and ".pdf" (as written) goes.
QString shownText(const QString &name);

// The PDF files of the local folder (names matching "*.pdf" in any case,
// hidden ones too, no symbolic links).
QStringList localNames(const QString &folder);

// A fetched file counts only when it starts like a PDF file.
bool looksLikePdf(const QByteArray &head);

// The account of the schematics folder (one text for user name and
// password), from its sealed setting; the built-in default is sealed into
// the settings at first use.
QString account();

} // namespace CanSchematics
