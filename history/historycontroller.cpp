#include "history/historycontroller.h"

#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/eventfilters.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QGroupBox>
#include <QTableView>

HistoryController::HistoryController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("history")),
      wheelFilter(new MouseWheelEventFilter(this)),
      keyFilter(new KeyUpDownEventFilter(this)),
      resizeFilter(new ResizeGroupBoxFilter(this))
{
    wheelFilter->setObjectName(QStringLiteral("historyTable.wheelFilter"));
    keyFilter->setObjectName(QStringLiteral("historyTable.keyFilter"));
    resizeFilter->setObjectName(QStringLiteral("historyGroupBox.resizeFilter"));
    ui->historyTable->installEventFilter(wheelFilter);
    ui->historyTable->installEventFilter(keyFilter);
    ui->historyGroupBox->installEventFilter(resizeFilter);
}

void HistoryController::wire()
{
    connect(resizeFilter, &ResizeGroupBoxFilter::resizeGropBox, this, &HistoryController::layOutHistoryGroup);
    connect(this, &HistoryController::getHistoryColumnHeader, link, &DeviceInterface::getHistoryColumnHeader);
    connect(window, &MainWindow::pageShown, this, &HistoryController::showHistoryPage);
    reactions->addReaction({DEV_HISTORY_NOT_FOUND}, this, &HistoryController::onNothingFound);
}

void HistoryController::showHistoryPage(int page)
{
    if (page != HISTORY_PAGE)
        return;
    window->waitEndReadStatus();
    emit getHistoryColumnHeader();
}

void HistoryController::onNothingFound(DevStates)
{
    window->setProgress(0, 1);
}

void HistoryController::layOutHistoryGroup()
{
    layoutTableGroupBox(ui->historyGroupBox, ui->historyTable, ui->historyButtonGroupBox);
}
