// The window's table of user actions against a running exchange
// (shell/linkactions.h): its decisions without the window, and on the real
// window with the simulated tracker of tools/trksim on a pseudo-terminal
// (read at once, then 600 ms an answer from the black box on) the write
// asked for on the way out, which goes once the black box read has ended,
// and the restart box that closes itself only. tst_actionrows tries every
// row against every kind of exchange.
#include "app/programwindow.h"
#include "catalogue/db_worker.h"
#include "commands/commandid.h"
#include "commands/deviceinterface.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "history/historycontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "shell/disabledhints.h"
#include "shell/linkactions.h"
#include "shell/promptbox.h"
#include "shell/usbdiscoverycontroller.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "userinput.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestLinkActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void decisions_data();
    void decisions();
    void exchangeOfStates_data();
    void exchangeOfStates();
    void everyActionHasItsControls();

    void writeBeforeClosingWaitsForTheReadToEnd();

    void restartBoxClosesOnlyItself();

private:
    MainWindowForm *ui() const { return window->form(); }
    HistoryPager *pager() const { return window->controller<HistoryController>()->historyPager(); }
    void startTheWholeBox();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PtyTracker> tracker;
    std::unique_ptr<PromptScript> prompts;
    std::unique_ptr<MainWindow> window;
};

void TestLinkActions::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    dir = std::make_unique<QTemporaryDir>();
    tracker = std::make_unique<PtyTracker>(
        dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL12345678"),
        QStringList{"--black-box", "5000,5000", "--answers", "plain", "--firmware", "3.2.1", "--serial", "12345678",
                    "--latency", "600", "--latency-from", "HISTORY", "--log-requests"});
    QVERIFY(tracker->plug());
    ExtraPorts::offer({tracker->portEntry()});
    prompts = std::make_unique<PromptScript>();
    window = std::make_unique<ProgramWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->state() == DEV_READY && window->isDeviceReady(), 60000);
    // The history page reads its newest page.
    window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    window->changePage(HISTORY_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(pager()->model() && pager()->model()->rowCount() == 21 && !pager()->isReading()
                                 && window->state() == DEV_READY,
                             60000);
}

void TestLinkActions::cleanupTestCase()
{
    window.reset();
    prompts.reset();
    tracker.reset();
    ExtraPorts::withdraw();
}

void TestLinkActions::decisions_data()
{
    using namespace LinkActions;
    QTest::addColumn<int>("exchange");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("step");
    const struct
    {
        const char *name;
        Exchange exchange;
        WhileBusy choice;
        Step step;
    } rows[] = {
        {"idle: go", Exchange::None, WhileBusy::Refuse, Step::Go},
        {"no tracker: as without a tracker", Exchange::NoTracker, WhileBusy::Disable, Step::Go},
        {"poll: its cycle ends first", Exchange::StatusPoll, WhileBusy::Refuse, Step::WaitCycle},
        {"poll, disabled row: the cycle too", Exchange::StatusPoll, WhileBusy::Disable, Step::WaitCycle},
        {"an answer awaited: waited for", Exchange::Answer, WhileBusy::Refuse, Step::WaitAnswer},
        {"other exchange, wait", Exchange::Other, WhileBusy::Wait, Step::WaitEnd},
        {"other exchange, refuse", Exchange::Other, WhileBusy::Refuse, Step::Refuse},
        {"other exchange, disable", Exchange::Other, WhileBusy::Disable, Step::Disabled},
        {"other exchange, skip", Exchange::Other, WhileBusy::Skip, Step::Skipped},
        {"poll, skipping row: the cycle too", Exchange::StatusPoll, WhileBusy::Skip, Step::WaitCycle},
        // The poll's own cycle goes only on a free link, and never waits.
        {"poll's cycle, idle: go", Exchange::None, WhileBusy::Yield, Step::Go},
        {"poll's cycle, no tracker: none", Exchange::NoTracker, WhileBusy::Yield, Step::Skipped},
        {"poll's cycle, an answer awaited: none", Exchange::Answer, WhileBusy::Yield, Step::Skipped},
        {"poll's cycle, other exchange: none", Exchange::Other, WhileBusy::Yield, Step::Skipped},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.exchange) << int(row.choice) << int(row.step);
}

