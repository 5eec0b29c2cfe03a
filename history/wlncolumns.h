#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace HistoryExport {
class ExportBuffer;
}

// The history columns a WLN line carries as named parameters, in writing
// order, and the rules that turn a cell into a value.
namespace WlnColumns {

enum class Rule {
    Text,       // the cell unchanged
    HexStatus,  // hexadecimal to signed 32-bit decimal; 0 when it is none
    InputState, // "1 (2345)" -> "1"
    InputValue, // "1 (2345)" -> "2345"
};

// One row of the table. A family row (first <= last) stands for the columns
// prefix + n for n = first .. last, each written as parameter + (n + offset).
struct Row
{
    const char *column;
    const char *parameter;
    Rule rule = Rule::Text;
    int first = -1;
    int last = -1;
    int offset = 0;
};

const QVector<Row> &table();

// A table entry resolved against one header: the column it reads.
struct Parameter
{
    int column;
    QString name;
    Rule rule;
};

// The entries whose column the header has, in table order; a column counts
// as present when the map gives it a position above 0.
QVector<Parameter> resolve(const QHash<QString, int> &columnMap);

// Appends the value the rule makes of the cell. `scratch` is working space
// the caller keeps between calls, so that no value needs memory of its own.
void appendValue(HistoryExport::ExportBuffer &out, Rule rule, const QString &cell, QString &scratch);

} // namespace WlnColumns
