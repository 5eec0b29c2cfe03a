// The CAN pages of the real window on the simulated tracker served by
// tools/trksim on a pseudo-terminal, found as a USB tracker and read in full:
// a programme chosen on the CAN base page of an Orvik704 is applied live, so
// are its CAN0 settings, its CAN bus log is captured to a file, and the
// external programme chosen on an Orvik710 goes up before a write, after the
// script when a configuration file carries both.
#include "capturefile.h"
#include "filedialoganswer.h"
#include "fileopen.h"
#include "promptscript.h"
#include "ptytracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include "app/programwindow.h"
#include "can/canbasecontroller.h"
#include "can/caninterfacescontroller.h"
#include "can/canlogcapturecontroller.h"
#include "can/canwidgets.h"
#include "can/waitcanbuslogsform.h"
#include "can/extcanbasecontroller.h"
#include "catalogue/db_worker.h"
#include "config/configcontroller.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The lines trksim received, without their times.
QStringList received(const QString &logPath)
{
    // The log is opened afresh on each call, so a caller that polls sees lines added since the
    // last look. A log that can't be opened gives an empty list, which a polling check treats as
    // "nothing yet" and tries again.
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Cutting at the first space only drops the leading time and keeps later spaces: a line
    // "<time> MkFile /eeprom/x" becomes "MkFile /eeprom/x". Skipping empty parts loses the piece
    // after the final newline.
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append(line.section(QLatin1Char(' '), 1, -1));
    return lines;
}

