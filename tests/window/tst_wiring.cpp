// The window's connections as one table: each row names a sender, its
// signal and the end that receives it (a feature controller by its name,
// the link, the catalogue, the window, or a widget with its slot). Every row
// must be live in a freshly built window.
//
// Some connections a window of this kind might be expected to have are not
// rows, because another path serves them; the tests named show that path:
// - the pages' live values (eco-driving, BLE beacons, the BLE scan status,
//   Modbus) are asked by the status poll (statusPoll rows below;
//   tst_statuspoll pagesShowWhatThePollAsks);
// - the read button follows the link state through the window's state
//   display (link.changeDeviceStatus; tst_mainwindow
//   readButtonFollowsTheLinkState);
// - the cells of the BLE sensor and beacon receiver tables are bound rows of
//   the configuration form, connected by its binding like the form's own
//   widgets (tst_monitorpages sensorTableMarksAndStores,
//   bleCellsKeepWhatWasRead; tst_answerforms);
// - the CAN filter page's transmit switch and transmit boxes are bound rows
//   of the configuration form too (tst_canlivetables
//   transmitMaskKeptUntilAMarkChanges, keptMaskIsWritten; tst_answerforms);
// - the CAN scan table takes a cycle once its last block is in
//   (link.addCanScanParams; tst_canscanwindow cycleIsMergedOnceComplete);
// - whether the firmware lists a command is asked of the catalogue by the
//   features themselves, and the system report takes the fuel sensors'
//   report it asked for from the link (link.updateLlsReport ->
//   systemReport; tst_sensorreport);
// - questions are calls, not signals: the status bits and texts are asked
//   of the catalogue, the restart notice and the newest local firmware of
//   the firmware update (FirmwareQueries), whether a CAN base program goes
//   up before a write of the external CAN base page (CanBaseUpload), the
//   commands a read walks and whether they go in batches of the link
//   (DeviceInterface::setReadList), each handed in by
//   app/windowcontrollers.cpp.
// - the features ask the link by calling it (its typed methods, request(id)
//   for the requests without arguments), not through connections: the
//   tests of each feature check the lines the link sends (tst_requests has
//   the table of request(id)).
#include "app/programwindow.h"
#include "catalogue/db_worker.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/featurecontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "promptscript.h"
#include "testenvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// One connection to check, held as plain text so that the whole table can be a constant. The texts
// are turned into real objects and signal indexes only when a window is there to look in:
// resolve() takes the two end names, and liveProblem() takes the signal and the optional method.
// The struct owns nothing. In kRows the pointers are string literals that live as long as the
// program, while a row built at run time must not outlive the buffers it points into.
struct Row
{
    // Both end names go through resolve(), so a sender may be any kind of object a receiver may
    // be, and one feature can stand at both ends, as tankCalibration does for its own
    // generateReportFinished().
    const char *sender;
    // The signal is written with its argument types, because the lookup compares the whole
    // signature and not the bare name. "clicked" alone would be reported as a missing signal,
    // while "clicked(bool)" is found on a button.
    const char *signal;
    // One row names one receiver. A signal that several ends take needs a row for each of them, as
    // updateLbsParams(LBS_PARAMS) has for liveStatus, tankCalibration and controlSpill.
    const char *receiver;
    // Null means that no method is looked up on the receiver. An empty string is not the same
    // thing: it would be looked up as a method name and reported as missing.
    const char *method = nullptr; // the receiving slot, where the receiver is not a controller
};

// A link signal taken by the controller of the same row.
#define FROM_LINK(sig, receiver) {"link", sig, receiver}

