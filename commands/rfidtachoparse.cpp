/*
 * Turns the text of RFID, Modbus and tachograph answers into field lists, rows, maps and a value
 * struct. The functions keep no state between calls; their regular expressions and name list are
 * built once and only read. Splitting at separators is left to AnswerText, and text that fits no
 * pattern or key is skipped without an error.
 */
#include "rfidtachoparse.h"

#include "commands/answertext.h"

#include <QRegularExpression>

namespace RfidTachoParse {

QStringList rfidAddressFields(const QString &rest)
{
    // Without this case the "-" would be passed on as if it were a reader address.
    if (rest == QLatin1String("-"))
        return {QStringLiteral("rfid_adr0"), QString()};
    const QStringList parts = AnswerText::values(rest);
    QStringList fields;
    fields.reserve(parts.size() * 2);
    for (int i = 0; i < parts.size(); ++i) {
        fields.append(QStringLiteral("rfid_adr%1").arg(i));
        fields.append(parts.at(i));
    }
    return fields;
}

const QStringList &modbusRowFields()
{
    static const QStringList fields = {QStringLiteral("devAddr"), QStringLiteral("type"), QStringLiteral("regAddr"),
                                       QStringLiteral("formula"), QStringLiteral("description")};
    return fields;
}

QVector<QStringList> modbusRows(const QString &rest)
{
    const QStringList parts = AnswerText::values(rest);
    const int width = int(modbusRowFields().size());
    QVector<QStringList> rows;
    rows.reserve(modbusRowCount);
    // Row 2 takes parts 10 to 14 and row 31 parts 155 to 159. mid() past the end gives a short or
    // empty list, so a cut answer still yields every row.
    for (int r = 0; r < modbusRowCount; ++r)
        rows.append(AnswerText::fieldPairs(modbusRowFields(), parts.mid(r * width, width)));
    return rows;
}

ModbusRowEcho modbusRowEcho(const QString &answer)
{
    // At least one digit is required, so the whole-table prefix "MDBPARAMS=" is not taken for a
    // row echo.
    static const QRegularExpression echo(QStringLiteral("MDBPARAM(\\d+)="));
    const QRegularExpressionMatch match = echo.match(answer);
    if (!match.hasMatch())
        return {};
    bool number = false;
    const int row = match.captured(1).toInt(&number);
    // "MDBPARAM7=" gives row 7. "MDBPARAM32=" and a number too large for int are still echoes, but
    // with row -1, so check row before using it as an index.
    const bool inTable = number && row >= 0 && row < modbusRowCount;
    return {true, inTable ? row : -1, answer.mid(match.capturedEnd())};
}

QMap<int, QString> modbusValues(const QString &rest)
{
    static const QRegularExpression item(QStringLiteral("P(\\d{1,2})=([\\w\\.-]+),*"));
    QMap<int, QString> values;
    // Keys are compared as numbers, so "P1=5,P01=6" leaves the single entry 1 = "6".
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(rest, item))
        values.insert(match.captured(1).toInt(), match.captured(2));
    return values;
}

namespace {

struct TachoItem
{
    const char *key;
    QString TACHO_VALUES::*field;
};

// Each key includes its "=", so no key is the start of another and the order of the rows does not
// matter.
const TachoItem tachoItems[] = {
    {"Card1=", &TACHO_VALUES::Card1},   {"Card2=", &TACHO_VALUES::Card2}, {"Cnum1=", &TACHO_VALUES::Cnum1},
    {"Cnum2=", &TACHO_VALUES::Cnum2},   {"Ctime1=", &TACHO_VALUES::Ctime1}, {"Ctime2=", &TACHO_VALUES::Ctime2},
    {"Mode=", &TACHO_VALUES::Mode},     {"Time=", &TACHO_VALUES::Time},   {"Flags=", &TACHO_VALUES::Flags},
    {"Speed=", &TACHO_VALUES::Speed},   {"Dist=", &TACHO_VALUES::Dist},   {"Trip=", &TACHO_VALUES::Trip},
};

} // namespace

TACHO_VALUES tachoValues(const QString &rest)
{
    TACHO_VALUES values;
    // The item is a copy because remove() changes it: "Speed=80" becomes "80" in Speed. Fields
    // whose key does not occur keep their initial value.
    for (QString item : AnswerText::values(rest)) {
        for (const TachoItem &known : tachoItems) {
            const QString key = QLatin1String(known.key);
            if (item.startsWith(key)) {
                values.*known.field = item.remove(key);
                break;
            }
        }
    }
    return values;
}

} // namespace RfidTachoParse
