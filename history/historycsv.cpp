/*
 * Turns a history table into semicolon-separated text. A single formatting routine serves both
 * outputs: bytes() runs it on a buffer without a file, which keeps the whole text, while write()
 * runs it on one that passes chunks to the file as rows end. factoryHeader() touches no model; it
 * only prepares names that a caller can hand in as the replacement header.
 */
#include "history/historyexport.h"
#include "history/historymodel.h"

#include <QRegularExpression>

namespace HistoryCsv {

namespace {

void appendLine(HistoryExport::ExportBuffer &out, const QStringList &cells)
{
    for (const QString &cell : cells) {
        out.append(cell);
        out.append(';');
    }
    out.append("\r\n", 2);
}

// Formats the whole file into the buffer, row by row, without a conversion
// of its own per cell.
void format(const HistoryModel &model, const QStringList &header, HistoryExport::ExportBuffer &out)
{
    out.append("sep=;\r\n", 7);
    // The rows below follow the model's column count, so a replacement header needs one name per
    // column to line up.
    appendLine(out, header.isEmpty() ? model.headerList() : header);
    const int columns = model.columnCount();
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            out.append(model.cell(row, column));
            out.append(';');
        }
        out.append("\r\n", 2);
        out.endRow();
    }
}

// The sensor row of a factory column name, -1 for any other name.
int bleSensorRow(const QString &name)
{
    static const QRegularExpression fuel(QStringLiteral("^Fuel([1-9]\\d*)$"));
    const QRegularExpressionMatch m = fuel.match(name);
    if (!m.hasMatch())
        return -1;
    // "Fuel12" gives row 5; "Fuel6" and "Fuel16" give -1. A number too long for an int converts to
    // 0 and is turned down by the same range check.
    const int number = m.captured(1).toInt();
    return number >= 7 && number <= 15 ? number - 7 : -1;
}

} // namespace

QStringList factoryHeader(const QStringList &names, const QVector<BleSensorLabel> &sensors)
{
    QStringList header;
    header.reserve(names.size());
    for (const QString &name : names) {
        const int row = bleSensorRow(name);
        if (row < 0) {
            header.append(name);
            continue;
        }
        // value() yields an empty label past the end of the list: with two sensors, "Fuel9" asks
        // for row 2 and becomes "Fuel9(, )".
        const BleSensorLabel sensor = sensors.value(row);
        header.append(QStringLiteral("%1(%2, %3)").arg(name, sensor.type, sensor.mac));
    }
    return header;
}

QByteArray bytes(const HistoryModel &model, const QStringList &header)
{
    HistoryExport::ExportBuffer out;
    format(model, header, out);
    return out.bytes();
}

bool write(const HistoryModel &model, const QString &path, QString *error, const QStringList &header)
{
    return HistoryExport::saveStreamed(path, error, [&](HistoryExport::ExportBuffer &out, QString *) {
        format(model, header, out);
        // Formatting itself has no failure to report; a failed write is remembered in the buffer
        // and surfaces in its finish().
        return true;
    });
}

} // namespace HistoryCsv
