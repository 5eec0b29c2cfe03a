#include "shell/linkactions.h"

#include <algorithm>

namespace LinkActions {

const QVector<Row> &table()
{
    using W = WhileBusy;
    // Disable: the frame's command buttons and what a running read makes no
    // sense of; Refuse: page controls whose request is short and may be tried
    // again; Wait: what the user asked on the way out.
    static const QVector<Row> rows = {
        // ---- The frame and the configuration ----
        {LinkAction::ReadConfiguration, "read configuration", W::Disable, {"readConfigButton"}},
        {LinkAction::WriteConfiguration, "write configuration", W::Disable, {"writeConfigButton"}},
        {LinkAction::WriteBeforeClosing, "write before closing", W::Wait, {}},
        // The tracker's debug output switched off and its files logged out on
        // the way out; while another exchange runs the program goes without.
        {LinkAction::Closing, "closing", W::Skip, {}},
        {LinkAction::SaveConfigurationFile, "save configuration file", W::Disable, {"saveFileButton"}},
        {LinkAction::Restart, "restart", W::Disable, {"restartButton"}},
        {LinkAction::EraseMemory, "erase memory", W::Disable, {"eraseMemButton"}},
        {LinkAction::ExtraPacket, "extra packet", W::Disable, {"extraSendButton"}},
        {LinkAction::OutputSwitch, "output switch", W::Refuse,
         {"output0CheckBox", "output1CheckBox", "output2CheckBox", "output3CheckBox"}},
        {LinkAction::InterfaceConverter, "interface converter", W::Refuse, {"rsToUsbButton"}},
        {LinkAction::TamperReset, "tamper reset", W::Refuse, {"clearTamperPushButton"}},
        {LinkAction::PasswordChange, "password change", W::Refuse, {"changePasspushButton"}},
        {LinkAction::RemoteConfigSwitch, "remote configuration switch", W::Refuse, {"enableRemCfg"}},
        {LinkAction::SimPin, "SIM PIN", W::Refuse, {"usePin0CheckBox", "usePin1CheckBox"}},
        {LinkAction::ConsoleCommand, "console command", W::Refuse, {"sendCommand"}},
        // From the debug output form.
        {LinkAction::DebugOutput, "debug output", W::Refuse, {}},
        // ---- Fuel level sensors ----
        {LinkAction::SensorChoice, "fuel sensor choice", W::Refuse, {"flsComboBox"}},
        {LinkAction::FuelLevelSet, "fuel level set", W::Refuse,
         {"flsSetMinLevelPushButton", "flsSetMaxLevelPushButton", "fls1SetMinLevelPushButton",
          "fls1SetMaxLevelPushButton", "fls2SetMinLevelPushButton", "fls2SetMaxLevelPushButton"}},
        // Also each smoothing write of the calibration and spill wizards.
        {LinkAction::FuelSmoothing, "fuel sensor smoothing", W::Refuse, {"setManualFlsSmoothPushButton"}},
        {LinkAction::SensorReport, "fuel sensor report", W::Refuse, {"getLlsReportPushButton"}},
        // A tank's sensor chosen in the calibration or the spill set-up.
        {LinkAction::TankSensorRead, "tank sensor read", W::Refuse, {}},
        {LinkAction::SensorFirmware, "fuel sensor firmware", W::Refuse, {"updateFlsFwPushButton"}},
        // ---- History and reports ----
        // The page shown: its header and counters are read once the link is free.
        {LinkAction::HistoryPage, "history page", W::Wait, {}},
        {LinkAction::HistoryDateSearch, "history date search", W::Disable, {"searchHistoryByDatePushButton"}},
        // Scrolling the table past its end: nothing is fetched meanwhile,
        // the next scroll fetches.
        {LinkAction::HistoryPaging, "history paging", W::Disable, {}},
        // Started only: the same buttons stop their own read at any time.
        {LinkAction::HistoryRead, "history read", W::Refuse, {"getAllHistoryPushButton", "getRangeHistoryPushButton"}},
        {LinkAction::SystemInformation, "system information", W::Refuse, {"systemInfoPushButton"}},
        // ---- Tracker files and scripts ----
        {LinkAction::FileBrowser, "file browser", W::Refuse, {"sendFileToDevice", "reciveFileFromDevice"}},
        {LinkAction::TachographFile, "tachograph file", W::Refuse, {"saveDddToPcPushButton", "sendDddToServerPushButton"}},
        {LinkAction::CameraSnapshot, "camera snapshot", W::Refuse, {"getSnapShotPushButton", "sendSnapToServerPushButton"}},
        {LinkAction::ScriptList, "script list", W::Refuse, {"selectScriptPushButton"}},
        {LinkAction::ScriptRun, "script run", W::Refuse, {"runStopScriptPushButton"}},
        // From the script editor's own window.
        {LinkAction::ScriptBuildAndRun, "script build and run", W::Refuse, {}},
        // The files page shown: its root is listed once the link is free.
        {LinkAction::FilesPage, "files page", W::Wait, {}},
        // The end of a file-system session asked while a request's answer
        // is awaited (an operation stopped): after that exchange.
        {LinkAction::FileSystemLogout, "file-system logout", W::Wait, {}},
        // ---- CAN bus ----
        // The programme applied as chosen, and the base's reset.
        {LinkAction::CanBaseChoice, "CAN base choice", W::Refuse, {"canBaseIdComboBox", "discartCarBasePushButton"}},
        {LinkAction::CanAutodetect, "CAN autodetection", W::Refuse, {"autodetectCanTsPushButton"}},
        // The live settings of the interfaces, filters and pushers, and their resets.
        {LinkAction::CanSettings, "CAN settings", W::Refuse,
         {"acceptCan0ParamsPushButton", "acceptCan1ParamsPushButton", "acceptCarFilterPushButton",
          "acceptCarPusherPushButton", "discartCan0ParamsPushButton", "discartCan1ParamsPushButton",
          "discartCarFilterPushButton", "discartCarPusherPushButton"}},
        {LinkAction::CanBaudDetect, "CAN speed detection", W::Refuse, {"getCanSpeedPushButton", "getCan1SpeedPushButton"}},
        {LinkAction::ExtCanBaseUpload, "external CAN base upload", W::Refuse, {"applyCurExtCanBasePushButton"}},
        {LinkAction::CanLog, "CAN log", W::Refuse, {"canBusLogsPushButton"}},
        {LinkAction::CanScan, "CAN scan", W::Refuse, {"getCanMsgPushButton"}},
        // ---- Monitoring ----
        {LinkAction::BleScan, "BLE scan", W::Refuse, {"scanBlePushButton"}},
        {LinkAction::EcoCalibration, "eco-driving calibration", W::Refuse, {"calibrationPosPushButton", "calibrationInclPushButton"}},
        {LinkAction::GeofenceTransfer, "geofence transfer", W::Refuse, {"readKmlPushButton", "writeKmlPushButton"}},
        // ---- Updates ----
        {LinkAction::FirmwareUpdate, "firmware update", W::Disable, {"updateFwButton"}},
    };
    return rows;
}

const Row &row(LinkAction action)
{
    const QVector<Row> &rows = table();
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [action](const Row &r) { return r.action == action; });
    Q_ASSERT(found != rows.cend());
    return *found;
}