// Order and duplicates are kept, and the tests lean on both: comparing with a one-element list
// proves that a command went out exactly once, and file blocks can be joined in the order they
// were sent.
QStringList startingWith(const QStringList &lines, const QString &prefix)
{
    QStringList found;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

// Joins the simulated tracker, the scripted answers to prompts and the window for one test.
// Construction only prepares them; plug() must succeed before window may be dereferenced.
struct ProgramRig
{
    ProgramRig(const QString &fixture)
        : tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                  {QStringLiteral("--fixture"), QStringLiteral(TEST_SOURCE_DIR "/../fixtures/can/") + fixture,
                   QStringLiteral("--log"), dir.filePath(QStringLiteral("received.log"))})
    {
        // Stored here because the window is built later, in plug(), so the language is already set
        // when it starts.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    // Returns false before any window is made if the tracker doesn't come up, so window stays null
    // and the test has to stop there.
    bool plug()
    {
        if (!tracker.plug())
            return false;
        // The port is offered before the window exists, so that it is already there for the
        // window's own search for a tracker.
        ExtraPorts::offer({tracker.portEntry()});
        window = std::make_unique<ProgramWindow>();
        return true;
    }

    ~ProgramRig()
    {
        // Members are destroyed only after this body has run, so the window is reset by hand;
        // otherwise the port would be withdrawn while the window was still alive.
        window.reset();
        ExtraPorts::withdraw();
    }

    QStringList lines() const { return received(dir.filePath(QStringLiteral("received.log"))); }

    // Must stay the first member: the tracker's initializer takes its paths from it, and since
    // destruction runs in reverse order, the directory outlives the tracker that logs into it.
    QTemporaryDir dir;
    PtyTracker tracker;
    PromptScript prompts;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Each test builds its own ProgramRig with its own directory and log, so the lines it counts come
// from its own run only. The waits are long because the connection and the full read really take
// place.
class TestCanPagesProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void programmeAppliedLive()
    {
        ProgramRig rig(QStringLiteral("orvik704.txt"));
        QVERIFY(rig.plug());
        MainWindow &window = *rig.window;
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
        auto *page = window.controller<CanBaseController>();
        QTRY_COMPARE(page->state(), CanCurrentState::DISCART);
        QComboBox *programmes = window.form()->canBaseIdComboBox;
        // The starting point from the fixture: with 5 running, choosing 12 below is a real change.
        QCOMPARE(programmes->currentData().toUInt(), 5u);
        window.changePage(CAN_BASE_PAGE);
        QSignalSpy answers(window.link(), &DeviceInterface::answerComplete);

        // Looked up by the programme number held as item data, not by row, so the test doesn't
        // depend on the order of the list.
        programmes->setCurrentIndex(programmes->findData(12));
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), CanCurrentState::SETCURRENT, 10000);
        // Read only after the page has reached SETCURRENT. The exact one-element list also rules
        // out a repeated command.
        QCOMPARE(startingWith(rig.lines(), QStringLiteral("BASECONFIG L:")), QStringList{"BASECONFIG L:1,12"});
        QCOMPARE(page->runningProgramme(), 12u);
        QVERIFY(rig.prompts.asked.isEmpty());
    }

    // CAN0 as the user sets it: mode 1, 250000 bit/s, inactive; one live
    // line, confirmed by the tracker's echo.
    void interfaceAppliedLive()
    {
        ProgramRig rig(QStringLiteral("orvik704.txt"));
        QVERIFY(rig.plug());
        MainWindow &window = *rig.window;
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
        auto *interfaces = window.controller<CanInterfacesController>();
        QTRY_COMPARE(interfaces->state(0), CanCurrentState::DISCART);
        MainWindowForm *ui = window.form();
        QCOMPARE(ui->canSpeedComboBox->currentText(), QStringLiteral("500000"));
        window.changePage(CAN_PAGE);

        ui->canModeComboBox->setCurrentIndex(indexOfNumber(ui->canModeComboBox, 1));
        ui->canSpeedComboBox->setCurrentText(QStringLiteral("250000"));
        ui->canActivCheckBox->setChecked(false);
        // The edits alone only change the state; nothing is applied until the button is clicked.
        QCOMPARE(interfaces->state(0), CanCurrentState::DISCART_E);
        UserInput::click(ui->acceptCan0ParamsPushButton);
        QTRY_COMPARE_WITH_TIMEOUT(interfaces->state(0), CanCurrentState::SETCURRENT, 10000);
        // 250000 is the chosen speed and the 0 after it comes from the cleared check box.
        QCOMPARE(startingWith(rig.lines(), QStringLiteral("CANMODE L:")), QStringList{"CANMODE L:1,1,250000,0,"});
        QCOMPARE(interfaces->confirmed(0).baud, QStringLiteral("250000"));
        // The question before a live change, and no error after it.
        QCOMPARE(rig.prompts.asked.size(), 1);
        QCOMPARE(rig.prompts.asked.constFirst().title, QStringLiteral("CAN0"));
    }

    // A capture from the button to Stop: the file is framed by the start and
    // stop lines and holds the CAN lines trksim sent in between.
    void captureRun()
    {
        ProgramRig rig(QStringLiteral("orvik704.txt"));
        QVERIFY(rig.plug());
        MainWindow &window = *rig.window;
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
        window.changePage(CAN_SCANER_PAGE);
        const QString path = rig.dir.filePath(QStringLiteral("capture.log"));
        // The answer is arranged before the click, because the click is what brings up the file
        // dialog.
        answerFileDialog(path);
        UserInput::click(window.form()->canBusLogsPushButton);
        auto *capture = window.controller<CanLogCaptureController>();
        QTRY_VERIFY_WITH_TIMEOUT(capture->waitForm(), 10000);
        // A QPointer turns null when the form is deleted, so the check after Stop waits for the
        // form itself to go.
        QPointer<WaitCanBusLogsForm> form = capture->waitForm();
        auto *count = form->countLabel();
        // Waiting for two counted lines makes sure that Stop comes after CAN data has arrived,
        // which the search for " CAN0: " below needs.
        QTRY_VERIFY_WITH_TIMEOUT(count->text().toInt() >= 2, 10000);
        UserInput::click(form->stopButton());
        QTRY_VERIFY(!form);
        QCOMPARE(window.state(), DEV_READY);
        QVERIFY(framedAsCapture(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(" CAN0: "));
        const QStringList lines = rig.lines();
        // A stop line that was never sent has index -1 and fails this check too.
        QVERIFY(lines.indexOf(QStringLiteral("SYSLOG LEVEL=ALL,F")) > lines.indexOf(captureStartLine));
        QVERIFY(rig.prompts.asked.isEmpty());
    }

    // The order is read from the tracker's log: login, creation of the file, its blocks, the load
    // command, then the settings of the external programme.
    void externalProgrammeBeforeAWrite()
    {
        ProgramRig rig(QStringLiteral("orvik710.txt"));
        QVERIFY(rig.plug());
        MainWindow &window = *rig.window;
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
        window.changePage(CAN_BASE_PAGE);
        // Asking for the ordinary base page on this device leads to the external one.
        QCOMPARE(window.currentPage(), int(EXT_CAN_BASE_PAGE));
        QComboBox *programmes = window.form()->extCanBaseIdComboBox;
        QTRY_VERIFY(programmes->count() > 1);
        programmes->setCurrentIndex(programmes->findData(20));
        window.form()->enableSendExtCanBaseParamsCheckBox->setChecked(false);

        auto *config = window.controller<ConfigController>();
        QVERIFY(config->hasChanges());
        config->writeChanges();
        QTRY_VERIFY_WITH_TIMEOUT(rig.lines().contains(QStringLiteral("RELOAD")), 20000);
        // One snapshot serves all the checks below, so the indexes are positions in the same list
        // and can be compared.
        const QStringList lines = rig.lines();
        // Searching a string list with a regular expression needs the whole line to match, hence
        // the trailing ".*" for the arguments.
        const int login = lines.indexOf(QRegularExpression(QStringLiteral("FsLogin .*")));
        QVERIFY(login >= 0);
        const int made = lines.indexOf(QStringLiteral("MkFile /eeprom/cbprog.bin,-rw-rw-rw-,0"));
        QVERIFY(made > login);
        QVERIFY(lines.indexOf(QStringLiteral("RdDir /eeprom/cbprog.bin")) > login);
        const QStringList blocks = startingWith(lines, QStringLiteral("WrFile /eeprom/cbprog.bin,"));
        QVERIFY(!blocks.isEmpty());
        QByteArray written;
        // Each block carries its own Base64 text after the first semicolon, possibly with padding,
        // so blocks are decoded one by one and the bytes joined, not the text.
        for (const QString &block : blocks)
            written += QByteArray::fromBase64(block.section(QLatin1Char(';'), 1).toLatin1());
        QProcess sqlite;
        // The expected bytes come from the programme database through the sqlite3 command-line
        // tool, which must be installed. Its hex() gives upper-case digits and a newline follows
        // the row, hence toUpper() and trimmed() in the comparison.
        sqlite.start(QStringLiteral("sqlite3"), {DB_Worker::canBaseDbPath(), QStringLiteral("SELECT hex(prog) FROM Progs WHERE ID = 20")});
        sqlite.waitForFinished();
        QCOMPARE(written.toHex().toUpper(), sqlite.readAllStandardOutput().trimmed());
        const int load = lines.indexOf(QStringLiteral("EXBASELOAD"));
        QVERIFY(load > made);
        QVERIFY(lines.indexOf(QRegularExpression(QStringLiteral("SETEXBASE .*"))) > load);
    }

    // A configuration file that carries the autorun script and another
    // programme: the write puts up the script, then the programme, has the
    // tracker load it, writes the configuration and restarts the tracker,
    // with no box saying that something went wrong.
    void fileWithScriptAndProgrammeBeforeAWrite()
    {
        ProgramRig rig(QStringLiteral("orvik710_autorun.txt"));
        QVERIFY(rig.plug());
        MainWindow &window = *rig.window;
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
        QTRY_VERIFY(window.form()->extCanBaseIdComboBox->count() > 1);
        const QByteArray script("AMX script of the file\r\n");
        const QJsonObject file{
            {"OrvikConfiguration", "3.9.6"},
            {"dev_info", QJsonObject{{"device", "Orvik710"}}},
            {"period", QJsonObject{{"min", "20"}, {"max", "60"}}},
            {"script_autorun", QJsonObject{{"mode", "1"}, {"path", "/eeprom/auto.amx"}, {"arg", ""}}},
            {"script_file", QJsonObject{{"body", QString::fromLatin1(script.toBase64())}, {"name", "auto.amx"}}},
            {"ext_can_base_config", QJsonObject{{"enable", "1"}, {"config_id", "20"}}},
        };
        // Kept in the rig's directory, so it is removed together with the log.
        const QString path = rig.dir.filePath(QStringLiteral("withscript.json"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(file).toJson()) > 0);
        // Closed before the window opens it, so that the buffered text has reached the disk.
        out.close();
        auto *config = window.controller<ConfigController>();
        QVERIFY(openConfigFile(config, path));
        QCOMPARE(window.form()->extCanBaseIdComboBox->currentData().toInt(), 20);

        // The log already holds the lines of the first read; only those after this mark belong to
        // the write.
        const int before = rig.lines().size();
        QVERIFY(config->writeConfig());
        QTRY_VERIFY_WITH_TIMEOUT(rig.lines().mid(before).contains(QStringLiteral("RELOAD")), 30000);
        const QStringList lines = rig.lines().mid(before);
        // Finds the first line by its start, since a block's data follows the path; -1 means there
        // is none.
        const auto first = [&lines](const QString &start) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).startsWith(start))
                    return i;
            }
            return -1;
        };
        const int scriptBlock = first(QStringLiteral("WrFile /eeprom/auto.amx,"));
        const int programmeBlock = first(QStringLiteral("WrFile /eeprom/cbprog.bin,"));
        const int load = lines.indexOf(QStringLiteral("EXBASELOAD"));
        // Built from the file's period object, min "20" and max "60", so it marks the point where
        // the configuration itself is sent.
        const int configuration = lines.indexOf(QStringLiteral("PERIOD 20,60"));
        const int reload = lines.indexOf(QStringLiteral("RELOAD"));
        // With the first index at least 0 and each next one larger, the two checks also prove that
        // none of the five lines is missing. On failure the whole log of the write is printed.
        QVERIFY2(scriptBlock >= 0 && scriptBlock < programmeBlock, qPrintable(lines.join('\n')));
        QVERIFY2(programmeBlock < load && load < configuration && configuration < reload, qPrintable(lines.join('\n')));
        QByteArray written;
        for (const QString &block : startingWith(lines, QStringLiteral("WrFile /eeprom/auto.amx,")))
            written += QByteArray::fromBase64(block.section(QLatin1Char(';'), 1).toLatin1());
        QCOMPARE(written, script);
        // Questions and plain information are allowed; only warnings and critical boxes fail the
        // test, and their text is shown.
        for (const Prompt::Request &box : qAsConst(rig.prompts.asked)) {
            QVERIFY2(box.kind != Prompt::Kind::Critical && box.kind != Prompt::Kind::Warning,
                     qPrintable(box.title + QStringLiteral(": ") + box.text));
        }
    }
};

QTEST_MAIN(TestCanPagesProgram)
#include "tst_canpagesprogram.moc"
