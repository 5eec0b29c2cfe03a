/*
 * Puts the fixed entries around the catalogue's and finds the entry that matches stored settings.
 * The order matters: serverFor() falls back on the last position, where serverList() puts the
 * catch-all.
 */
#include "config/presets.h"

namespace Presets {

QList<GPRS_CONFIG> operatorList(const QList<GPRS_CONFIG> &catalogue, const QString &automatic)
{
    QList<GPRS_CONFIG> list = catalogue;
    GPRS_CONFIG entry;
    entry.name = automatic;
    list.append(entry);
    return list;
}

int operatorForApn(const QList<GPRS_CONFIG> &list, const QString &apn)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).apn == apn)
            return i;
    }
    return -1;
}

QList<GPS_CONFIG> serverList(const QList<GPS_CONFIG> &catalogue, const GPS_CONFIG &maker, const QString &other)
{
    GPS_CONFIG last;
    last.name = other;
    last.icon = QStringLiteral(":/pict/blank.png");
    return QList<GPS_CONFIG>{maker} + catalogue + QList<GPS_CONFIG>{last};
}

int serverFor(const QList<GPS_CONFIG> &list, const QString &host, const QString &port)
{
    // Searched from the end: of two equal entries at 1 and 3, 3 is returned.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).host == host && list.at(i).port == port)
            return i;
    }
    return list.size() - 1;
}

} // namespace Presets
