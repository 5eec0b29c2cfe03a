#pragma once

#include <QJsonObject>
#include <QStringList>

class QTableWidget;

// The fills of the CAN filter and pusher tables from the groups
// "canFilterParams_" + row and "can_pusher_" + row. The CAN pages call them
// with their table, the group's values and the texts they keep of each row. A row the table lacks, a missing cell or a cell of another kind is
// left alone, and so is the record's text for it.
namespace CanTableFills {

// Record of a filter row: id, offset, size, type, formula, description.
constexpr int kFilterRecordSize = 6;
// Record of a pusher row: period, id, ext, rtr, length, data bytes 0 to 7.
constexpr int kPusherRecordSize = 13;

// `typeEntries` are the catalogue entries "text:number" that refill the type column.
void fillFilterRow(QTableWidget *table, int row, const QJsonObject &values, const QStringList &typeEntries,
                   QStringList &record);
void fillPusherRow(QTableWidget *table, int row, const QJsonObject &values, QStringList &record);

} // namespace CanTableFills
