/*
 * Keeps signal connections as a table of text rows and makes them one stage at a time.
 * connectStage() picks the rows of a stage, has the caller's resolve function turn the object
 * names into objects, and lets findMethod() turn the signature texts into meta methods. Rows for
 * which both ends are found are connected directly, and the handles go back to the caller together
 * with their rows. The objects of a stage must therefore exist before that stage is connected. The
 * table itself is constant, which lets the results point into it.
 */
#include "shell/signalwiring.h"

#include <QMetaMethod>
#include <QObject>

namespace Wiring {

namespace {

// A window signal forwarded to the link slot of the same name.
#define TO_LINK(sig) {Stage::Link, "window", sig, "link", sig}
// A link signal delivered to the window slot of the same name.
#define FROM_LINK(sig) {Stage::Link, "link", sig, "window", sig}

// Each row holds the stage, the sender and its signal, then the receiver and its method.
// FROM_LINK("updateImei(QString)") stands for the link's signal of that text going to the window's
// slot of the same text. The compiler does not check these texts against the classes: a renamed
// slot still builds, but its row is then skipped at run time. Odd spellings such as
// parceAnswerComplite have to match the declarations, so change both together. Within a stage,
// rows are connected from top to bottom, and Qt calls the slots of one signal in the order of
// connection.
const QList<Row> kRows = {
    // Tank calibration options and operator presets, made with the settings.
    {Stage::Settings, "autoContinuationcheckBox", "pressed()", "window", "editAutoContinuationEnable()"},
    {Stage::Settings, "autoContinuationTimeLine", "editingFinished()", "window", "editAutoContinuationTime()"},
    {Stage::Settings, "provider0Box", "activated(int)", "window", "setGprsData0(int)"},
    {Stage::Settings, "provider1Box", "activated(int)", "window", "setGprsData1(int)"},

    {Stage::StatusBits, "window", "getStatusBits()", "catalogue", "getStatusBits()"},

    {Stage::Filters, "historyTable.wheelFilter", "scrollUp()", "window", "scrollUp()"},
    {Stage::Filters, "historyTable.wheelFilter", "scrollDown()", "window", "scrollDown()"},
    {Stage::Filters, "historyTable.keyFilter", "scrollUp()", "window", "scrollUp()"},
    {Stage::Filters, "historyTable.keyFilter", "scrollDown()", "window", "scrollDown()"},
    {Stage::Filters, "contrAgentLine", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "customerLine", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "postCustomerLine", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "installer1Line", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "installer2Line", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "vehicleBrandLine", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "vehicleModelLine", "returnPressed()", "window", "nextFocus()"},
    {Stage::Filters, "canScanGroupBox.resizeFilter", "resizeGropBox()", "window", "layoutCanScanGroupBox()"},
    {Stage::Filters, "historyGroupBox.resizeFilter", "resizeGropBox()", "window", "layoutHistoryGroupBox()"},

    // Synchronous queries.
    FROM_LINK("getMultiCmdSupport()"),
    {Stage::Link, "link", "checkSupportedCommand(int)", "catalogue", "checkSupportedCmd(int)"},
    {Stage::Link, "link", "getSupportedCommands()", "catalogue", "getCommandList()"},

    // Link signals to the window slot of the same name.
    FROM_LINK("updateImei(QString)"),
    FROM_LINK("updateInternalTemp(QString)"),
    FROM_LINK("updateAccValues(ACC_VALUES)"),
    FROM_LINK("updateFmsData(FMS_DATA)"),
    FROM_LINK("updateIQFreezeParams(IQFREEZE_PARAMS)"),
    FROM_LINK("updateRfid(QList<RFID_PARAMS>)"),
    FROM_LINK("updateOdometr(QString)"),
    FROM_LINK("updateSats(QList<SAT_PARAMS>*)"),
    FROM_LINK("updateLbsParams(LBS_PARAMS)"),
    FROM_LINK("setOutputState(QString,int)"),
    FROM_LINK("printToTerminal(QString)"),
    FROM_LINK("setCurrentFwVer(DEVICE_PARAMS)"),
    FROM_LINK("updateFlsSmooth(QString)"),
    FROM_LINK("answerSetSmoothing(QString)"),
    FROM_LINK("updateFlsInfo(QString)"),
    FROM_LINK("updateItalonFlsLevels(QString)"),
    FROM_LINK("updateAccVibValue(QString)"),
    FROM_LINK("updatePowerParams(POWER_PARAMS)"),
    FROM_LINK("updateLlsReport(QList<LLS_REPORT>*)"),
    FROM_LINK("setCanBaud(QString)"),
    FROM_LINK("setCanBaudError()"),
    FROM_LINK("setCan1Baud(QString)"),
    FROM_LINK("setCan1BaudError()"),
    FROM_LINK("updateCanValues(QMap<int,QString>)"),
    FROM_LINK("updateModemStatus(MODEM_STATUS)"),
    FROM_LINK("updateWifiStatus(WIFI_STATUS)"),
    FROM_LINK("updateBleSensors(QMap<int,QString>,QMap<int,QString>,QMap<int,QString>)"),
    FROM_LINK("updateAmxValues(QMap<QString,QString>)"),
    FROM_LINK("updateModbusValues(QMap<int,QString>)"),
    FROM_LINK("updateTachoValues(TACHO_VALUES)"),
    FROM_LINK("updateBleIdValues(QList<BLE_ID_VALUE>)"),
    FROM_LINK("updateOut1State(QString)"),
    FROM_LINK("hideRefreshButton(bool)"),
    FROM_LINK("updateCanIdCount(int)"),
    FROM_LINK("updateCanScanParams(QList<CAN_SCAN_PARAMS>)"),
    FROM_LINK("addCanScanParams(QList<CAN_SCAN_PARAMS>)"),
    FROM_LINK("updateBboxRecords(BBOX_REC_COUNTS)"),
    FROM_LINK("updateCanBaseValues(CAN_BASE_VALUES)"),
    FROM_LINK("updateCanBaseParamMask(QString)"),
    FROM_LINK("updateEcoConfig(ECO_CONFIG)"),
    FROM_LINK("updateEcoValues(ECO_VALUES)"),
    FROM_LINK("updateGeoValues(QString,QString)"),
    FROM_LINK("detectCanBaseTs(QString)"),
    FROM_LINK("updateWifiBssidList(QList<WIFI_BSSID_PARAMS>)"),
    FROM_LINK("updateExtCanBaseValues(QMap<QString,QString>)"),
    FROM_LINK("fsAuthorizationRequest()"),
    FROM_LINK("setRootDirectories(QList<QStringList>)"),
    FROM_LINK("checkUpdateFileAnswer(bool,int)"),
    FROM_LINK("getFwHeaderAnswer(QString)"),
    FROM_LINK("answerDirectoryList(QStringList)"),
    FROM_LINK("setHistoryColumnHeader(QStringList)"),
    FROM_LINK("answerBboxParams(BBOX_PARAMS)"),
    FROM_LINK("answerCheckExistFile(bool)"),
    FROM_LINK("updateBootVer(QString)"),

    // Link signals to a window slot of another name.
    {Stage::Link, "link", "changeDeviceStatus(DevStates)", "window", "setGlobalState(DevStates)"},
    {Stage::Link, "link", "parceAnswerComplite(QStringList)", "window", "readXmlBuffer(QStringList)"},
    {Stage::Link, "link", "authenticationFail()", "window", "authenticationRequest()"},
    {Stage::Link, "link",
     "fuelParams(QList<FUEL_PARAMS>,QList<BLE_FUEL_PARAMS>,QList<IN_FUEL_PARAMS>,QList<FMS_CAN_FUEL_PARAMS>,CAN_BASE_FUEL_PARAMS)",
     "window",
     "updateFuel(QList<FUEL_PARAMS>,QList<BLE_FUEL_PARAMS>,QList<IN_FUEL_PARAMS>,QList<FMS_CAN_FUEL_PARAMS>,CAN_BASE_FUEL_PARAMS)"},
    {Stage::Link, "link", "oneWireStatus(ONEWIRE_STATUS)", "window", "updateOneWire(ONEWIRE_STATUS)"},
    {Stage::Link, "link", "updateCanLogData(CANLOG_DATA)", "window", "updateCanLOgData(CANLOG_DATA)"},
    {Stage::Link, "link", "setProgressValue(int)", "window", "setCurProgressValue(int)"},
    {Stage::Link, "link", "setProgress(int)", "window", "setMaxProgressValue(int)"},
    {Stage::Link, "link", "analogInput(QString)", "window", "viewAnalogInput(QString)"},
    {Stage::Link, "link", "answerNetInfo(NET_INFO)", "window", "createReportInfoTable(NET_INFO)"},
    {Stage::Link, "link", "updateOutputsStates(QStringList)", "window", "updateOutpustStates(QStringList)"},
    {Stage::Link, "link", "selectDevice(QStringList)", "window", "showDeviceList(QStringList)"},
    {Stage::Link, "link", "appendDeviceToBtList(QString)", "window", "appendDeviceToList(QString)"},
    {Stage::Link, "link", "checkGetStatusState()", "window", "getStatusInfo()"},
    {Stage::Link, "link", "answerGetBleScanStatus(int)", "window", "updateGetBleScanStatus(int)"},
    {Stage::Link, "link", "answerGetBleScanRecord(BLE_DEV_PARAMS)", "window", "updateGetBleScanRecord(BLE_DEV_PARAMS)"},
    {Stage::Link, "link", "setSnapshotFilePath(QString)", "window", "setSnapshotPath(QString)"},
    {Stage::Link, "link", "setScriptState(QString,QString)", "window", "updateScriptState(QString,QString)"},
    {Stage::Link, "link", "setRecordParams(QStringList)", "window", "addRecordParamsInHistory(QStringList)"},
    {Stage::Link, "link", "answerCheckFile(int,quint32)", "window", "answerTestFile(int,quint32)"},

    // Window requests to the link slot of the same name.
    TO_LINK("enumerateDevices()"),
    TO_LINK("getImeiStatus()"),
    TO_LINK("getAnalogInput()"),
    TO_LINK("getFuel()"),
    TO_LINK("getStatus()"),
    TO_LINK("readMultiStatus(QList<int>)"),
    TO_LINK("getInternalTemp()"),
    TO_LINK("getAccValues()"),
    TO_LINK("getCanLogData()"),
    TO_LINK("getFmsData()"),
    TO_LINK("getIqfreezeParams()"),
    TO_LINK("getRfid()"),
    TO_LINK("getSats()"),
    TO_LINK("getLbsParams()"),
    TO_LINK("changeOutputState(bool,int)"),
    TO_LINK("disconnectDevice()"),
    TO_LINK("setFlsSmoothing(quint8,quint8,quint8,quint8,QByteArray)"),
    TO_LINK("reSendFlsSmooth()"),
    TO_LINK("getFlsSmoothing(quint8)"),
    TO_LINK("getItalonFlsLevels(quint8)"),
    TO_LINK("getFlsInfo(quint8)"),
    TO_LINK("getAccVibValue()"),
    TO_LINK("getPowerParams()"),
    TO_LINK("getLlsReport()"),
    TO_LINK("getCanAutoBaud()"),
    TO_LINK("getCan1AutoBaud()"),
    TO_LINK("getCanValues()"),
    TO_LINK("getModemStatus()"),
    TO_LINK("getWifiStatus()"),
    TO_LINK("getAmxValues()"),
    TO_LINK("getModbusValues()"),
    TO_LINK("getTachoValues()"),
    TO_LINK("getBleIdValues()"),
    TO_LINK("getScriptState()"),
    TO_LINK("getOut1State()"),
    TO_LINK("getOutputsStates()"),
    TO_LINK("setupRemoteConfig(bool)"),
    TO_LINK("devIsDisconnected()"),
    TO_LINK("searchBtDevs()"),
    TO_LINK("stopSearchBtDevs()"),
    TO_LINK("startBleScan()"),
    TO_LINK("stopBleScan()"),
    TO_LINK("getBleScanStatus()"),
    TO_LINK("getBleScanRecord(int)"),
    TO_LINK("startCanScan()"),
    TO_LINK("stopCanScan()"),
    TO_LINK("getCanScanStatus()"),
    TO_LINK("getCanScanRecord(int,int)"),
    TO_LINK("getBboxRecCount()"),
    TO_LINK("getDddFile(int,int)"),
    TO_LINK("getSnapShot(int,int)"),
    TO_LINK("getCanBaseValues()"),
    TO_LINK("getCanBaseMaskParams()"),
    TO_LINK("getEcoConfig()"),
    TO_LINK("startCalibrationPosition()"),
    TO_LINK("startCalibrationIncl()"),
    TO_LINK("getEcoValues()"),
    TO_LINK("getGeoValues()"),
    TO_LINK("startAutodetectCan()"),
    TO_LINK("stopAutodetectCan()"),
    TO_LINK("getAutodetectCan()"),
    TO_LINK("getWifiBssidList()"),
    TO_LINK("getExtCanBaseValues()"),
    TO_LINK("getRootDirectories()"),
    TO_LINK("abortReadOrWrite()"),
    TO_LINK("checkUpdateFile()"),
    TO_LINK("getFwHeader()"),
    TO_LINK("continueWrireFw(QString)"),
    TO_LINK("startLogCanBus()"),
    TO_LINK("makeFile(QString,QString)"),
    TO_LINK("delFile(QString,QString)"),
    TO_LINK("makeDirectory(QString,QString)"),
    TO_LINK("renameFile(QString,QString,QString)"),
    TO_LINK("moveFile(QString,QString,QString)"),
    TO_LINK("appendDevFile(QString,QString)"),
    TO_LINK("removeFile(QString,QString)"),
    TO_LINK("runScript(QString,QString)"),
    TO_LINK("stopScript()"),
    TO_LINK("getHistoryColumnHeader()"),
    TO_LINK("getBboxParams()"),
    TO_LINK("getHistoryRecord(int,int,int)"),
    TO_LINK("checkFile(QString)"),
    TO_LINK("checkExistFile(QString)"),
    TO_LINK("startRemoteUpdate(QString)"),

    // Window requests to a link slot of another name.
    {Stage::Link, "window", "startReadConfiguration()", "link", "readConfiguration()"},
    {Stage::Link, "window", "startWriteConfiguration(QJsonObject*)", "link", "writeConfiguration(QJsonObject*)"},
    {Stage::Link, "window", "changePassword(QString)", "link", "changePass(QString)"},
    {Stage::Link, "window", "getOWStatus()", "link", "getOneWireStatus()"},
    {Stage::Link, "window", "getOdometr()", "link", "getOdom()"},
    {Stage::Link, "window", "sendTerminalCommand(QString)", "link", "sendTerminalCmd(QString)"},
    {Stage::Link, "window", "getBleSensorns()", "link", "getBleSensors()"},
    {Stage::Link, "window", "disablePin(quint8)", "link", "desablePin(quint8)"},
    {Stage::Link, "window", "checkBtradio()", "link", "checkBt()"},
    {Stage::Link, "window", "getFileFromDevice(QString,QString,int,QByteArray*)", "link",
     "getFileProperties(QString,QString,int,QByteArray*)"},
    {Stage::Link, "window", "overwriteDevFile(QString,QString)", "link", "delFileBeforeWrite(QString,QString)"},
    {Stage::Link, "window", "overwriteBlockFile(QString,QString,int)", "link", "writeFileToDevice(QString,QString,int)"},
    {Stage::Link, "window", "writeNewDevFile(QString,QString)", "link", "makeFileBeforeWrite(QString,QString)"},
    {Stage::Link, "window", "fsLogout()", "link", "logoutFs()"},
    {Stage::Link, "window", "readFolders(QString)", "link", "readDirectory(QString)"},
    {Stage::Link, "window", "rebootDev()", "link", "reloadDevice()"},
    {Stage::Link, "window", "fsLogin(QString)", "link", "loginFs(QString)"},
    {Stage::Link, "window", "getScriptsList(QString)", "link", "getDirectoryList(QString)"},
    {Stage::Link, "window", "getDddList(QString)", "link", "getDirectoryList(QString)"},
    {Stage::Link, "window", "getSnapShotsList(QString)", "link", "getDirectoryList(QString)"},
    {Stage::Link, "window", "startUpdatingFlsFw(quint8,int,bool)", "link", "startUpdateFlsFw(quint8,int,bool)"},

    // Form widgets, made while the link is wired.
    {Stage::Link, "output0CheckBox", "clicked(bool)", "window", "outputStateChanged(bool)"},
    {Stage::Link, "output1CheckBox", "clicked(bool)", "window", "outputStateChanged(bool)"},
    {Stage::Link, "output2CheckBox", "clicked(bool)", "window", "outputStateChanged(bool)"},
    {Stage::Link, "output3CheckBox", "clicked(bool)", "window", "outputStateChanged(bool)"},
    {Stage::Link, "cmdLine.lineEdit", "returnPressed()", "sendCommand", "click()"},
    {Stage::Link, "viewChangedOnlyCheckBox", "clicked(bool)", "window", "viewCanDataChanged()"},
    {Stage::Link, "passLine", "textEdited(QString)", "window", "passUiChanged(QString)"},
    {Stage::Link, "usePin0CheckBox", "clicked()", "window", "usePin0()"},
    {Stage::Link, "usePin1CheckBox", "clicked()", "window", "usePin1()"},
    {Stage::Link, "enableRemCfg", "clicked(bool)", "window", "useRemoteConfig()"},
    {Stage::Link, "pcFs_view", "clicked(QModelIndex)", "window", "setPcFilePath(QModelIndex)"},
    {Stage::Link, "pcFs_view", "doubleClicked(QModelIndex)", "window", "viewFileInFolder(QModelIndex)"},
    {Stage::Link, "deviceFs", "activated(QModelIndex)", "window", "viewFolders(QModelIndex)"},
    {Stage::Link, "deviceFs", "pressed(QModelIndex)", "window", "selectFile(QModelIndex)"},
    {Stage::Link, "deviceFs", "customContextMenuRequested(QPoint)", "window", "showFsContextMenu(QPoint)"},
    {Stage::Link, "bleDevsTable", "customContextMenuRequested(QPoint)", "window", "showBleScanContextMenu(QPoint)"},
    {Stage::Link, "canScanTableWidget", "customContextMenuRequested(QPoint)", "window", "showSetCanFilterContextMenu(QPoint)"},
    {Stage::Link, "historyTable.verticalScrollBar", "valueChanged(int)", "window", "scrollChanged(int)"},
    {Stage::Link, "aboutButton", "pressed()", "window", "aboutShow()"},
    {Stage::Link, "helpButton", "pressed()", "window", "helpShow()"},
    {Stage::Link, "statusCalcButton", "pressed()", "window", "runStatusCalc()"},
    {Stage::Link, "status_lbl", "linkActivated(QString)", "window", "runStatusCalcTerminal(QString)"},
    {Stage::Link, "modemStatusLabel", "linkActivated(QString)", "window", "runStatusCalcModem(QString)"},
    {Stage::Link, "wifiStatusLabel", "linkActivated(QString)", "window", "runStatusCalcWifi(QString)"},
    {Stage::Link, "checkUpdatesButton", "pressed()", "window", "checkUpdates()"},
    {Stage::Link, "pawnEditorButton", "pressed()", "window", "runPawnEditor()"},
    {Stage::Link, "canSchematicButton", "pressed()", "window", "openCanSchematicForm()"},
    {Stage::Link, "canBase8_lbl", "linkActivated(QString)", "window", "showCanBaseFlagsForm(QString)"},
    {Stage::Link, "terminalMenu", "activated(QModelIndex)", "window", "itemSelected(QModelIndex)"},
    {Stage::Link, "terminalMenu", "pressed(QModelIndex)", "window", "itemSelected(QModelIndex)"},

    {Stage::StatusRecord, "link", "statusReaded(DEVICE_STATUS*)", "window", "statusUpdate(DEVICE_STATUS*)"},
    {Stage::StatusRecord, "link", "readyReadConfig(bool)", "readConfigButton", "setEnabled(bool)"},

    {Stage::Timers, "statusTimer", "timeout()", "window", "statusTimerTimeout()"},
    {Stage::Timers, "enumerateTimer", "timeout()", "link", "enumerateDevices()"},
    {Stage::Timers, "rebootTimer", "timeout()", "window", "rebootComplite()"},
    {Stage::Timers, "autodetectCanTimer", "timeout()", "window", "autodetectCanTimeout()"},
    {Stage::Timers, "link", "btRadioFound(bool)", "btCfgButton", "setEnabled(bool)"},

    {Stage::Console, "terminalEdit", "customContextMenuRequested(QPoint)", "window", "showConsoleMenu(QPoint)"},

    {Stage::FuelSensors, "fls1Source", "activated(int)", "window", "fls1SourceChanged(int)"},
    {Stage::FuelSensors, "fls2Source", "activated(int)", "window", "fls2SourceChanged(int)"},
    {Stage::FuelSensors, "fls1Model", "activated(int)", "window", "fls1TypeChanged(int)"},
    {Stage::FuelSensors, "fls2Model", "activated(int)", "window", "fls2TypeChanged(int)"},
    {Stage::FuelSensors, "flsComboBox", "activated(int)", "window", "flsSourceChanged(int)"},
    {Stage::FuelSensors, "flsSmoothTypeComboBox", "activated(int)", "window", "flsSmoothTypeChanged()"},
    {Stage::FuelSensors, "flsSmoothLevelComboBox", "activated(int)", "window", "flsSmoothLevelChanged()"},
    {Stage::FuelSensors, "flsTermoCheckBox", "clicked(bool)", "window", "flsTermoChanged(bool)"},
    {Stage::FuelSensors, "flsMaxVal1023", "clicked(bool)", "window", "flsMaxLevelChanged()"},
    {Stage::FuelSensors, "flsMaxVal4095", "clicked(bool)", "window", "flsMaxLevelChanged()"},
    {Stage::FuelSensors, "flsManufacturerComboBox", "currentIndexChanged(int)", "window", "changeFlsManufacturer(int)"},
    {Stage::FuelSensors, "fls1Manufacturer", "currentIndexChanged(int)", "window", "changeFlsManufacturer(int)"},
    {Stage::FuelSensors, "fls1SpillManufacturer", "currentIndexChanged(int)", "window", "changeFlsManufacturer(int)"},
    {Stage::FuelSensors, "fls1SpillSource", "activated(int)", "window", "fls1SourceSpillChanged(int)"},
    {Stage::FuelSensors, "fls2SpillSource", "activated(int)", "window", "fls2SourceSpillChanged(int)"},

    {Stage::Spill, "vehicleInfoTimer", "timeout()", "window", "getVehicleInfo()"},
    {Stage::Spill, "useFls2Spill", "toggled(bool)", "window", "useFls2ForSpill(bool)"},
    {Stage::Spill, "setFlsLevelsBeforeSpillCheckBox", "toggled(bool)", "window", "setFlsLevelsForSpill(bool)"},
    {Stage::Spill, "extCanBaseIdComboBox", "currentIndexChanged(int)", "window", "extCanBaseIdChanged(int)"},

    {Stage::CanCurrent, "link", "can0CurrentParamsReset(bool)", "window", "Can0CurrentParamsReset(bool)"},
    {Stage::CanCurrent, "link", "can1CurrentParamsReset(bool)", "window", "Can1CurrentParamsReset(bool)"},
    {Stage::CanCurrent, "link", "currentCanFilterUpdated(bool,CanFilterMap)", "window",
     "updCarCurrentFiltersAnswer(bool,CanFilterMap)"},
    {Stage::CanCurrent, "link", "currentCanFilterDiscart(bool)", "window", "discartCarCurrentFiltersAnswer(bool)"},
    {Stage::CanCurrent, "link", "currentCanPusherUpdated(bool,CanPusherMap)", "window",
     "updCarCurrentPushersAnswer(bool,CanPusherMap)"},
    {Stage::CanCurrent, "link", "currentCanPusherDiscart(bool)", "window", "discartCarCurrentPushersAnswer(bool)"},
    {Stage::CanCurrent, "link", "currentCanBaseProgUpdated(bool,uint)", "window", "updCarCurrentBaseProgAnswer(bool,uint)"},
    {Stage::CanCurrent, "link", "currentCanBaseProgDiscart(bool)", "window", "discartCarCurrentBaseProgAnswer(bool)"},
    {Stage::CanCurrent, "window", "setCurrentCanFilters(CanFilterMap)", "link", "writeCurrentCanFilter(CanFilterMap)"},
    {Stage::CanCurrent, "window", "setCurrentCanPushers(CanPusherMap)", "link", "writeCurrentCanPusher(CanPusherMap)"},
    {Stage::CanCurrent, "window", "setCurrentCanBaseProg(uint)", "link", "writeCurrentCanBaseProg(uint)"},

    {Stage::ToolButtons, "openFileButton", "pressed()", "window", "openFileSlot()"},
    {Stage::ToolButtons, "saveFileButton", "pressed()", "window", "saveFileSlot()"},
    {Stage::ToolButtons, "readConfigButton", "pressed()", "window", "readConfig()"},
    {Stage::ToolButtons, "writeConfigButton", "pressed()", "window", "writeConfig()"},
    {Stage::ToolButtons, "refreshButton", "pressed()", "window", "refreshDeviceList()"},
    {Stage::ToolButtons, "restartButton", "pressed()", "window", "reloadDevice()"},
    {Stage::ToolButtons, "eraseMemButton", "pressed()", "window", "eraseMemory()"},
    {Stage::ToolButtons, "updateFwButton", "pressed()", "window", "startUpdateFirmware()"},
    {Stage::ToolButtons, "remCfgButton", "pressed()", "window", "startRemoteConfig()"},
    {Stage::ToolButtons, "btCfgButton", "pressed()", "window", "startSearchBtDevices()"},
    {Stage::ToolButtons, "extraSendButton", "pressed()", "window", "extraSendPack()"},
};

#undef TO_LINK
#undef FROM_LINK

// Gives the part before the first parenthesis, so "setProgress(int)" becomes "setProgress". The
// text must contain a parenthesis, as a normalized signature does; findMethod() compares the
// result with the bare names that Qt reports.
QByteArray methodName(const QByteArray &signature)
{
    return signature.left(signature.indexOf('('));
}

// Counts the parameters from the text alone, so the types need not be known to Qt's meta-type
// system. The commas between parameters are counted, while those inside template brackets are not.
// The result must agree with QMetaMethod::parameterCount(), because findMethod() compares the two.
int parameterCount(const QByteArray &signature)
{
    const int open = signature.indexOf('(');
    // Cuts out what stands between the parentheses. In "setProgress(int)" they are at 11 and 15,
    // so three characters are taken from 12, which gives "int". For "getStatusBits()" the length
    // is 14 - 13 - 1 = 0.
    const QByteArray inside = signature.mid(open + 1, signature.lastIndexOf(')') - open - 1);
    // Needed because the count below starts at one: an empty list has no commas either and would
    // otherwise be taken for a single parameter.
    if (inside.isEmpty())
        return 0;
    int depth = 0;
    // A list that is not empty has one parameter more than it has separating commas.
    int count = 1;
    for (char c : inside) {
        // The depth tells the two kinds of comma apart.
        // QMap<int,QString>,QMap<int,QString>,QMap<int,QString> has five commas, of which three
        // lie at depth 1 and two at depth 0, so the count is 3. Without the depth it would be 6,
        // and the search by name and count would fail.
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == ',' && depth == 0)
            ++count;
    }
    return count;
}

// The method by its exact signature; else, for types spelt another way in
// the declaration (a typedef of a map), the one method of that name and
// parameter count.
QMetaMethod findMethod(const QObject *object, const char *signature, bool wantSignal)
{
    // The meta object of the actual class, not of QObject, so the signals and slots that a derived
    // class declares are found too, along with the inherited ones.
    const QMetaObject *meta = object->metaObject();
    // Qt stores signatures in normalized form, without needless spaces and with "const QString &"
    // reduced to "QString". The lookup below compares text, so the row has to be brought to the
    // same form first.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    // Both lookups give an index that counts inherited methods, as method() expects, or -1 when
    // nothing matches. indexOfMethod() is not limited to slots: it also finds signals and
    // invokable methods, so a row may forward one signal to another.
    const int exact = wantSignal ? meta->indexOfSignal(normalized) : meta->indexOfMethod(normalized);
    // The exact match has to come first because it can tell overloads apart. In Qt 5 a combo box
    // has activated(int) and activated(QString); by name and count they look the same, and the
    // search below would reject both.
    if (exact >= 0)
        return meta->method(exact);

    // From here on the parameter types are ignored. This serves rows such as
    // currentCanFilterUpdated(bool,CanFilterMap): if the class spells the map type differently,
    // the texts differ, but the name and the count of 2 still agree.
    const QByteArray name = methodName(normalized);
    const int count = parameterCount(normalized);
    QMetaMethod found;
    // Starts at 0 and not at methodOffset(), so methods inherited from base classes are considered
    // as well. As a consequence, a slot that a derived class declares again as a slot appears
    // twice in this scan and counts as ambiguous.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Only a signal can be the source of a connection, so a slot that shares its name must
        // neither be picked nor make the match ambiguous. For a receiver, methods of other kinds
        // stay in the search.
        if (wantSignal && method.methodType() != QMetaMethod::Signal)
            continue;
        // Name and count must both agree, and the name is case-sensitive: can0CurrentParamsReset
        // is the link's signal and Can0CurrentParamsReset the window's slot. A method with default
        // arguments is listed once for each shorter form too, so the count also picks the form
        // wanted.
        if (method.name() == name && method.parameterCount() == count) {
            // A second hit ends the search with an invalid method instead of keeping the first.
            // Connecting an arbitrary overload could deliver the wrong arguments, whereas
            // connectStage() simply passes over a row whose method is invalid.
            if (found.isValid())
                return QMetaMethod(); // ambiguous: leave it unconnected
            // Remembered rather than returned at once, since a later method may still prove the
            // match ambiguous.
            found = method;
        }
    }
    // Still the default, invalid QMetaMethod when nothing matched, so callers have to test
    // isValid() before using it.
    return found;
}

} // namespace

