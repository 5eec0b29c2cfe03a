#include "shell/mainwindow.h"

#include "catalogue/db_worker.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatedisplay.h"
#include "core/prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace LinkStateDisplay;

namespace {

// The widgets behind the controls of the state table.
const QHash<int, const char *> &controlWidgets()
{
    static const QHash<int, const char *> names = {
        {ReadConfig, "readConfigButton"}, {Restart, "restartButton"},   {ExtraSend, "extraSendButton"},
        {SaveFile, "saveFileButton"},     {Refresh, "refreshButton"},   {NavigationList, "terminalMenu"},
        {EraseMem, "eraseMemButton"},     {UpdateFw, "updateFwButton"}, {WriteConfig, "writeConfigButton"},
        {RemoteConfig, "remCfgButton"},   {Bluetooth, "btCfgButton"},
    };
    return names;
}

void showBox(QWidget *parent, BoxKind kind, const QString &title, const QString &text)
{
    switch (kind) {
    case BoxKind::Information: Prompt::information(parent, title, text); break;
    case BoxKind::Warning: Prompt::warning(parent, title, text); break;
    case BoxKind::Critical: Prompt::critical(parent, title, text); break;
    case BoxKind::None: break;
    }
}

} // namespace

// What each state does beyond its row of the table: the flags, chains,
// timers and follow-up requests. A reaction answers false when it has
// finished the state itself (nothing of the row runs after it).
using StateReaction = bool (MainWindow::*)();

void MainWindow::setGlobalState(DevStates state)
{
    globalState = state;
    const Row *row = rowFor(state);
    if (!row)
        return;
    if (row->banner)
        qDebug().noquote() << bannerText(*row);

    if (!runStateReaction(state))
        return;

    if (row->lineText)
        displayDeviceStatus(uchar(row->light),
                            lineTextFor(*row, deviceInterface->isRemoteMode(), deviceInterface->isBtMode()));
    const QHash<int, const char *> &controls = controlWidgets();
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it) {
        QWidget *control = widget<QWidget>(QLatin1String(it.value()));
        if (!control)
            continue;
        if (row->enable & it.key())
            control->setEnabled(true);
        else if (row->disable & it.key())
            control->setEnabled(false);
    }
    if (row->box != BoxKind::None)
        showBox(this, row->box, tr(row->boxTitle), tr(row->boxText));

    if (row->then == Then::Ready)
        setGlobalState(DEV_READY);
    else if (row->then == Then::Disconnected)
        setGlobalState(DEV_DISCONNECTED);
}

void MainWindow::displayDeviceStatus(uchar stat, QString statStr)
{
    ui->globalStatusText->setText(statStr);
    const QString icon = lightIcon(static_cast<Light>(stat <= 3 ? int(stat) : -1));
    if (!icon.isEmpty())
        ui->globalStatusPict->setPixmap(QIcon(icon).pixmap(24, 8));
}

void MainWindow::setCurProgressValue(int value)
{
    ui->progressBar->setValue(value);
}

void MainWindow::setMaxProgressValue(int value)
{
    ui->progressBar->setMaximum(value);
}

void MainWindow::setProgress(int value, int maximum)
{
    ui->progressBar->setMaximum(maximum);
    ui->progressBar->setValue(value);
}

void MainWindow::setWidgetEnabled(const char *name, bool enabled)
{
    if (QWidget *target = widget<QWidget>(QLatin1String(name)))
        target->setEnabled(enabled);
}

void MainWindow::setWidgetText(const char *name, const QString &text)
{
    QObject *target = findChild<QObject *>(QLatin1String(name));
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *line = qobject_cast<QLineEdit *>(target))
        line->setText(text);
}

void MainWindow::setCheckBox(const char *name, bool checked)
{
    if (auto *box = widget<QAbstractButton>(QLatin1String(name)))
        box->setChecked(checked);
}

void MainWindow::showRefreshButton()
{
    refreshButtonHidden = false;
    ui->refreshButton->show();
}

void MainWindow::setMappersBlocked(bool blocked)
{
    if (changeConfigMapper)
        changeConfigMapper->blockSignals(blocked);
    if (editConfigMapper)
        editConfigMapper->blockSignals(blocked);
}

