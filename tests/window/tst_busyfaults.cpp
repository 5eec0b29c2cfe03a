// Who decides that the tracker is busy and when it is free again, on the
// real window against trksim (600 ms an answer once the black box is first
// asked, the status cycle 3 s), the boxes answered late where a user would:
// a request left unanswered, Cancel on a question while another exchange
// runs, closing while a write waits or runs, the steps that end what runs on
// the tracker (a vehicle search, a CAN scan, the debug output), the history
// without a tracker, an action overtaken by another exchange, controls that
// ignore clicks. One window per test function.
#include "actionrows.h"

#include "commands/commandid.h"
#include "commands/deviceinterface.h"
#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "monitor/statuspollcontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "shell/linkclaims.h"
#include "shell/pollactivities.h"
#include "testenvironment.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QProgressBar>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

void press(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A user who answers a box late keeps it open until `until` holds (or the
// bound passes), as the box's own event loop runs meanwhile.
void answerWhen(const std::function<bool()> &until)
{
    if (!QTest::qWaitFor(until, 60000))
        qWarning("The box was answered before what the user waited for");
}

// A status request among the lines, alone or in a batch.
bool polled(const QStringList &lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.split(QLatin1Char('|')).contains(QStringLiteral("STATUS"));
    });
}

const QString kEditedLine = QStringLiteral("SETSERV gps.other.test:20100,alt.sim.test:20200");
const QString kWriteRuns = QStringLiteral("Идёт запись конфигурации в терминал.\nЗакрыть программу после её окончания?");

// Whether the tracker had been told to restart when the window went.
struct ClosedAfterRestart : QObject
{
    explicit ClosedAfterRestart(ActionRig &rig) : rig(rig), states(rig.window->link(), &DeviceInterface::changeDeviceStatus)
    {
        rig.window->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            restartedBefore = restarted();
        return false;
    }
    bool restarted() const
    {
        return std::any_of(states.cbegin(), states.cend(),
                           [](const QList<QVariant> &args) { return args.value(0).value<DevStates>() == DEV_RELOAD; });
    }
    ActionRig &rig;
    QSignalSpy states;
    bool restartedBefore = false;
};

// A row of the navigation list clicked as the user does.
void clickRow(ActionRig &rig, int row)
{
    QListWidget *list = rig.ui()->terminalMenu;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

bool askedWith(const ActionRig &rig, const QString &text)
{
    return std::any_of(rig.prompts.asked.cbegin(), rig.prompts.asked.cend(),
                       [&text](const Prompt::Request &request) { return request.text == text; });
}

} // namespace

class TestBusyFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void cleanup() { Clock::setScale(1); }
    void unansweredRequestHoldsTheLinkUntilAnswered();
    void cancelledConverterLeavesTheExchangeRunning();
    void navigationListLooksOffWhileItIgnoresClicks();
    void historyReadButtonsWaitForTheFirstPage();
    void lateNoToTheCloseQuestionNeverCutsTheWrite();
    void lateYesClosesOnceTheWriteHasEnded();
    void closingWithAWriteWaitingLetsItFinish();
    void vehicleSearchEndsAfterTheReadItsTimeMet();
    void canScanStopWaitsForTheExchangeRunning();
    void leavingTheConsoleSwitchesDebugOffOnce();
    void historyWithoutATrackerReadsNothing();
    void historyReadEndsWithTheTracker();
    void readOvertakenByTheWriteSaysWhy();
};

