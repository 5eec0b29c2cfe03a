/*
 * Turns the parameters a connected tracker reports into a set-up window. wire() subscribes
 * setCurrentFwVer() to the link; that slot computes a plan, passes its values to the window and
 * link, has the applier change the form and emits modelSetUp last. The stored plan and parameters
 * are what a later language change works from, until reset() clears them.
 */
#include "shell/modelsetupcontroller.h"

#include "catalogue/db_worker.h"
#include "catalogue/modelsetup.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/firmwarequeries.h"
#include "shell/modelsetup_applier.h"

#include <QCoreApplication>
#include <QLabel>

ModelSetupController::ModelSetupController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("modelSetup")),
      ui(context.ui),
      canBaseVersion(catalogue->initExtCanBase()),
      noReadCfg(QCoreApplication::arguments().contains(QStringLiteral("-noreadcfg")))
{
    plan.lastFwVer = QStringLiteral("255.255.255");
}

ModelSetupController::~ModelSetupController() = default;

void ModelSetupController::wire()
{
    connect(link, &DeviceInterface::setCurrentFwVer, this, &ModelSetupController::setCurrentFwVer);
}

// The next tracker's set-up decides again; the firmware versions last seen stay.
void ModelSetupController::reset()
{
    setUpParams.reset();
    ModelPlan cleared;
    cleared.lastFwVer = plan.lastFwVer;
    cleared.fwVer = plan.fwVer;
    plan = cleared;
    window->setCanBaseFormat(0);
}

void ModelSetupController::setTerminalScene(Qt3DRender::QSceneLoader *loader, Qt3DCore::QTransform *transform)
{
    // Only stored here; the applier gets them at the next setCurrentFwVer().
    sceneLoader = loader;
    sceneTransform = transform;
}

ModelSetup::Context ModelSetupController::setupContext() const
{
    // Read afresh at each call, so a language change plans with the present connection state, not
    // the one at set-up.
    ModelSetup::Context context;
    context.connected = window->state() != DEV_DISCONNECTED;
    context.noReadCfg = noReadCfg;
    context.btMode = link->isBtMode();
    context.remoteMode = link->isRemoteMode();
    context.shownSerialNumber = ui->snLabel->text();
    context.canBaseVersion = canBaseVersion;
    return context;
}

void ModelSetupController::retranslate()
{
    // The applier outlives reset(), so the parameters tell whether a model is set up now.
    if (!applier || !setUpParams)
        return;
    const ModelPlan fresh = ModelSetup(*catalogue).plan(*setUpParams, setupContext());
    applier->retranslate(plan, fresh);
    // Replaced only after the applier has compared old with new: these actions are the old texts
    // of the next language change. The other plan values stay as set up.
    plan.actions = fresh.actions;
}

void ModelSetupController::setCurrentFwVer(DEVICE_PARAMS params)
{
    // An unsupported firmware leaves the model values at their reset state,
    // never at those of the previous tracker.
    plan = ModelSetup(*catalogue).plan(params, setupContext());
    setUpParams = params;
    window->setCanBaseFormat(plan.fmtVer);
    link->setNewProtocol(plan.newProtocol);
    link->setNoBleModule(plan.skipBleCommands);
    link->setNetListMaxCount(plan.netListMaxCount);
    // Without a value in the plan the link keeps its present pack size.
    if (plan.usbPackSize)
        link->setMaxPackSize(*plan.usbPackSize);

    if (!applier) {
        ModelFormApplier::Hooks hooks;
        hooks.setGpsServiceList = [this](const QString &deviceType) { emit gpsServiceListNeeded(deviceType); };
        hooks.createStatusIconBar = [this] { emit statusIconsNeeded(); };
        hooks.prepareNetListForm = [this](int maxCount) { emit netListFormNeeded(maxCount); };
        // The pointer is read at each call, so queries set after the applier was made still count.
        hooks.localLastFirmware = [this](const QString &deviceType) {
            const QString newest = firmwareQueries ? firmwareQueries->newestLocalFirmware(deviceType) : QString();
            return newest.isEmpty() ? QStringLiteral("0.0.0") : newest;
        };
        applier = std::make_unique<ModelFormApplier>(window, hooks);
    }
    // Passed at every set-up, because the applier is kept while the scene pointers may have
    // changed.
    applier->setTerminalScene(sceneLoader, sceneTransform);
    applier->apply(plan);
    emit modelSetUp(plan);
}
