/*
 * Holds the naming and checking rules behind the schematics window as free functions, with no
 * state beyond one fixed string. The form joins file names straight onto the local folder, so
 * acceptedName has to pass a name before it is used as a path.
 */
#include "can/canschematics.h"

#include "core/apppaths.h"
#include "core/secretstore.h"
#include "core/settings.h"

#include <QDir>

namespace CanSchematics {

const QString &serverFolder()
{
    static const QString folder = QStringLiteral("/can_base_pdf/");
    return folder;
}

QString localFolder()
{
    // The closing slash is part of the result, so callers append a bare file name to it.
    return AppPaths::writablePath(QStringLiteral("can_schematic")) + QLatin1Char('/');
}

bool acceptedName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QString shownText(const QString &name)
{
    return QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')).remove(QStringLiteral(".pdf"));
}

QStringList localNames(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.pdf")});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    dir.setSorting(QDir::Unsorted);
    // The name filter of QDir is case-insensitive on every platform.
    return dir.entryList();
}

bool looksLikePdf(const QByteArray &head)
{
    return head.startsWith("%PDF-");
}

QString account()
{
    const QString group = QStringLiteral("UpdateServer");
    const QString key = QStringLiteral("CanSchmFtpAccount");
    QString value = SecretStore::readSetting(group, key);
    // An empty text counts as first use only while the setting itself is absent; a stored entry
    // that reads back empty is not replaced by the default.
    if (value.isEmpty() && !readSetting(group, key).isValid()) {
        value = settingValue(group, key).toString();
        SecretStore::writeSetting(group, key, value);
    }
    return value;
}

} // namespace CanSchematics
