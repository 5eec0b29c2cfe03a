/*
 * Widens the header sections that are too narrow for their labels, once at installation and again
 * whenever the model reports changed horizontal header data.
 */
#include "shell/headerfit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace HeaderFit {

void fit(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    // The header's font comes with the style sheet.
    header->ensurePolished();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionResizeMode(logical) == QHeaderView::Stretch
            || header->sectionResizeMode(logical) == QHeaderView::ResizeToContents)
            continue;
        // The stretched last section is the last one on screen, so the visual index is compared,
        // not the logical one, which differs once columns are moved.
        if (header->stretchLastSection() && header->visualIndex(logical) == header->count() - 1)
            continue;
        const int needed = header->sectionSizeHint(logical);
        if (header->sectionSize(logical) < needed)
            header->resizeSection(logical, needed);
    }
}

void install(QTableView *table)
{
    fit(table);
    if (QAbstractItemModel *model = table->model()) {
        // The table as context ends the connection with it. Only the model set at installation is
        // followed, so set the model first.
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, table,
                         [table](Qt::Orientation orientation) {
                             if (orientation == Qt::Horizontal)
                                 fit(table);
                         });
    }
}

} // namespace HeaderFit