// Before, the poll started a cycle under the question about the unanswered
// request ("Programming fault ... refused" in the log); after "go on" the
// state stayed "reading status" with nothing sent, and every action waited
// and gave up.
void TestBusyFaults::unansweredRequestHoldsTheLinkUntilAnswered()
{
    // The tamper reset is never answered, the status cycle in 600 ms; the
    // time-out and its two resends in 1.5 s each.
    ActionRig rig({"--latency-of", "TAMPER=900000", "--latency-of", "STATUS=600", "--latency-of", "BBOX=600"});
    writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 1500);
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    QVERIFY(rig.bring(ActionRows::Kind::Poll));
    QSignalSpy pollTurns(rig.poll()->timer(), &QTimer::timeout);
    QSignalSpy refused(&rig.window->link()->linkCore(), &LinkCore::requestRefused);
    // The user reads the question while the poll has its turns, then goes on.
    rig.prompts.answers = {Prompt::Yes};
    rig.prompts.whileOpen = [&pollTurns](const Prompt::Request &) {
        pollTurns.clear();
        answerWhen([&pollTurns] { return pollTurns.count() >= 2; });
    };
    rig.window->changePage(SYSTEM_PAGE);
    press(rig.ui()->clearTamperPushButton);
    QTRY_COMPARE_WITH_TIMEOUT(rig.prompts.asked.size(), 1, 60000);
    QCOMPARE(rig.prompts.asked.first().title, QStringLiteral("Ошибка обмена"));
    rig.prompts.whileOpen = {};
    QVERIFY(!rig.window->link()->isAwaitingChoice());

    // The link is free again: the poll goes on and the next action goes at once.
    const int from = rig.tracker.requests().size();
    QTRY_VERIFY_WITH_TIMEOUT(polled(rig.sentSince(from)), 30000);
    rig.poll()->setSurvey(false);
    QVERIFY(rig.settled());
    const int before = rig.tracker.requests().size();
    press(rig.ui()->extraSendButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sentSince(before).filter(QRegularExpression(QStringLiteral("^BBOX PUSH"))).isEmpty(),
                             30000);
    // Nothing was tried on the wire while the question was open. (The
    // tracker still owes its answer afterwards: the user gave it up.)
    QCOMPARE(refused.count(), 0);
}

// Before, Cancel on the interface converter's question declared the tracker
// ready while the black box read ran: the state line said "connected" and
// the read and write buttons came back in the middle of it.
void TestBusyFaults::cancelledConverterLeavesTheExchangeRunning()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.bring(ActionRows::Kind::Other));
    rig.prompts.answers = {Prompt::Cancel};
    rig.window->changePage(INTERFACES_PAGE);
    press(rig.ui()->rsToUsbButton);
    QCOMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.window->state(), DEV_HISTORY_READ);
    QVERIFY(!rig.ui()->readConfigButton->isEnabled());
    QVERIFY(!rig.ui()->writeConfigButton->isEnabled());
    rig.endOther();
}

// Before, the list ignored every click during the history page's first load
// while its current row kept the bright look of a row one may leave.
void TestBusyFaults::navigationListLooksOffWhileItIgnoresClicks()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    QListWidget *list = rig.ui()->terminalMenu;
    rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    rig.window->changePage(HISTORY_PAGE); // its first page is read at once
    const QPoint history = list->visualItemRect(list->item(HISTORY_PAGE)).topLeft() + QPoint(2, 2);
    const auto brightRow = [list, history] {
        return list->viewport()->grab().toImage().pixelColor(history * list->devicePixelRatioF())
               == QColor(61, 108, 138);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!list->isEnabled(), 30000);
    QVERIFY(!brightRow());
    const QPoint status = list->visualItemRect(list->item(STATUS_PAGE)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, status);
    QCOMPARE(rig.window->currentPage(), int(HISTORY_PAGE));
    QTRY_VERIFY_WITH_TIMEOUT(list->isEnabled(), 30000);
    QVERIFY(brightRow());
}

// Before, "read all" looked ready during the page's first load; a click on
// it cut that load short and read nothing.
void TestBusyFaults::historyReadButtonsWaitForTheFirstPage()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    rig.window->changePage(HISTORY_PAGE);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_HISTORY_READ, 30000);
    QVERIFY(!rig.ui()->getAllHistoryPushButton->isEnabled());
    QVERIFY(!rig.ui()->getRangeHistoryPushButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(rig.ui()->getAllHistoryPushButton->isEnabled(), 30000);
    QVERIFY(rig.ui()->getRangeHistoryPushButton->isEnabled());
}

// Before, No quit the program with the write begun under the question: the
// tracker kept part of the configuration and never got its RELOAD.
void TestBusyFaults::lateNoToTheCloseQuestionNeverCutsTheWrite()
{
    ActionRig rig;
    QVERIFY(rig.startEditedWhilePolled(true));
    ClosedAfterRestart closed(rig);
    const int from = rig.tracker.requests().size();
    rig.prompts.answers = {Prompt::Yes, Prompt::No}; // write: yes; on the way out: no, once the write has begun
    rig.prompts.whileOpen = [&rig](const Prompt::Request &request) {
        if (request.title == QStringLiteral("Предупреждение"))
            answerWhen([&rig] { return rig.window->state() == DEV_WRITE_CONFIG; });
    };
    press(rig.ui()->writeConfigButton);
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::WriteConfiguration));
    rig.window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 60000);
    QVERIFY(closed.restartedBefore);
    const QStringList sent = rig.sentSince(from);
    QVERIFY2(sent.contains(kEditedLine) && sent.indexOf(kEditedLine) < sent.indexOf(QStringLiteral("RELOAD")),
             qPrintable(sent.join('\n')));
}