void TestLinkActions::decisions()
{
    QFETCH(int, exchange);
    QFETCH(int, choice);
    QTEST(int(LinkActions::decide(LinkActions::Exchange(exchange), LinkActions::WhileBusy(choice))), "step");
}

void TestLinkActions::exchangeOfStates_data()
{
    using LinkActions::Exchange;
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("awaited");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("exchange");
    QTest::newRow("ready") << int(DEV_READY) << false << false << int(Exchange::None);
    QTest::newRow("ready, a request answered later") << int(DEV_READY) << true << false << int(Exchange::Answer);
    QTest::newRow("ready, the poll's batch out") << int(DEV_READY) << true << true << int(Exchange::StatusPoll);
    QTest::newRow("status read") << int(DEV_READ_STATUS) << true << false << int(Exchange::StatusPoll);
    QTest::newRow("read") << int(DEV_READ_CONFIG) << true << false << int(Exchange::Other);
    QTest::newRow("write") << int(DEV_WRITE_CONFIG) << true << false << int(Exchange::Other);
    QTest::newRow("history read") << int(DEV_HISTORY_READ) << true << false << int(Exchange::Other);
    QTest::newRow("file transfer") << int(DEV_FILE_WRITE) << true << false << int(Exchange::Other);
    QTest::newRow("file system login") << int(DEV_FS_LOGIN_OK) << false << false << int(Exchange::Other);
    QTest::newRow("CAN log") << int(DEV_CAN_LOG_STARTED) << false << false << int(Exchange::Other);
    QTest::newRow("restart") << int(DEV_RELOAD) << false << false << int(Exchange::Other);
    QTest::newRow("no tracker") << int(DEV_DISCONNECTED) << false << false << int(Exchange::NoTracker);
    QTest::newRow("not answering") << int(DEV_NOT_RESPOND) << false << false << int(Exchange::NoTracker);
}

void TestLinkActions::exchangeOfStates()
{
    QFETCH(int, state);
    QFETCH(bool, awaited);
    QFETCH(bool, batch);
    QTEST(int(exchangeOf(DevStates(state), awaited, batch)), "exchange");
}

// Every row names its controls by the names the form has, once.
void TestLinkActions::everyActionHasItsControls()
{
    QSet<int> actions;
    for (const LinkActions::Row &row : LinkActions::table()) {
        QVERIFY2(!actions.contains(int(row.action)), row.name);
        actions.insert(int(row.action));
        QCOMPARE(&LinkActions::row(row.action), &row);
        for (const QString &name : row.controls)
            QVERIFY2(window->findChild<QWidget *>(name), qPrintable(name));
        // A control the exchange turns off is one the row names.
        QVERIFY2(!row.controls.isEmpty() || row.choice != LinkActions::WhileBusy::Disable
                     || row.action == LinkAction::HistoryPaging,
                 row.name);
    }
}

void TestLinkActions::startTheWholeBox()
{
    if (!pager()->isReadingAll()) {
        QVERIFY(ui()->getAllHistoryPushButton->isEnabled());
        UserInput::click(ui()->getAllHistoryPushButton);
    }
    QTRY_COMPARE_WITH_TIMEOUT(window->state(), DEV_HISTORY_READ, 30000);
    QVERIFY(pager()->isReadingAll());
}