void MainWindow::setLinkButtonConnected(QPushButton *button, bool connected, const QString &icon)
{
    button->setProperty("isConnected", connected);
    button->setIcon(QIcon(icon));
}

void MainWindow::closeBluetoothLink()
{
    // The Bluetooth half of the link closes it once it is part of the build.
    if (deviceInterface->isBtMode() && deviceInterface->metaObject()->indexOfMethod("closeBtConnection()") >= 0)
        QMetaObject::invokeMethod(deviceInterface, "closeBtConnection", Qt::DirectConnection);
}

QString MainWindow::currentPageName() const
{
    QWidget *page = ui->stackedWidget->currentWidget();
    return page ? page->objectName() : QString();
}

bool MainWindow::runStateReaction(DevStates state)
{
    static const QHash<int, StateReaction> reactions = {
        {DEV_DISCONNECTED, &MainWindow::onDisconnected},
        {DEV_CONNECTED, &MainWindow::onConnected},
        {DEV_READY, &MainWindow::onReady},
        {DEV_READ_CONFIG, &MainWindow::onReadConfig},
        {DEV_WRITE_CONFIG, &MainWindow::onWriteConfig},
        {DEV_READ_ERROR, &MainWindow::onLinkError},
        {DEV_WRITE_ERROR, &MainWindow::onWriteError},
        {DEV_NOT_RESPOND, &MainWindow::onLinkError},
        {DEV_AUTH_ERROR, &MainWindow::onLinkError},
        {DEV_RELOAD, &MainWindow::onReload},
        {DEV_PIN_SET_OK, &MainWindow::onPinResult},
        {DEV_PIN_SET_ERROR, &MainWindow::onPinResult},
        {DEV_PIN_DISABLE_OK, &MainWindow::onPinResult},
        {DEV_PIN_DISABLE_ERROR, &MainWindow::onPinResult},
        {DEV_PASS_CHANGE_OK, &MainWindow::onPasswordChanged},
        {DEV_FILE_READ, &MainWindow::onFileRead},
        {DEV_FILE_WRITE, &MainWindow::onFileWrite},
        {DEV_FILE_READ_END, &MainWindow::fileReadChain},
        {DEV_FILE_WRITE_END, &MainWindow::onFileWriteEnd},
        {DEV_FILE_WRITE_ERROR, &MainWindow::onFileWriteError},
        {DEV_APP_UPDATE, &MainWindow::onAppUpdate},
        {DEV_FS_LOGIN_OK, &MainWindow::fsLoginChain},
        {DEV_REMOTE_CONNECTED, &MainWindow::onRemoteConnected},
        {DEV_REMCFG_ENABLE_OK, &MainWindow::onRemoteConfigSwitch},
        {DEV_REMCFG_ENABLE_ERROR, &MainWindow::onRemoteConfigSwitch},
        {DEV_REMCFG_DISABLE_OK, &MainWindow::onRemoteConfigSwitch},
        {DEV_REMCFG_DISABLE_ERROR, &MainWindow::onRemoteConfigSwitch},
        {DEV_HISTORY_READ, &MainWindow::onHistoryRead},
        {DEV_BT_SEARCH, &MainWindow::onBtProgress},
        {DEV_BT_SEARCH_END, &MainWindow::onBtProgress},
        {DEV_BT_CONNECTED, &MainWindow::onBtConnected},
        {DEV_BT_DISCONNECTED, &MainWindow::onBtDisconnected},
        {DEV_BT_CONNECT_ERROR, &MainWindow::onBtConnectError},
        {DEV_BT_NOT_FOUND, &MainWindow::onBtNotFound},
        {DEV_SCRIPT_WRITE_END, &MainWindow::scriptUploadChain},
        {DEV_FILE_REMOVED, &MainWindow::fileRemovedChain},
        {DEV_SCRIPT_RUNNING, &MainWindow::onScriptRunning},
        {DEV_SCRIPT_RUN_ERROR, &MainWindow::onScriptRunError},
        {DEV_SCRIPT_STOPPED, &MainWindow::onScriptStopped},
        {DEV_FLS_FW_WRITE_END, &MainWindow::onFlsFirmwareWritten},
        {DEV_FLS_FW_WRITE_ERROR, &MainWindow::onFlsFirmwareError},
        {DEV_FLS_FW_CHECK_ERROR, &MainWindow::onFlsFirmwareError},
        {DEV_FLS_FW_UPDATE_OK, &MainWindow::onFlsFirmwareUpdated},
        {DEV_FLS_FW_UPDATE_ERROR, &MainWindow::onFlsFirmwareError},
        {DEV_BLE_SCAN_STARTED, &MainWindow::onBleScanSwitched},
        {DEV_BLE_SCAN_STOPPED, &MainWindow::onBleScanSwitched},
        {DEV_CAN_SCAN_STARTED, &MainWindow::onCanScanSwitched},
        {DEV_CAN_SCAN_STOPPED, &MainWindow::onCanScanSwitched},
        {DEV_DDD_OK, &MainWindow::onDddDone},
        {DEV_DDD_ERROR, &MainWindow::onDddDone},
        {DEV_SNAPSHOT_OK, &MainWindow::onSnapshotDone},
        {DEV_SNAPSHOT_ERROR, &MainWindow::onSnapshotDone},
        {DEV_GEOFENCE_WRITE_END, &MainWindow::onGeofenceWritten},
        {DEV_GEOFENCE_WRITE_ERROR, &MainWindow::onGeofenceWritten},
        {DEV_CAN_BASE_LOAD_OK, &MainWindow::onCanBaseLoaded},
        {DEV_CAN_BASE_LOAD_ERROR, &MainWindow::onCanBaseLoaded},
        {DEV_CAN_AUTODETECT_STARTED, &MainWindow::onAutodetectSwitched},
        {DEV_CAN_AUTODETECT_STOPPED, &MainWindow::onAutodetectSwitched},
        {DEV_CAN_LOG_STARTED, &MainWindow::onCanLogStarted},
        {DEV_CAN_LOG_ERROR, &MainWindow::onCanLogError},
        {DEV_HISTORY_NOT_FOUND, &MainWindow::onHistoryNotFound},
    };
    const StateReaction reaction = reactions.value(state, nullptr);
    return reaction ? (this->*reaction)() : true;
}