// The order of the rows has no meaning, since each check removes only the connections between its
// own signal and its own receiver. What matters is that sender, signal name and receiver together
// are unique, which noRowTwice() enforces. The checks go from the table to the window, so a new
// connection is covered only once it has been given a row here. When a signal's argument types
// change, its row has to change with them, or rowsAreLive() reports that the sender has no such
// signal.
const Row kRows[] = {
    // Synchronous queries.

    // Link signals to the features.
    FROM_LINK("updateImei(QString)", "liveStatus"),
    FROM_LINK("updateInternalTemp(QString)", "liveStatus"),
    FROM_LINK("updateAccValues(ACC_VALUES)", "mounting"),
    FROM_LINK("updateFmsData(FMS_DATA)", "liveStatus"),
    FROM_LINK("updateIQFreezeParams(IQFREEZE_PARAMS)", "liveStatus"),
    FROM_LINK("updateRfid(QList<RFID_PARAMS>)", "liveStatus"),
    FROM_LINK("updateOdometr(QString)", "liveStatus"),
    FROM_LINK("updateSats(QList<SAT_PARAMS>*)", "satellites"),
    FROM_LINK("updateLbsParams(LBS_PARAMS)", "liveStatus"),
    FROM_LINK("setOutputState(QString,int)", "deviceActions"),
    FROM_LINK("printToTerminal(QString)", "console"),
    FROM_LINK("debugOutputOffEnded()", "console"),
    FROM_LINK("setCurrentFwVer(DEVICE_PARAMS)", "modelSetup"),
    FROM_LINK("updateFlsSmooth(QString)", "fuelSensors"),
    FROM_LINK("answerSetSmoothing(QString)", "fuelSensors"),
    FROM_LINK("updateFlsInfo(QString)", "fuelSensors"),
    FROM_LINK("updateItalonFlsLevels(QString)", "fuelSensors"),
    FROM_LINK("updateAccVibValue(QString)", "liveStatus"),
    FROM_LINK("updatePowerParams(POWER_PARAMS)", "liveStatus"),
    FROM_LINK("updateLlsReport(QList<LLS_REPORT>*)", "fuelSensors"),
    FROM_LINK("setCanBaud(QString)", "canInterfaces"),
    FROM_LINK("setCanBaudError()", "canInterfaces"),
    FROM_LINK("setCan1Baud(QString)", "canInterfaces"),
    FROM_LINK("setCan1BaudError()", "canInterfaces"),
    FROM_LINK("updateModemStatus(MODEM_STATUS)", "liveStatus"),
    FROM_LINK("updateWifiStatus(WIFI_STATUS)", "liveStatus"),
    FROM_LINK("updateBleSensors(QMap<int,QString>,QMap<int,QString>,QMap<int,QString>)", "bleSensors"),
    FROM_LINK("updateAmxValues(QMap<QString,QString>)", "liveStatus"),
    FROM_LINK("updateModbusValues(QMap<int,QString>)", "config"),
    FROM_LINK("updateTachoValues(TACHO_VALUES)", "liveStatus"),
    FROM_LINK("updateBleIdValues(QList<BLE_ID_VALUE>)", "beacons"),
    FROM_LINK("updateOut1State(QString)", "liveStatus"),
    {"link", "hideRefreshButton(bool)", "window", "hideRefreshButton(bool)"},
    FROM_LINK("updateCanIdCount(int)", "canScan"),
    FROM_LINK("addCanScanParams(QList<CAN_SCAN_PARAMS>)", "canScan"),
    FROM_LINK("updateBboxRecords(BBOX_REC_COUNTS)", "liveStatus"),
    FROM_LINK("updateCanBaseValues(CAN_BASE_VALUES)", "canBase"),
    FROM_LINK("updateCanBaseParamMask(QString)", "canBase"),
    FROM_LINK("updateEcoConfig(ECO_CONFIG)", "ecoDriving"),
    FROM_LINK("updateEcoValues(ECO_VALUES)", "ecoDriving"),
    FROM_LINK("updateGeoValues(QString,QString)", "geofenceMap"),
    FROM_LINK("detectCanBaseTs(QString)", "canBase"),
    FROM_LINK("updateWifiBssidList(QList<WIFI_BSSID_PARAMS>)", "liveStatus"),
    FROM_LINK("updateExtCanBaseValues(QMap<QString,QString>)", "extCanBase"),
    FROM_LINK("fsAuthorizationRequest()", "fsBrowser"),
    FROM_LINK("setRootDirectories(QList<QStringList>)", "fsBrowser"),
    FROM_LINK("checkUpdateFileAnswer(bool,int)", "firmwareUpdate"),
    FROM_LINK("getFwHeaderAnswer(QString)", "firmwareUpdate"),
    FROM_LINK("answerDirectoryList(QStringList)", "fileSystem"),
    FROM_LINK("setHistoryColumnHeader(QStringList)", "history"),
    FROM_LINK("answerBboxParams(BBOX_PARAMS)", "history"),
    FROM_LINK("answerCheckExistFile(bool)", "fileSystem"),
    FROM_LINK("updateBootVer(QString)", "firmwareUpdate"),
    {"link", "changeDeviceStatus(DevStates)", "window", "setGlobalState(DevStates)"},
    FROM_LINK("parceAnswerComplite(QStringList)", "config"),
    FROM_LINK("authenticationFail()", "config"),
    FROM_LINK("fuelParams(QList<FUEL_PARAMS>,QList<BLE_FUEL_PARAMS>,QList<IN_FUEL_PARAMS>,"
              "QList<FMS_CAN_FUEL_PARAMS>,CAN_BASE_FUEL_PARAMS)",
              "liveStatus"),
    FROM_LINK("oneWireStatus(ONEWIRE_STATUS)", "liveStatus"),
    FROM_LINK("updateCanLogData(CANLOG_DATA)", "liveStatus"),
    {"link", "setProgressValue(int)", "window", "setCurProgressValue(int)"},
    {"link", "setProgress(int)", "window", "setMaxProgressValue(int)"},
    FROM_LINK("analogInput(QString)", "liveStatus"),
    FROM_LINK("answerNetInfo(NET_INFO)", "systemReport"),
    FROM_LINK("updateLlsReport(QList<LLS_REPORT>*)", "systemReport"),
    FROM_LINK("updateOutputsStates(QStringList)", "liveStatus"),
    FROM_LINK("selectDevice(QStringList)", "deviceSelection"),
    FROM_LINK("appendDeviceToBtList(QString)", "deviceSelection"),
    FROM_LINK("checkGetStatusState()", "statusPoll"),
    FROM_LINK("answerHandled(quint16)", "statusPoll"),
    FROM_LINK("answerGetBleScanStatus(int)", "bleScan"),
    FROM_LINK("answerGetBleScanRecord(BLE_DEV_PARAMS)", "bleScan"),
    FROM_LINK("setSnapshotFilePath(QString)", "snapshots"),
    FROM_LINK("setScriptState(QString,QString)", "scripts"),
    FROM_LINK("fileRemoveRefused()", "scripts"),
    FROM_LINK("fsAuthorizationRequest()", "scripts"),
    FROM_LINK("setRecordParams(QStringList)", "history"),
    FROM_LINK("answerCheckFile(int,quint32)", "fuelSensors"),
    FROM_LINK("statusReaded(DEVICE_STATUS*)", "liveStatus"),
    {"link", "btRadioFound(bool)", "btCfgButton", "setEnabled(bool)"},
    FROM_LINK("can0CurrentParamsReset(bool)", "canInterfaces"),
    FROM_LINK("can1CurrentParamsReset(bool)", "canInterfaces"),
    FROM_LINK("currentCanFilterUpdated(bool,QMap<quint32,can_flt_t>)", "canFilter"),
    FROM_LINK("currentCanFilterDiscart(bool)", "canFilter"),
    FROM_LINK("currentCanPusherUpdated(bool,QMap<quint32,can_push_t>)", "canPusher"),
    FROM_LINK("currentCanPusherDiscart(bool)", "canPusher"),
    FROM_LINK("currentCanBaseProgUpdated(bool,uint)", "canBase"),
    FROM_LINK("currentCanBaseProgDiscart(bool)", "canBase"),

    FROM_LINK("fuelParams(QList<FUEL_PARAMS>,QList<BLE_FUEL_PARAMS>,QList<IN_FUEL_PARAMS>,QList<FMS_CAN_FUEL_PARAMS>,"
              "CAN_BASE_FUEL_PARAMS)", "fuelSensors"),
    FROM_LINK("parceAnswerComplite(QStringList)", "fuelSensors"),
    // The calibration and the control spill keep the last valid cell, as the
    // status page does: an answer "not registered" is no cell and must not
    // reach their documents. These rows once stood for a connection that took
    // every answer; they now only say the connections are live, and
    // tst_calibrationend documentsCarryTheLastValidCell and tst_controlspill
    // show what they keep.
    FROM_LINK("updateLbsParams(LBS_PARAMS)", "tankCalibration"),
    FROM_LINK("updateLbsParams(LBS_PARAMS)", "controlSpill"),

    // Form widgets, timers and filters.
    {"autoContinuationcheckBox", "toggled(bool)", "tankCalibration"},
    {"autoContinuationTimeLine", "editingFinished()", "tankCalibration"},
    {"provider0Box", "activated(int)", "config"},
    {"provider1Box", "activated(int)", "config"},
    {"historyTable.wheelFilter", "scrollUp()", "history"},
    {"historyTable.wheelFilter", "scrollDown()", "history"},
    {"historyTable.keyFilter", "scrollUp()", "history"},
    {"historyTable.keyFilter", "scrollDown()", "history"},
    {"contrAgentLine", "returnPressed()", "tankCalibration"},
    {"customerLine", "returnPressed()", "tankCalibration"},
    {"postCustomerLine", "returnPressed()", "tankCalibration"},
    {"installer1Line", "returnPressed()", "tankCalibration"},
    {"installer2Line", "returnPressed()", "tankCalibration"},
    {"vehicleBrandLine", "returnPressed()", "tankCalibration"},
    {"vehicleModelLine", "returnPressed()", "tankCalibration"},
    {"canScanGroupBox.resizeFilter", "resizeGropBox()", "canScan"},
    {"historyGroupBox.resizeFilter", "resizeGropBox()", "history"},
    {"output0CheckBox", "clicked(bool)", "deviceActions"},
    {"output1CheckBox", "clicked(bool)", "deviceActions"},
    {"output2CheckBox", "clicked(bool)", "deviceActions"},
    {"output3CheckBox", "clicked(bool)", "deviceActions"},
    {"cmdLine.lineEdit", "returnPressed()", "sendCommand", "click()"},
    {"sendCommand", "clicked(bool)", "console"},
    {"debugModeButton", "clicked(bool)", "console"},
    {"logo_button", "clicked(bool)", "about"},
    {"genUuidPushButton", "clicked(bool)", "about"},
    {"viewChangedOnlyCheckBox", "clicked(bool)", "canScan"},
    {"passLine", "textEdited(QString)", "config"},
    {"changePasspushButton", "clicked(bool)", "config"},
    {"clearTamperPushButton", "clicked(bool)", "config"},
    {"usePin0CheckBox", "clicked()", "config"},
    {"usePin1CheckBox", "clicked()", "config"},
    {"enableRemCfg", "clicked(bool)", "config"},
    {"pcFs_view", "clicked(QModelIndex)", "fsBrowser"},
    {"pcFs_view", "doubleClicked(QModelIndex)", "fsBrowser"},
    {"deviceFs", "activated(QModelIndex)", "fsBrowser"},
    {"deviceFs", "pressed(QModelIndex)", "fsBrowser"},
    {"deviceFs", "customContextMenuRequested(QPoint)", "fsBrowser"},
    {"bleDevsTable", "customContextMenuRequested(QPoint)", "bleScan"},
    {"canScanTableWidget", "customContextMenuRequested(QPoint)", "canScan"},
    {"getCanMsgPushButton", "clicked(bool)", "canScan"},
    {"clearCanScanTablePushButton", "clicked(bool)", "canScan"},
    {"saveCanScanTablePushButton", "clicked(bool)", "canScan"},
    {"openCanScanTablePushButton", "clicked(bool)", "canScan"},
    {"canScanFilterAction", "triggered(bool)", "canScan"},
    {"showSecurityStateFlags", "clicked(bool)", "securityFlags"},
    {"historyTable.verticalScrollBar", "valueChanged(int)", "history"},
    {"historyTable", "doubleClicked(QModelIndex)", "history"},
    {"getAllHistoryPushButton", "clicked()", "history"},
    {"getRangeHistoryPushButton", "clicked()", "history"},
    {"searchHistoryByDatePushButton", "clicked()", "history"},
    {"openHistoryTablePushButton", "clicked()", "history"},
    {"exportHistoryPushButton", "clicked()", "history"},
    {"systemInfoPushButton", "clicked()", "systemReport"},
    {"createSysReportPushButton", "clicked()", "systemReport"},
    {"exportSysInfoPushButton", "clicked()", "systemReport"},
    {"backToServicePushButton", "clicked()", "systemReport"},
    {"aboutButton", "pressed()", "about"},
    {"helpButton", "pressed()", "about"},
    {"statusCalcButton", "pressed()", "statusCalculator"},
    {"status_lbl", "linkActivated(QString)", "statusCalculator"},
    {"modemStatusLabel", "linkActivated(QString)", "statusCalculator"},
    {"wifiStatusLabel", "linkActivated(QString)", "statusCalculator"},
    {"checkUpdatesButton", "pressed()", "appUpdate"},
    {"pawnEditorButton", "pressed()", "scripts"},
    {"runPawnEditorPushButton", "clicked(bool)", "scripts"},
    {"selectScriptPushButton", "clicked(bool)", "scripts"},
    {"runStopScriptPushButton", "clicked(bool)", "scripts"},
    {"canSchematicButton", "pressed()", "canSchematics"},
    {"openCanScmListPushButton", "clicked(bool)", "canSchematics"},
    {"canBase8_lbl", "linkActivated(QString)", "canBase"},
    {"terminalMenu", "activated(QModelIndex)", "window", "itemSelected(QModelIndex)"},
    {"terminalMenu", "pressed(QModelIndex)", "window", "itemSelected(QModelIndex)"},
    {"statusTimer", "timeout()", "statusPoll"},
    {"enumerateTimer", "timeout()", "deviceSearch", "enumerateDevices()"},
    {"rebootTimer", "timeout()", "deviceActions"},
    {"autodetectCanTimer", "timeout()", "canBase"},
    {"terminalEdit", "customContextMenuRequested(QPoint)", "console"},
    {"fls1Source", "activated(int)", "tankCalibration"},
    {"fls2Source", "activated(int)", "tankCalibration"},
    {"fls1Model", "activated(int)", "tankCalibration"},
    {"fls2Model", "activated(int)", "tankCalibration"},
    {"flsComboBox", "activated(int)", "fuelSensors"},
    {"flsSmoothTypeComboBox", "activated(int)", "fuelSensors"},
    {"flsSmoothLevelComboBox", "activated(int)", "fuelSensors"},
    {"flsTermoCheckBox", "clicked(bool)", "fuelSensors"},
    {"flsMaxVal1023", "clicked(bool)", "fuelSensors"},
    {"flsMaxVal4095", "clicked(bool)", "fuelSensors"},
    {"flsManufacturerComboBox", "currentIndexChanged(int)", "fuelSensors"},
    {"fls1Manufacturer", "currentIndexChanged(int)", "fuelSensors"},
    {"fls1SpillManufacturer", "currentIndexChanged(int)", "controlSpill"},
    {"fls1SpillSource", "activated(int)", "controlSpill"},
    {"fls2SpillSource", "activated(int)", "controlSpill"},
    {"vehicleInfoTimer", "timeout()", "hosting"},
    {"useFls2Spill", "toggled(bool)", "controlSpill"},
    {"setFlsLevelsBeforeSpillCheckBox", "toggled(bool)", "controlSpill"},
    {"extCanBaseIdComboBox", "currentIndexChanged(int)", "extCanBase"},

    // Command buttons, shortcuts and context menus of the frame.
    {"openFileButton", "pressed()", "config"},
    {"saveFileButton", "pressed()", "config"},
    {"readConfigButton", "pressed()", "config"},
    {"writeConfigButton", "pressed()", "config"},
    {"refreshButton", "pressed()", "config"},
    {"restartButton", "pressed()", "deviceActions"},
    {"eraseMemButton", "pressed()", "deviceActions"},
    {"updateFwButton", "pressed()", "firmwareUpdate"},
    {"remCfgButton", "pressed()", "remoteLink"},
    {"btCfgButton", "pressed()", "bluetooth"},
    {"extraSendButton", "pressed()", "deviceActions"},
    {"rsToUsbButton", "clicked(bool)", "deviceActions"},
    {"micGainSlider", "sliderMoved(int)", "deviceActions"},
    {"micGainSlider", "sliderPressed()", "deviceActions"},
    {"speakerVolumeSlider", "sliderMoved(int)", "deviceActions"},
    {"speakerVolumeSlider", "sliderPressed()", "deviceActions"},
    {"ringVolumeSlider", "sliderMoved(int)", "deviceActions"},
    {"ringVolumeSlider", "sliderPressed()", "deviceActions"},
    {"acceptShortcut", "activated()", "canFilter"},
    {"resetShortcut", "activated()", "canFilter"},
    {"saveShortcut", "activated()", "canFilter"},
    {"openShortcut", "activated()", "canFilter"},
    {"filesRowShortcut", "activated()", "fsBrowser"},
    {"testFillShortcut", "activated()", "tankCalibration"},
    {"setManualFlsSmoothPushButton", "clicked(bool)", "fuelSensors"},
    {"flsSetMaxLevelPushButton", "clicked(bool)", "fuelSensors"},
    {"flsSetMinLevelPushButton", "clicked(bool)", "fuelSensors"},
    {"getLlsReportPushButton", "clicked(bool)", "fuelSensors"},
    {"updateFlsFwPushButton", "clicked(bool)", "fuelSensors"},
    {"fls1SetMaxLevelPushButton", "clicked(bool)", "fuelSensors"},
    {"fls1SetMinLevelPushButton", "clicked(bool)", "fuelSensors"},
    {"fls2SetMaxLevelPushButton", "clicked(bool)", "fuelSensors"},
    {"fls2SetMinLevelPushButton", "clicked(bool)", "fuelSensors"},
    {"gotoTankCalibrationPage", "clicked(bool)", "tankCalibration"},
    {"backToGeneralInfoPage", "clicked(bool)", "tankCalibration"},
    {"volTank1Line", "textChanged(QString)", "tankCalibration"},
    {"volTank2Line", "textChanged(QString)", "tankCalibration"},
    {"calibrationTank1VolLine", "editingFinished()", "tankCalibration"},
    {"calibrationTank2VolLine", "editingFinished()", "tankCalibration"},
    {"useTank2", "clicked(bool)", "tankCalibration"},
    {"independentTanks", "clicked(bool)", "tankCalibration"},
    {"useFls2", "clicked(bool)", "tankCalibration"},
    {"communicatingTanks", "clicked(bool)", "tankCalibration"},
    {"goToTankCalibrationPage", "clicked(bool)", "tankCalibration"},
    {"endSpill", "clicked(bool)", "tankCalibration"},
    {"goToReportPage", "clicked(bool)", "tankCalibration"},
    {"endCalibrationButton", "clicked(bool)", "tankCalibration"},
    {"abortCalibrationButton", "clicked(bool)", "tankCalibration"},
    {"calibrationTimer", "timeout()", "tankCalibration"},
    {"fiveMinTimer", "timeout()", "tankCalibration"},
    {"reportWait", "timeout()", "tankCalibration"},
    {"tankCalibration", "generateReportFinished()", "tankCalibration"},
    {"debugOffBound", "timeout()", "console"},
    {"scriptReadBound", "timeout()", "config"},
    {"serviceRowShortcut", "activated()", "hosting"},
    {"factoryExportShortcut", "activated()", "history"},
    {"consoleSaveAction", "triggered()", "console"},
    {"consoleLogAction", "triggered()", "console"},
    {"consoleSilentLogAction", "triggered()", "console"},
    {"consoleClearAction", "triggered()", "console"},
    {"consoleWrapAction", "triggered(bool)", "console"},
    {"consoleColourAction", "triggered(bool)", "console"},
    {"consoleSendListAction", "triggered()", "console"},
    {"fsDeleteAction", "triggered()", "fsBrowser"},
    {"fsRenameAction", "triggered()", "fsBrowser"},
    {"fsMakeDirAction", "triggered()", "fsBrowser"},
    {"fsRefreshAction", "triggered()", "fsBrowser"},
    {"fsMakeFileAction", "triggered()", "fsBrowser"},
    {"fsCutAction", "triggered()", "fsBrowser"},
    {"fsPasteAction", "triggered()", "fsBrowser"},
    {"fsViewAction", "triggered()", "fsBrowser"},
    {"bleCopyMacAction", "triggered()", "bleScan"},
    {"bleScanMenu", "triggered(QAction*)", "bleScan"},
    {"scanBlePushButton", "clicked(bool)", "bleScan"},
    {"openKmlFilePushButton", "clicked(bool)", "geofence"},
    {"saveKmlFilePushButton", "clicked(bool)", "geofence"},
    {"readKmlPushButton", "clicked(bool)", "geofence"},
    {"writeKmlPushButton", "clicked(bool)", "geofence"},
    {"openGeoMapPushButton", "clicked(bool)", "geofenceMap"},
    {"calibrationPosPushButton", "clicked(bool)", "ecoDriving"},
    {"calibrationInclPushButton", "clicked(bool)", "ecoDriving"},

    // The window's events and the features' notices.
    {"window", "pageShown(int)", "statusPoll"},
    {"window", "pageShown(int)", "fsBrowser"},
    {"sendFileToDevice", "clicked(bool)", "fsBrowser"},
    {"reciveFileFromDevice", "clicked(bool)", "fsBrowser"},
    {"abortFSOperate", "clicked(bool)", "fsBrowser"},
    {"fileSystem", "codeUnknown()", "fsBrowser"},
    {"fileSystem", "browsePathsReset()", "fsBrowser"},
    {"sendDddToServerPushButton", "clicked(bool)", "dddFiles"},
    {"saveDddToPcPushButton", "clicked(bool)", "dddFiles"},
    {"sendSnapToServerPushButton", "clicked(bool)", "snapshots"},
    {"getSnapShotPushButton", "clicked(bool)", "snapshots"},
    {"window", "pageShown(int)", "console"},
    {"window", "pageShown(int)", "history"},
    {"window", "pageShown(int)", "extCanBase"},
    {"window", "pageShown(int)", "geofenceMap"},
    {"window", "pageShown(int)", "hosting"},
    {"window", "calibrationGroupOpened()", "tankCalibration"},
    {"fuelSensors", "calibrationStartStepNeeded()", "tankCalibration"},
    {"window", "pollingHeld(bool)", "statusPoll"},
    {"window", "pollingHeld(bool)", "bleScan"},
    {"window", "pollingHeld(bool)", "canScan"},
    {"usbDiscovery", "pollingStopNeeded()", "statusPoll"},
    {"modelSetup", "modelSetUp(ModelPlan)", "statusPoll"},
    {"bleScan", "macAssigned(int,QString)", "bleSensors"},
    {"liveStatus", "qmlUpdateCoords(double,double,bool)", "geofenceMap"},
    {"window", "aboutToClose()", "fileSystem"},
    {"window", "historyClearNeeded()", "history"},
    {"liveStatus", "updateModemStatusCode(QString)", "statusCalculator"},
    {"liveStatus", "updateTerminalStatusCode(QString)", "statusCalculator"},
    {"liveStatus", "updateWifiStatusCode(QString)", "statusCalculator"},
    {"statusCalculator", "statusMaskGroupChanged(QStringList,bool)", "config"},
    {"config", "curStatusMaskChanged(uint,uint)", "statusCalculator"},
    {"liveStatus", "updateSflags(QString)", "securityFlags"},
    {"liveStatus", "updatePflags(QString)", "securityFlags"},
    {"liveStatus", "updateWAflags(QString)", "securityFlags"},
    {"scripts", "scriptFromCfgWriteOk()", "config"},
    {"scripts", "autorunPathChanged(QString)", "config"},
    {"extCanBase", "endUploadExtCanBaseProg()", "config"},
    {"about", "changelogNeeded()", "appUpdate"},
    {"about", "internetTestNeeded(AboutController::InternetTestDone)", "appUpdate"},
    {"remoteLink", "internetTestNeeded(RemoteLinkController::InternetTestDone)", "appUpdate"},

    // Steps of features that are not built yet.
    {"config", "readStarted()", "canBase"},
    {"config", "readStarted()", "canFilter"},
    {"config", "readStarted()", "canPusher"},
    {"config", "configurationRead()", "canInterfaces"},
    {"config", "configurationRead()", "canBase"},
    {"config", "valuesRead()", "canBase"},
    {"config", "configurationRead()", "canFilter"},
    {"config", "valuesRead()", "canFilter"},
    {"config", "configurationRead()", "canPusher"},
    {"config", "valuesRead()", "canPusher"},
    {"config", "scriptUploadNeeded(QString)", "scripts"},
    {"liveStatus", "statusIconsClearNeeded()", "liveStatus"},
    {"liveStatus", "gsmLevelNeeded(int)", "liveStatus"},
    {"tankCalibration", "resumeNeeded()", "tankCalibration"},
    {"tankCalibration", "calibrationEndNeeded()", "tankCalibration"},
    {"fuelSensors", "calibrationEndStepNeeded()", "tankCalibration"},
    {"fuelSensors", "spillSwitchOffStepNeeded()", "controlSpill"},
    {"fuelSensors", "spillEndStepNeeded()", "controlSpill"},
    {"modelSetup", "gpsServiceListNeeded(QString)", "config"},
    {"modelSetup", "statusIconsNeeded()", "liveStatus"},
    {"modelSetup", "netListFormNeeded(int)", "config"},
    {"history", "statusCalculatorNeeded(QString,int)", "statusCalculator"},
    {"appUpdate", "firmwareStoreRefreshed()", "firmwareUpdate"},
    {"appUpdate", "canBaseDownloaded(QByteArray)", "extCanBase"},
    {"extCanBase", "changelogNeeded(QString)", "appUpdate"},
    {"hosting", "registeredSensorsReceived(QJsonArray)", "controlSpill"},

    // The CAN pages: requests and answers of the live settings, the
    // configuration read, the pages' widgets and what they need of others.
    FROM_LINK("can0CurrentParamsSet(bool,can_params_t)", "canInterfaces"),
    FROM_LINK("can1CurrentParamsSet(bool,can_params_t)", "canInterfaces"),
    FROM_LINK("answerComplete(quint16,QString)", "canInterfaces"),
    FROM_LINK("updateCanValues(QMap<int,QString>)", "canFilter"),
    {"config", "configurationRead()", "extCanBase"},
    // The interfaces' mode, speed and active boxes are the configuration
    // form's binding rows (numbers 52 and 53), not the page's own.
    {"getCanSpeedPushButton", "clicked(bool)", "canInterfaces"},
    {"getCan1SpeedPushButton", "clicked(bool)", "canInterfaces"},
    {"acceptCan0ParamsPushButton", "clicked(bool)", "canInterfaces"},
    {"discartCan0ParamsPushButton", "clicked(bool)", "canInterfaces"},
    {"acceptCan1ParamsPushButton", "clicked(bool)", "canInterfaces"},
    {"discartCan1ParamsPushButton", "clicked(bool)", "canInterfaces"},
    {"canBaseIdComboBox", "currentIndexChanged(int)", "canBase"},
    {"discartCarBasePushButton", "clicked(bool)", "canBase"},
    {"autodetectCanTsPushButton", "clicked(bool)", "canBase"},
    {"supportTSPushButton", "clicked(bool)", "canBase"},
    {"switchExtCanBasePushButton", "clicked(bool)", "canBase"},
    {"switchStdCanBasePushButton", "clicked(bool)", "canBase"},
    {"enableSendCanBaseParamsCheckBox", "toggled(bool)", "canBase"},
    {"canBase0_checkBox", "toggled(bool)", "canBase"},
    {"canBase8_checkBox", "toggled(bool)", "canBase"},
    {"resetShortcut", "activated()", "canBase"},
    {"acceptCarFilterPushButton", "clicked(bool)", "canFilter"},
    {"discartCarFilterPushButton", "clicked(bool)", "canFilter"},
    {"saveCarPushButton", "clicked(bool)", "canFilter"},
    {"loadCarPushButton", "clicked(bool)", "canFilter"},
    {"id0", "textChanged(QString)", "canFilter"},
    {"offset31", "editingFinished()", "canFilter"},
    {"size31", "editingFinished()", "canFilter"},
    {"canFilterType31", "currentIndexChanged(int)", "canFilter"},
    {"formula0", "textChanged(QString)", "canFilter"},
    {"descript31", "textChanged(QString)", "canFilter"},
    {"acceptCarPusherPushButton", "clicked(bool)", "canPusher"},
    {"discartCarPusherPushButton", "clicked(bool)", "canPusher"},
    {"acceptShortcut", "activated()", "canPusher"},
    {"resetShortcut", "activated()", "canPusher"},
    {"canPusherPeriod0", "textChanged(QString)", "canPusher"},
    {"canPusherId15", "textChanged(QString)", "canPusher"},
    {"type15", "currentIndexChanged(int)", "canPusher"},
    {"canPusherRtr0", "textChanged(QString)", "canPusher"},
    {"canPusherLenght0", "textChanged(QString)", "canPusher"},
    {"canPusherData_15_byte_7", "textChanged(QString)", "canPusher"},
    {"applyCurExtCanBasePushButton", "clicked(bool)", "extCanBase"},
    {"openCanBaseTablePushButton", "clicked(bool)", "extCanBase"},
    {"enableSendExtCanBaseParamsCheckBox", "toggled(bool)", "extCanBase"},
    {"extCanBaseUploadTimer", "timeout()", "extCanBase"},
    {"extCanBaseGroupBox.resizeFilter", "resizeGropBox()", "extCanBase"},
    {"canBusLogsPushButton", "clicked(bool)", "canLog"},
    {"canBase", "autodetectSwitched(bool)", "statusPoll"},
    {"extCanBase", "enlargedTableSwitched(bool)", "statusPoll"},
    {"canScan", "canFilterRowNeeded(int,can_flt_t)", "canFilter"},
    {"config", "fileShown(QJsonObject,bool)", "canFilter"},
    {"config", "fileShown(QJsonObject,bool)", "canPusher"},
};

