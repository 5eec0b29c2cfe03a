// The features of the real window, offscreen, against a tracker that
// misbehaves: tools/trksim on a pseudo-terminal glues log lines to answers,
// echoes every line, floods log lines, streams bytes without a line end, or
// stays silent to one request. One window per row: every answer still reaches
// the page, no secret (the tracker password, the file-system login code)
// reaches the messages or a file of the program, and the user keeps control.
#include "app/programwindow.h"
#include "commands/fslogincode.h"
#include "config/configcontroller.h"
#include "config/passwordprompt.h"
#include "core/clock.h"
#include "core/settings.h"
#include "files/fsbrowsercontroller.h"
#include "form/mainwindowform.h"
#include "history/historycontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "commands/deviceinterface.h"
#include "scripts/scriptcontroller.h"
#include "scripts/selectscriptform.h"
#include "shell/inputformdialog.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kSerial = QStringLiteral("AVL0012345");
const QString kPassword = QStringLiteral("Pw5926x");
const int kBlackBoxTop = 5000;

// The tracker's answers: periods 10 and 60, the network and SIM lines, the
// scripts folder and a sensor report; `extra` adds lines (a silent request).
QString writeFixture(const QString &path, const QString &extra)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    file.write("@readback PERIOD PERIOD min=%1,max=%2\n"
               "PERIOD => PERIOD min=10,max=60\n"
               "GSMMODULE => GSMMODULE=\"EC21EFAR06A03M4G\"\n"
               "NAVMODULE => NAVMODULE=\"B09V01SIM68M_96\"\n"
               "ICCID => ICCID=89701990000000001234\n"
               "IMSI => IMSI=250020000001234\n"
               "NETWORK => NETWORK=\"MegaFon\"\n"
               "NETMON => NETMON=1,Mcc=250,Mnc=2,Lac=7712,Cid=20517,RSSI=-67,Net=LTE\n"
               "UPTIME => UPTIME=3600\n"
               "@file /eeprom/RUN.AMX AMX-RUN\n"
               "@file /eeprom/old.amx AMX-OLD\n"
               "@dir /flash/logs\n");
    file.write(extra.toUtf8());
    return path;
}

// Every message of the program, from any thread.
QMutex messagesLock;
QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&messagesLock);
    messages << message;
}

// Log lines glued in front of and behind answers, as trksim options. Answer
// numbers count from the first WHO; they cover the search, the read and the
// features.
QStringList gluedLogLines()
{
    QStringList options;
    for (int answer = 1; answer < 400; answer += 3)
        options << "--log-before" << QString::number(answer) << "--log-after" << QString::number(answer + 1);
    return options;
}

// Bytes without a line end once no request came for 200 ms; a request ends
// the line, so the answer stands on a line of its own. Which requests meet
// the stream depends on how fast the program is; with the answers on their
// own lines the fault is the same on a loaded machine.
const QStringList kEndlessStream{"--stream-idle", "200", "--stream-rate", "20000", "--stream-break"};
// The same stream with the answer behind it on its line: a line no parser can use.
const QStringList kStreamBeforeAnswers{"--stream-idle", "200", "--stream-rate", "20000"};

enum class Feature { ConfigRead, ConfigWrite, Status, History, Files, Scripts, Fuel, SystemInfo };

struct FeatureRig
{
    FeatureRig(const QStringList &faults, const QString &extraFixture)
        : tracker(home.filePath(QStringLiteral("tracker0")), kSerial,
                  QStringList{"--password", kPassword, "--fs-serial-code", "--fs-dir", mirror.path(),
                              "--black-box", QStringLiteral("%1,%1").arg(kBlackBoxTop), "--model", "Orvik710",
                              "--options", "CAN RS485 RS232 1-Wire BLE SDCARD", "--fls",
                              "number=0,address=1,serial=12345,level=1500,min=10,max=4000", "--log-requests",
                              "--fixture",
                              writeFixture(home.filePath(QStringLiteral("tracker.fixture")), extraFixture)}
                      + faults)
    {
    }

    // waitReady false: the window is made and the result of the read is left
    // to the caller.
    bool start(bool waitReady = true)
    {
        if (!tracker.plug())
            return false;
        ExtraPorts::offer({tracker.portEntry()});
        // The login asks the tracker's password once per connection.
        PasswordPrompt::setAnswerer([](int, const PasswordPrompt::Reply &reply) {
            QTimer::singleShot(0, [reply] { reply(kPassword); });
        });
        window = std::make_unique<ProgramWindow>();
        window->show();
        return !waitReady || QTest::qWaitFor([this] { return ready(); }, 60000);
    }

    ~FeatureRig()
    {
        PasswordPrompt::setAnswerer({});
        ExtraPorts::withdraw();
    }

    MainWindowForm *ui() const { return window->form(); }
    bool ready() const { return window->state() == DEV_READY && window->isDeviceReady(); }
    bool idle() const { return window->state() == DEV_READY && !window->link()->getDeviceWaitAnswerState(); }

