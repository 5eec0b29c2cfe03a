#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The CAN scanner table as a CSV file (UTF-8, ";" between fields, CR LF
// after every line, no header): per shown identifier its line number from 1,
// the identifier, its data bytes as received and its frame count.
namespace CanScanCsv {

struct Row
{
    QString id;
    QString data;  // "0x01,0xA0,0xFF"
    QString count; // the text of the count cell
};

// The file's bytes for rows already in file order.
QByteArray text(const QVector<Row> &rows);

} // namespace CanScanCsv
