/*
 * Turns names, signal strengths and property flags into the search and link decisions, with no
 * radio and no state beyond two fixed name patterns. rawOffer() and offerFromRaw() are the two
 * ends of one text form: what the first joins with underscores the second splits again, so a
 * change to one needs the same change in the other.
 */
#include "link/btrules.h"

#include <QRegularExpression>

namespace BtRules {

namespace {

const QRegularExpression &leNames()
{
    static const QRegularExpression pattern(QStringLiteral("Orvik|Brant"));
    return pattern;
}

// Models reached over classic SPP even when they advertise LE alone.
const QRegularExpression &classicOnlyModels()
{
    static const QRegularExpression pattern(QStringLiteral("Orvik70[23]|Orvik71[0125]"));
    return pattern;
}

} // namespace

Offer offerFromRaw(const QString &raw)
{
    const QStringList parts = raw.split(QLatin1Char('_'));
    Offer offer;
    // The key is set before the count is checked, so even a refused text has one: "Orvik710" alone
    // gives "Orvik710_" and an empty line, as value() returns an empty string past the end.
    offer.key = parts.value(0) + QLatin1Char('_') + parts.value(1);
    if (parts.size() < 2 || parts.size() > 4)
        return offer;
    offer.line = parts.at(0) + QStringLiteral(", SN: ") + parts.at(1);
    if (parts.size() >= 3)
        offer.line += QStringLiteral(", RSSI:") + parts.at(2);
    if (parts.size() == 4)
        offer.line += QLatin1Char(' ') + parts.at(3);
    return offer;
}

QString rawOffer(const QString &name, int rssi, bool leOnly)
{
    QString raw = name + (rssi < 0 ? QLatin1Char('_') + QString::number(rssi) : QStringLiteral("_N/A"));
    if (leOnly)
        raw += QStringLiteral("_(BLE)");
    return raw;
}

bool isClassicTracker(const QString &name)
{
    return name.contains(QLatin1String("Orvik"));
}

LeVerdict judgeSighting(const Sighting &device, const QStringList &offeredNames)
{
    if (!device.name.contains(leNames()) || offeredNames.contains(device.name))
        return LeVerdict::Ignore;
    if (device.leOnly)
        return device.name.contains(classicOnlyModels()) ? LeVerdict::Ignore : LeVerdict::Candidate;
    return device.telephony ? LeVerdict::Offer : LeVerdict::Ignore;
}

QList<QByteArray> bleWriteChunks(const QByteArray &bytes, int limit)
{
    QList<QByteArray> chunks;
    // With the limit of 182, 400 bytes become pieces of 182, 182 and 36; empty input gives no
    // piece. The limit must be above zero, or the loop never advances.
    for (int at = 0; at < bytes.size(); at += limit)
        chunks.append(bytes.mid(at, limit));
    return chunks;
}

Roles assignRoles(const QList<Characteristic> &characteristics)
{
    constexpr auto writes = QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse;
    constexpr auto notifies = QLowEnergyCharacteristic::Read | QLowEnergyCharacteristic::Notify;
    Roles roles;
    for (int i = 0; i < characteristics.size(); ++i) {
        const Characteristic &c = characteristics.at(i);
        if (!c.valid)
            continue;
        if (c.properties & writes)
            roles.write = i;
        if (c.properties & notifies)
            roles.notify = i;
    }
    return roles;
}

} // namespace BtRules
