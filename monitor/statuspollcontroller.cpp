#include "monitor/statuspollcontroller.h"

#include "core/settings.h"
#include "link/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/navigation.h"

#include <QTimer>

StatusPollController::StatusPollController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("statusPoll")),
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
}

void StatusPollController::reset()
{
    statusCmdList.clear();
    statusCmdQueue.clear();
}

void StatusPollController::pageShown(int page)
{
    if (page == TERMINAL_PAGE) {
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

void StatusPollController::resumeAfterReady()
{
    if (!statusTimer->isActive() && !stopReadStatus)
        getStatusInfo();
}

void StatusPollController::stop()
{
    statusTimer->stop();
}

void StatusPollController::hold()
{
    stopReadStatus = true;
    statusTimer->stop();
    statusReadDone = true;
}

void StatusPollController::release()
{
    stopReadStatus = false;
}

void StatusPollController::setStatusCommands(const QList<int> &commands)
{
    statusCmdList = commands;
    statusCmdQueue.clear();
}
