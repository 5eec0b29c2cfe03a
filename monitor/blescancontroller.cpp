#include "monitor/blescancontroller.h"

#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/pollactivities.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/tablenumberitem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

constexpr int BleSensorCount = 8;
constexpr int SensorsWithoutAllFls = 4;
enum Column { NumberColumn, MacColumn, RssiColumn, NameColumn };

// The Bluetooth modes that serve BLE sensors (item data of bleModeComboBox).
bool modeServesSensors(int mode)
{
    return mode == 2 || mode == 3;
}

} // namespace

BleScanController::BleScanController(const WindowContext &context, PollActivities &statusPoll)
    : FeatureController(context, QStringLiteral("bleScan")),
      ui(context.ui),
      statusPoll(statusPoll),
      bleScanMenu(new QMenu(window))
{
    bleScanMenu->setObjectName(QStringLiteral("bleScanMenu"));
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
    connect(link, &DeviceInterface::answerGetBleScanStatus, this, &BleScanController::updateGetBleScanStatus);
    connect(link, &DeviceInterface::answerGetBleScanRecord, this, &BleScanController::updateGetBleScanRecord);
    connect(ui->scanBlePushButton, &QPushButton::clicked, this, &BleScanController::scanBleDevices);
    connect(ui->bleDevsTable, &QWidget::customContextMenuRequested, this, &BleScanController::showContextMenu);
    connect(contextActions.first(), &QAction::triggered, this, &BleScanController::copyMacAddr);
    connect(bleScanMenu, &QMenu::triggered, this, &BleScanController::askFlsBle);
    connect(window, &MainWindow::pollingHeld, this, [this](bool held) { pollingHeld = held; });
    window->addLeaveGuard(this, [this] { return stopBeforeLeaving(); });
    reactions->addGate({DEV_READY}, HookOrder::BleScanRecord, this, &BleScanController::fetchNextRecord);
    reactions->addReaction({DEV_BLE_SCAN_STARTED, DEV_BLE_SCAN_STOPPED}, this, &BleScanController::onScanSwitched);
}

// A new tracker: no scan, no rows. Whether a status or a stop was pending is
// left as it is, as the next start resets it.
void BleScanController::reset()
{
    running = false;
    bleScanRecordCount = 0;
    bleScanRecordIndex = 0;
    ui->bleDevsTable->setRowCount(0);
}

void BleScanController::scanBleDevices()
{
    if (running) {
        stop();
        return;
    }
    if (modeServesSensors(ui->bleModeComboBox->currentData().toInt())) {
        window->claimLink(LinkAction::BleScan, this, [this] {
            stopRequested = false;
            bleScanRecordCount = 0;
            bleScanRecordIndex = 0;
            ui->bleDevsTable->setRowCount(0);
            link->request(CMD_BLESCAN_START_EXEC);
        });
        return;
    }
    const auto answer = Prompt::question(
        window, tr("Поиск BLE устройств"),
        tr("Для сканирования BLE устройств режим работы Bluetooth на странице \"Система\" должен быть \"ДУТы "
           "BLE\" или \"Конфигурирование и ДУТы BLE\".\nПерейти на страницу \"Система\"?"),
        Prompt::Buttons(Prompt::Yes) | Prompt::Cancel);
    if (answer == Prompt::Yes)
        window->changePage(SYSTEM_PAGE);
}

// Like the start, the stop waits for the link, so that no other answer is
// taken for the stop's; no further record is fetched meanwhile. A record
// already asked is the scan's own exchange: its answer sends the stop.
bool BleScanController::stop()
{
    stopRequested = true;
    if (window->state() == DEV_BLE_RECORD_READ)
        return true;
    return window->claimLink(LinkAction::BleScan, this, [this] { sendStop(); }, [this] { stopRequested = false; })
           != LinkClaims::Outcome::Dropped;
}

// Step of "BLE scan": from its claim, or from the answer of the record under way.
void BleScanController::sendStop()
{
    window->storeState(DEV_BLE_SCAN_STOPPING);
    link->request(CMD_BLESCAN_STOP_EXEC);
    emit stopBleScan();
}