bool MainWindow::onDisconnected()
{
    emit devIsDisconnected();
    deviceInterface->setDeviceConnected(false);
    terminalDebugMode = false;
    ui->mainTitleWindow->setText(tr("Конфигуратор"));
    setMappersBlocked(true);
    if (currentPageName() != QLatin1String("historyPage")) {
        setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, true);
        callFeature("clearHistoryTable");
        changePage(STATUS_PAGE);
    }
    // No polling without a tracker (the page switch above may have started it).
    statusTimer->stop();
    dbWorker->closeDb();
    if (!rebootTimer->isActive())
        deviceBusy = false;
    wrongPassword = false;
    showRefreshButton();
    setLinkButtonConnected(ui->remCfgButton, false, QStringLiteral(":/pict/svg/remoteconfig.svg"));
    deviceReady = false;
    setProgress(0, 1);
    if (QWidget *files = widget<QWidget>(QStringLiteral("deviceFs"))) {
        if (auto *table = qobject_cast<QTableWidget *>(files))
            table->setRowCount(0);
        else if (auto *tree = qobject_cast<QTreeWidget *>(files))
            tree->clear();
        else if (auto *list = qobject_cast<QListWidget *>(files))
            list->clear();
        files->setEnabled(false);
    }
    fsLoggedIn = false;
    setWidgetEnabled("reciveFileFromDevice", false);
    setWidgetEnabled("sendFileToDevice", false);
    fwUpdateRunning = false;
    deviceInterface->fwUploadActive = false;
    deviceInterface->devPassword = DeviceInterface::factoryPassword();
    // A write started by closing the window has ended without the restart.
    closing = false;
    emit updateModemStatusCode(QStringLiteral("0x00000000"));
    clearLabels();
    return true;
}

bool MainWindow::onConnected()
{
    deviceInterface->setDeviceConnected(true);
    return true;
}

bool MainWindow::onReady()
{
    if (bleScanStatusReceived && bleScanRunning) {
        bleScanStatusReceived = false;
        callFeature("getNextBleDevRecord");
        return false;
    }
    if (canScanTableUpdating) {
        callFeature("getCanScanParams");
        return false;
    }
    emit readyStatus();
    rebootTimer->stop();
    deviceInterface->setDeviceConnected(true);
    ui->terminalMenu->setEnabled(!calibrationStarted);
    deviceBusy = false;
    deviceReady = true;
    setWidgetEnabled("abortFSOperate", false);
    if (!statusTimer->isActive() && !stopReadStatus)
        callFeature("getStatusInfo");
    ui->refreshButton->setHidden(refreshButtonHidden);
    return true;
}