    InputFormDialog *codeDialog() const
    {
        for (InputFormDialog *dialog : window->findChildren<InputFormDialog *>()) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    int rowOf(const QString &name) const
    {
        for (int row = 0; row < ui()->deviceFs->rowCount(); ++row) {
            if (ui()->deviceFs->item(row, 0) && ui()->deviceFs->item(row, 0)->text() == name)
                return row;
        }
        return -1;
    }

    QTemporaryDir home;
    QTemporaryDir mirror;
    PtyTracker tracker;
    std::unique_ptr<MainWindow> window;
};

// Files the program wrote under its writable root that hold `secret`.
QStringList filesHolding(const QString &secret)
{
    QStringList holding;
    QDirIterator files(QString::fromLocal8Bit(qgetenv("ORVIK7XX_HOME")), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
            holding << file.fileName();
    }
    return holding;
}

// What the program said last, for the reader of a failed row.
void dumpLastMessages()
{
    QMutexLocker lock(&messagesLock);
    for (const QString &message : messages.mid(messages.size() - 60))
        fprintf(stderr, "  | %s\n", qPrintable(message));
}

} // namespace

Q_DECLARE_METATYPE(Feature)

class TestFeatureFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        qInstallMessageHandler(keepMessage);
    }
    void cleanup()
    {
        Clock::setScale(1);
        if (QTest::currentTestFailed())
            dumpLastMessages();
        QMutexLocker lock(&messagesLock);
        messages.clear();
    }

    void featureHoldsUnderFault_data();
    void featureHoldsUnderFault();
    void silentRequestEndsWithAMessage_data();
    void silentRequestEndsWithAMessage();

private:
    void exercise(Feature feature, FeatureRig &rig);
};

void TestFeatureFaults::featureHoldsUnderFault_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QStringList>("faults");

    const QList<QPair<const char *, QStringList>> faults{
        {"glued", gluedLogLines()},
        {"echo", {"--echo"}},
        {"flood", {"--flood", "100"}},
        {"stream", kEndlessStream},
    };
    const QList<QPair<const char *, Feature>> features{
        {"config read", Feature::ConfigRead}, {"config write", Feature::ConfigWrite},
        {"status", Feature::Status},          {"history", Feature::History},
        {"files", Feature::Files},            {"scripts", Feature::Scripts},
        {"fuel", Feature::Fuel},              {"system info", Feature::SystemInfo},
    };
    for (const auto &feature : features) {
        for (const auto &fault : faults) {
            QTest::addRow("%s, %s", feature.first, fault.first) << feature.second << fault.second;
        }
    }
}

