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

// Sizing after the check list: all columns and rows to their contents, the
// note column 150 px wide when it is set first (as the check list does).
void fitCheckList(QTableWidget *table);
// Sizing after the sensor rows: contents, then note and recommendation 150 px.
void fitSensorRows(QTableWidget *table);

// The rows as the report outputs read them.
QVector<SysReportLine> lines(const QTableWidget *table);

} // namespace SysInfoTable
