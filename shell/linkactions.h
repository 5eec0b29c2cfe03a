#pragma once

#include "link/linkexchange.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

// The user's actions that need the link, and what each does while another
// exchange runs on it. The link carries one exchange at a time: an action
// never puts its line between another exchange's request and answer. The
// status poll always finishes its cycle first, and an answer already awaited
// is waited for; against any other exchange (a configuration read or write,
// a file transfer, a history read, a sensor update, a CAN log, ...) each
// action makes the choice of its row: it waits for the exchange to end, is
// refused with a message, or its controls are disabled, their tool tips
// saying why, until the exchange ends. No widgets here: the window applies
// the rows (MainWindow::claimLink, shell/mainwindow_state.cpp).
enum class LinkAction {
    // The frame and the configuration
    ReadConfiguration,
    WriteConfiguration,
    WriteBeforeClosing,
    Closing,
    SaveConfigurationFile,
    Restart,
    EraseMemory,
    ExtraPacket,
    OutputSwitch,
    InterfaceConverter,
    TamperReset,
    PasswordChange,
    RemoteConfigSwitch,
    SimPin,
    ConsoleCommand,
    DebugOutput,
    // Fuel level sensors
    SensorChoice,
    FuelLevelSet,
    FuelSmoothing,
    SensorReport,
    TankSensorRead,
    SensorFirmware,
    // History and reports
    HistoryPage,
    HistoryDateSearch,
    HistoryPaging,
    HistoryRead,
    SystemInformation,
    // Tracker files and scripts
    FileBrowser,
    TachographFile,
    CameraSnapshot,
    ScriptList,
    ScriptRun,
    ScriptBuildAndRun,
    FilesPage,
    FileSystemLogout,
    // CAN bus
    CanBaseChoice,
    CanAutodetect,
    CanSettings,
    CanBaudDetect,
    ExtCanBaseUpload,
    CanLog,
    CanScan,
    // Monitoring
    BleScan,
    EcoCalibration,
    GeofenceTransfer,
    // Updates
    FirmwareUpdate,
    // The window's own exchanges and steps
    StatusPoll,
    DebugOutputOff,
    CanAutodetectStop,
    CanScanStop,
};

Q_DECLARE_METATYPE(LinkAction)

namespace LinkActions {

// What runs on the link when an action comes: the link's own fact
// (link/linkexchange.h, DeviceInterface::runningExchange()). Without a
// tracker an action does what it does without one.
using Exchange = LinkExchange;

// The choice of an action against another exchange.
// Skip: the action goes on without the link (nothing said to the user).
// Yield: the status poll's cycle, which goes only on a free link that no
// action waits for, and otherwise not at all (the end of what runs starts
// the poll again).
enum class WhileBusy { Wait, Refuse, Disable, Skip, Yield };

struct Row
{
    LinkAction action;
    const char *name;      // for the log and the tests
    WhileBusy choice;
    QStringList controls;  // object names of the controls that start it
};

// Every action, once.
const QVector<Row> &table();
const Row &row(LinkAction action);

// What the window does now for an action.
enum class Step {
    Go,          // send it
    WaitCycle,   // let the poll's cycle end, then decide again
    WaitAnswer,  // let the awaited answer come, then decide again
    WaitEnd,     // let the exchange end, then decide again
    Refuse,      // tell the user the tracker is busy
    Disabled,    // its controls are off: reached anyway, it does nothing
    Skipped,     // it goes on without the link
};
Step decide(Exchange now, WhileBusy choice);

// The controls of the actions that are disabled while another exchange runs.
QStringList controlsDisabledDuringExchanges();

} // namespace LinkActions
