/*
 * Pure decisions for a tracker firmware update: each function turns versions, sizes or texts into
 * a value and keeps no state, so asking the user, logging and uploading are left to the caller.
 */
#include "online/firmwareupdateplan.h"

#include "core/naturalcompare.h"

#include <QUrlQuery>

namespace FirmwareUpdatePlan {

Offer decide(const QString &modelName, const QString &newest, const QString &bootVersion, bool remoteLink)
{
    // An empty boot loader version compares below every version.
    if (modelName == QLatin1String("Orvik702") && naturalCompare(newest, QStringLiteral("2.15.9")) > 0
        && naturalCompare(bootVersion, QStringLiteral("2.0.0")) < 0)
        return Offer::BootLoaderWarning;
    return remoteLink ? Offer::AskRemote : Offer::AskLocal;
}

bool isNewer(const QString &newest, const QString &trackerVersion)
{
    // A version that is not known on either side gives false, so a missing version never counts as
    // an older one.
    return !trackerVersion.isEmpty() && !newest.isEmpty() && naturalCompare(newest, trackerVersion) > 0;
}

UploadStep afterDirectoryAnswer(bool exists, qint64 trackerSize, qint64 localSize)
{
    // With a file in place the sizes decide: 100 bytes on the tracker against 250 local ones leads
    // to ReadHeader, 250 against 250 to Overwrite.
    if (exists)
        return trackerSize < localSize ? UploadStep{Step::ReadHeader, "Read hrader...", 14}
                                       : UploadStep{Step::Overwrite, "Owerwrite file...", 14};
    return trackerSize != 0 ? UploadStep{Step::Overwrite, "Owerwrite file...", 12}
                            : UploadStep{Step::WriteNew, "Write new file...", 12};
}

bool resumesAfterHeader(const QString &headerVersion, const QString &newest)
{
    return headerVersion == newest;
}

QUrl changeListLink(const QString &serviceUrl, const QString &deviceType, const QString &serial,
                    const QString &imei)
{
    QUrl url(serviceUrl);
    QUrlQuery query;
    const auto encode = [](const QString &value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    // Values are encoded before they enter the query, so a serial "A&B" goes in as "A%26B" and
    // does not begin a new item.
    query.addQueryItem(QStringLiteral("dev_type"), encode(deviceType));
    query.addQueryItem(QStringLiteral("sn"), encode(serial));
    query.addQueryItem(QStringLiteral("indef"), encode(imei));
    url.setQuery(query);
    url.setFragment(QStringLiteral("ist"));
    return url;
}

} // namespace FirmwareUpdatePlan
