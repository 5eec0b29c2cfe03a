#include "history/sysinfotable.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

#include <algorithm>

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

namespace {

// The given text columns share the width the other columns leave: each
// takes what its contents need up to an equal share, a column that needs
// less leaves the rest to the others, and the last one reaches the right
// edge. Longer texts wrap in the width they get (no ellipsis, nothing past
// the edge), and the rows grow to hold them.
void shareWidth(QTableWidget *table, QList<int> columns)
{
    int available = table->viewport()->width();
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!columns.contains(column) && !table->isColumnHidden(column))
            available -= table->columnWidth(column);
    }
    while (!columns.isEmpty()) {
        const int share = available / columns.size();
        const auto fits = std::find_if(columns.begin(), columns.end(),
                                       [table, share](int column) { return table->columnWidth(column) <= share; });
        if (fits == columns.end()) {
            for (int column : qAsConst(columns))
                table->setColumnWidth(column, qMax(share, 16));
            break;
        }
        available -= table->columnWidth(*fits);
        columns.erase(fits);
    }
    // The rest of the width to the last column.
    int used = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            used += table->columnWidth(column);
    }
    if (used < table->viewport()->width())
        table->setColumnWidth(RecommendationColumn,
                              table->columnWidth(RecommendationColumn) + table->viewport()->width() - used);
    table->resizeRowsToContents();
}

} // namespace

void fitCheckList(QTableWidget *table)
{
    table->setColumnWidth(NoteColumn, noteColumnWidth);
    table->resizeColumnsToContents();
    shareWidth(table, {ParameterColumn, ResultColumn, NoteColumn, RecommendationColumn});
}

void fitSensorRows(QTableWidget *table)
{
    table->resizeColumnsToContents();
    table->setColumnWidth(NoteColumn, noteColumnWidth);
    shareWidth(table, {ParameterColumn, ResultColumn, RecommendationColumn});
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