bool MainWindow::onReadConfig()
{
    if (changeConfigMapper)
        changeConfigMapper->blockSignals(true);
    if (currentPageName() != QLatin1String("terminalPage"))
        changePage(STATUS_PAGE);
    if (editConfigMapper)
        editConfigMapper->blockSignals(true);
    callFeature("blockTableComponentSignals", Q_ARG(bool, true));
    clearLabels();
    callFeature("clearHistoryTable");
    statusTimer->stop();
    deviceBusy = true;
    deviceReady = false;
    // The five CAN edit states go back to idle (INIT_W, 0).
    const int idle = 0;
    for (uint canInterface : {0u, 1u})
        callFeature("setCanInterfaceState", Q_ARG(uint, canInterface), QGenericArgument("CanCurrentState", &idle));
    for (const char *setter : {"setCanBaseState", "setCanFilterState", "setCanPusherState"})
        callFeature(setter, QGenericArgument("CanCurrentState", &idle));
    return true;
}

bool MainWindow::onWriteConfig()
{
    deviceBusy = true;
    return true;
}

bool MainWindow::onLinkError()
{
    deviceBusy = false;
    showRefreshButton();
    wrongPassword = false;
    if (globalState == DEV_NOT_RESPOND)
        closing = false;
    closeBluetoothLink();
    return true;
}

bool MainWindow::onWriteError()
{
    setProgress(0, 1);
    deviceBusy = false;
    deviceReady = false;
    closing = false;
    showRefreshButton();
    return true;
}

bool MainWindow::onReload()
{
    if (closing)
        QCoreApplication::quit(); // takes effect when this reaction is over
    // The disconnect below forgets the update; the box still tells of it.
    const bool firmwareUpdate = fwUpdateRunning;
    setGlobalState(DEV_DISCONNECTED);
    ui->refreshButton->setEnabled(false);
    ui->updateFwButton->setEnabled(false);
    rebootTimer->setSingleShot(true);
    rebootTimer->start(5000);
    qDebug().noquote() << "Device busy state: " << deviceBusy;
    showRebootBox(firmwareUpdate);
    if (deviceInterface->isBtMode())
        closeBluetoothLink();
    else if (deviceInterface->isRemoteMode())
        deviceInterface->closeRemoteSocket();
    return false;
}

