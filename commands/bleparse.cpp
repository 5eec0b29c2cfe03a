/*
 * Turns the text after an answer's prefix into scan flags, a device record, sensor maps and beacon
 * entries. The scan functions pick values by their position, while sensor and beacon readings are
 * searched for by pattern wherever they stand in the text. The calls keep nothing from one answer
 * to the next.
 */
#include "bleparse.h"

#include "commands/answertext.h"

#include <QRegularExpression>

namespace BleParse {

namespace {

QString partOf(const QString &rest, int index)
{
    return AnswerText::part(AnswerText::values(rest), index);
}

// The pattern must capture the number first and the value second. A number that occurs twice keeps
// the value inserted last.
void collect(QMap<int, QString> &into, const QString &text, const QRegularExpression &item)
{
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(text, item))
        into.insert(match.captured(1).toInt(), match.captured(2));
}

} // namespace

bool scanStarted(const QString &rest)
{
    return partOf(rest, 0) == QLatin1String("1") && partOf(rest, 1) == QLatin1String("0");
}

bool scanStopped(const QString &rest)
{
    return partOf(rest, 0) == QLatin1String("0") && partOf(rest, 1) == QLatin1String("0");
}

int scanDeviceCount(const QString &rest)
{
    return partOf(rest, 1).toInt();
}

BLE_DEV_PARAMS scanRecord(const QString &rest)
{
    const QStringList parts = AnswerText::values(rest);
    BLE_DEV_PARAMS device;
    // Position 0 is the state and is not carried into the record. A count or id that is not a
    // number becomes 0.
    device.DevsCount = AnswerText::part(parts, 1).toInt();
    device.CurID = AnswerText::part(parts, 2).toInt();
    device.DevMac = AnswerText::part(parts, 3);
    device.DevRssi = AnswerText::part(parts, 4);
    device.DevName = AnswerText::removeQuotes(AnswerText::part(parts, 5));
    return device;
}

BleSensors sensors(const QString &rest)
{
    static const QRegularExpression fuel(QStringLiteral("F([0-7])=(\\d+)"));
    // The decimal point is required: "T3=-12.5" gives 3 -> "-12.5", while "T3=12" gives no entry.
    static const QRegularExpression temperature(QStringLiteral("T([0-7])=(-*\\d+\\.\\d+)"));
    static const QRegularExpression parameter(QStringLiteral("P(\\d+)=(-*\\d+[\\.]*[\\d+]*)"));
    BleSensors found;
    collect(found.fuels, rest, fuel);
    collect(found.temperatures, rest, temperature);
    collect(found.parameters, rest, parameter);
    return found;
}

QList<BLE_ID_VALUE> beaconValues(const QString &rest)
{
    // "ID0=123,DST0=45," gives "0", "123" and "45".
    static const QRegularExpression item(QStringLiteral("ID(\\d)=(\\d+),DST\\d=(\\d+),*"));
    QList<BLE_ID_VALUE> values;
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(rest, item))
        values.append({match.captured(1), match.captured(2), match.captured(3)});
    return values;
}

} // namespace BleParse
