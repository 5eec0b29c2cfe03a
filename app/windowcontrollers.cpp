// The one place that knows every feature: the window's controllers. The
// leave guards and the receivers of one window signal run in creation order;
// the gates and reactions of a state and the close guards in the order each
// declares where it is added (shell/hookorder.h), whatever the order here.
// Features know each other only through the interfaces of shell/ they are
// handed here; a signal of one feature that another takes is joined here too.
#include "app/programwindow.h"

#include "catalogue/db_worker.h"
#include "commands/deviceinterface.h"

#include "can/canbasecontroller.h"
#include "can/canfiltercontroller.h"
#include "can/caninterfacescontroller.h"
#include "can/canlogcapturecontroller.h"
#include "can/canpushercontroller.h"
#include "can/canscancontroller.h"
#include "can/canschematicscontroller.h"
#include "can/extcanbasecontroller.h"
#include "can/securityflagscontroller.h"
#include "config/configbridge.h"
#include "config/configcontroller.h"
#include "files/tachodddcontroller.h"
#include "files/fsbrowsercontroller.h"
#include "files/snapshotcontroller.h"
#include "fuel/controlspillcontroller.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tankcalibrationcontroller.h"
#include "history/historycontroller.h"
#include "history/systemreportcontroller.h"
#include "monitor/beaconscontroller.h"
#include "monitor/blescancontroller.h"
#include "monitor/blesensorscontroller.h"
#include "monitor/ecodrivingcontroller.h"
#include "monitor/geofencecontroller.h"
#include "monitor/geofencemapcontroller.h"
#include "monitor/livestatuscontroller.h"
#include "monitor/mountingcontroller.h"
#include "monitor/satelliteviewcontroller.h"
#include "monitor/statuscalculatorcontroller.h"
#include "monitor/statuspollcontroller.h"
#include "online/appupdatecontroller.h"
#include "online/firmwareupdatecontroller.h"
#include "online/hostingcontroller.h"
#include "online/net.h"
#include "scripts/scriptcontroller.h"
#include "services/fsrequestrouter.h"
#include "shell/featurecontroller.h"
#include "shell/aboutcontroller.h"
#include "shell/bluetoothcontroller.h"
#include "shell/consolecontroller.h"
#include "shell/deviceactionscontroller.h"
#include "shell/deviceselectioncontroller.h"
#include "shell/modelsetupcontroller.h"
#include "shell/remotelinkcontroller.h"
#include "shell/trackersceneview.h"
#include "shell/usbdiscoverycontroller.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>

// Step of "closing": the tracker's files are logged out on the way out, on a
// free link only, never into another exchange.
static void logoutOnClose(const MainWindow &window, FsRequestRouter &fileSystem)
{
    if (window.runningExchange() == LinkActions::Exchange::None)
        fileSystem.logout();
    else
        qDebug().noquote() << "FsLogout not sent: the link is not free as the window closes/C:14";
}

