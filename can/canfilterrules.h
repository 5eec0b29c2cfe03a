#pragma once

#include "commands/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Rules of one row of the CAN filter table (filter n = row n, 0..31) and the
// comparisons that mark it: against the configuration read from the tracker
// (cell colours, changed set) and against the filter the tracker runs now.
namespace CanFilterRules {

constexpr int rowCount = 32;

// "canFilterParams_" + row.
QString groupName(int row);

// Input rules of the cells (whole text; an empty cell passes).
bool validId(const QString &id);           // "0x" and 1..8 hexadecimal digits
bool validBits(const QString &value);      // offset or length: one or two digits
bool validFormula(const QString &formula); // at most 10 of 0-9 X x + - * / ( ) . ^ %
bool validDescription(const QString &description); // at most 10 letters or digits
bool validType(const QString &type);       // a decimal type number

// An offset above 63 reads "63", a length above 32 reads "32"; other text
// is returned unchanged.
QString clampOffset(const QString &offset);
QString clampSize(const QString &size);

// Types 2, 3, 6 and 7 are little-endian: their offset and length must be
// whole bytes (an empty cell counts as 0).
bool littleEndian(int type);
bool typeFits(int type, const QString &offset, const QString &size);

// The group's field list: id, offset, size, type, formula, description.
QStringList groupFields(const can_flt_t &row);
// The fields in that order, for comparisons field by field.
QStringList fieldValues(const can_flt_t &row);

// Exact text of all six fields (the edit marks a row when this fails).
bool sameAsRunning(const can_flt_t &row, const can_flt_t &running);
// The tracker's echo confirms the row: the identifier by its value (the
// echo pads it to eight digits), the other fields as text.
bool confirmedBy(const can_flt_t &row, const can_flt_t &echo);

// One entry of the catalogue list of filter types: "text:type".
struct TypeEntry
{
    QString text;
    int type = 0;
};
QVector<TypeEntry> typeEntries(const QStringList &catalogueEntries);

} // namespace CanFilterRules
