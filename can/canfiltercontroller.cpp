#include "can/canfiltercontroller.h"

#include "form/mainwindowform.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QPushButton>

CanFilterController::CanFilterController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canFilter")),
      filterRows(FilterCount, QStringList(QVector<QString>(6).toList())),
      filterValues(FilterCount, 0),
      addToFilterAction(new QAction(tr("Добавить в CAN фильтр"), window))
{
    addToFilterAction->setObjectName(QStringLiteral("canFilterAddAction"));
    ui->acceptCarFilterPushButton->setEnabled(false);
}
