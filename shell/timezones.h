#pragma once

#include <QList>
#include <QString>

// The time zones offered by timeZoneComboBox: +12 down to -12 whole hours.
namespace TimeZones {

struct Entry
{
    QString text; // "UTC+03:00", "UTC", "UTC-11:00"
    QString data; // the offset in hours as text: "3", "0", "-11"
};

inline QList<Entry> entries()
{
    QList<Entry> zones;
    for (int hours = 12; hours >= -12; --hours) {
        QString text = QStringLiteral("UTC");
        if (hours != 0)
            text += QLatin1String(hours > 0 ? "+" : "-")
                    + QStringLiteral("%1:00").arg(qAbs(hours), 2, 10, QLatin1Char('0'));
        zones.append({text, QString::number(hours)});
    }
    return zones;
}

} // namespace TimeZones
