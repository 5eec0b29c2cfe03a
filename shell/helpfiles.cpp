/*
 * Turns a model code into a manual's file pattern, finds the newest file matching a pattern, and
 * builds the tracker's service page address. Failure is passed on as an empty string: an unknown
 * model gives an empty pattern, and an empty pattern finds no file.
 */
#include "shell/helpfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace HelpFiles {

namespace {

// Model codes by the number their first three characters read as.
struct Family
{
    int first;
    int last;
    const char *prefix;
};

// Both bounds are inclusive. 715 shares its prefix with 710 to 712, while 714 between them has its
// own.
const Family kFamilies[] = {
    {700, 702, "Orvik70X_"},
    {703, 703, "Orvik703_"},
    {704, 704, "Orvik704_"},
    {710, 712, "Orvik71X_"},
    {714, 714, "Orvik714_"},
    {715, 715, "Orvik71X_"},
};

const QString kBrant704 = QStringLiteral("Brant704");

QString familyPrefix(const QString &modelCode)
{
    // Tested before the number is read, because this code begins with letters and would fail the
    // conversion below.
    if (modelCode.startsWith(kBrant704))
        return kBrant704 + QLatin1Char('_');
    bool ok = false;
    // Only the first three characters count, so a code such as "704_X" still falls into family
    // 704.
    const int number = modelCode.left(3).toInt(&ok);
    if (!ok)
        return QString();
    for (const Family &family : kFamilies) {
        if (number >= family.first && number <= family.last)
            return QLatin1String(family.prefix);
    }
    return QString();
}

} // namespace

bool isPlainCode(const QString &code)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9A-Za-z_]+$"));
    return plain.match(code).hasMatch();
}

QString filePattern(const QString &modelCode, const QString &language)
{
    if (!isPlainCode(modelCode) || !isPlainCode(language))
        return QString();
    const QString prefix = familyPrefix(modelCode);
    if (prefix.isEmpty())
        return QString();
    return prefix + QLatin1Char('*') + language + QStringLiteral(".pdf");
}

QString newestFile(const QString &folder, const QString &pattern)
{
    if (pattern.isEmpty())
        return QString();
    // Sorting by time puts the most recently modified file first, so the first entry is the
    // answer.
    const QFileInfoList found =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    return found.isEmpty() ? QString() : found.constFirst().absoluteFilePath();
}

QUrl servicePage(const QString &serviceUrl, const QString &modelCode, const QString &serialNumber,
                 const QString &imei)
{
    QUrl page(serviceUrl);
    // Starts from the query already in the service address, so items configured there are kept and
    // the three new ones follow them.
    QUrlQuery query(page);
    for (const auto &item : {qMakePair(QStringLiteral("dev_type"), modelCode),
                             qMakePair(QStringLiteral("sn"), serialNumber),
                             qMakePair(QStringLiteral("indef"), imei)}) {
        // Delimiters inside a value stay data: "&", "=", "#" and "+" are encoded.
        QString value = QString::fromUtf8(QUrl::toPercentEncoding(item.second));
        query.addQueryItem(item.first, value);
    }
    page.setQuery(query);
    return page;
}

} // namespace HelpFiles
