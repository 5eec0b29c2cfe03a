#include "monitor/statuspollcontroller.h"

#include "core/settings.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "shell/navigation.h"
#include "shell/usbdiscoverycontroller.h"

#include <QTimer>

StatusPollController::StatusPollController(const WindowContext &context, UsbDiscoveryController &usbDiscovery,
                                           ModelSetupController &modelSetup)
    : FeatureController(context, QStringLiteral("statusPoll")),
      usbDiscovery(usbDiscovery),
      modelSetup(modelSetup),
      statusTimer(new QTimer(this))
{
    statusTimer->setObjectName(QStringLiteral("statusTimer"));
    statusPollInterval = settingValue(QStringLiteral("Device"), QStringLiteral("GetStatusTime")).toInt();
    savedStatusPollInterval = statusPollInterval;
    statusSurvey = settingValue(QStringLiteral("Survey"), QStringLiteral("Status")).toBool();
}

void StatusPollController::wire()
{
    connect(link, &DeviceInterface::checkGetStatusState, this, &StatusPollController::getStatusInfo);
    connect(window, &MainWindow::pageShown, this, &StatusPollController::pageShown);
    connect(window, &MainWindow::pollingHeld, this, &StatusPollController::holdForCommand);
    connect(&usbDiscovery, &UsbDiscoveryController::pollingStopNeeded, this, [this] { statusTimer->stop(); });
    connect(&modelSetup, &ModelSetupController::modelSetUp, this, &StatusPollController::takeStatusCommands);
    reactions->addReaction({DEV_READY}, this, &StatusPollController::onReady);
    // No polling without a tracker, during a read or a program update.
    reactions->addReaction({DEV_DISCONNECTED, DEV_READ_CONFIG, DEV_APP_UPDATE}, this, &StatusPollController::stop);
}

void StatusPollController::reset()
{
    statusCmdList.clear();
    statusCmdQueue.clear();
}

// The console and files pages are not polled: the files page waits for the
// running status read before it lists the tracker's folders.
void StatusPollController::pageShown(int page)
{
    if (page == TERMINAL_PAGE || page == FS_PAGE) {
        statusTimer->stop();
        statusReadDone = true;
    } else if (statusSurvey) {
        statusTimer->start(statusPollInterval);
    }
    // The timer keeps its interval until it is started again.
    statusPollInterval = page == GNSS_MONITOR_PAGE ? Navigation::GnssPollInterval : savedStatusPollInterval;
}

void StatusPollController::getStatusInfo()
{
    const int page = window->currentPage();
    if (page == TERMINAL_PAGE || page == FS_PAGE)
        return;
    statusTimer->stop();
    if (statusSurvey && window->state() == DEV_READY)
        statusTimer->start(statusPollInterval);
}

// After an exchange the polling goes on, unless a user command holds it.
void StatusPollController::onReady(DevStates)
{
    if (!statusTimer->isActive() && !stopReadStatus)
        getStatusInfo();
}

void StatusPollController::stop(DevStates)
{
    statusTimer->stop();
}

void StatusPollController::holdForCommand(bool held)
{
    stopReadStatus = held;
    if (held) {
        statusTimer->stop();
        statusReadDone = true;
    }
}

void StatusPollController::takeStatusCommands(const ModelPlan &model)
{
    statusCmdList = model.statusCmdList;
    statusCmdQueue.clear();
}
