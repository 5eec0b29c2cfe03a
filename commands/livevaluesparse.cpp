#include "livevaluesparse.h"

#include "commands/answertext.h"

#include <QPair>
#include <QRegularExpression>

namespace LiveValues {

namespace {

// Text with every occurrence of what removed, with case.
QString without(QString text, const QString &what)
{
    return text.remove(what);
}

} // namespace

std::optional<QString> statusItems(const QString &answer)
{
    const QString rest = AnswerText::contains(answer, QStringLiteral("STATUS"))
                             ? without(answer, QStringLiteral("STATUS "))
                             : answer;
    if (!rest.startsWith(QLatin1String("ID=")))
        return std::nullopt;
    return rest;
}

std::optional<ONEWIRE_STATUS> oneWire(const QString &answer)
{
    if (!answer.contains(QLatin1String("OWSTATUS")))
        return std::nullopt;
    static const struct
    {
        const char *key;
        QString ONEWIRE_STATUS::*field;
    } keys[] = {
        {"ib=", &ONEWIRE_STATUS::ib},   {"ow1=", &ONEWIRE_STATUS::ow1}, {"ow2=", &ONEWIRE_STATUS::ow2},
        {"ow3=", &ONEWIRE_STATUS::ow3}, {"ow4=", &ONEWIRE_STATUS::ow4},
    };
    ONEWIRE_STATUS status;
    for (const QString &item : AnswerText::values(without(answer, QStringLiteral("OWSTATUS=")))) {
        for (const auto &key : keys) {
            if (item.contains(QLatin1String(key.key))) {
                status.*key.field = without(item, QLatin1String(key.key));
                break;
            }
        }
    }
    return status;
}

Fuel fuel(const QString &answer)
{
    static const QRegularExpression wired(QStringLiteral("F([0-6])=(\\d+|\\?)[\\,|;]T[0-6]=((\\d+|-\\d+)|\\?)"));
    static const QRegularExpression ble(QStringLiteral(
        "F(\\d+)=(\\d+|\\?),T\\d+=(\\d+[.\\d]*|-\\d+[.\\d]*|\\?),B\\d+=(\\d+.\\d|\\?),S\\d+=(\\d+|-\\d+|\\?)"));
    static const QRegularExpression inputs(QStringLiteral("F(1[5-8])=(\\d+|\\?)"));
    static const QRegularExpression fmsCan(QStringLiteral("F(19|2[0-2])=(\\d+[.\\d+]*|\\?)"));
    static const QRegularExpression canBase(QStringLiteral("F(23)=(\\d+[.\\d+]*|\\?)"));

    const QString rest = without(AnswerText::removeText(answer, QStringLiteral("FUEL ")), QStringLiteral(" "));
    Fuel result;
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, wired))
        result.wired.append({m.captured(1), m.captured(2), m.captured(3)});
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, ble))
        result.ble.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5)});
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, inputs))
        result.inputs.append({m.captured(1), m.captured(2)});
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, fmsCan))
        result.fmsCan.append({m.captured(1), m.captured(2)});
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, canBase))
        result.canBase = {m.captured(1), m.captured(2)};
    return result;
}

std::optional<QString> internalTemp(const QString &answer)
{
    static const QRegularExpression prefix(QStringLiteral("TEMP[\\s|=]"));
    if (!answer.contains(QLatin1String("TEMP")))
        return std::nullopt;
    return AnswerText::removeMatches(answer, prefix);
}

std::optional<ACC_VALUES> acc(const QString &answer)
{
    if (!answer.contains(QLatin1String("ACC")))
        return std::nullopt;
    const QStringList parts = AnswerText::values(without(without(answer, QStringLiteral(" ")), QStringLiteral("ACC")));
    ACC_VALUES values;
    values.X = without(AnswerText::part(parts, 0), QStringLiteral("X="));
    values.Y = without(AnswerText::part(parts, 1), QStringLiteral("Y="));
    values.Z = without(AnswerText::part(parts, 2), QStringLiteral("Z="));
    return values;
}

QList<RFID_PARAMS> rfid(const QString &answer)
{
    QList<RFID_PARAMS> keys;
    const QString rest = AnswerText::removeText(answer, QStringLiteral("RFID="));
    if (rest.isEmpty())
        return keys;
    for (const QString &entry : rest.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        const QStringList parts = AnswerText::values(entry);
        keys.append({AnswerText::part(parts, 0), AnswerText::part(parts, 1)});
    }
    return keys;
}

QString odometer(const QString &answer)
{
    return AnswerText::removeText(answer, QStringLiteral("ODM="));
}

QString vibration(const QString &answer)
{
    return AnswerText::removeText(answer, QStringLiteral("VIB="));
}

POWER_PARAMS power(const QString &answer)
{
    const QStringList parts = AnswerText::values(AnswerText::removeText(answer, QStringLiteral("POWER=")));
    return {AnswerText::part(parts, 0), AnswerText::part(parts, 1)};
}

std::optional<QList<SAT_PARAMS>> sats(const QString &answer)
{
    static const QRegularExpression prefix(QStringLiteral("SATS[\\s|=]"));
    static const QRegularExpression group(QStringLiteral("([A,V,N],\\d+,\\d+,\\d+,\\d+)"));
    if (!AnswerText::contains(answer, QStringLiteral("SATS")))
        return std::nullopt;
    QList<SAT_PARAMS> list;
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(AnswerText::removeMatches(answer, prefix), group)) {
        const QStringList parts = m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        SAT_PARAMS sat;
        sat.navSystem = AnswerText::part(parts, 0);
        sat.satNumber = AnswerText::part(parts, 1).toInt();
        sat.elevation = AnswerText::part(parts, 2).toInt();
        sat.azimuth = AnswerText::part(parts, 3).toInt();
        sat.snr = AnswerText::part(parts, 4).toInt();
        list.append(sat);
    }
    return list;
}

std::optional<QPair<QString, QString>> geofence(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("GEO")))
        return std::nullopt;
    const QStringList parts = AnswerText::values(AnswerText::removeText(answer, QStringLiteral("GEO=")));
    return qMakePair(AnswerText::part(parts, 0), AnswerText::part(parts, 1));
}

std::optional<QList<WIFI_BSSID_PARAMS>> bssids(const QString &answer)
{
    static const QRegularExpression point(QStringLiteral("bssid(\\d+)=([a-fA-F:0-9]+)\\,rssi\\d+=([\\-0-9]+)"));
    if (!AnswerText::contains(answer, QStringLiteral("BSSID")))
        return std::nullopt;
    QList<WIFI_BSSID_PARAMS> list;
    const QString rest = AnswerText::removeText(answer, QStringLiteral("BSSID="));
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, point))
        list.append({m.captured(1), m.captured(2), m.captured(3)});
    return list;
}

std::optional<WIFI_STATUS> wifiStatus(const QString &answer)
{
    static const QRegularExpression state(QStringLiteral("([-]*\\d+)\\,State=(\\w{10})"));
    if (!AnswerText::contains(answer, QStringLiteral("WIFISTATUS")))
        return std::nullopt;
    WIFI_STATUS status;
    const QString rest = AnswerText::removeText(answer, QStringLiteral("WIFISTATUS="));
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, state)) {
        status.statusCode = m.captured(1).toInt();
        status.State = m.captured(2);
    }
    return status;
}

} // namespace LiveValues
