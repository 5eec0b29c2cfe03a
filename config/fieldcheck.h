#pragma once

#include "commands/changedsetcheck.h"

#include <QString>

class BindingTable;
class QJsonObject;
struct BindingRow;

// Whether a value may go to the tracker in a field of the form: the value
// has the shape the field's kind gives ("0" or "1" for a check box, a
// number for a combo box by number, a time or a slider, a mask in its
// digits) and the field's input validator would not refuse it. An empty
// value passes: it is what the tracker reports for a field it left empty or
// out. Used by the write before anything is sent (checkChangedSet).
namespace FieldChecks {

bool accepts(const BindingRow &row, const QString &value);

// Every row of `table` that binds the field must accept the value; a field
// no row binds (one the tracker only reports) passes. With `readCopy` given,
// so does the value the tracker holds in that field: it goes back as it was
// read (a text the widget cannot show, kept while the widget is untouched)
// and never stops the write of the group.
FieldCheck forTable(const BindingTable &table, const QJsonObject *readCopy = nullptr);

} // namespace FieldChecks
