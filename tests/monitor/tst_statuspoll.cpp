// The status poll in a real window, over the real link, against the
// simulated tracker: what a cycle asks, in which form, and how it ends and
// yields to a user command; and that the pages whose values it asks (not the
// pages' own controllers) show them.
#include "app/programwindow.h"
#include "catalogue/modelsetup_plan.h"
#include "commands/commandid.h"
#include "core/settings.h"
#include "form/pagewidgets/frame.h"
#include "commands/deviceinterface.h"
#include "commands/flsrequests.h"
#include "monitor/polltable.h"
#include "monitor/statuspollcontroller.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "faketransport.h"
#include "readywindow.h"
#include "linkrig.h"
#include "simtracker.h"
#include "testenvironment.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const QList<int> kList = {CMD_OWSTATUS_READ, CMD_INPUTS_READ, CMD_FUEL_READ, CMD_BBOX_COUNTS_READ};

QStringList &capturedLog()
{
    static QStringList lines;
    return lines;
}

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog().append(message);
}

// The text a page shows at `where`: a label by its name, or a table cell as
// "table/row/column".
QString shownText(const MainWindow &window, const QString &where)
{
    const QStringList parts = where.split(QLatin1Char('/'));
    if (parts.size() == 3) {
        auto *table = window.findChild<QTableWidget *>(parts.at(0));
        const QTableWidgetItem *item = table ? table->item(parts.at(1).toInt(), parts.at(2).toInt()) : nullptr;
        return item ? item->text() : QString();
    }
    auto *label = window.findChild<QLabel *>(where);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(where);
}

// A window whose link talks to the simulated tracker of the status page, with
// a model set up by hand: its status commands, its form, its firmware support.
struct PollRig
{
    explicit PollRig(bool batch, const QList<int> &list = kList, bool fwSupported = true, bool survey = true)
    {
        writeSetting(QStringLiteral("Device"), QStringLiteral("GetStatusTime"), 200); // the shortest the setting takes
        writeSetting(QStringLiteral("Survey"), QStringLiteral("Status"), survey);
        QVERIFY(tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/monitor/status.txt")));
        window = std::make_unique<ProgramWindow>();
        usb = attachFakeTracker(*window, &tracker, QStringLiteral("ttyACM-poll"));
        usb->latencyMs = 5;
        window->link()->setDeviceConnected(true);
        ModelPlan plan;
        plan.statusCmdList = list;
        plan.multiCommands = batch;
        plan.fwSupported = fwSupported;
        emit window->controller<ModelSetupController>()->modelSetUp(plan);
        poll = window->controller<StatusPollController>();
    }

    void start() { window->setGlobalState(DEV_READY); }
    int count(const QString &line) const { return tracker.received.count(line); }
    // Cycles begun: "STATUS" alone, or a batch that ends with it.
    int cycles() const
    {
        int begun = 0;
        for (const QString &line : tracker.received)
            begun += line == QLatin1String("STATUS") || line.endsWith(QLatin1String("|STATUS"));
        return begun;
    }
    // The lines of the first cycle: up to the second "STATUS" (or batch).
    QStringList firstCycle() const
    {
        QStringList lines;
        for (const QString &line : tracker.received) {
            if (!lines.isEmpty() && (line == QLatin1String("STATUS") || line.endsWith(QLatin1String("|STATUS"))))
                break;
            lines.append(line);
        }
        return lines;
    }

    SimTracker tracker;
    std::unique_ptr<MainWindow> window;
    FakeTransport *usb = nullptr;
    StatusPollController *poll = nullptr;
};

} // namespace

