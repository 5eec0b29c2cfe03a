/*
 * Tests a value in two steps: against the pattern its kind of field asks for, then against the
 * line edit's own validator. forTable() wraps this into a callable that lets an empty list's dash
 * and an unchanged read value through before any row is asked. The callable keeps a reference to
 * the table and the bare pointer to the read copy, so both must outlive it.
 */
#include "config/fieldcheck.h"

#include "config/bindingtable.h"
#include "config/bindingvalidators.h"
#include "config/groupbinding.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QValidator>

#include <memory>

namespace {

bool matchesWhole(const QString &value, const char *pattern)
{
    // The group makes the anchors hold for the whole pattern, an alternation included. Unlike "$",
    // \z does not match before a closing line break, so "5\n" is refused.
    return QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(pattern))).match(value).hasMatch();
}

bool shapeFits(const BindingRow &row, const QString &value)
{
    using K = FieldKind;
    switch (row.kind) {
    case K::None:
    case K::Text:
    case K::ComboTextData:
    case K::ComboItemText:
    case K::ComboTextKeep:
        return true;
    case K::Check:
    case K::CheckKeep:
    case K::CheckNotZero:
    case K::CheckInverted:
    case K::CheckExactKeep:
        return value == QLatin1String("0") || value == QLatin1String("1");
    case K::ComboIntData:
    case K::ComboIntOrZero:
    case K::ComboIndex:
    case K::ComboIndexPlusOne:
    case K::ComboIndexIfSet:
    case K::Slider:
        return matchesWhole(value, "-?\\d+");
    case K::Seconds:
    case K::DaysPlusTime:
        return matchesWhole(value, "\\d+");
    case K::MaskBit:
        // "1F" is refused for a decimal mask but passes for a hexadecimal one, with or without
        // "0x".
        return row.digits == 0 ? matchesWhole(value, "\\d+") : matchesWhole(value, "(0[xX])?[0-9a-fA-F]+");
    }
    return true;
}

// What the line edit would do with the value typed in: refuse it, or take
// it (whole, or as a beginning, like a number not finished yet).
bool validatorTakes(const BindingRow &row, const QString &value)
{
    if (row.validator.isEmpty())
        return true;
    const std::unique_ptr<QValidator> validator(BindingValidators::create(row.validator, nullptr));
    QString text = value;
    // validate() takes both arguments by reference and may change them, so it gets copies.
    int position = text.size();
    return validator->validate(text, position) != QValidator::Invalid;
}

} // namespace

namespace FieldChecks {

bool accepts(const BindingRow &row, const QString &value)
{
    return value.isEmpty() || (shapeFits(row, value) && validatorTakes(row, value));
}

FieldCheck forTable(const BindingTable &table, const QJsonObject *readCopy)
{
    return [&table, readCopy](const QString &group, const QString &field, const QString &value) {
        // An address list without entries is written as its first field alone, "-".
        if (value == QLatin1String("-") && field == GroupBinding::dashField(group))
            return true;
        if (readCopy && readCopy->value(group).toObject().value(field).toString() == value)
            return true;
        // Several rows can bind one field, as the bits of a mask do; a single refusal is enough.
        for (const BindingRow *row : table.fieldRows(group)) {
            if (row->field == field && !accepts(*row, value))
                return false;
        }
        return true;
    };
}

} // namespace FieldChecks
