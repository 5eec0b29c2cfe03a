#include "shell/filedialogs.h"

#include <QRegularExpression>

namespace FileDialogs {

QString filterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
    QString suffix;
    auto matches = pattern.globalMatch(filter);
    while (matches.hasNext())
        suffix = matches.next().captured(1);
    return suffix;
}

QString withFilterSuffix(const QString &path, const QString &filter)
{
    const QString suffix = filterSuffix(filter);
    if (path.isEmpty() || suffix.isEmpty() || path.contains(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

} // namespace FileDialogs
