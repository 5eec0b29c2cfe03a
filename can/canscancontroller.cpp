#include "can/canscancontroller.h"

#include "form/mainwindowform.h"
#include "shell/eventfilters.h"
#include "shell/linkstatereactions.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

CanScanController::CanScanController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canScan")),
      resizeFilter(new ResizeGroupBoxFilter(this))
{
    ui->canScanTableWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    resizeFilter->setObjectName(QStringLiteral("canScanGroupBox.resizeFilter"));
    ui->canScanGroupBox->installEventFilter(resizeFilter);
}

void CanScanController::wire()
{
    connect(resizeFilter, &ResizeGroupBoxFilter::resizeGropBox, this, &CanScanController::layOutScanGroup);
    reactions->addGate({DEV_READY}, this, &CanScanController::continueTableUpdate);
    reactions->addReaction({DEV_CAN_SCAN_STARTED, DEV_CAN_SCAN_STOPPED}, this, &CanScanController::onScanSwitched);
}

void CanScanController::reset()
{
    running = false;
    tableUpdating = false;
    ui->getCanMsgPushButton->setText(tr("Запустить опрос"));
}

// While the table is being filled a ready tracker is asked for the next part.
bool CanScanController::continueTableUpdate(DevStates)
{
    if (!tableUpdating)
        return false;
    emit scanParamsNeeded();
    return true;
}

void CanScanController::onScanSwitched(DevStates state)
{
    running = state == DEV_CAN_SCAN_STARTED;
    ui->getCanMsgPushButton->setText(running ? tr("Остановить") : tr("Запустить опрос"));
}

void CanScanController::layOutScanGroup()
{
    layoutTableGroupBox(ui->canScanGroupBox, ui->canScanTableWidget, ui->canScanButtonsGroupBox);
}