#undef FROM_LINK

QString keyOf(const Row &row)
{
    // Kept as a QString because the position of the bracket is needed to cut the arguments off:
    // for "pageShown(int)" the bracket is at 9, and left(9) gives "pageShown". Without a bracket
    // indexOf() gives -1, and left(-1) returns the whole text, so such a row would still get a
    // usable key.
    const QString signal = QLatin1String(row.signal);
    // The receiver has to be part of the key, since one signal often feeds several ends:
    // resetShortcut.activated goes to canFilter, canBase and canPusher, and these are three
    // separate rows.
    return QLatin1String(row.sender) + QLatin1Char('.') + signal.left(signal.indexOf(QLatin1Char('(')))
           + QStringLiteral(" -> ") + QLatin1String(row.receiver);
}

// The end a row names: the window, the link, the link's device search, the
// catalogue, a controller, or an object of the window by its name (a widget,
// a timer, a filter, an action, a shortcut); two parts of widgets have names
// of their own.
QObject *resolve(MainWindow &window, const QString &name)
{
    // The window must be answered here, because findChild() searches only below the object it is
    // called on and would never return the window itself.
    if (name == QLatin1String("window"))
        return &window;
    // The link is asked of the window directly, so this name works whatever object name or parent
    // the link has.
    if (name == QLatin1String("link"))
        return window.link();
    // The device search is reached through the link that owns the accessor, so the link has to
    // exist before this name can be used.
    if (name == QLatin1String("deviceSearch"))
        return &window.link()->deviceSearch();
    if (name == QLatin1String("catalogue"))
        return window.findChild<DB_Worker *>();
    // The editor is a part of the cmdLine widget and is reached through it. If there were no
    // editor, the null pointer would come back to liveProblem() and be reported as "no sender
    // cmdLine.lineEdit". The dot has no meaning of its own: names such as
    // "historyTable.wheelFilter" are not split, but searched below as one complete object name.
    if (name == QLatin1String("cmdLine.lineEdit"))
        return window.form()->cmdLine->lineEdit();
    // The scroll bar is likewise asked of its table. Its row checks that history hears
    // valueChanged(int) from the bar itself, which is a different sender from historyTable.
    if (name == QLatin1String("historyTable.verticalScrollBar"))
        return window.form()->historyTable->verticalScrollBar();
    // Features are tried before all other objects, and only among the window's direct children, so
    // an object deeper in the window that happens to share the name cannot take the feature's
    // place. The cast inside findChild() also passes over direct children that are not a
    // FeatureController. The match is on the exact object name, upper and lower case included:
    // "history" stops here, while "historyTable" goes on to the last search.
    if (auto *controller = window.findChild<FeatureController *>(name, Qt::FindDirectChildrenOnly))
        return controller;
    // The last search goes through the whole tree below the window and takes the first object with
    // this name, whatever its type, which is how widgets, timers, filters, actions and shortcuts
    // are found. The object needs both the name and a place in that tree. A null result is a valid
    // answer, which liveProblem() turns into a message.
    return window.findChild<QObject *>(name);
}