WindowControllers createWindowControllers(const WindowContext &context)
{
    MainWindow *window = context.window;
    DeviceInterface *deviceInterface = context.link;
    TrackerSceneView *scene = window->trackerScene();
    WindowControllers made;
    auto add = [&made](auto *controller) {
        made.all.append(controller);
        return controller;
    };
    // Leave guards: the debug output, then the BLE scan, then the auto-detection.
    made.console = add(new ConsoleController(context));
    auto *usbDiscovery = made.usbDiscovery = add(new UsbDiscoveryController(context));
    auto *deviceSelection = add(new DeviceSelectionController(context));
    auto *bluetooth = add(new BluetoothController(context, *deviceSelection));
    auto *remoteLink = add(new RemoteLinkController(context));
    auto *modelSetup = add(new ModelSetupController(context));
    modelSetup->setTerminalScene(scene->loader(), scene->transform());
    deviceInterface->setReadList([catalogue = context.catalogue] { return catalogue->getCommandList(); },
                                 [modelSetup] { return modelSetup->model().multiCommands; });
    auto *statusPoll = add(new StatusPollController(context, *usbDiscovery, *modelSetup));
    add(new SatelliteViewController(context));
    // The mounting verdict turns the 3D model (no transform with -no3d).
    auto *mounting = add(new MountingController(context, *modelSetup));
    mounting->setTerminalTransform(scene->transform());
    add(new EcoDrivingController(context));
    // The door to the tracker's file system: no controller, the window's
    // serial number, link, close and file-system states handed in here.
    auto *fileSystem = new FsRequestRouter(deviceInterface, window);
    QLabel *serialLabel = FrameWidgets::of(*context.ui).snLabel;
    fileSystem->setSerialSource([serialLabel] { return serialLabel->text(); });
    // The last step of the exchange running goes between its answers; a
    // session the user ends takes the table's row, like any action.
    fileSystem->setLogoutClaim([window, deviceInterface, fileSystem](std::function<void()> go) {
        if (window->runningExchange() == LinkActions::Exchange::Other && !deviceInterface->linkCore().exchangeRunning())
            go();
        else
            window->claimLink(LinkAction::FileSystemLogout, fileSystem, std::move(go));
    });
    QObject::connect(window, &MainWindow::aboutToClose, fileSystem, [window, fileSystem] { logoutOnClose(*window, *fileSystem); });
    context.reactions->addGate({DEV_FS_LOGIN_OK, DEV_FILE_READ_END, DEV_FILE_REMOVED}, fileSystem,
                           &FsRequestRouter::takeLinkState);
    add(new FsBrowserController(context, *fileSystem, *modelSetup));
    auto *bleScan = add(new BleScanController(context, *statusPoll));
    auto *fuelSensors = add(new FuelSensorController(context, *fileSystem));
    auto *tankCalibration = add(new TankCalibrationController(context, *fuelSensors, *modelSetup, *statusPoll));
    auto *canScan = add(new CanScanController(context, *statusPoll));
    add(new CanSchematicsController(context));
    add(new TachoDddController(context, *fileSystem));
    add(new SnapshotController(context, *fileSystem));
    auto *scripts = add(new ScriptController(context, *fileSystem, *modelSetup));
    auto *config = add(new ConfigController(context, *fileSystem, *modelSetup, *scripts));
    // What the QML pages may ask of the window beyond the configuration.
    ConfigBridge::Services windowServices;
    windowServices.bluetoothDevices = [bluetooth] { return bluetooth->devicesFound(); };
    const QPointer<TrackerSceneView> view(scene);
    windowServices.terminalScale = [view] { return view ? view->scale() : 1.0f; };
    windowServices.terminalSource = [view] { return view ? view->source() : QUrl(); };
    windowServices.setFlsSmoothing = [fuelSensors] { fuelSensors->applyManualSmoothing(); };
    config->qmlBridge().addServices(windowServices);
    add(new BleSensorsController(context, *config, *bleScan));
    add(new BeaconsController(context, *config));
    made.deviceActions = add(new DeviceActionsController(context, *statusPoll, *config, *usbDiscovery));
    auto *liveStatus = add(new LiveStatusController(context, *modelSetup, *statusPoll, *config));
    liveStatus->setFuelSampleSink(tankCalibration);
    auto *geofenceMap = add(new GeofenceMapController(context, *liveStatus));
    auto *securityFlags = add(new SecurityFlagsController(context));
    QObject::connect(liveStatus, &LiveStatusController::updateSflags, securityFlags, &SecurityFlagsController::updateSflags);
    QObject::connect(liveStatus, &LiveStatusController::updatePflags, securityFlags, &SecurityFlagsController::updatePflags);
    QObject::connect(liveStatus, &LiveStatusController::updateWAflags, securityFlags, &SecurityFlagsController::updateWAflags);
    add(new GeofenceController(context, *fileSystem, *geofenceMap));
    auto *statusCalculator = add(new StatusCalculatorController(context, *liveStatus, *modelSetup, *config));
    auto *about = add(new AboutController(context, *modelSetup, *config));
    // The CAN pages take a read's values (the configuration's signals) in
    // this order: CAN0 and CAN1, the CAN base, the filters, the pushers.
    add(new CanInterfacesController(context, *config));
    add(new CanBaseController(context, *config, *canScan, *modelSetup, *statusPoll));
    auto *canPusher = new CanPusherController(context, *config);
    add(new CanFilterController(context, *config, *canPusher, *canScan));
    add(canPusher);
    add(new CanLogCaptureController(context));
    auto *history = add(new HistoryController(context));
    QObject::connect(history, &HistoryController::statusCalculatorNeeded, statusCalculator,
            [statusCalculator](const QString &statusCode, int mode) {
                statusCalculator->runStatusCalc(statusCode, StatusCalcDef::StatusCalcMode(mode));
            });
    add(new SystemReportController(context, *modelSetup, *config, [mounting] { return mounting->accValuesOk(); }));
    auto *appUpdate = add(new AppUpdateController(context, *about));
    QObject::connect(remoteLink, &RemoteLinkController::internetTestNeeded, appUpdate,
            [appUpdate](RemoteLinkController::InternetTestDone done) {
                Net::testInternetConnection(appUpdate, std::move(done));
            });
    auto *extCanBase = add(new ExtCanBaseController(context, *fileSystem, *config, *modelSetup, *statusPoll));
    config->setCanBaseUpload(extCanBase);
    QObject::connect(appUpdate, &AppUpdateController::canBaseDownloaded, extCanBase, &ExtCanBaseController::replaceBase);
    QObject::connect(extCanBase, &ExtCanBaseController::changelogNeeded, appUpdate, &AppUpdateController::showChangelog);
    auto *firmwareUpdate = add(new FirmwareUpdateController(context, *fileSystem, *config, *appUpdate));
    made.firmwareQueries = firmwareUpdate;
    modelSetup->setFirmwareQueries(firmwareUpdate);
    auto *hosting = add(new HostingController(context));
    // The control spill takes the level samples while it runs.
    auto *controlSpill = add(new ControlSpillController(context, *fuelSensors, *hosting, *modelSetup, *statusPoll));
    QObject::connect(hosting, &HostingController::registeredSensorsReceived, controlSpill,
            &ControlSpillController::parseServerValues);
    QObject::connect(hosting, &HostingController::tankVolumeReceived, controlSpill,
            &ControlSpillController::takeServerTankVolume);
    liveStatus->setFuelSampleSink(new FuelSampleSinks(*tankCalibration, *controlSpill, window));
    return made;
}

ProgramWindow::ProgramWindow(QWidget *parent)
    : MainWindow(createWindowControllers, parent)
{
}
