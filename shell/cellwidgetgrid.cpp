#include "shell/cellwidgetgrid.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

#include <cmath>

namespace {

bool scaledByFraction(const QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return !qFuzzyCompare(ratio, std::round(ratio));
}

class CellWidgetDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The view places its cell widgets through its delegate, as it places
    // the editors of its items: both stay off the grid.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        if (scaledByFraction(editor))
            editor->setGeometry(editor->geometry().adjusted(0, 0, -1, -1));
    }

    // A column sized to its contents is made a pixel wider there, so that
    // a widget of fixed or least width keeps it and still stays off the line.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const QWidget *cell = view ? view->indexWidget(index) : nullptr;
        if (!cell || !scaledByFraction(cell))
            return hint;
        const QSize wanted = cell->sizeHint().expandedTo(cell->minimumSize()).boundedTo(cell->maximumSize());
        return hint.expandedTo(wanted + QSize(1, 1));
    }
};

} // namespace

namespace CellWidgetGrid {

void install(QTableView *table)
{
    table->setItemDelegate(new CellWidgetDelegate(table));
}

} // namespace CellWidgetGrid
