#include "history/sysinfotable.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

namespace SysInfoTable {

namespace {

enum Column { StateColumn, IconPathColumn, ParameterColumn, ResultColumn, NoteColumn, RecommendationColumn };
const int iconColumnWidth = 16;
const int noteColumnWidth = 150;

std::optional<QString> cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? std::optional<QString>(item->text()) : std::nullopt;
}

} // namespace

void clear(QTableWidget *table)
{
    table->hideColumn(IconPathColumn);
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    table->setColumnWidth(IconPathColumn, iconColumnWidth);
}

void appendRows(QTableWidget *table, const QVector<SysCheckRow> &rows)
{
    for (const SysCheckRow &check : rows) {
        const int row = table->rowCount();
        table->insertRow(row);
        const QString icon = sysCheckIcon(check.state);
        table->setItem(row, StateColumn, new QTableWidgetItem(QIcon(icon), QString()));
        table->setItem(row, IconPathColumn, new QTableWidgetItem(icon));
        table->setItem(row, ParameterColumn, new QTableWidgetItem(check.parameter));
        table->setItem(row, ResultColumn, new QTableWidgetItem(check.result));
        if (check.note)
            table->setItem(row, NoteColumn, new QTableWidgetItem(*check.note));
        if (check.recommendation)
            table->setItem(row, RecommendationColumn, new QTableWidgetItem(*check.recommendation));
    }
}

void fitCheckList(QTableWidget *table)
{
    table->setColumnWidth(NoteColumn, noteColumnWidth);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void fitSensorRows(QTableWidget *table)
{
    table->resizeColumnsToContents();
    table->setColumnWidth(NoteColumn, noteColumnWidth);
    table->setColumnWidth(RecommendationColumn, noteColumnWidth);
    table->resizeRowsToContents();
}

QVector<SysReportLine> lines(const QTableWidget *table)
{
    QVector<SysReportLine> result;
    for (int row = 0; row < table->rowCount(); ++row) {
        result.append({cellText(table, row, IconPathColumn).value_or(QString()),
                       cellText(table, row, ParameterColumn), cellText(table, row, ResultColumn),
                       cellText(table, row, NoteColumn), cellText(table, row, RecommendationColumn)});
    }
    return result;
}

} // namespace SysInfoTable
