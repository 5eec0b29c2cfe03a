#include "history/historyexport.h"
#include "history/historymodel.h"

#include <QRegularExpression>

namespace HistoryCsv {

namespace {

const QByteArray lineEnd("\r\n");

void appendLine(QByteArray &out, const QStringList &cells)
{
    for (const QString &cell : cells) {
        out += cell.toUtf8();
        out += ';';
    }
    out += lineEnd;
}

// The sensor row of a factory column name, -1 for any other name.
int bleSensorRow(const QString &name)
{
    static const QRegularExpression fuel(QStringLiteral("^Fuel([1-9]\\d*)$"));
    const QRegularExpressionMatch m = fuel.match(name);
    if (!m.hasMatch())
        return -1;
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
        const BleSensorLabel sensor = sensors.value(row);
        header.append(QStringLiteral("%1(%2, %3)").arg(name, sensor.type, sensor.mac));
    }
    return header;
}

QByteArray bytes(const HistoryModel &model, const QStringList &header)
{
    QByteArray out("sep=;\r\n");
    appendLine(out, header.isEmpty() ? model.headerList() : header);
    const int columns = model.columnCount();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            out += model.text(row, column).toUtf8();
            out += ';';
        }
        out += lineEnd;
    }
    return out;
}

bool write(const HistoryModel &model, const QString &path, QString *error, const QStringList &header)
{
    return HistoryExport::saveFile(path, bytes(model, header), error);
}

} // namespace HistoryCsv
