/*
 * Turns the text fields of a listing entry into a kind, a size caption and a name check; it keeps
 * no state.
 */
#include "files/fsentries.h"

#include <QCoreApplication>

namespace FsEntries {

Kind kindOf(const QString &attributes)
{
    // Empty attributes match no letter and end as Other.
    if (attributes.startsWith(QLatin1Char('d')))
        return Kind::Directory;
    if (attributes.startsWith(QLatin1Char('-')))
        return Kind::File;
    if (attributes.startsWith(QLatin1Char('b')))
        return Kind::BlockFile;
    return Kind::Other;
}

bool isFileKind(Kind kind)
{
    return kind == Kind::File || kind == Kind::BlockFile;
}

QString sizeText(const QString &sizeField)
{
    constexpr qint64 kilo = 1024;
    constexpr qint64 mega = kilo * kilo;
    const qint64 size = sizeField.toLongLong(); // 0 when it is no number
    if (size < kilo)
        return sizeField + QCoreApplication::translate("FsEntries", " байт");
    // The unit is chosen before rounding, so 1048575 gives "1024.00 Кб" while 1048576 gives "1.00
    // Мб".
    if (size < mega)
        return QString::number(double(size) / kilo, 'f', 2) + QCoreApplication::translate("FsEntries", " Кб");
    return QString::number(double(size) / mega, 'f', 2) + QCoreApplication::translate("FsEntries", " Мб");
}

bool lists(const QList<QStringList> &entries, const QString &name)
{
    for (const QStringList &entry : entries) {
        // An entry may be empty, and first() must not be called on an empty list.
        if (!entry.isEmpty() && entry.first() == name)
            return true;
    }
    return false;
}

} // namespace FsEntries