// Before, a Yes given after the write had ended closed nothing, and the next
// write quit the program at its RELOAD without asking.
void TestBusyFaults::lateYesClosesOnceTheWriteHasEnded()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    QVERIFY(rig.editServer());
    ClosedAfterRestart closed(rig);
    rig.prompts.answers = {Prompt::Yes}; // write: yes
    press(rig.ui()->writeConfigButton);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_WRITE_CONFIG, 30000);
    // The user reads the question until the tracker has restarted.
    rig.prompts.answers = {Prompt::Yes};
    rig.prompts.whileOpen = [&closed](const Prompt::Request &request) {
        if (request.text == kWriteRuns)
            answerWhen([&closed] { return closed.restarted(); });
    };
    rig.window->close();
    QVERIFY(askedWith(rig, kWriteRuns));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 30000);
    QVERIFY(closed.restartedBefore);
}

// Before, Yes ("write the changes") while a confirmed write waited for the
// link left the program open: the write went, and the close-time write was
// dropped with the tracker's restart.
void TestBusyFaults::closingWithAWriteWaitingLetsItFinish()
{
    ActionRig rig;
    QVERIFY(rig.startEditedWhilePolled(true));
    ClosedAfterRestart closed(rig);
    const int from = rig.tracker.requests().size();
    rig.prompts.answers = {Prompt::Yes, Prompt::Yes}; // write: yes; on the way out: yes, after the write
    press(rig.ui()->writeConfigButton);
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::WriteConfiguration));
    rig.window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 60000);
    QVERIFY(closed.restartedBefore);
    const QStringList sent = rig.sentSince(from);
    QCOMPARE(sent.count(kEditedLine), 1);
    QCOMPARE(sent.count(QStringLiteral("RELOAD")), 1);
}

// Before, the search's end came during the read and was refused as another
// action ("another exchange runs"), with a busy box nobody asked for, and
// BASEFIND STOP never went: the tracker went on searching.
void TestBusyFaults::vehicleSearchEndsAfterTheReadItsTimeMet()
{
    // The search's minute in 15 s, and as long for a step to wait; the read
    // waits 20 s for its "WHO", and the answer time-outs are long enough for it.
    ActionRig rig({"--latency-of", "WHO=20000"});
    writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 600000);
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    rig.poll()->setSurvey(false);
    QVERIFY(rig.settled());
    Clock::setScale(0.25);
    rig.window->changePage(CAN_BASE_PAGE);
    press(rig.ui()->switchStdCanBasePushButton);
    rig.prompts.answers = {Prompt::Yes}; // start it
    press(rig.ui()->autodetectCanTsPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(rig.poll()->isActive(PollActivities::Activity::CanAutodetect), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.linkFree(), 30000);
    rig.prompts.answers = {Prompt::No}; // the read leaves the page: the search goes on
    press(rig.ui()->readConfigButton);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_READ_CONFIG, 10000);
    const int from = rig.tracker.requests().size();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.poll()->isActive(PollActivities::Activity::CanAutodetect), 30000);
    QCOMPARE(rig.window->state(), DEV_READ_CONFIG); // its time was up during the read
    QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(QStringLiteral("BASEFIND STOP")), 60000);
    const QStringList sent = rig.sentSince(from);
    QVERIFY2(sent.indexOf(QStringLiteral("BASEFIND STOP")) > sent.indexOf(QStringLiteral("WHO")), qPrintable(sent.join('\n')));
    QVERIFY(!askedWith(rig, QStringLiteral("Идёт обмен с терминалом. Повторите действие, когда он закончится.")));
}

// Before, "changed only" while the black box was read stopped the scan in
// the window but was refused on the link: the tracker went on scanning.
void TestBusyFaults::canScanStopWaitsForTheExchangeRunning()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    rig.window->changePage(CAN_SCANER_PAGE);
    press(rig.ui()->getCanMsgPushButton);
    QTRY_COMPARE_WITH_TIMEOUT(rig.ui()->getCanMsgPushButton->text(), QStringLiteral("Остановить"), 30000);
    QVERIFY(rig.bring(ActionRows::Kind::Other));
    const int from = rig.tracker.requests().size();
    rig.window->changePage(CAN_SCANER_PAGE);
    QTest::mouseClick(rig.ui()->viewChangedOnlyCheckBox, Qt::LeftButton);
    QVERIFY(!askedWith(rig, QStringLiteral("Идёт обмен с терминалом. Повторите действие, когда он закончится.")));
    rig.endOther();
    QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(QStringLiteral("CANSCAN STOP")), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.ui()->getCanMsgPushButton->text(), QStringLiteral("Запустить опрос"), 30000);
    QVERIFY2(rig.crossings().isEmpty(), qPrintable(rig.crossings().join('\n')));
}