// The write asked for on the way out waits until the read has ended, then
// goes out (the read is stopped by the user meanwhile); the rows that came
// last move the table's scroll bar, which fetches nothing during the write
// (before, it sent a page between the write's lines).
void TestLinkActions::writeBeforeClosingWaitsForTheReadToEnd()
{
    window->changePage(SERVER_PAGE);
    QLineEdit *host = ui()->host0_ip_line;
    host->setFocus();
    host->selectAll();
    QTest::keyClicks(host, QStringLiteral("gps.other.test"));
    QTest::keyClick(host, Qt::Key_Return);
    window->changePage(HISTORY_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(window->state() == DEV_READY && !pager()->isReading()
                                 && !window->link()->getDeviceWaitAnswerState(),
                             30000);
    startTheWholeBox();
    const int from = tracker->requests().size();
    prompts->asked.clear();
    prompts->answers = {Prompt::Yes};

    // Two more pages, then the user stops the read.
    int pages = 0;
    QMetaObject::Connection stop =
        connect(window->link(), &DeviceInterface::answerComplete, this, [&](quint16 id, const QString &) {
            if (id == CMD_HISTORY_RECORD_READ && ++pages == 2)
                QTimer::singleShot(0, ui()->getAllHistoryPushButton,
                                   [this] { UserInput::click(ui()->getAllHistoryPushButton); });
        });
    window->close();
    QVERIFY(window->isVisible());
    QCOMPARE(prompts->asked.value(0).text,
             QStringLiteral("Имеются не записанные в терминал изменения.\nЗаписать изменения в терминал?"));
    QTRY_VERIFY_WITH_TIMEOUT(tracker->requests().mid(from).contains(QStringLiteral("SETSERV gps.other.test:20100,alt.sim.test:20200")),
                             30000);
    disconnect(stop);
    const QStringList sent = tracker->requests().mid(from);
    const int firstWrite = sent.indexOf(QRegularExpression(QStringLiteral("^(?!HISTORY ).*")));
    QVERIFY2(firstWrite > 0, qPrintable(sent.join(QLatin1Char('\n'))));
    for (int i = firstWrite; i < sent.size(); ++i)
        QVERIFY2(!sent.at(i).startsWith(QLatin1String("HISTORY ")), qPrintable(sent.join(QLatin1Char('\n'))));
    QVERIFY(!pager()->isReading());
}

// Before, the box's 7 s timer closed whatever modal box was active: a
// question opened over it returned Ok, and the restart box stayed.
void TestLinkActions::restartBoxClosesOnlyItself()
{
    // A window of its own, without the tracker.
    ExtraPorts::withdraw();
    ProgramWindow bare;
    bare.controller<UsbDiscoveryController>()->searchTimer()->stop();
    ExtraPorts::offer({tracker->portEntry()});
    // The real boxes for these two; what the links of the windows report
    // meanwhile is answered at once.
    prompts.reset();
    Prompt::setAnswerer([&bare](const Prompt::Request &request) {
        const bool shown = request.title == QStringLiteral("Перезагрузка") || request.title == QStringLiteral("Вопрос");
        return shown ? showPromptBox(&bare, request) : Prompt::defaultAnswer(request);
    });
    Clock::setScale(0.02); // 7 s in 140 ms

    QPointer<QMessageBox> restartBox;
    QPointer<QMessageBox> questionBox;
    Prompt::Button answer = Prompt::NoButton;
    // Over the restart box, as soon as it shows, a question of the program.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !restartBox.isNull() || box->windowTitle() != QStringLiteral("Перезагрузка"))
            return;
        restartBox = box;
        watch.stop();
        answer = Prompt::question(&bare, QStringLiteral("Вопрос"), QStringLiteral("Да или нет?"));
    });
    watch.start(10);
    // The user answers the question once the restart box has gone by itself.
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->windowTitle() == QStringLiteral("Вопрос"))
            questionBox = box;
        if (questionBox && restartBox && !restartBox->isVisible()) {
            user.stop();
            UserInput::click(questionBox->button(QMessageBox::Yes));
        }
    });
    user.start(10);
    bare.setGlobalState(DEV_RELOAD);
    QTRY_VERIFY_WITH_TIMEOUT(answer != Prompt::NoButton, 20000);
    QCOMPARE(answer, Prompt::Yes);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    Clock::setScale(1);
    Prompt::setAnswerer(nullptr);
    prompts = std::make_unique<PromptScript>();
}

QTEST_MAIN(TestLinkActions)
#include "tst_linkactions.moc"
