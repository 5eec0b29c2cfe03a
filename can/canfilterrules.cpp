/*
 * Checks, bounds and compares the text cells of a CAN filter row. The valid functions match a
 * whole cell against a pattern, and the clamp pair limits numbers. Row comparisons go through
 * fieldValues, so its order decides which name groupFields puts beside a value and which field
 * confirmedBy leaves out.
 */
#include "can/canfilterrules.h"

#include <QRegularExpression>

namespace CanFilterRules {

namespace {

bool whole(const QString &pattern, const QString &text)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

QString clamp(const QString &value, int limit)
{
    // Text that toInt cannot read, an empty cell included, leaves ok false and comes back
    // untouched. With limit 63, "70" becomes "63" while "07" stays "07".
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number > limit ? QString::number(limit) : value;
}

} // namespace

QString groupName(int row)
{
    return QStringLiteral("canFilterParams_%1").arg(row);
}

bool validId(const QString &id)
{
    return id.isEmpty() || whole(QStringLiteral("0x[0-9a-fA-F]{1,8}"), id);
}

bool validBits(const QString &value)
{
    return whole(QStringLiteral("\\d{0,2}"), value);
}

bool validFormula(const QString &formula)
{
    return whole(QStringLiteral("[0-9Xx+\\-*/().^%]{0,10}"), formula);
}

bool validDescription(const QString &description)
{
    return whole(QStringLiteral("[0-9a-zA-Z]{0,10}"), description);
}

bool validType(const QString &type)
{
    return whole(QStringLiteral("\\d{0,3}"), type);
}

QString clampOffset(const QString &offset)
{
    return clamp(offset, 63);
}

QString clampSize(const QString &size)
{
    return clamp(size, 32);
}

bool littleEndian(int type)
{
    return type == 2 || type == 3 || type == 6 || type == 7;
}

bool typeFits(int type, const QString &offset, const QString &size)
{
    return !littleEndian(type) || (offset.toInt() % 8 == 0 && size.toInt() % 8 == 0);
}

QStringList fieldValues(const can_flt_t &row)
{
    return {row.id, row.offset, row.size, row.type, row.formula, row.name};
}

QStringList groupFields(const can_flt_t &row)
{
    static const QStringList names = {"id", "offset", "size", "type", "formula", "description"};
    const QStringList values = fieldValues(row);
    QStringList pairs;
    // Names and values are paired by index, so both lists need the same order and length; the
    // result alternates "id", its value, "offset", its value.
    for (int i = 0; i < names.size(); ++i)
        pairs << names.at(i) << values.at(i);
    return pairs;
}

bool sameAsRunning(const can_flt_t &row, const can_flt_t &running)
{
    return fieldValues(row) == fieldValues(running);
}

bool confirmedBy(const can_flt_t &row, const can_flt_t &echo)
{
    // Skips the two characters of "0x" and reads the rest in base 16: "0x1F" and "0x0000001F" both
    // give 31. An empty identifier leaves ok false, so such a row is not confirmed.
    auto idValue = [](const QString &id, bool *ok) { return id.mid(2).toULongLong(ok, 16); };
    bool rowOk = false;
    bool echoOk = false;
    const quint64 rowId = idValue(row.id, &rowOk);
    const quint64 echoId = idValue(echo.id, &echoOk);
    if (!rowOk || !echoOk || rowId != echoId || !row.id.startsWith(QLatin1String("0x")))
        return false;
    return fieldValues(row).mid(1) == fieldValues(echo).mid(1);
}

QVector<TypeEntry> typeEntries(const QStringList &catalogueEntries)
{
    QVector<TypeEntry> entries;
    // Splits at the first colon: "abc:3" gives text "abc" and type 3, and an entry without a colon
    // gets type 0.
    for (const QString &entry : catalogueEntries)
        entries.append({entry.section(QLatin1Char(':'), 0, 0), entry.section(QLatin1Char(':'), 1).toInt()});
    return entries;
}

} // namespace CanFilterRules
