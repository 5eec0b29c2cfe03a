#pragma once

#include <QString>
#include <QStringList>

// Names that cross between the tracker and the PC.
namespace FsNames {

// The consumers of a tracker name list and the names each of them takes
// (letter case ignored): scripts ".amx"; tachograph files ".ddd" but never
// "tacho.ddd"; snapshots ".jpg". The order of the list is kept.
enum class NameList { Scripts, TachoFiles, Snapshots };
QStringList filtered(NameList list, const QStringList &names);

// A name typed for a new file, a new directory or a rename may not hold "/",
// ",", ";", "|", CR or LF: they would change what the tracker command does.
bool typedNameAcceptable(const QString &name);

// A name from outside (tracker listings, card data) as a plain file name for
// a folder of the PC: path separators and control characters become "_";
// nothing is left of "", "." and ".." (empty result).
QString safeFileName(const QString &name);

} // namespace FsNames
