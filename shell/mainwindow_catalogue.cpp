// The main window's part of the device catalogue: setting the window up for
// the identified model and firmware.

#include "shell/mainwindow.h"

#include "catalogue/modelsetup.h"
#include "shell/modelsetup_applier.h"
#include "link/deviceinterface.h"

#include <QLabel>

void MainWindow::setCurrentFwVer(DEVICE_PARAMS params)
{
    ModelSetup::Context context;
    context.connected = globalState != DEV_DISCONNECTED;
    context.noReadCfg = noReadCfg;
    context.btMode = deviceInterface && deviceInterface->isBtMode();
    context.remoteMode = deviceInterface && deviceInterface->isRemoteMode();
    if (auto *serial = findChild<QLabel *>(QStringLiteral("snLabel")))
        context.shownSerialNumber = serial->text();
    context.canBaseVersion = canBaseVersion;

    const ModelPlan plan = ModelSetup(*dbWorker).plan(params, context);

    lastFwVer = plan.lastFwVer;
    devType = plan.devType;
    fwVer = plan.fwVer;
    hostingSupport = plan.hostingSupport;
    keySupport = plan.keySupport;
    fwSupported = plan.fwSupported;
    multiCommands = plan.multiCommands;
    statusCmdList = plan.statusCmdList;
    statusCmdCount = statusCmdList.size();
    // An unsupported firmware leaves the model values at their reset state,
    // never at those of the previous tracker.
    statusBitMask = plan.statusBitMask;
    inputsCount = plan.inputsCount;
    outputsCount = plan.outputsCount;
    allFls = plan.allFls;
    netListMaxCount = plan.netListMaxCount;
    wifiSupport = plan.wifiSupport;
    fmtVer = plan.fmtVer;
    if (deviceInterface) {
        deviceInterface->newProtocol = plan.newProtocol;
        deviceInterface->noBleModule = plan.skipBleCommands;
        deviceInterface->netListMaxCount = plan.netListMaxCount;
        if (plan.usbPackSize)
            deviceInterface->setMaxPackSize(*plan.usbPackSize);
    }

    // The status icon bar, the navigation-server presets, the network list
    // editor and the local firmware lookup take part through
    // ModelFormApplier::Hooks once the window has them; until then those
    // steps are skipped and no update is offered.
    ModelFormApplier applier(this);
    applier.setTerminalScene(terminalSceneLoader, terminalTransform);
    applier.apply(plan);
}
