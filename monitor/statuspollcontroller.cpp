#include "monitor/statuspollcontroller.h"

#include "catalogue/modelsetup_plan.h"
#include "commands/commandid.h"
#include "commands/flsrequests.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "shell/navigation.h"
#include "shell/usbdiscoverycontroller.h"

#include <QCheckBox>
#include <QDebug>
#include <QStackedWidget>
#include <QTimer>

StatusPollController::StatusPollController(const WindowContext &context, UsbDiscoveryController &usbDiscovery,
                                           ModelSetupController &modelSetup)
    : PollActivities(context, QStringLiteral("statusPoll")),
      ui(context.ui),
      usbDiscovery(usbDiscovery),
      modelSetup(modelSetup),
      statusTimer(new QTimer(this))
{
    statusTimer->setObjectName(QStringLiteral("statusTimer"));
    // The period is counted from the end of a cycle; a coarse timer would
    // stretch it by up to a twentieth.
    statusTimer->setTimerType(Qt::PreciseTimer);
    statusPollInterval = settingValue(QStringLiteral("Device"), QStringLiteral("GetStatusTime")).toInt();
    savedStatusPollInterval = statusPollInterval;
    statusSurvey = settingValue(QStringLiteral("Survey"), QStringLiteral("Status")).toBool();
}

void StatusPollController::wire()
{
    connect(link, &DeviceInterface::checkGetStatusState, this, &StatusPollController::getStatusInfo);
    connect(link, &DeviceInterface::answerHandled, this, &StatusPollController::answerHandled);
    connect(statusTimer, &QTimer::timeout, this, &StatusPollController::statusTimerTimeout);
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
    walk.setCommands({});
    outstanding = 0;
    batchForm = false;
    fwSupported = false;
    activities.removeAll(Activity::BleScan);
    activities.removeAll(Activity::CanScan);
}

PollConditions StatusPollController::conditions() const
{
    PollConditions now;
    if (const QWidget *page = ui->stackedWidget->currentWidget())
        now.page = page->objectName();
    now.fwSupported = fwSupported;
    now.tankCalibration = isActive(Activity::TankCalibration);
    now.controlSpill = isActive(Activity::ControlSpill);
    now.bleScan = isActive(Activity::BleScan);
    now.canScan = isActive(Activity::CanScan);
    now.canAutodetect = isActive(Activity::CanAutodetect);
    now.canBaseTableOpen = isActive(Activity::CanBaseTableOpen);
    now.useFls2 = ui->useFls2->isChecked();
    now.useFls2Spill = ui->useFls2Spill->isChecked();
    return now;
}

void StatusPollController::pause()
{
    statusTimer->stop();
}

void StatusPollController::setActivity(Activity activity, bool running)
{
    activities.removeAll(activity);
    if (running)
        activities.append(activity);
}

bool StatusPollController::pollablePage() const
{
    const int page = window->currentPage();
    return page != TERMINAL_PAGE && page != FS_PAGE;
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
    if (!pollablePage())
        return;
    statusTimer->stop();
    if (statusSurvey && window->state() == DEV_READY)
        statusTimer->start(statusPollInterval);
}

// A cycle is the poll's own exchange: it claims the link as an action does,
// and starts only from the ready state, on a free link that no action waits
// for (the row "status poll").
void StatusPollController::statusTimerTimeout()
{
    if (!pollablePage())
        return;
    statusTimer->stop();
    // Another exchange's return to ready arms the timer again; a user's
    // action waiting for the link goes first.
    if (!statusSurvey || stopReadStatus || window->state() != DEV_READY)
        return;
    window->claimLink(LinkAction::StatusPoll, this, [this] { startCycle(); }, [this] { cycleNotStarted(); });
}

// Step of "status poll": the cycle's first request, from its claim.
void StatusPollController::startCycle()
{
    statusReadDone = false;
    qDebug().noquote() << "\n--------------------------Get Status-----------------------------";
    walk.restart();
    if (batchForm) {
        outstanding = 0;
        link->readMultiStatus(walk.batch(conditions()));
        return;
    }
    outstanding = CMD_STATUS_READ;
    link->getStatus();
}

// A request answered without a state of its own (a page's read, a sensor
// write waiting for its pause, a question about a silence) holds the link:
// the poll looks again after its period.
void StatusPollController::cycleNotStarted()
{
    if (statusSurvey && !stopReadStatus && window->runningExchange() == LinkActions::Exchange::Answer)
        statusTimer->start(statusPollInterval);
}

bool StatusPollController::calibrationCycle() const
{
    return !batchForm && isActive(Activity::TankCalibration);
}

// The link has handled an answer; the cycle steps on when it was the answer
// to its outstanding request.
void StatusPollController::answerHandled(quint16 id)
{
    if (outstanding == 0 || id != outstanding || window->state() != DEV_READ_STATUS)
        return;
    nextReadStatus();
}

// Step of "status poll": each request of the cycle from the answer before it.
void StatusPollController::nextReadStatus()
{
    if (statusReadDone) {
        qDebug().noquote() << "Stop read status";
        endCycle();
        return;
    }
    if (calibrationCycle()) {
        if (outstanding != CMD_STATUS_READ) {
            endCycle();
            return;
        }
        outstanding = CMD_FUEL_READ;
        link->request(CMD_FUEL_READ);
        return;
    }
    const PollRow *row = walk.nextSingle(conditions());
    if (!row) {
        endCycle();
        return;
    }
    outstanding = row->id;
    link->request(quint16(row->id));
}

void StatusPollController::endCycle()
{
    outstanding = 0;
    walk.restart();
    link->exchangeEnded();
}

// After an exchange the polling goes on, unless a user command holds it.
void StatusPollController::onReady(DevStates)
{
    outstanding = 0;
    if (!statusTimer->isActive() && !stopReadStatus)
        getStatusInfo();
}

void StatusPollController::stop(DevStates)
{
    outstanding = 0;
    statusTimer->stop();
}

// Actions wait for the link: the cycle running ends at its next answer and
// none starts until they have gone; then the polling goes on.
void StatusPollController::holdForCommand(bool held)
{
    stopReadStatus = held;
    if (held) {
        statusTimer->stop();
        statusReadDone = true;
        return;
    }
    if (!statusTimer->isActive())
        getStatusInfo();
}

void StatusPollController::takeStatusCommands(const ModelPlan &model)
{
    walk.setCommands(model.statusCmdList);
    batchForm = model.multiCommands;
    fwSupported = model.fwSupported;
}
