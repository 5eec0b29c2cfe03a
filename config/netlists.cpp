/*
 * Holds the rules for a network list's rows, converting between a JSON group, a mirror of strings
 * and CSV text. A missing or empty value becomes "0" in mirror() and trackerRow() alike, so that
 * differingRows() does not report an unreported row as a change. The functions keep no state
 * between calls.
 */
#include "config/netlists.h"

#include "core/filelimits.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace NetLists {

QString group(int list)
{
    // There is no range check: list must be 0 to 3.
    static const char *const groups[kListCount] = {"net_list_0", "net_list_1", "black_net_list_0", "black_net_list_1"};
    return QLatin1String(groups[list]);
}

QString field(int row)
{
    return QStringLiteral("net_") + QString::number(row);
}

bool validRow(const QString &text)
{
    // "25001" and "0" match, while "00" and "2500" do not.
    static const QRegularExpression network(QStringLiteral("^(\\d{5,7}|0)$"));
    return network.match(text).hasMatch();
}

QStringList mirror(const QJsonObject &group, int length)
{
    QStringList rows;
    for (int n = 0; n < length; ++n) {
        const QString value = group.value(field(n)).toString();
        rows << (value.isEmpty() ? QStringLiteral("0") : value);
    }
    return rows;
}

QString trackerRow(const QJsonObject &readGroup, int row)
{
    const QString value = readGroup.value(field(row)).toString();
    return value.isEmpty() ? QStringLiteral("0") : value;
}

QStringList differingRows(const QStringList &rows, const QJsonObject &readGroup)
{
    QStringList keyValues;
    for (int n = 0; n < rows.size(); ++n) {
        // Rows past the tracker's last reported one compare with "0", so trailing empty rows
        // produce no pairs.
        if (rows.at(n) != trackerRow(readGroup, n))
            keyValues << field(n) << rows.at(n);
    }
    return keyValues;
}

QByteArray writeCsv(const QStringList &rows)
{
    QByteArray data;
    for (const QString &row : rows)
        data += row.toUtf8() + "\r\n";
    return data;
}

CsvRead readCsv(const QByteArray &data, int length)
{
    CsvRead read;
    if (data.size() > kMaxCsvBytes) {
        read.error = FileLimits::tooLarge(kMaxCsvBytes);
        return read;
    }
    QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    // "25001\r\n" splits into "25001\r" and an empty piece, which is no row. Just one such piece
    // is removed, so further blank lines at the end count as rows. Empty data leaves no lines and
    // gives no rows and no error.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line
    if (lines.size() > length) {
        read.error = QCoreApplication::translate("NetLists", "В файле %1 строк, список вмещает %2.")
                         .arg(lines.size()).arg(length);
        return read;
    }
    for (int k = 0; k < lines.size(); ++k) {
        QString row = lines.at(k);
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        row = row.trimmed();
        if (!row.isEmpty() && !validRow(row)) {
            read.error = QCoreApplication::translate("NetLists", "Строка %1 не MCC+MNC сети: %2")
                             .arg(k + 1)
                             .arg(FileLimits::excerpt(row));
            // Drops the rows taken before the bad line, so a refused file never yields part of a
            // list.
            read.rows.clear();
            return read;
        }
        read.rows << (row.isEmpty() ? QStringLiteral("0") : row);
    }
    return read;
}

} // namespace NetLists
