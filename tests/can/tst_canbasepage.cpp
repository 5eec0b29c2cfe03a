// The CAN base page on the window: the programme applied at once, its reset,
// the supported values, the flags dialog, the supported-vehicles page and
// the vehicle auto-detection, against a simulated tracker.
#include "canwindowrig.h"
#include "testenvironment.h"
#include "userinput.h"

#include "can/canbasecontroller.h"
#include "can/canbaseflagsform.h"
#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "services/opener.h"
#include "monitor/statuspollcontroller.h"
#include "shell/formstyles.h"
#include "shell/linkactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include <memory>

namespace {

using S = CanCurrentState;

// The log lines written while a test runs.
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logLines.append(message);
    previousHandler(type, context, message);
}

const CanWindowRig::Groups trackerConfig = {
    {"can_base", {{"can_id", "5"}}},
    {"can_base_params", {{"enable", "1"}, {"mask", "0x00000003"}}},
};

// The window ready after a read, on the CAN base page.
void readOnBasePage(CanWindowRig &rig)
{
    rig.read(trackerConfig);
    rig.showPage(CAN_BASE_PAGE);
    rig.tracker.received.clear();
}

void choose(CanWindowRig &rig, uint programme)
{
    QComboBox *box = rig.window.form()->canBaseIdComboBox;
    box->setCurrentIndex(box->findData(programme));
}

} // namespace

class TestCanBasePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init()
    {
        logLines.clear();
        previousHandler = qInstallMessageHandler(collect);
    }
    void cleanup()
    {
        qInstallMessageHandler(previousHandler);
        Clock::setScale(1);
    }

    // Choosing a programme after the read applies it as the tracker's current
    // programme: one line, and the answer decides the state.
    void choiceAppliesTheProgramme_data()
    {
        QTest::addColumn<QString>("answer"); // "echo": the tracker's own, empty: silence
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("box");
        QTest::newRow("confirmed") << "echo" << int(S::SETCURRENT) << QString();
        QTest::newRow("layer 0") << "BASECONFIG=L:0,12" << int(S::SETCURRENT_E)
                                 << "Ошибка записи текущей программы базы CAN";
        QTest::newRow("another programme") << "BASECONFIG=L:1,5" << int(S::SETCURRENT_E)
                                           << "Ошибка записи текущей программы базы CAN";
        QTest::newRow("silence") << "" << int(S::SETCURRENT_E) << "Ошибка записи текущей программы базы CAN";
    }

    void choiceAppliesTheProgramme()
    {
        QFETCH(QString, answer);
        QFETCH(int, state);
        QFETCH(QString, box);
        Clock::setScale(0.01);
        CanWindowRig rig;
        if (answer != QLatin1String("echo"))
            rig.tracker.setAnswer(QStringLiteral("BASECONFIG L:1,12"), answer);
        readOnBasePage(rig);
        auto *page = rig.window.controller<CanBaseController>();
        QCOMPARE(page->state(), S::DISCART);

        choose(rig, 12);
        QTRY_COMPARE(int(page->state()), state);
        QCOMPARE(rig.tracker.received, QStringList{"BASECONFIG L:1,12"});
        QVERIFY(logLines.contains(QStringLiteral("Set CAN Base state: SETCURRENT_W")));
        QVERIFY(logLines.contains(QStringLiteral("Set CAN Base state: ") + canStateName(S(state))));
        QCOMPARE(rig.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(rig.window.state(), DEV_READY);
        QCOMPARE(page->runningProgramme(), state == int(S::SETCURRENT) ? 12u : 5u);
        QCOMPARE(rig.window.form()->discartCarBasePushButton->isEnabled(), true);
        QVERIFY(rig.window.form()->canBaseIdComboBox->isEnabled());
    }

    // A programme chosen while the status poll's batch is out goes out after
    // the batch's answer, never across it, whether the window shows the
    // poll's cycle or (as the batch form may) the ready state meanwhile.
    void choiceWaitsForThePollsBatch_data()
    {
        QTest::addColumn<bool>("shownReady");
        QTest::newRow("status read shown") << false;
        QTest::newRow("ready shown") << true;
    }

    void choiceWaitsForThePollsBatch()
    {
        QFETCH(bool, shownReady);
        CanWindowRig rig;
        readOnBasePage(rig);
        auto *page = rig.window.controller<CanBaseController>();
        auto *poll = rig.window.controller<StatusPollController>();
        QVERIFY(poll->multiCommands());
        rig.usb->latencyMs = 200;
        int wireAtBatchAnswer = -1;
        QObject::connect(rig.link, &DeviceInterface::answerComplete, &rig.window, [&](quint16 id) {
            if (id == CMD_BATCH_STATUS_READ && wireAtBatchAnswer < 0)
                wireAtBatchAnswer = rig.wire().size();
        });
        rig.clearWire();
        poll->setSurvey(true);
        poll->getStatusInfo();
        QTRY_VERIFY(!rig.wire().isEmpty());
        const QString batch = rig.wire().constFirst();
        QVERIFY2(batch.endsWith(QLatin1String("|STATUS")), qPrintable(batch));
        if (shownReady)
            rig.window.storeState(DEV_READY);
        QCOMPARE(rig.window.runningExchange(), LinkActions::Exchange::StatusPoll);

        choose(rig, 12);
        QTRY_COMPARE(page->state(), S::SETCURRENT);
        QCOMPARE(rig.wire().mid(0, 2), (QStringList{batch, "BASECONFIG L:1,12"}));
        QCOMPARE(wireAtBatchAnswer, 1);
        for (const QString &line : qAsConst(logLines))
            QVERIFY2(!line.contains(QLatin1String("Programming fault")), qPrintable(line));
    }

    // While another exchange runs the choice is refused: the user is told,
    // the list shows the tracker's programme again and nothing is recorded;
    // a reset refused the same way leaves the page as it was.
    void choiceRefusedWhileTheTrackerIsBusy()
    {
        CanWindowRig rig;
        readOnBasePage(rig);
        auto *page = rig.window.controller<CanBaseController>();
        rig.clearWire();
        rig.window.storeState(DEV_HISTORY_READ);
        choose(rig, 12);
        QCOMPARE(rig.prompts.asked.size(), 1);
        QCOMPARE(rig.prompts.asked.constFirst().title, QStringLiteral("Терминал занят"));
        QCOMPARE(rig.window.form()->canBaseIdComboBox->currentData().toUInt(), 5u);
        QCOMPARE(page->state(), S::DISCART);
        QVERIFY(rig.window.form()->canBaseIdComboBox->isEnabled());
        QCOMPARE(rig.window.controller<ConfigController>()->changes(), QJsonObject());

        rig.window.storeState(DEV_READY);
        choose(rig, 12);
        QTRY_COMPARE(page->state(), S::SETCURRENT);
        rig.window.storeState(DEV_HISTORY_READ);
        rig.prompts.asked.clear();
        UserInput::click(rig.window.form()->discartCarBasePushButton);
        QCOMPARE(rig.texts(), (QStringList{"Сбросить программу базы CAN до текущей конфигурации?",
                                           "Идёт обмен с терминалом. Повторите действие, когда он закончится."}));
        QCOMPARE(page->state(), S::SETCURRENT);
        QCOMPARE(rig.window.form()->canBaseIdComboBox->currentData().toUInt(), 12u);
        QCOMPARE(rig.wire(), QStringList{"BASECONFIG L:1,12"});
    }

    // A read shows the tracker's programme as it is: whatever the value, the
    // page records no edit of it, so the configuration holds nothing to
    // write. (A programme number the list cannot show, such as -1, was
    // replaced by the empty entry after the read and counted as a change.)
    void readLeavesNothingChanged_data()
    {
        QTest::addColumn<QString>("canId");
        QTest::newRow("in the list") << "5";
        QTest::newRow("missing from the list") << "999";
        QTest::newRow("negative") << "-1";
        QTest::newRow("no number") << "abc";
        QTest::newRow("empty") << "";
    }

    void readLeavesNothingChanged()
    {
        QFETCH(QString, canId);
        CanWindowRig rig;
        CanWindowRig::Groups groups = trackerConfig;
        groups["can_base"]["can_id"] = canId;
        rig.read(groups);
        rig.showPage(CAN_BASE_PAGE);
        auto *page = rig.window.controller<CanBaseController>();
        ConfigController *config = rig.window.controller<ConfigController>();
        QCOMPARE(page->state(), S::DISCART);
        QCOMPARE(config->changes(), QJsonObject());
        QVERIFY(!config->hasChanges());
        // A programme the list lacks stays drawn as held, the whole value in its tool tip.
        QComboBox *programmes = rig.window.form()->canBaseIdComboBox;
        if (canId.isEmpty() || canId == QLatin1String("5"))
            QCOMPARE(programmes->styleSheet(), QLatin1String(FormStyles::comboBoxNormal));
        else
            QVERIFY2(programmes->styleSheet().contains(QLatin1String("dashed")) && programmes->toolTip() == canId,
                     qPrintable(programmes->styleSheet()));
        // Choosing the entry the tracker runs, when the list has it, changes nothing either.
        if (canId == QLatin1String("5")) {
            choose(rig, 12);
            QTRY_COMPARE(page->state(), S::SETCURRENT);
            QVERIFY(config->changes().contains("can_base"));
            choose(rig, 5);
            QTRY_COMPARE(page->runningProgramme(), 5u);
            QCOMPARE(config->changes(), QJsonObject());
        }
    }

    // Nothing is applied while a read runs, nor where the firmware takes no
    // current settings: the choice is then only a configuration edit.
    void choiceOnlyEditsWhereNothingCanBeApplied()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        rig.showPage(CAN_BASE_PAGE);
        auto *page = rig.window.controller<CanBaseController>();
        rig.window.setGlobalState(DEV_READ_CONFIG);
        rig.tracker.received.clear();
        choose(rig, 12);
        QCOMPARE(page->state(), S::INIT_W);
        QVERIFY(rig.tracker.received.isEmpty());

        CanWindowRig noCurrent(QStringLiteral("Orvik703"));
        noCurrent.read(trackerConfig);
        noCurrent.showPage(CAN_BASE_PAGE);
        noCurrent.tracker.received.clear();
        page = noCurrent.window.controller<CanBaseController>();
        QVERIFY(noCurrent.window.form()->canBaseStatusLabel->isHidden());
        choose(noCurrent, 12);
        QCOMPARE(page->state(), S::DISCART_E);
        QVERIFY(noCurrent.tracker.received.isEmpty());
        ConfigController *config = noCurrent.window.controller<ConfigController>();
        QCOMPARE(config->changes().value("can_base").toObject().value("can_id").toString(), QStringLiteral("12"));
        choose(noCurrent, 5);
        QCOMPARE(page->state(), S::DISCART);
        QVERIFY(!config->changes().contains("can_base"));
        QVERIFY(noCurrent.tracker.received.isEmpty());
    }

    // The reset asks first; it puts the stored programme back (applying it
    // first), then sends the reset, whose answer decides the state. Ctrl+R
    // on the page does the same.
    void resetReturnsToTheStoredProgramme_data()
    {
        QTest::addColumn<QList<Prompt::Button>>("answers");
        QTest::addColumn<QString>("resetAnswer");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("state");
        QTest::newRow("no") << QList<Prompt::Button>{Prompt::No} << QString() << QStringList{} << int(S::SETCURRENT);
        QTest::newRow("done") << QList<Prompt::Button>{Prompt::Yes} << "CANRESET=1"
                              << QStringList{"BASECONFIG L:1,5", "CANRESET BASE"} << int(S::DISCART);
        QTest::newRow("refused") << QList<Prompt::Button>{Prompt::Yes} << "CANRESET=0"
                                 << QStringList{"BASECONFIG L:1,5", "CANRESET BASE"} << int(S::DISCART_E);
    }

    void resetReturnsToTheStoredProgramme()
    {
        QFETCH(QList<Prompt::Button>, answers);
        QFETCH(QString, resetAnswer);
        QFETCH(QStringList, sent);
        QFETCH(int, state);
        CanWindowRig rig;
        if (!resetAnswer.isEmpty())
            rig.tracker.setAnswer(QStringLiteral("CANRESET BASE"), resetAnswer);
        readOnBasePage(rig);
        auto *page = rig.window.controller<CanBaseController>();
        choose(rig, 12);
        QTRY_COMPARE(page->state(), S::SETCURRENT);
        rig.tracker.received.clear();
        rig.prompts.answers = answers;

        rig.window.shortcut(MainWindow::Shortcut::Reset)->activated();
        QTRY_COMPARE(int(page->state()), state);
        QTRY_COMPARE(rig.tracker.received, sent);
        QCOMPARE(rig.window.form()->canBaseIdComboBox->currentData().toUInt(), sent.isEmpty() ? 12u : 5u);
        QCOMPARE(rig.prompts.asked.first().text, QStringLiteral("Сбросить программу базы CAN до текущей конфигурации?"));
        if (state == int(S::DISCART_E))
            QCOMPARE(rig.prompts.asked.last().text, QStringLiteral("Ошибка сброса текущей программы базы CAN"));
    }

    // The mask of supported values enables the rows of the chosen
    // programme; what the user chose to transmit stays.
    void supportedValuesEnableTheirRows()
    {
        CanWindowRig rig;
        rig.tracker.setAnswer(QStringLiteral("BASEMASK 5"), QStringLiteral("BASEMASK=5,0xFF"));
        rig.read(trackerConfig);
        auto *row8 = rig.child<QCheckBox>(QStringLiteral("canBase8_checkBox"));
        row8->setChecked(true);
        rig.link->getCanBaseMaskParams();
        QTRY_VERIFY(!row8->isEnabled());
        QVERIFY(row8->isChecked());
        for (int row = 0; row < 8; ++row)
            QVERIFY(rig.child<QCheckBox>(QStringLiteral("canBase%1_checkBox").arg(row))->isEnabled());
        QVERIFY(rig.child<QCheckBox>(QStringLiteral("canBase0_checkBox"))->isChecked());
        // The transmit choice is the group can_base_params.
        const QJsonObject group = rig.window.controller<ConfigController>()->changes().value("can_base_params").toObject();
        QCOMPARE(group.value("mask").toString(), QStringLiteral("0x00000103"));
    }

    // The values of the programme and the flag word as a link; one flags
    // dialog at a time, a closed one (Escape included) gives way to a new one.
    void valuesAndTheFlagsDialog()
    {
        CanWindowRig rig;
        rig.tracker.setAnswer(QStringLiteral("BASE"),
                              QStringLiteral("BASE HOUR=12.5,VDHR=100,LFC=3,LFE=1,FL=50,RPM=800,ET=90,VS=60,FLAGS=20400000"));
        rig.read(trackerConfig);
        rig.link->request(CMD_BASE_READ);
        QLabel *flags = rig.window.form()->canBase8_lbl;
        QTRY_VERIFY(flags->text().contains(QLatin1String("20400000")));
        QCOMPARE(rig.window.form()->canBase0_lbl->text(), QStringLiteral("12.5"));

        auto *page = rig.window.controller<CanBaseController>();
        QVERIFY(UserInput::clickLink(flags, QStringLiteral("20400000")));
        QPointer<CanBaseFlagsForm> first = page->flagsForm();
        QVERIFY(first);
        QVERIFY(UserInput::clickLink(flags, QStringLiteral("20400000")));
        QCOMPARE(rig.window.findChildren<CanBaseFlagsForm *>().size(), 1);
        QTest::keyClick(first.data(), Qt::Key_Escape);
        QTRY_VERIFY(!first);
        QVERIFY(UserInput::clickLink(flags, QStringLiteral("20400000")));
        QVERIFY(page->flagsForm());
        QCOMPARE(rig.window.findChildren<CanBaseFlagsForm *>().size(), 1);
    }

    // The supported-vehicles page opens only for an http or https address.
    void supportPageOnlyOverHttp_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("opens");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("https") << "https://support.example.org/vehicles" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("command") << "javascript:alert(1)" << false;
    }

    void supportPageOnlyOverHttp()
    {
        QFETCH(QString, setting);
        QFETCH(bool, opens);
        writeSetting(QStringLiteral("App"), QStringLiteral("SupportTsUrl"), setting);
        QList<QUrl> opened;
        Opener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        CanWindowRig rig;
        QPushButton *button = rig.window.form()->supportTSPushButton;
        QCOMPARE(button->isEnabled(), opens);
        if (opens)
            UserInput::click(button);
        QCOMPARE(opened, opens ? QList<QUrl>{QUrl(setting)} : QList<QUrl>{});
        Opener::setHandler({});
        writeSetting(QStringLiteral("App"), QStringLiteral("SupportTsUrl"), QString());
    }

    // The auto-detection: refused while the scanner runs, a result applied
    // after the stop, the limit warned about once, a manual stop never late.
    void autodetection_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("scanner runs") << "scanner" << QStringList{}
                                      << QStringList{"Для начала автоопределения необходимо остановить CAN сканер"};
        QTest::newRow("found") << "found" << QStringList{"BASEFIND START", "BASEFIND GET", "BASEFIND STOP", "BASECONFIG L:1,12"}
                               << QStringList{};
        QTest::newRow("nothing found")
            << "limit" << QStringList{"BASEFIND START", "BASEFIND GET", "BASEFIND STOP"}
            << QStringList{"Не удалось автоматически определить транспортное средство, выберете из списка вручную"};
        QTest::newRow("stopped") << "stopped" << QStringList{"BASEFIND START", "BASEFIND STOP"} << QStringList{};
    }

    void autodetection()
    {
        QFETCH(QString, outcome);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, boxes);
        Clock::setScale(0.001);
        // The clock that shortens the search's limit shortens the link's
        // answer time-out too: at its longest it stays longer than an answer
        // takes, so no request is sent again.
        const QStringList timeouts{QStringLiteral("UsbReadTimeout"), QStringLiteral("UsbWriteTimeout")};
        QVariantList before;
        for (const QString &timeout : timeouts) {
            before.append(settingValue(QStringLiteral("Device"), timeout));
            writeSetting(QStringLiteral("Device"), timeout, 600000);
        }
        const std::shared_ptr<void> restore(nullptr, [timeouts, before](void *) {
            for (int i = 0; i < timeouts.size(); ++i)
                writeSetting(QStringLiteral("Device"), timeouts.at(i), before.at(i));
        });
        CanWindowRig rig;
        if (outcome == QLatin1String("found"))
            rig.tracker.setAnswer(QStringLiteral("BASEFIND GET"), QStringLiteral("BASEFIND=1,12"));
        readOnBasePage(rig);
        if (outcome == QLatin1String("scanner"))
            rig.window.setGlobalState(DEV_CAN_SCAN_STARTED);
        auto *page = rig.window.controller<CanBaseController>();
        QSignalSpy switched(page, &CanBaseController::autodetectSwitched);
        rig.prompts.answers = {outcome == QLatin1String("scanner") ? Prompt::Ok : Prompt::Yes};
        UserInput::click(rig.window.form()->autodetectCanTsPushButton);
        if (outcome == QLatin1String("scanner")) {
            QCOMPARE(rig.texts(), boxes);
            QVERIFY(rig.tracker.received.isEmpty());
            return;
        }
        QTRY_VERIFY(page->isAutodetecting());
        QCOMPARE(rig.window.form()->progressBar->maximum(), 0);
        if (outcome == QLatin1String("stopped")) {
            page->autodetectCanStop();
        } else {
            rig.link->request(CMD_BASEFIND_GET_READ); // the polling asks for the result
        }
        QTRY_VERIFY(!page->isAutodetecting());
        QTRY_COMPARE(rig.tracker.received, sent);
        // Long after the limit nothing more is said or sent.
        QTest::qWait(Clock::ms(70000) + 50);
        QCOMPARE(rig.tracker.received, sent);
        QCOMPARE(rig.texts().mid(1), boxes); // after the question before the start
        QVERIFY(!switched.isEmpty() && !switched.last().at(0).toBool());
        QCOMPARE(rig.window.form()->progressBar->maximum(), 1);
        if (outcome == QLatin1String("found"))
            QTRY_COMPARE(page->state(), S::SETCURRENT);
    }
};

QTEST_MAIN(TestCanBasePage)
#include "tst_canbasepage.moc"