class TestStatusPoll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void singleFormAsksOneAfterAnother_data()
    {
        QTest::addColumn<bool>("fwSupported");
        QTest::addColumn<int>("activity");
        QTest::addColumn<QStringList>("cycle");
        QTest::newRow("status page") << true << -1 << QStringList{"STATUS", "BBOX", "FUEL", "INPUTS", "OWSTATUS"};
        QTest::newRow("firmware not supported: no fuel")
            << false << -1 << QStringList{"STATUS", "BBOX", "INPUTS", "OWSTATUS"};
        QTest::newRow("tank calibration: status and fuel only")
            << true << int(StatusPollController::Activity::TankCalibration) << QStringList{"STATUS", "FUEL"};
        // The spill's fuel answer is a sample and shows nothing; the cycle goes on.
        QTest::newRow("control spill goes on after fuel")
            << true << int(StatusPollController::Activity::ControlSpill)
            << QStringList{"STATUS", "BBOX", "FUEL", "INPUTS", "OWSTATUS"};
    }

    void singleFormAsksOneAfterAnother()
    {
        QFETCH(bool, fwSupported);
        QFETCH(int, activity);
        QFETCH(QStringList, cycle);
        PollRig rig(false, kList, fwSupported);
        if (activity >= 0)
            rig.poll->setActivity(StatusPollController::Activity(activity), true);
        QSignalSpy ready(rig.window.get(), &MainWindow::readyStatus);
        rig.start();
        // A second cycle starts only after the first has ended ready.
        QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("STATUS")) >= 2, 5000);
        QCOMPARE(rig.firstCycle(), cycle);
        QVERIFY(ready.count() >= 2);
    }

    // A page's live values come from the poll: the page shown (and, for the
    // BLE scan, the scan running) has it ask the page's status commands, in
    // either form, and the answers reach the page. Nothing of it is asked on
    // another page.
    void pagesShowWhatThePollAsks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("shown");
        const QList<int> eco = {CMD_ECO_READ, CMD_ECOCONFIG_READ};
        const QStringList ecoAnswers = {"ECO => ECO MaxAcc=0.31,MaxBrk=0.42,MaxCrn=0.25,MaxVrt=1.10",
                                        "ECOCONFIG => ECOCONFIG=3,1.0,0.1,0.2,0.3,9.8"};
        const QStringList scanAnswers = {"BLESCAN STATUS => BLESCAN=1,2",
                                         "BLESCAN GET=0 => BLESCAN=1,2,0,AA:BB:CC:DD:EE:00,-40,\"S0\"",
                                         "BLESCAN GET=1 => BLESCAN=1,2,1,AA:BB:CC:DD:EE:01,-41,\"S1\""};
        for (const bool batch : {false, true}) {
            const char *form = batch ? ", batch" : ", one at a time";
            QTest::newRow(qPrintable(QStringLiteral("eco-driving page") + form))
                << int(ECO_DRIVE_PAGE) << false << eco << ecoAnswers << QStringList{"ECO", "ECOCONFIG"}
                << QStringList{"ecoConfModeLabel=Работа", "ecoConfGLabel=9.8", "ecoMaxAccLabel=0.31",
                               "ecoMaxVrtLabel=1.10"};
            QTest::newRow(qPrintable(QStringLiteral("eco-driving commands elsewhere") + form))
                << int(STATUS_PAGE) << false << eco << ecoAnswers << QStringList{}
                << QStringList{"ecoConfModeLabel=", "ecoMaxAccLabel="};
            QTest::newRow(qPrintable(QStringLiteral("Modbus page") + form))
                << int(MODBUS_PAGE) << false << QList<int>{CMD_MDB_READ} << QStringList{"MDB => MDB P3=12.5,P7=-4"}
                << QStringList{"MDB"} << QStringList{"modbusTableWidget/3/1=12.5", "modbusTableWidget/7/1=-4"};
            QTest::newRow(qPrintable(QStringLiteral("BLE beacons on the status page") + form))
                << int(STATUS_PAGE) << false << QList<int>{CMD_BLEID_READ}
                << QStringList{"BLEID => BLEID=ID0=42,DST0=3,ID2=7,DST2=15"} << QStringList{"BLEID"}
                << QStringList{"bleBeaconId0_lbl=42", "bleBeaconId2_lbl=7", "bleBeaconDist2_lbl=15"};
            QTest::newRow(qPrintable(QStringLiteral("BLE scan page, scan running") + form))
                << int(BLE_SCAN_PAGE) << true << QList<int>{CMD_BLESCAN_STATUS_READ} << scanAnswers
                << QStringList{"BLESCAN STATUS", "BLESCAN GET=0", "BLESCAN GET=1"}
                << QStringList{"bleDevsTable/0/1=AA:BB:CC:DD:EE:00", "bleDevsTable/1/1=AA:BB:CC:DD:EE:01"};
            QTest::newRow(qPrintable(QStringLiteral("BLE scan page, no scan") + form))
                << int(BLE_SCAN_PAGE) << false << QList<int>{CMD_BLESCAN_STATUS_READ} << scanAnswers
                << QStringList{} << QStringList{"bleDevsTable/0/1="};
        }
    }

    void pagesShowWhatThePollAsks()
    {
        QFETCH(int, page);
        QFETCH(bool, scanning);
        QFETCH(QList<int>, list);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, shown);
        const bool batch = QByteArray(QTest::currentDataTag()).endsWith("batch");
        PollRig rig(batch, list);
        for (const QString &answer : answers)
            rig.tracker.setAnswer(answer.section(QStringLiteral(" => "), 0, 0),
                                  answer.section(QStringLiteral(" => "), 1));
        rig.window->changePage(page);
        if (scanning)
            rig.window->setGlobalState(DEV_BLE_SCAN_STARTED);
        rig.start();
        // The second cycle begins once the first has ended, its fetches included.
        QTRY_VERIFY_WITH_TIMEOUT(rig.cycles() >= 2, 5000);
        QStringList firstCycle;
        for (const QString &line : rig.firstCycle())
            firstCycle += line.split(QLatin1Char('|'));
        firstCycle.removeAll(QStringLiteral("STATUS"));
        firstCycle.sort();
        asked.sort();
        QCOMPARE(firstCycle, asked);
        for (const QString &expected : shown) {
            const QString where = expected.section(QLatin1Char('='), 0, 0);
            QCOMPARE(shownText(*rig.window, where), expected.section(QLatin1Char('='), 1));
        }
    }

    void batchFormSendsOneLine()
    {
        PollRig rig(true);
        rig.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker.received.size() >= 2, 5000);
        QCOMPARE(rig.tracker.received.first(), QStringLiteral("BBOX|FUEL|INPUTS|OWSTATUS|STATUS"));
        QCOMPARE(rig.tracker.received.at(1), QStringLiteral("BBOX|FUEL|INPUTS|OWSTATUS|STATUS"));
    }

    // Batch-only commands due in the single form are passed over.
    void batchOnlyCommandsArePassedOver()
    {
        PollRig rig(false, {CMD_OWSTATUS_READ, CMD_S485_CALIB1_READ, CMD_BBOX_PUSH_EXEC, CMD_FUEL_READ});
        rig.poll->setActivity(StatusPollController::Activity::ControlSpill, true);
        rig.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("STATUS")) >= 2, 5000);
        QCOMPARE(rig.firstCycle(), (QStringList{"STATUS", "FUEL", "OWSTATUS"}));
    }

    void quietPagesAndPollingOff_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("survey");
        QTest::newRow("terminal page") << int(TERMINAL_PAGE) << true;
        QTest::newRow("files page") << int(FS_PAGE) << true;
        QTest::newRow("polling off") << int(STATUS_PAGE) << false;
    }

    void quietPagesAndPollingOff()
    {
        QFETCH(int, page);
        QFETCH(bool, survey);
        PollRig rig(false, kList, true, survey);
        rig.window->setFilesPageVisible(true);
        rig.window->changePage(page);
        rig.start();
        QTest::qWait(3000);
        QCOMPARE(rig.count(QStringLiteral("STATUS")), 0);
        // Leaving the terminal page starts the poll again.
        if (page == TERMINAL_PAGE) {
            rig.window->changePage(STATUS_PAGE);
            QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("STATUS")) >= 1, 3000);
        }
    }

    // A user command in the middle of a cycle waits: the outstanding answer
    // comes, the cycle stops there, the command goes, and polling comes back
    // once the command's own answer is in.
    void userCommandStopsTheCycle()
    {
        PollRig rig(false);
        rig.usb->latencyMs = 100;
        rig.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("BBOX")) == 1, 3000);
        capturedLog().clear();
        const auto previous = qInstallMessageHandler(captureMessage);
        bool sent = false;
        const LinkClaims::Outcome outcome =
            rig.window->claimLink(LinkAction::ConsoleCommand, rig.window.get(), [&rig, &sent] {
                sent = true;
                rig.window->link()->request(CMD_TEMP_READ);
            });
        QCOMPARE(outcome, LinkClaims::Outcome::Queued);
        QTRY_VERIFY_WITH_TIMEOUT(sent, 3000);
        qInstallMessageHandler(previous);
        QCOMPARE(rig.tracker.received, (QStringList{"STATUS", "BBOX", "TEMP"}));
        QVERIFY(capturedLog().contains(QStringLiteral("Stop read status")));

        QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("STATUS")) == 2, 3000);
        QCOMPARE(rig.tracker.received.mid(0, 4), (QStringList{"STATUS", "BBOX", "TEMP", "STATUS"}));
    }

    // A status request still unanswered when the wait's bound runs out: the
    // command does not go out, and the state line says why.
    void silentTrackerKeepsTheCommandBack()
    {
        PollRig rig(false);
        rig.usb->dropAnswers = 100;
        rig.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("STATUS")) == 1, 3000);
        bool sent = false;
        bool notSent = false;
        rig.window->claimLink(
            LinkAction::ConsoleCommand, rig.window.get(), [&sent] { sent = true; }, [&notSent] { notSent = true; });
        QTRY_VERIFY_WITH_TIMEOUT(notSent, 15000);
        QVERIFY(!sent);
        QCOMPARE(FrameWidgets::of(*rig.window->form()).globalStatusText->text(),
                 QStringLiteral("Терминал занят: команда не отправлена"));
    }

    // A fuel sensor write waits for its pause before it goes out: a cycle
    // due meanwhile comes after the write's answer, instead of taking the
    // link the write is about to use.
    void noCycleWhileASensorWriteWaitsForItsPause()
    {
        PollRig rig(false);
        rig.start(); // the first cycle is due in 200 ms, the write goes out after 300 ms
        rig.window->link()->fuelSensors().setFlsMaxLevel(1);
        QTRY_VERIFY_WITH_TIMEOUT(rig.count(QStringLiteral("STATUS")) >= 1, 3000);
        QVERIFY2(rig.tracker.received.first().startsWith(QStringLiteral("S485")),
                 qPrintable(rig.tracker.received.first()));
        QCOMPARE(rig.tracker.received.at(1), QStringLiteral("STATUS"));
    }

    // Every command the poll asks alone is one the link asks by its id: the
    // id goes out as the pending request with a line of its own.
    void everyCommandAskedAloneHasARequest()
    {
        for (const PollRow &row : pollTable()) {
            if (!row.askedAlone)
                continue;
            LinkRig rig;
            rig.link.setDeviceConnected(true);
            rig.link.request(quint16(row.id));
            QVERIFY2(int(rig.link.pendingCommand()) == row.id, qPrintable(CommandIds::name(quint16(row.id))));
            QVERIFY2(!rig.wire().isEmpty(), qPrintable(CommandIds::name(quint16(row.id))));
        }
    }

    // The link hands over once an answer has been handled: after what shows
    // it, also when nothing handles it, and not while it asks again.
    void handOverFollowsTheHandling()
    {
        LinkRig rig;
        rig.link.setDeviceConnected(true);
        QStringList order;
        QObject::connect(&rig.link, &DeviceInterface::statusReaded, &rig.link, [&](DEVICE_STATUS *) { order << "shown"; });
        QObject::connect(&rig.link, &DeviceInterface::answerHandled, &rig.link,
                         [&](quint16 id) { order << QStringLiteral("handled %1").arg(id); });

        rig.tracker.setAnswer(QStringLiteral("STATUS"), QStringLiteral("garbled"));
        rig.link.getStatus();
        // Asked twice more, handed over once: when it is given up.
        QTRY_COMPARE(rig.wire().count(QStringLiteral("STATUS")), 3);
        QTRY_COMPARE(order, QStringList{QStringLiteral("handled %1").arg(CMD_STATUS_READ)});
        order.clear();
        rig.tracker.setAnswer(QStringLiteral("STATUS"), QStringLiteral("STATUS ID=1 Stat=00000004"));
        rig.link.getStatus();
        QTRY_COMPARE(order, (QStringList{"shown", QStringLiteral("handled %1").arg(CMD_STATUS_READ)}));

        order.clear();
        rig.tracker.setAnswer(QStringLiteral("AMX"), QStringLiteral("Not supported!"));
        rig.link.request(CMD_AMX_READ);
        QTRY_COMPARE(order, QStringList{QStringLiteral("handled %1").arg(CMD_AMX_READ)});
    }

    void preciseTimerWithTheSettingsPeriod()
    {
        PollRig rig(false);
        QCOMPARE(rig.poll->timer()->timerType(), Qt::PreciseTimer);
        QCOMPARE(rig.poll->pollInterval(), 200);
    }
};

QTEST_MAIN(TestStatusPoll)
#include "tst_statuspoll.moc"