Step decide(Exchange now, WhileBusy choice)
{
    switch (now) {
    case Exchange::None:
    case Exchange::NoTracker:
        return Step::Go;
    case Exchange::StatusPoll:
        return Step::WaitCycle;
    case Exchange::Answer:
        return Step::WaitAnswer;
    case Exchange::Other:
        break;
    }
    switch (choice) {
    case WhileBusy::Wait: return Step::WaitEnd;
    case WhileBusy::Refuse: return Step::Refuse;
    case WhileBusy::Disable: return Step::Disabled;
    case WhileBusy::Skip: return Step::Skipped;
    }
    return Step::Refuse;
}

Exchange exchangeOf(DevStates state, bool answerAwaited, bool statusBatchAwaited)
{
    switch (state) {
    case DEV_READ_STATUS:
        return Exchange::StatusPoll;
    case DEV_DISCONNECTED: case DEV_READ_ERROR: case DEV_NOT_RESPOND: case DEV_AUTH_ERROR:
    case DEV_REMOTE_NOT_REGISTERED: case DEV_REMOTE_BUSY: case DEV_REMOTE_SERVER_UNAVAILABLE:
    case DEV_REMOTE_NOT_RESPOND: case DEV_REMOTE_EXCHANGE_ERROR: case DEV_BT_SEARCH: case DEV_BT_SEARCH_END:
    case DEV_BT_DISCONNECTED: case DEV_BT_CONNECT_ERROR: case DEV_BT_NOT_FOUND:
        return Exchange::NoTracker;
    // The states an exchange keeps while it runs: a read, a write, a
    // restart, a file transfer and the file-system steps around it, the
    // program's own update, a history read, the script, DDD and snapshot
    // lists, a CAN log, the BLE scan's records. (A sensor firmware update's
    // steps each await their answer.)
    case DEV_READ_CONFIG: case DEV_WRITE_CONFIG: case DEV_RELOAD: case DEV_FILE_READ: case DEV_FILE_WRITE:
    case DEV_FILE_WRITE_END: case DEV_APP_UPDATE: case DEV_FS_LOGIN_OK: case DEV_FILE_REMOVED: case DEV_HISTORY_READ:
    case DEV_SCRIPT_STOPPED: case DEV_DDD_OK: case DEV_SNAPSHOT_OK: case DEV_CAN_LOG_STARTED:
    case DEV_BLE_RECORD_READ: case DEV_BLE_SCAN_STOPPING:
        return Exchange::Other;
    default:
        // Connected and between exchanges (ready, a link just up, a result
        // shown on the way back to ready).
        if (!answerAwaited)
            return Exchange::None;
        return statusBatchAwaited ? Exchange::StatusPoll : Exchange::Answer;
    }
}

QStringList controlsDisabledDuringExchanges()
{
    QStringList names;
    for (const Row &row : table()) {
        if (row.choice == WhileBusy::Disable)
            names += row.controls;
    }
    return names;
}

} // namespace LinkActions
