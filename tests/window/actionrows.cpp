/*
 * Drives a real window against a simulated tracker so that tests can put the link into a chosen
 * state and then act as a user would. A test calls start() first, since the other methods reach
 * through the window it creates. bring() then starts one kind of exchange, and settled() or
 * endOther() leads back out of it. Waiting is done by polling conditions while the event loop
 * runs, so a false result means a timeout or a failed step. What the tracker saw is read back from
 * the simulator's log.
 */
#include "actionrows.h"
#include "trackerwindow.h"
#include "userinput.h"

#include "app/programwindow.h"
#include "commands/commandid.h"
#include "commands/deviceinterface.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "history/historycontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "monitor/statuspollcontroller.h"
#include "shell/linkclaims.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The symbolic link lies in home, which the struct declares before tracker, so the directory
// exists when this initialiser runs.
ActionRig::ActionRig(const QStringList &options)
    : tracker(home.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL12345678"),
              QStringList{"--black-box", "5000,5000", "--answers", "plain", "--firmware", "3.2.1", "--serial",
                          "12345678", "--model", "Orvik710", "--options", "CAN RS485 RS232 1-Wire BLE SDCARD WIFI KEY",
                          "--fls", "number=0,address=1,serial=12345,level=1500,min=10,max=4000", "--latency", "600",
                          "--latency-from", "BBOX", "--latency-of", "STATUS=3000", "--latency-of", "BBOX=3000",
                          "--log-requests", "--fixture", TEST_FIXTURES_DIR "/window/actionrows.fixture", "--ddd",
                          TEST_FIXTURES_DIR "/files/5F5E1000.ddd", "--snapshot", TEST_FIXTURES_DIR "/files/snapshot.jpg"}
                  + options)
{
}

bool ActionRig::typeInto(int page, QLineEdit *field, const QString &text)
{
    window->changePage(page);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    // False when the field did not keep the text as typed, for instance because a validator
    // refused a character.
    return field->text() == text;
}

bool ActionRig::editServer()
{
    return typeInto(SERVER_PAGE, ui()->host0_ip_line, QStringLiteral("gps.other.test"));
}

QStringList ActionRig::sentSince(int from)
{
    return tracker.requests().mid(from);
}

ActionRig::~ActionRig()
{
    // The window goes first, while its port is still offered and the tracker, a member destroyed
    // after this body, still runs.
    window.reset();
    ExtraPorts::withdraw();
}

bool ActionRig::start()
{
    // Must precede the window: the CanScanStop trigger recognises a running scan by a Russian
    // button label.
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    if (!tracker.plug())
        return false;
    ExtraPorts::offer({tracker.portEntry()});
    window = std::make_unique<ProgramWindow>();
    window->show();
    // The spies start after construction and show(), so signals emitted during those two are not
    // counted.
    claimed = std::make_unique<QSignalSpy>(&window->linkClaims(), &LinkClaims::claimed);
    ran = std::make_unique<QSignalSpy>(&window->linkClaims(), &LinkClaims::ran);
    return QTest::qWaitFor([this] { return trackerReadAndFree(*window); }, 60000);
}

MainWindowForm *ActionRig::ui() const
{
    return window->form();
}

StatusPollController *ActionRig::poll() const
{
    return window->controller<StatusPollController>();
}

HistoryPager *ActionRig::pager() const
{
    return window->controller<HistoryController>()->historyPager();
}

bool ActionRig::linkFree() const
{
    return window->runningExchange() == LinkActions::Exchange::None;
}

bool ActionRig::settled(int timeoutMs)
{
    return QTest::qWaitFor([this] { return trackerReadAndFree(*window) && !window->linkClaims().isWaiting(); },
                           timeoutMs);
}

bool ActionRig::bring(ActionRows::Kind kind)
{
    using Kind = ActionRows::Kind;
    // For Poll the wait below passes at once; the other kinds first need a free link, with the
    // survey off.
    poll()->setSurvey(kind == Kind::Poll);
    // What the read left running ends first.
    if (!QTest::qWaitFor([this, kind] { return kind == Kind::Poll || linkFree(); }, 30000))
        return false;
    switch (kind) {
    case Kind::Idle:
        return true;
    case Kind::Poll:
        poll()->resume();
        return QTest::qWaitFor([this] { return window->runningExchange() == LinkActions::Exchange::StatusPoll; },
                               30000);
    case Kind::Answer:
        // A request of the program's own, answered 3 s late.
        window->link()->request(CMD_BBOX_PARAMS_READ);
        // Checked without a wait: the request has to occupy the link by the time request()
        // returns.
        return window->runningExchange() == LinkActions::Exchange::Answer;
    case Kind::Other:
        window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
        window->changePage(HISTORY_PAGE);
        // Showing the page starts a read of its own, which must end before the button can start
        // the full one.
        if (!QTest::qWaitFor([this] { return pager()->model() && !pager()->isReading() && linkFree(); }, 60000))
            return false;
        UserInput::click(ui()->getAllHistoryPushButton);
        return QTest::qWaitFor([this] { return window->state() == DEV_HISTORY_READ; }, 30000);
    }
    return false;
}

bool ActionRig::slowed()
{
    window->link()->request(CMD_BBOX_PARAMS_READ);
    return QTest::qWaitFor([this] { return linkFree(); }, 10000);
}

bool ActionRig::startEditedWhilePolled(bool slow)
{
    // The edit comes before the poll, so the cycle is already running when the caller writes.
    return start() && (!slow || slowed()) && editServer() && bring(ActionRows::Kind::Poll);
}

void ActionRig::writeThenRead()
{
    // Both answers are queued before the first click, in the order the prompts use them up.
    prompts.answers = {Prompt::Yes, Prompt::Yes};
    UserInput::click(ui()->writeConfigButton);
    UserInput::click(ui()->readConfigButton);
}

void ActionRig::endOther()
{
    // The same button starts and stops the read, so it is clicked only while one runs.
    if (pager()->isReadingAll())
        UserInput::click(ui()->getAllHistoryPushButton);
    poll()->setSurvey(false);
}

QStringList ActionRig::crossings()
{
    return tracker.output(QStringLiteral("CROSS "));
}

