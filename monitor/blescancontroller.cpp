#include "monitor/blescancontroller.h"

#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

constexpr int BleSensorCount = 8;

} // namespace

BleScanController::BleScanController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("bleScan"))
{
    ui->bleDevsTable->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *copyMac = new QAction(tr("Копировать MAC"), window);
    copyMac->setObjectName(QStringLiteral("bleCopyMacAction"));
    contextActions.append(copyMac);
    for (int sensor = 0; sensor < BleSensorCount; ++sensor) {
        // The menu routes these by object name.
        auto *action = new QAction(tr("Задать MAC для BLE датчика ") + QString::number(sensor), window);
        action->setObjectName(QStringLiteral("askFlsBle%1").arg(sensor));
        contextActions.append(action);
    }
}

void BleScanController::wire()
{
    connect(this, &BleScanController::stopBleScan, link, &DeviceInterface::stopBleScan);
    window->addLeaveGuard(this, [this] { return stopBeforeLeaving(); });
    reactions->addGate({DEV_READY}, this, &BleScanController::fetchNextRecord);
    reactions->addReaction({DEV_BLE_SCAN_STARTED, DEV_BLE_SCAN_STOPPED}, this, &BleScanController::onScanSwitched);
}

void BleScanController::reset()
{
    running = false;
}

// With a scan status pending, a ready tracker only fetches the next record.
bool BleScanController::fetchNextRecord(DevStates)
{
    if (!statusReceived || !running)
        return false;
    statusReceived = false;
    emit nextRecordNeeded();
    return true;
}

void BleScanController::onScanSwitched(DevStates state)
{
    running = state == DEV_BLE_SCAN_STARTED;
    window->setProgress(0, running ? 0 : 1);
    ui->scanBlePushButton->setText(running ? tr("Остановить") : tr("Поиск BLE устройств"));
}

// Leaving the scanner page while a scan runs stops the scan, or the page stays.
bool BleScanController::stopBeforeLeaving()
{
    if (!running || ui->stackedWidget->currentWidget() != ui->bleScanPage)
        return true;
    const auto answer = Prompt::question(window, tr("Сканирование BLE устройств"),
                                         tr("Включен режим сканирования BLE устройств.\nОстановить сканирование?"));
    if (answer != Prompt::Yes) {
        ui->terminalMenu->setCurrentRow(BLE_SCAN_PAGE);
        return false;
    }
    window->storeState(DEV_BLE_SCAN_STOPPING);
    stopRequested = true;
    emit stopBleScan();
    return true;
}