// Only a larger count is news; rows are never taken away during a scan.
void BleScanController::updateGetBleScanStatus(int bleDevsCount)
{
    if (bleDevsCount <= bleScanRecordCount)
        return;
    statusReceived = true;
    bleScanRecordCount = bleDevsCount;
}

// With a scan status pending, a ready tracker only fetches the next record.
bool BleScanController::fetchNextRecord(DevStates)
{
    if (!statusReceived || !running)
        return false;
    statusReceived = false;
    getNextBleDevRecord();
    return true;
}

void BleScanController::getNextBleDevRecord()
{
    if (bleScanRecordIndex >= bleScanRecordCount) {
        link->exchangeEnded();
        return;
    }
    requestRecord();
}

// While a user command waits for the status read, the records still due are
// left for the next rise of the count, and the wait ends at once.
// Step of "BLE scan": the records the scan found, each asked from the answer before it.
void BleScanController::requestRecord()
{
    if (pollingHeld) {
        link->exchangeEnded();
        return;
    }
    window->storeState(DEV_BLE_RECORD_READ);
    link->getBleScanRecord(bleScanRecordIndex);
    emit getBleScanRecord(bleScanRecordIndex);
}

void BleScanController::updateGetBleScanRecord(BLE_DEV_PARAMS device)
{
    qDebug().noquote() << QStringLiteral("BLE PARAMS: DevsCount: %1 CurID: %2 DevName: %3 DevMac: %4/C:9")
                              .arg(device.DevsCount)
                              .arg(device.CurID)
                              .arg(device.DevName, device.DevMac);
    QTableWidget *table = ui->bleDevsTable;
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, NumberColumn, new TableNumberItem(QString::number(bleScanRecordIndex)));
    table->setItem(row, MacColumn, new QTableWidgetItem(device.DevMac));
    table->setItem(row, RssiColumn, new TableNumberItem(device.DevRssi));
    table->setItem(row, NameColumn, new QTableWidgetItem(device.DevName));
    table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    ++bleScanRecordIndex;
    table->setSortingEnabled(true);

    // After a stop request the stop's answer ends the scan.
    if (stopRequested) {
        if (window->state() == DEV_BLE_RECORD_READ)
            sendStop();
        return;
    }
    if (bleScanRecordIndex < bleScanRecordCount)
        requestRecord();
    else
        link->exchangeEnded();
}

void BleScanController::onScanSwitched(DevStates state)
{
    running = state == DEV_BLE_SCAN_STARTED;
    // While it runs, the status poll asks for the scan's status too.
    statusPoll.setActivity(PollActivities::Activity::BleScan, running);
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
    return stop();
}

bool BleScanController::allFls() const
{
    return !ui->bleSensorsTableWidget->isRowHidden(SensorsWithoutAllFls);
}

QMenu *BleScanController::prepareContextMenu()
{
    if (!ui->bleDevsTable->currentItem())
        return nullptr;
    bleScanMenu->clear();
    const int shown = 1 + (allFls() ? BleSensorCount : SensorsWithoutAllFls);
    for (int i = 0; i < shown; ++i)
        bleScanMenu->addAction(contextActions.at(i));
    return bleScanMenu;
}

void BleScanController::showContextMenu()
{
    if (QMenu *menu = prepareContextMenu())
        menu->exec(QCursor::pos());
}

void BleScanController::copyMacAddr()
{
    QTableWidget *table = ui->bleDevsTable;
    if (!table->currentItem())
        return;
    if (QTableWidgetItem *mac = table->item(table->currentRow(), MacColumn))
        QApplication::clipboard()->setText(mac->text());
}

void BleScanController::askFlsBle(QAction *action)
{
    if (!action || !action->objectName().contains(QLatin1String("askFlsBle")))
        return;
    const int slot = action->objectName().right(1).toInt();
    QTableWidget *table = ui->bleDevsTable;
    if (!table->currentItem())
        return;
    if (QTableWidgetItem *mac = table->item(table->currentRow(), MacColumn))
        emit macAssigned(slot, mac->text());
}