// Before, leaving the console waited for the switch-off's answer in an event
// loop of its own: a second click meanwhile asked again, sent the switch-off
// twice and ended on the first page clicked.
void TestBusyFaults::leavingTheConsoleSwitchesDebugOffOnce()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    rig.window->changePage(TERMINAL_PAGE);
    press(rig.ui()->debugModeButton);
    QWidget *form = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("DebugForm") && widget->isVisible())
            form = widget;
    }
    QVERIFY(form);
    auto *source = form->findChild<QComboBox *>(QStringLiteral("sourceDbgComboBox"));
    QVERIFY(source && source->count() > 1);
    source->setCurrentIndex(1);
    press(form->findChild<QPushButton *>(QStringLiteral("runDebugButton")));
    QVERIFY(rig.settled());
    const int from = rig.tracker.requests().size();
    const QString off = QStringLiteral("SYSLOG LEVEL=ALL,F");
    // Once the switch-off is on its way, the user clicks the next row.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!rig.sentSince(from).contains(off))
            return;
        watch.stop();
        clickRow(rig, INTERFACES_PAGE);
    });
    watch.start(10);
    rig.prompts.asked.clear();
    rig.prompts.answers = {Prompt::Yes, Prompt::Yes}; // switch it off
    clickRow(rig, STATUS_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(!watch.isActive(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->currentPage(), int(INTERFACES_PAGE), 10000);
    QVERIFY(rig.settled());
    QCOMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.sentSince(from).count(off), 1);
    QCOMPARE(rig.window->currentPage(), int(INTERFACES_PAGE));
}

// Before, "read all" with the tracker gone sent to no device and never
// ended; pressed again, it declared a tracker connected.
void TestBusyFaults::historyWithoutATrackerReadsNothing()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    rig.window->changePage(HISTORY_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(rig.pager()->model() && rig.pager()->model()->rowCount() > 0 && rig.settled(), 30000);
    rig.tracker.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_DISCONNECTED, 10000);
    QCOMPARE(rig.window->currentPage(), int(HISTORY_PAGE)); // the table stays to be looked at
    QPushButton *readAll = rig.ui()->getAllHistoryPushButton;
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(readAll, Qt::LeftButton);
        QCOMPARE(readAll->text(), QStringLiteral("Считать всю историю"));
        QVERIFY(rig.ui()->progressBar->maximum() != 0);
        QCOMPARE(rig.window->state(), DEV_DISCONNECTED);
    }
    QVERIFY(rig.ui()->globalStatusText->text() != QStringLiteral("Терминал подключен"));
    QVERIFY(!rig.ui()->readConfigButton->isEnabled());
}

// Before, a read running when the tracker went kept "stop" and the busy bar.
void TestBusyFaults::historyReadEndsWithTheTracker()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.bring(ActionRows::Kind::Other));
    QCOMPARE(rig.ui()->getAllHistoryPushButton->text(), QStringLiteral("Прервать"));
    rig.tracker.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_DISCONNECTED, 10000);
    QTRY_COMPARE(rig.ui()->getAllHistoryPushButton->text(), QStringLiteral("Считать всю историю"));
    QVERIFY(rig.ui()->progressBar->maximum() != 0);
    QCOMPARE(rig.window->state(), DEV_DISCONNECTED);
}

// Before, Read pressed while a confirmed write waited for the link was
// dropped without a word once the write began.
void TestBusyFaults::readOvertakenByTheWriteSaysWhy()
{
    ActionRig rig;
    QVERIFY(rig.startEditedWhilePolled());
    const int from = rig.tracker.requests().size();
    rig.writeThenRead();
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::ReadConfiguration));
    rig.poll()->setSurvey(false);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(kEditedLine), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(askedWith(rig, QStringLiteral("Команда не выполнена: идёт запись конфигурации в терминал.")),
                             30000);
    QVERIFY(!rig.sentSince(from).mid(0, rig.sentSince(from).indexOf(kEditedLine)).contains(QStringLiteral("WHO")));
}

QTEST_MAIN(TestBusyFaults)
#include "tst_busyfaults.moc"
