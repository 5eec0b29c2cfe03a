#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The four mobile network lists of a tracker (preferred and black list of
// each SIM card): one field "net_" + n per row, an MCC+MNC or "0" for an
// empty row. Pure rules.
namespace NetLists {

constexpr int kShortLength = 64;
constexpr int kLongLength = 100;
constexpr int kListCount = 4;
// A list of 100 rows of at most seven digits takes under 1 KiB; a larger
// CSV file is no list of ours and is refused unread.
constexpr qint64 kMaxCsvBytes = 64 * 1024;

// The group of list 0..3: preferred SIM 0, preferred SIM 1, black SIM 0, black SIM 1.
QString group(int list);
QString field(int row);

// A row value: 5 to 7 digits, or "0".
bool validRow(const QString &text);

// The rows of a group as a mirror of `length` entries ("0" for a missing or empty row).
QStringList mirror(const QJsonObject &group, int length);

// The tracker's row as a mirror shows it: "0" for a row it left empty or did
// not report (it reports the rows up to its last network).
QString trackerRow(const QJsonObject &readGroup, int row);

// Field, value pairs of the rows that differ from the tracker's `readGroup`.
QStringList differingRows(const QStringList &rows, const QJsonObject &readGroup);

// The CSV file of a list: one row per line, each ended by CR LF.
QByteArray writeCsv(const QStringList &rows);

struct CsvRead
{
    QStringList rows;  // line k is row k; an empty line is an empty row ("0")
    QString error;     // empty when the file was taken; a line is quoted in a short excerpt
};
// Lines end with CR LF or LF; every line must be a row value (or empty), and
// there may be no more lines than the list has rows, nor more than
// kMaxCsvBytes bytes.
CsvRead readCsv(const QByteArray &data, int length);

} // namespace NetLists
