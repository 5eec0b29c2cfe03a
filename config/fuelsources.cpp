/*
 * Turns a group's address fields into entry lists, a count and a position map, and decides whether
 * the calibration row shows.
 */
#include "config/fuelsources.h"

namespace FuelSources {

Lists build(const QJsonObject &group, bool rs485PageShown, const Texts &texts,
            const std::function<bool(int)> &hasField)
{
    Lists lists;
    lists.sensors.append({QString(), -1});
    // Leaving here keeps sources without even an empty entry, while sensors already has one.
    if (group.value(QStringLiteral("lls_adr0")).toString() == QLatin1String("-") || !rs485PageShown)
        return lists;
    lists.listed = true;
    lists.sources.append({QString(), -1});
    for (int n = 0; n < SensorCount; ++n) {
        const QString address = group.value(QStringLiteral("lls_adr%1").arg(n)).toString();
        if (address.isEmpty() || (hasField && !hasField(n)))
            continue;
        const QString tail = texts.address + address + QLatin1Char(')');
        lists.sources.append({texts.source + QString::number(n) + tail, n});
        // Sources carry the position, sensors the address: lls_adr2 "17" gives 2 and 17. Skipped
        // positions leave gaps in the numbering.
        lists.sensors.append({texts.sensor + QString::number(n) + tail, address.toInt()});
        ++lists.count;
        lists.sourceMap.insert(n, false);
    }
    return lists;
}

std::optional<bool> calibrationRowShown(bool listed, bool connected, bool calibrationDisabled)
{
    if (!listed)
        return false;
    // Tested second, so an unlisted group hides the row even while disconnected.
    if (!connected)
        return std::nullopt;
    return !calibrationDisabled;
}

} // namespace FuelSources