void TestFeatureFaults::exercise(Feature feature, FeatureRig &rig)
{
    MainWindowForm *ui = rig.ui();
    switch (feature) {
    case Feature::ConfigRead:
        QCOMPARE(ui->periodMinLine->text(), QStringLiteral("10"));
        QCOMPARE(ui->periodMaxLine->text(), QStringLiteral("60"));
        QVERIFY(!rig.window->controller<ConfigController>()->hasChanges());
        break;
    case Feature::ConfigWrite: {
        ui->periodMinLine->selectAll();
        QTest::keyClicks(ui->periodMinLine, QStringLiteral("20"));
        UserInput::click(ui->writeConfigButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker.requests().contains(QStringLiteral("RELOAD")), 20000);
        QVERIFY(rig.tracker.requests().contains(QStringLiteral("PERIOD 20,60")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_DISCONNECTED, 10000);
        return;
    }
    case Feature::Status:
        QTRY_COMPARE_WITH_TIMEOUT(ui->lat_lbl->text(), QStringLiteral("55.751244"), 10000);
        QCOMPARE(ui->lon_lbl->text(), QStringLiteral("37.618423"));
        break;
    case Feature::History: {
        rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
        rig.window->changePage(HISTORY_PAGE);
        HistoryPager *pager = rig.window->controller<HistoryController>()->historyPager();
        QTRY_VERIFY_WITH_TIMEOUT(pager->model() && pager->model()->rowCount() == 21 && !pager->isReading(), 20000);
        QCOMPARE(pager->model()->text(0, 0).toInt(), kBlackBoxTop - 21);
        QCOMPARE(pager->model()->text(20, 0).toInt(), kBlackBoxTop - 1);
        QVERIFY(ui->getAllHistoryPushButton->isEnabled());
        break;
    }
    case Feature::Files: {
        rig.window->setFilesPageVisible(true);
        rig.window->changePage(FS_PAGE);
        // The tracker takes the code derived from its serial number.
        QTRY_VERIFY_WITH_TIMEOUT(rig.rowOf(QStringLiteral("flash")) > 0, 10000);
        QVERIFY(!rig.codeDialog());
        FsBrowserController *browser = rig.window->controller<FsBrowserController>();
        QTableWidget *table = ui->deviceFs;
        const QPoint at = table->visualItemRect(table->item(rig.rowOf(QStringLiteral("flash")), 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE_WITH_TIMEOUT(browser->trackerPath(), QStringLiteral("/flash/"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.rowOf(QStringLiteral("logs")) > 0, 10000);
        break;
    }
    case Feature::Scripts: {
        ScriptController *scripts = rig.window->controller<ScriptController>();
        UserInput::click(ui->selectScriptPushButton);
        auto list = [scripts] {
            return scripts->scriptDialog() ? scripts->scriptDialog()->findChild<QListWidget *>() : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(list() && list()->isEnabled() && list()->count() == 2, 15000);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("RUN.AMX"));
        QCOMPARE(list()->item(1)->text(), QStringLiteral("old.amx"));
        UserInput::click(scripts->scriptDialog()->findChild<QPushButton *>(QStringLiteral("closeSelectScriptFormButton")));
        QTRY_VERIFY(!scripts->scriptDialog());
        break;
    }
    case Feature::Fuel:
        QTRY_COMPARE_WITH_TIMEOUT(ui->flsComboBox->count(), 2, 10000);
        rig.window->changePage(RS485_PAGE);
        QVERIFY(UserInput::choose(ui->flsComboBox, 1));
        QTRY_COMPARE_WITH_TIMEOUT(ui->flsMaxLevelLabel->text(), QStringLiteral("4000"), 15000);
        QCOMPARE(ui->flsMinLevelLabel->text(), QStringLiteral("10"));
        QCOMPARE(ui->flsCurLevelLabel->text(), QStringLiteral("1500"));
        break;
    case Feature::SystemInfo: {
        UserInput::click(ui->systemInfoPushButton);
        QTableWidget *table = ui->sysInfoTableWidget;
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0
                                     && table->item(table->rowCount() - 1, 2)->text().startsWith("ДУТ"),
                                 20000);
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row)
            shown << table->item(row, 3)->text();
        for (const char *expected : {"Имя сети: MegaFon", "ICCID: 89701990000000001234", "EC21EFAR06A03M4G",
                                     "S/N: 012345"})
            QVERIFY2(shown.join('|').contains(QString::fromUtf8(expected)), expected);
        break;
    }
    }
    // The exchange ends and the tracker stays usable.
    QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 15000);
    QVERIFY(ui->readConfigButton->isEnabled());
}

void TestFeatureFaults::featureHoldsUnderFault()
{
    QFETCH(Feature, feature);
    QFETCH(QStringList, faults);
    PromptScript prompts;
    {
        FeatureRig rig(faults, QString());
        QVERIFY(rig.start());
        exercise(feature, rig);
        if (QTest::currentTestFailed())
            return;
        // Nothing went wrong that the user was told about.
        for (const Prompt::Request &asked : prompts.asked)
            QVERIFY2(asked.title != QStringLiteral("Ошибка"), qPrintable(asked.text));
        rig.window->close();
        rig.window.reset();
    }
    QMutexLocker lock(&messagesLock);
    const QString logged = messages.join(QLatin1Char('\n'));
    for (const QString &secret : {kPassword, FsLoginCode::fromSerial(kSerial)}) {
        QVERIFY2(!logged.contains(secret), qPrintable(secret));
        QVERIFY2(filesHolding(secret).isEmpty(), qPrintable(filesHolding(secret).join(' ')));
    }
}

// A tracker that stops answering one feature's request, or whose answers
// arrive behind an endless stream: the exchange ends within the link's
// time-out with a message, and the user keeps control.
void TestFeatureFaults::silentRequestEndsWithAMessage_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("silent");
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("history") << Feature::History << QStringLiteral("BBOX =>\n") << QStringList();
    QTest::newRow("scripts") << Feature::Scripts << QStringLiteral("RDDIR /eeprom/ =>\n") << QStringList();
    QTest::newRow("system info") << Feature::SystemInfo << QStringLiteral("LLSREPORT =>\n") << QStringList();
    // A poll sent into the stream is answered behind it.
    QTest::newRow("status, stream") << Feature::Status << QString() << kStreamBeforeAnswers;
}

void TestFeatureFaults::silentRequestEndsWithAMessage()
{
    QFETCH(Feature, feature);
    QFETCH(QString, silent);
    QFETCH(QStringList, faults);
    PromptScript prompts({Prompt::No});
    FeatureRig rig(faults, silent);
    // The stream starts whenever the tracker has been asked nothing for a
    // moment: on a loaded machine that can be during the read already, which
    // must end the same way.
    QVERIFY(rig.start(feature != Feature::Status));
    // Every time-out a tenth as long: a slow request's two minutes are 12 s.
    Clock::setScale(0.1);
    MainWindowForm *ui = rig.ui();
    switch (feature) {
    case Feature::History:
        rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
        rig.window->changePage(HISTORY_PAGE);
        break;
    case Feature::Scripts:
        UserInput::click(ui->selectScriptPushButton);
        break;
    case Feature::SystemInfo:
        UserInput::click(ui->systemInfoPushButton);
        break;
    case Feature::Status:
        break; // the window polls by itself
    default:
        QFAIL("no silent request for this feature");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.asked.isEmpty(), 60000);
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка обмена"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->state() != DEV_READY || rig.idle(), 15000);
    rig.window->close();
}

QTEST_MAIN(TestFeatureFaults)
#include "tst_featurefaults.moc"
