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
        // ---- The window's own exchanges and steps ----
        // A cycle of the status poll, when its period has passed.
        {LinkAction::StatusPoll, "status poll", W::Yield, {}},
        // The steps that end what runs on the tracker, never refused by
        // another exchange: the debug output switched off as the console is
        // left, the vehicle search and the CAN scan stopped when their time
        // is up or their page is left.
        {LinkAction::DebugOutputOff, "debug output off", W::Wait, {}},
        {LinkAction::CanAutodetectStop, "CAN autodetection stop", W::Wait, {}},
        {LinkAction::CanScanStop, "CAN scan stop", W::Wait, {}},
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
    if (choice == WhileBusy::Yield)
        return now == Exchange::None ? Step::Go : Step::Skipped;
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
    case WhileBusy::Skip:
    case WhileBusy::Yield: return Step::Skipped;
    }
    return Step::Refuse;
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
