/*
 * Turns the text of a status code into a 32-bit word and the word into rows, texts and colours for
 * display. The number readers never report failure: text they cannot use becomes 0, which reads as
 * a code with no bits set. The terminal table is built from catalogue records filtered by the
 * model's supported bits, with special wording for the server bits, while modem and Wi-Fi codes
 * need only the texts of their set bits and a colour for some of them.
 */
#include "monitor/statuscode.h"

namespace {

// Parses in 64 bits so that a value too large for 32 is noticed and not cut: hexadecimal 100000000
// gives 0 because it exceeds the limit, and FFFFFFFF still passes.
quint32 fromBase(QString text, int base)
{
    if (base == 16 && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, base);
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

// The server-connection bits and the server whose address they need.
const struct
{
    int bit;
    bool StatusCode::Servers::*empty;
} kServerBits[] = {
    {2, &StatusCode::Servers::mainEmpty},
    {19, &StatusCode::Servers::altEmpty},
    {30, &StatusCode::Servers::thirdEmpty},
};

struct Highlight
{
    StatusCode::Mode mode;
    int bit;
    QColor colour;
};
const Highlight kHighlights[] = {
    {StatusCode::Modem, 11, QColor(255, 255, 0, 80)},  {StatusCode::Modem, 13, QColor(0, 255, 0, 128)},
    {StatusCode::Modem, 30, QColor(255, 0, 0, 128)},   {StatusCode::Modem, 31, QColor(255, 0, 0, 128)},
    {StatusCode::Wifi, 11, QColor(255, 255, 0, 80)},   {StatusCode::Wifi, 12, QColor(0, 255, 0, 128)},
    {StatusCode::Wifi, 31, QColor(255, 0, 0, 128)},
};

} // namespace

quint32 StatusCode::fromHex(const QString &text)
{
    return fromBase(text, 16);
}

quint32 StatusCode::fromDecimal(const QString &text)
{
    return fromBase(text, 10);
}

// For example "0x1F" gives "31", while "31" comes back untouched. A "0x" followed by something
// unreadable gives "0".
QString StatusCode::hexToDecimalText(const QString &text)
{
    if (!text.startsWith(QLatin1String("0x")))
        return text;
    return QString::number(fromHex(text));
}

QVector<StatusCode::Row> StatusCode::terminalRows(quint32 word, const QMap<int, STATUS_STRUCT> &rowsByPosition,
                                                  quint32 supportedBits, const Servers &servers)
{
    QVector<Row> rows;
    for (int position = 0; position < 32; ++position) {
        // The map key is the place in the table, not the bit: the bit comes from the record, so
        // rows may stand in another order than their bits.
        const auto found = rowsByPosition.constFind(position);
        if (found == rowsByPosition.constEnd())
            continue;
        const STATUS_STRUCT &bitRow = *found;
        const int n = bitRow.bitNumber;
        // The range is tested before the shift, because shifting a 32-bit value by a negative
        // count or by 32 and more is undefined.
        if (n < 0 || n > 31 || !((supportedBits >> n) & 1u))
            continue;
        const bool isSet = (word >> n) & 1u;
        Row row{n, bitRow.bitName, isSet ? bitRow.textSet : bitRow.textClear,
                isSet && bitRow.boldWhenSet == QLatin1String("true"), bitRow.toolTip};
        // For a server bit this replaces the value and weight chosen above, boldWhenSet included.
        // With word 0x4, bit 2 is set: a main address that is present gives a bold "Не
        // установлено", an empty one a plain "Не задано".
        for (const auto &server : kServerBits) {
            if (server.bit != n)
                continue;
            const bool empty = servers.*server.empty;
            row.bold = isSet && !empty;
            if (empty)
                row.value = tr("Не задано");
            else if (isSet)
                row.value = tr("Не установлено");
            else
                row.value = bitRow.textClear;
        }
        rows.append(row);
    }
    return rows;
}

QStringList StatusCode::setBitTexts(quint32 word, const QMap<int, QString> &textsByBit)
{
    QStringList texts;
    for (int n = 0; n < 32; ++n) {
        const QString text = textsByBit.value(n);
        if (((word >> n) & 1u) && !text.isEmpty())
            texts.append(text);
    }
    return texts;
}

QColor StatusCode::rowColour(Mode mode, int bit)
{
    for (const Highlight &row : kHighlights) {
        if (row.mode == mode && row.bit == bit)
            return row.colour;
    }
    return QColor();
}