// What is wrong with a row that should be live; empty when it is live. The
// check takes the connection away, so each row is checked once per window.
QString liveProblem(MainWindow &window, const Row &row)
{
    // The checks run in a fixed order: sender, signal, receiver, method, connection. Each one
    // relies on those before it, and the first that fails gives the message. Nothing is changed in
    // the window until the last step, so a row that fails earlier leaves its connections as they
    // were.
    QObject *sender = resolve(window, QLatin1String(row.sender));
    // This has to come before the signal lookup, which asks the sender for its meta-object and
    // would otherwise go through a null pointer.
    if (!sender)
        return QStringLiteral("no sender %1").arg(QLatin1String(row.sender));
    // indexOfSignal() expects the normalized form, without spare spaces and without const
    // references, so the row's text is normalized first. The types are still compared as text: a
    // type spelled in another way than in the signal's declaration is not found. Signals inherited
    // from base classes are found too, which is why a row can name clicked(bool) on any button
    // class.
    const int signalIndex = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(row.signal));
    // A negative index must stop the check here. Passed on, it would give an invalid QMetaMethod,
    // and disconnect() reads that as "any signal", so a misspelt row could pass on some other
    // connection and remove it as well.
    if (signalIndex < 0)
        return QStringLiteral("%1 has no signal %2").arg(QLatin1String(row.sender), QLatin1String(row.signal));
    // The receiver is the object the connection was made with. For a connection to a lambda that
    // is its context object, so a feature that connects a lambda with itself as context counts as
    // the receiver.
    QObject *receiver = resolve(window, QLatin1String(row.receiver));
    // A null receiver must not reach disconnect() either, because there it is a wildcard for any
    // receiver, and the row would then pass on a connection to a quite different object.
    if (!receiver)
        return QStringLiteral("no receiver %1").arg(QLatin1String(row.receiver));
    // The lookup covers slots, signals and invokable methods, but not plain member functions,
    // which the meta-object does not know. It runs before the connection is touched, so a misspelt
    // slot is named as such even when the two ends are connected. For "setProgress(int)" to the
    // window, the table's "setMaxProgressValue(int)" has to exist on the window.
    if (row.method && receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(row.method)) < 0)
        return QStringLiteral("%1 has no %2").arg(QLatin1String(row.receiver), QLatin1String(row.method));
    // Typed connections hold no method index: any connection to the receiver counts.
    if (!QObject::disconnect(sender, sender->metaObject()->method(signalIndex), receiver, QMetaMethod()))
        return QStringLiteral("%1 is not connected to %2").arg(QLatin1String(row.signal), QLatin1String(row.receiver));
    // An empty text is the only sign of success, so every failure above has to return some text.
    // At this point the connections between this signal and this receiver are gone, and asking
    // again about the same row in the same window would report it as not connected.
    return QString();
}

