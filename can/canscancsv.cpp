/*
 * Builds the CSV text row by row, turning the commas between data bytes into semicolons so that
 * each byte gets its own column.
 */
#include "can/canscancsv.h"

namespace CanScanCsv {

QByteArray text(const QVector<Row> &rows)
{
    QByteArray out;
    int number = 1;
    for (const Row &row : rows) {
        QString line = QString::number(number++) + QLatin1Char(';') + row.id + QLatin1Char(';');
        line += QString(row.data).replace(QLatin1Char(','), QLatin1Char(';'));
        line += QLatin1Char(';') + row.count + QStringLiteral("\r\n");
        out += line.toUtf8();
    }
    return out;
}

} // namespace CanScanCsv
