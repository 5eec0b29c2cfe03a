/*
 * Picks the file names a feature can use from a listing and checks or cleans single names; nothing
 * is kept between calls.
 */
#include "files/fsnames.h"

namespace FsNames {

namespace {

bool takes(NameList list, const QString &name)
{
    switch (list) {
    case NameList::Scripts:
        // Matches anywhere in the name and in either case, so "A.AMX.bak" is taken too.
        return name.contains(QLatin1String(".amx"), Qt::CaseInsensitive);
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
    static const QString separators = QStringLiteral("/,;|\r\n");
    for (const QChar c : name) {
        if (separators.contains(c))
            return false;
    }
    return true;
}

QString safeFileName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe) {
        // Each such character is replaced one for one: "../a" becomes ".._a".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // A directory reference cannot name a file, so callers must be ready for an empty result.
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

} // namespace FsNames
