#pragma once

#include "history/syscheck.h"
#include "history/sysreport.h"

#include <QVector>

class QTableWidget;

// The check-list table of the system information page: six columns (state
// icon, the icon's resource path, parameter, result, note, recommendation),
// a cell without an item where a row has no note or recommendation.
namespace SysInfoTable {

// Hides the path column, removes every row, sets the path column to 16 px.
void clear(QTableWidget *table);

// Appends one row per check row after the last row.
void appendRows(QTableWidget *table, const QVector<SysCheckRow> &rows);

// Sizing after the check list: the text columns share the table's width
// (each as wide as its contents up to an equal share), texts wrap there and
// the rows grow to hold them.
void fitCheckList(QTableWidget *table);
// Sizing after the sensor rows: the note column 150 px, the other text
// columns sharing the rest as after the check list.
void fitSensorRows(QTableWidget *table);

// The rows as the report outputs read them.
QVector<SysReportLine> lines(const QTableWidget *table);

} // namespace SysInfoTable