// Builds the complete program window with its features, since the connections under test are those
// its construction makes. The caller gets it as a MainWindow, which is all that resolve() and
// liveProblem() need, and owns it.
std::unique_ptr<MainWindow> makeWindow()
{
    // The concrete type has to be built here, as the features and their connections belong to the
    // program's window. Stopping the search timer afterwards only keeps it from firing. It does
    // not remove connections, so rows whose sender is a timer can still be checked.
    auto window = std::make_unique<ProgramWindow>();
    // No device search while the test looks at the connections.
    window->controller<UsbDiscoveryController>()->searchTimer()->stop();
    // The pointer is moved into the base type on return, so the window is handed over and not
    // copied. It is later destroyed through MainWindow, which works because the destructor of a
    // QObject is virtual.
    return window;
}

} // namespace

// Three tests that lean on one another. rowsAreLive() checks each row of the table against one
// shared window and uses up its connections as it goes. noRowTwice() guards the condition this
// depends on, that no two rows ask for the same connection. wrongRowsAreReported() feeds
// liveProblem() rows that are wrong on purpose, to show that an empty answer there really means
// something. It uses windows of its own, so it does not depend on what the shared one has lost.
class TestWiring : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test function, and when it fails the test functions are
    // not run. The requirement is therefore settled before any window is built.
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    // Makes one data row per table row, so each connection passes or fails under its own name and
    // one broken connection does not hide the rest.
    void rowsAreLive_data()
    {
        // Only the position in kRows is passed on. An int is a type Qt Test can store as it is,
        // while Row would first have to be registered as a meta-type.
        QTest::addColumn<int>("index");
        // The count is cast to int so that the value streamed into the data row has exactly the
        // column's type, which Qt Test insists on. The text from qPrintable() lives only until the
        // end of the statement, which is enough because newRow() keeps its own copy of the tag.
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(qPrintable(keyOf(kRows[i]))) << i;
    }

    // Runs once for each data row. A failing QVERIFY2 leaves only the current call, so the
    // remaining rows are still checked.
    void rowsAreLive()
    {
        // The type and name must match the column declared in rowsAreLive_data().
        QFETCH(int, index);
        // A reference is enough, as kRows is constant and outlives the test.
        const Row &row = kRows[index];
        // The window is built by whichever row runs first and then kept for the others, which
        // saves building a whole program window for each of several hundred rows. Building it on
        // demand also lets a single row, picked on the command line, run by itself. Sharing is
        // possible only because a check takes away no more than its own row's connections.
        if (!window)
            window = makeWindow();
        // The answer is stored before it is tested because the call changes the window. Calling
        // liveProblem() a second time for the message would describe the state after the check and
        // not the row's real problem.
        const QString problem = liveProblem(*window, row);
        // The text names the missing or unconnected end, and the data tag printed with it gives
        // the row's key, so the two together lead to the entry in the table.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A repeated row would make rowsAreLive() fail in a misleading way: the first copy removes the
    // connection, and the second then reports a live connection as missing. This test names the
    // real cause. It reads only the table and builds no window.
    void noRowTwice()
    {
        // Holds the keys of the rows already passed, in the form keyOf() gives them.
        QSet<QString> keys;
        // Walks the table in order, so the row that is reported is the later one of a pair.
        for (const Row &row : kRows) {
            // The test stops at the first repeat, with a message such as "link.updateImei ->
            // liveStatus twice". Since the key has no argument types, "clicked()" and
            // "clicked(bool)" from one button to one feature are also taken for a repeat.
            QVERIFY2(!keys.contains(keyOf(row)), qPrintable(keyOf(row) + QStringLiteral(" twice")));
            // The key goes in only after the check, otherwise each row would find itself and be
            // reported.
            keys.insert(keyOf(row));
        }
    }

    // A row that names nothing, or the wrong end, is reported, never skipped.
    void wrongRowsAreReported_data()
    {
        // The columns follow the fields of Row. They are byte arrays and not character pointers,
        // so that each data row owns its texts and the test can take plain pointers from them.
        QTest::addColumn<QByteArray>("sender");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QByteArray>("receiver");
        // An empty value stands for a row without a method, and the test turns it into a null
        // pointer.
        QTest::addColumn<QByteArray>("method");
        // The complete message is expected, not just some failure, so each case also proves which
        // of the checks caught it. Changing the wording in liveProblem() means changing these
        // texts too.
        QTest::addColumn<QString>("problem");
        // The link exists but has no signal of this name, the table's being
        // changeDeviceStatus(DevStates). The check ends at the signal lookup, and the message
        // repeats the row's own spelling so that it can be searched for.
        QTest::newRow("misspelt signal") << QByteArray("link") << QByteArray("changeDeviceState(DevStates)")
                                         << QByteArray("window") << QByteArray()
                                         << QStringLiteral("link has no signal changeDeviceState(DevStates)");
        // Here the name is right and only the argument type differs. It shows that the lookup
        // compares whole signatures, although the keys from keyOf() leave the arguments out.
        QTest::newRow("wrong arguments") << QByteArray("link") << QByteArray("changeDeviceStatus(int)")
                                         << QByteArray("window") << QByteArray()
                                         << QStringLiteral("link has no signal changeDeviceStatus(int)");
        // The name is one letter short of statusPoll, so both searches at the end of resolve()
        // find nothing. Every QObject has the signal destroyed(), which leaves the sender as the
        // one wrong part of the row.
        QTest::newRow("unknown controller") << QByteArray("statusPol") << QByteArray("destroyed()")
                                            << QByteArray("window") << QByteArray()
                                            << QStringLiteral("no sender statusPol");
        // The link's setProgress(int) does go to the window, but to setMaxProgressValue(int). As
        // the method is looked up before the connection is tried, the report is about the slot
        // name and not about a missing connection.
        QTest::newRow("missing slot") << QByteArray("link") << QByteArray("setProgress(int)") << QByteArray("window")
                                      << QByteArray("setMaxProgres(int)")
                                      << QStringLiteral("window has no setMaxProgres(int)");
        // Everything in this row exists: the link, its signal and the config feature. Only the
        // connection is absent, because the table sends this signal to the window. It is the one
        // case here that gets as far as disconnect(), and it shows that a connection to another
        // receiver is not enough.
        QTest::newRow("other receiver") << QByteArray("link") << QByteArray("setProgress(int)")
                                        << QByteArray("config") << QByteArray()
                                        << QStringLiteral("setProgress(int) is not connected to config");
    }

    // Runs one wrong row at a time through the same liveProblem() that rowsAreLive() trusts, and
    // compares the message word for word.
    void wrongRowsAreReported()
    {
        // These local byte arrays own the texts that the row below points to, so they must stay
        // alive until liveProblem() has returned.
        QFETCH(QByteArray, sender);
        QFETCH(QByteArray, signal);
        QFETCH(QByteArray, receiver);
        QFETCH(QByteArray, method);
        QFETCH(QString, problem);
        // A new window for each case, because the shared one may already have lost connections to
        // earlier checks. With all connections in place, the reported problem can come only from
        // the row itself.
        auto fresh = makeWindow();
        // An empty byte array still gives a valid pointer to an empty string, so it has to be
        // replaced by a null pointer. Otherwise liveProblem() would look for a method with no
        // name, and the "other receiver" case would end with a missing method instead of the
        // missing connection.
        const Row row{sender.constData(), signal.constData(), receiver.constData(),
                      method.isEmpty() ? nullptr : method.constData()};
        // The actual message comes first and the expected one second, the order in which Qt Test
        // labels them when they differ.
        QCOMPARE(liveProblem(*fresh, row), problem);
    }

    // Qt Test calls this after the last test function, so the shared window is taken down while
    // the test run and the application object still exist. If no row of rowsAreLive() was run, the
    // pointer is null and reset() does nothing.
    void cleanupTestCase() { window.reset(); }

private:
    // Null until the first row of rowsAreLive() needs it. Afterwards it is a window with fewer and
    // fewer connections, so a new test that counts on connections should call makeWindow() for one
    // of its own.
    std::unique_ptr<MainWindow> window;
};

// With Qt Widgets in the build this creates a QApplication before the tests run, which the
// window's widgets need. The moc file is included after it because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