void MainWindow::showRebootBox(bool firmwareUpdate)
{
    const QString text = firmwareUpdate ? tr("Обновление прошивки...") : tr("Терминал перезагружается...");
    fwUpdateRunning = false;
    // The box goes by itself after 7 s if the user leaves it open.
    QTimer dismiss;
    dismiss.setSingleShot(true);
    connect(&dismiss, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    dismiss.start(7000);
    Prompt::information(this, tr("Перезагрузка"), text);
}

bool MainWindow::onPinResult()
{
    const QString sim = QString::number(pinSimIndex);
    const QString title = tr("Установка PIN");
    const char *checkBox = pinSimIndex == 1 ? "usePin1CheckBox" : "usePin0CheckBox";
    switch (globalState) {
    case DEV_PIN_SET_OK:
        Prompt::information(this, title, tr("PIN на SIM") + sim + tr(" успешно установлен"));
        break;
    case DEV_PIN_SET_ERROR:
        Prompt::critical(this, title, tr("PIN на SIM") + sim + tr(" не установлен"));
        setCheckBox(checkBox, false);
        break;
    case DEV_PIN_DISABLE_OK:
        Prompt::information(this, title, tr("PIN на SIM") + sim + tr(" успешно отключен"));
        break;
    default:
        Prompt::critical(this, title, tr("Ошибка отключения PIN на SIM") + sim);
        setCheckBox(checkBox, true);
        break;
    }
    pinSimIndex = -1;
    return true;
}

bool MainWindow::onPasswordChanged()
{
    setWidgetText("passLine", QString());
    wrongPassword = false;
    return true;
}

bool MainWindow::onFileRead()
{
    deviceBusy = true;
    setWidgetEnabled("abortFSOperate", true);
    setWidgetEnabled("reciveFileFromDevice", false);
    return true;
}

bool MainWindow::onFileWrite()
{
    if (fwUpdateRunning) {
        deviceReady = false;
        setMappersBlocked(true);
        clearLabels();
        displayDeviceStatus(uchar(Light::Yellow), tr("Обновление прошивки"));
    } else {
        displayDeviceStatus(uchar(Light::Yellow), tr("Запись файла"));
    }
    deviceBusy = true;
    setWidgetEnabled("abortFSOperate", true);
    setWidgetEnabled("sendFileToDevice", false);
    return true;
}

bool MainWindow::onFileWriteEnd()
{
    if (!fwUpdateRunning)
        return true;
    emit rebootDev();
    deviceInterface->fwUploadActive = false;
    return false;
}

bool MainWindow::onFileWriteError()
{
    ui->progressBar->setValue(0);
    if (fwUpdateRunning) {
        Prompt::critical(this, tr("Обновление прошивки"),
                         tr("Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление."));
        fwUpdateRunning = false;
    } else {
        Prompt::critical(this, tr("Запись файла"), tr("Ошибка файловой системы"));
    }
    return true;
}

bool MainWindow::onAppUpdate()
{
    changePage(STATUS_PAGE);
    statusTimer->stop();
    deviceBusy = true;
    return true;
}

bool MainWindow::onRemoteConnected()
{
    setLinkButtonConnected(ui->remCfgButton, true, QStringLiteral(":/pict/svg/remoteconfig_connected.svg"));
    return true;
}

bool MainWindow::onRemoteConfigSwitch()
{
    // Checked afterwards exactly when remote configuration is on.
    setCheckBox("enableRemCfg", globalState == DEV_REMCFG_ENABLE_OK || globalState == DEV_REMCFG_DISABLE_ERROR);
    return true;
}

bool MainWindow::onHistoryRead()
{
    deviceBusy = true;
    deviceReady = false;
    return true;
}

bool MainWindow::onBtProgress()
{
    if (globalState == DEV_BT_SEARCH)
        setProgress(0, 0);
    else
        setProgress(0, 1);
    return true;
}

bool MainWindow::onBtConnected()
{
    setProgress(0, 1);
    setLinkButtonConnected(ui->btCfgButton, true, QStringLiteral(":/pict/svg/bluetooth_connected.svg"));
    ui->btCfgButton->setEnabled(true);
    return true;
}

bool MainWindow::onBtDisconnected()
{
    ui->btCfgButton->setProperty("isConnected", false);
    ui->btCfgButton->setEnabled(true);
    setGlobalState(DEV_DISCONNECTED);
    ui->btCfgButton->setIcon(QIcon(QStringLiteral(":/pict/svg/bluetooth.svg")));
    ui->remCfgButton->setEnabled(true);
    enumerateTimer->start(300);
    return false;
}

bool MainWindow::onBtConnectError()
{
    setProgress(0, 1);
    Prompt::critical(this, tr("Конфигурирование по Bluetooth"), tr("Ошибка подключения к терминалу!"));
    setGlobalState(DEV_DISCONNECTED);
    ui->btCfgButton->setEnabled(true);
    ui->btCfgButton->setIcon(QIcon(QStringLiteral(":/pict/svg/bluetooth.svg")));
    return false;
}

bool MainWindow::onBtNotFound()
{
    ui->btCfgButton->setIcon(QIcon(QStringLiteral(":/pict/svg/bluetooth.svg")));
    return true;
}

bool MainWindow::onScriptRunning()
{
    runScriptAfterUpload = false;
    setWidgetText("scriptStateLabel", tr("Выполняется"));
    setWidgetText("runStopScriptPushButton", tr("Остановить"));
    scriptRunning = true;
    return true;
}

bool MainWindow::onScriptRunError()
{
    runScriptAfterUpload = false;
    return true;
}

bool MainWindow::onScriptStopped()
{
    setWidgetText("scriptStateLabel", tr("Остановлен"));
    setWidgetText("runStopScriptPushButton", tr("Запустить"));
    scriptRunning = false;
    if (runScriptAfterUpload || scriptFromCfgPending) {
        callFeature("getScriptList");
        return false;
    }
    return true;
}

bool MainWindow::onFlsFirmwareWritten()
{
    emit checkFile(QStringLiteral("/flash/fls_fw.cri"));
    return true;
}

bool MainWindow::onFlsFirmwareError()
{
    if (globalState == DEV_FLS_FW_CHECK_ERROR && !flsFwUpdateRunning)
        return true;
    const bool updateFailed = globalState == DEV_FLS_FW_UPDATE_ERROR;
    Prompt::critical(this, tr("Обновление прошивки ДУТ"),
                     updateFailed ? tr("Ошибка обновления прошивки ДУТ") : tr("Ошибка загрузки прошивки ДУТ"));
    // Also logs the file system out; its answer brings the window back to ready.
    callFeature("clearFlsUpdateParams");
    return true;
}

bool MainWindow::onFlsFirmwareUpdated()
{
    callFeature("finishUpdateFlsFw");
    return false;
}

bool MainWindow::onBleScanSwitched()
{
    bleScanRunning = globalState == DEV_BLE_SCAN_STARTED;
    setProgress(0, bleScanRunning ? 0 : 1);
    setWidgetText("scanBlePushButton", bleScanRunning ? tr("Остановить") : tr("Поиск BLE устройств"));
    return true;
}

bool MainWindow::onCanScanSwitched()
{
    canScanRunning = globalState == DEV_CAN_SCAN_STARTED;
    setWidgetText("getCanMsgPushButton", canScanRunning ? tr("Остановить") : tr("Запустить опрос"));
    return true;
}

bool MainWindow::onDddDone()
{
    if (globalState == DEV_DDD_OK && dddListRequested) {
        displayDeviceStatus(uchar(Light::Yellow), tr("Чтение списка DDD файлов..."));
        setProgress(0, 0);
        QString code;
        auto *serial = widget<QLabel>(QStringLiteral("snLabel"));
        if (askFeature("fsLoginCode", Q_RETURN_ARG(QString, code), Q_ARG(QString, serial ? serial->text() : QString())))
            emit fsLogin(code);
        return false;
    }
    setProgress(0, 1);
    if (globalState == DEV_DDD_OK)
        Prompt::information(this, tr("Информация"), tr("DDD файл успешно отправлен"));
    setWidgetEnabled("sendDddToServerPushButton", true);
    setWidgetEnabled("saveDddToPcPushButton", true);
    return true;
}

bool MainWindow::onSnapshotDone()
{
    if (globalState == DEV_SNAPSHOT_OK && snapshotListRequested) {
        callFeature("getListSnapshots");
        return false;
    }
    setProgress(0, 1);
    if (globalState == DEV_SNAPSHOT_OK)
        Prompt::information(this, tr("Информация"), tr("Фотография успешно отправлена"));
    else
        callFeature("abortGetSnapShot");
    setWidgetEnabled("sendSnapToServerPushButton", true);
    setWidgetEnabled("getSnapShotPushButton", true);
    return true;
}

bool MainWindow::onGeofenceWritten()
{
    kmlWriteRequested = false;
    deviceInterface->geofenceUploadActive = false;
    return true;
}

bool MainWindow::onCanBaseLoaded()
{
    extCanBaseUploading = false;
    deviceInterface->canBaseUploadActive = false;
    if (globalState == DEV_CAN_BASE_LOAD_OK) {
        if (auto *box = widget<QComboBox>(QStringLiteral("extCanBaseIdComboBox"))) {
            box->setStyleSheet(comboBoxNormalStyle);
            // The tracker holds the chosen program now: the form no longer
            // marks it as changed.
            QJsonObject group = configFromDevice.value(QStringLiteral("ext_can_base_config")).toObject();
            group.insert(QStringLiteral("config_id"), box->currentData().toString());
            configFromDevice.insert(QStringLiteral("ext_can_base_config"), group);
        }
    } else {
        Prompt::critical(this, tr("Ошибка"), tr("Ошибка программы базы CAN"));
    }
    emit endUploadExtCanBaseProg();
    return true;
}

bool MainWindow::onAutodetectSwitched()
{
    autodetectCanRunning = globalState == DEV_CAN_AUTODETECT_STARTED;
    if (autodetectCanRunning) {
        autodetectCanTimer->start(60000);
        setProgress(0, 0);
    } else {
        setProgress(0, 1);
        qDebug().noquote() << "Autodetect stop OK/C:17";
    }
    return true;
}

bool MainWindow::onCanLogStarted()
{
    callFeature("showWaitCanBusLogsForm");
    return true;
}

bool MainWindow::onCanLogError()
{
    deviceInterface->activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    deviceInterface->stopWriteBinLogFile();
    setGlobalState(DEV_READY);
    if (waitCanBusLogsForm)
        waitCanBusLogsForm->deleteLater();
    return true;
}

bool MainWindow::onHistoryNotFound()
{
    setProgress(0, 1);
    return true;
}

// ---- Multi-step chains ----

bool MainWindow::fileReadChain()
{
    if (dddListRequested) {
        callFeature("saveDddFileToPc");
        return false;
    }
    if (snapshotListRequested) {
        callFeature("viewSnapshot");
        return false;
    }
    if (kmlReadRequested) {
        kmlReadRequested = false;
        const QByteArray copy = kmlData;
        callFeature("parseKmlFile", Q_ARG(QByteArray, copy));
    }
    if (waitFsAuth)
        emit scriptToSaveReadOk();
    setGlobalState(DEV_READY);
    if (viewFileRequested)
        callFeature("viewFile");
    return false;
}

bool MainWindow::fsLoginChain()
{
    if (fwUpdateRunning) {
        emit checkUpdateFile();
    } else if (scriptListRequested && (scriptListMode == 3 || scriptListMode == 4)) {
        if (scriptListMode == 3)
            emit removeFile(scriptDirectory, removedScriptName);
        else
            emit getScriptsList(scriptDirectory);
    } else if (flsFwUpdateRunning) {
        emit checkExistFile(QStringLiteral("/flash/fls_fw.cri"));
    } else if (dddListRequested) {
        emit getDddList(QStringLiteral("/flash/tacho/"));
    } else if (snapshotListRequested) {
        if (!snapshotPath.isEmpty())
            callFeature("readSnapshotFromTerminalFullPath", Q_ARG(QString, snapshotPath));
        else
            emit getSnapShotsList(snapshotDirectory);
    } else if (kmlWriteRequested || kmlReadRequested) {
        auto *storage = widget<QComboBox>(QStringLiteral("kmlStorgeComboBox"));
        emit checkExistFile((storage ? storage->currentData().toString() : QString())
                            + QStringLiteral("geofence.kml"));
    } else if (waitFsAuth) {
        QString path;
        askFeature("getCurConfigParam", Q_RETURN_ARG(QString, path),
                   Q_ARG(QString, QStringLiteral("script_autorun")), Q_ARG(QString, QStringLiteral("path")));
        emit getFileFromDevice(path, QString(), 0, &savedFileBody);
    } else if (extCanBaseUploading) {
        emit checkExistFile(extCanBaseProgPath + QStringLiteral("cbprog.bin"));
    } else {
        if (!fsLoggedIn) {
            fsLoggedIn = true;
            emit getRootDirectories();
        }
        setGlobalState(DEV_READY);
    }
    return false;
}

bool MainWindow::scriptUploadChain()
{
    fsCurrentDevPath = QStringLiteral("/");
    fsPcPath.clear();
    if (scriptFromCfgPending) {
        scriptFromCfgPending = false;
        emit scriptFromCfgWriteOk();
    } else if (runScriptAfterUpload) {
        callFeature("setCurrentScriptName", Q_ARG(QString, QFileInfo(scriptFilePath).fileName()));
        callFeature("on_runStopScriptPushButton_clicked");
    } else {
        callFeature("getScriptList");
    }
    return false;
}

bool MainWindow::fileRemovedChain()
{
    if (dddListRequested) {
        if (selectFileForm) {
            emit getDddList(QStringLiteral("/flash/tacho/"));
        } else {
            dddListRequested = false;
            emit fsLogout();
        }
    } else if (snapshotListRequested) {
        if (selectFileForm) {
            emit getSnapShotsList(snapshotDirectory);
        } else {
            snapshotListRequested = false;
            emit fsLogout();
        }
    } else if (scriptListRequested) {
        if (removedScriptName == currentScriptName)
            clearScriptStatus();
        removedScriptName.clear();
        callFeature("getScriptList");
    }
    return false;
}