// Gives the whole table, with the rows of every stage. The reference stays good for the life of
// the program, but the table is filled during static initialization, so do not call this from
// another file's static initializer.
const QList<Row> &rows()
{
    return kRows;
}

// Connects the rows of one stage and returns those that were really made, in table order. A row
// whose object or method is not found is left out without a message; comparing the result with the
// rows() of the same stage shows which ones. Nothing here remembers earlier calls, and the
// connections are not made unique: calling it twice for a stage with the same objects makes each
// signal run its slot twice, unless the first handles were disconnected. resolve must be a
// callable function and should return null for a name it does not know.
QList<Made> connectStage(Stage stage, const std::function<QObject *(const QString &)> &resolve)
{
    QList<Made> made;
    // kRows is constant, so looping over it by reference neither copies nor detaches the list.
    // That matters because the addresses of these rows are handed out below.
    for (const Row &row : kRows) {
        if (row.stage != stage)
            continue;
        // Names are resolved anew for each row, so resolve is asked for "window" and "link" many
        // times. Dotted names such as historyTable.wheelFilter arrive as one string, and it is up
        // to resolve to understand them.
        QObject *sender = resolve(QLatin1String(row.sender));
        QObject *receiver = resolve(QLatin1String(row.receiver));
        // Tested before the method lookup, which reads the meta object through the pointer and
        // would crash on null. One absent object costs only its own rows; the rest of the stage is
        // still connected.
        if (!sender || !receiver)
            continue;
        // The flag keeps the sender's side to signals. The receiver's side is looked up without
        // it, which lets a plain Qt slot such as click() or setEnabled(bool) serve as a target.
        const QMetaMethod signal = findMethod(sender, row.signal, true);
        const QMetaMethod method = findMethod(receiver, row.method, false);
        if (!signal.isValid() || !method.isValid())
            continue;
        // A direct connection runs the receiver inside the emit, in the emitting thread. The
        // synchronous queries depend on it, since a queued call could not hand a return value back
        // to the emitter, and pointer arguments such as DEVICE_STATUS* are used before the emit
        // returns. A new row is thus only right if its receiver may run in the thread that emits.
        // connect() also compares the argument types: the receiver may take fewer than the signal
        // sends, as with clicked(bool) to viewCanDataChanged(), but not different ones.
        const QMetaObject::Connection handle =
            QObject::connect(sender, signal, receiver, method, Qt::DirectConnection);
        // The handle is false when connect() refused the pair, for instance because the two
        // declarations spell an argument type differently after a match by name and count. Only
        // working connections are listed, each with a pointer to its row in the constant table,
        // which the caller must not delete.
        if (handle)
            made.append({&row, handle});
    }
    // Empty when the stage has no rows or none of them could be connected.
    return made;
}

} // namespace Wiring
