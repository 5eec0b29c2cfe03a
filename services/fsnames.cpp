/*
 * Filters tracker name lists by what each consumer takes, and checks or cleans single names before
 * they are used in a tracker command or as a PC file.
 */
#include "services/fsnames.h"

#include "commands/fsparse.h"

namespace FsNames {

namespace {

bool takes(NameList list, const QString &name)
{
    switch (list) {
    case NameList::Scripts:
        return name.contains(QLatin1String(".amx"), Qt::CaseInsensitive);
    // The match is anywhere in the name, not just at its end: "a.ddd.bak" is taken, and
    // "mytacho.ddd" is left out along with "tacho.ddd".
    case NameList::TachoFiles:
        return name.contains(QLatin1String(".ddd"), Qt::CaseInsensitive)
               && !name.contains(QLatin1String("tacho.ddd"), Qt::CaseInsensitive);
    case NameList::Snapshots:
        return name.contains(QLatin1String(".jpg"), Qt::CaseInsensitive);
    }
    return false;
}

} // namespace

QStringList filtered(NameList list, const QStringList &names)
{
    QStringList kept;
    for (const QString &name : names) {
        if (takes(list, name))
            kept.append(name);
    }
    return kept;
}

bool typedNameAcceptable(const QString &name)
{
    // A name is one piece of a path: no "/" besides what no path may hold.
    return FsParse::safePath(name) && !name.contains(QLatin1Char('/'));
}

// Replaces character by character, so the length stays: "../x" becomes ".._x". Callers must handle
// the empty result.
QString safeFileName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

} // namespace FsNames
