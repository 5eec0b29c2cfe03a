// The SIM and server settings in the real window, over the serial link to the
// simulated tracker (every line it receives logged): servers, APN and a
// network list row written, and the PIN switched at the tracker.
#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "config/netlisteditor.h"
#include "config/netlistform.h"
#include "config/passwordprompt.h"
#include "config/setuppinform.h"
#include "core/settings.h"
#include "form/mainwindowform.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "trackerlog.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// This value is never typed by the test: it reaches the form from the tracker's own settings. It
// must be distinctive, because the checks search whole logs for it.
const QString kApnPassword = QStringLiteral("ApnPass77");
const QString kPin = QStringLiteral("7395");

// Kept at file scope because a Qt message handler is a plain function and cannot carry state. Each
// test clears it before installing the handler.
QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

using TrackerLog::received;

} // namespace

// Each test plugs in its own simulated tracker, and cleanup() takes it away again, so no settings
// or log lines pass from one test to the next.
class TestSimServerRoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Declared after the folder and therefore destroyed before it; the simulator's port link and
    // log lie inside that folder.
    std::unique_ptr<PtyTracker> tracker;
    QString logPath;

    // Has to run before the window is created, so that the port is already on offer when the
    // program looks for a tracker. The new folder gives every test a log of its own.
    void plugTracker()
    {
        dir = std::make_unique<QTemporaryDir>();
        logPath = dir->filePath(QStringLiteral("trksim.log"));
        tracker = std::make_unique<PtyTracker>(
            dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
            QStringList{QStringLiteral("--log"), logPath, QStringLiteral("--fixture"),
                        QStringLiteral(TEST_FIXTURES_DIR "/config/simserver.fixture")});
        QVERIFY(tracker->plug());
        ExtraPorts::offer({tracker->portEntry()});
    }

    static bool ready(const MainWindow &window) { return window.state() == DEV_READY && window.isDeviceReady(); }

    static void retype(QLineEdit *line, const QString &text)
    {
        UserInput::retype(line, text);
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        // The factory password of the simulator is accepted without a prompt.
        PasswordPrompt::setAnswerer([](int, const PasswordPrompt::Reply &reply) {
            // Replies from the event loop, after the asking code has returned, as a real dialog
            // would. The empty optional stands for no typed password.
            QTimer::singleShot(0, [reply] { reply(std::nullopt); });
        });
    }

    void cleanup()
    {
        // Runs after each test, failed ones included. The port is withdrawn first, then the
        // simulator ends, and the folder it uses goes last.
        ExtraPorts::withdraw();
        tracker.reset();
        dir.reset();
    }

    void serversApnAndNetworkRowWritten()
    {
        plugTracker();
        PromptScript prompts;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        {
            // The inner scope destroys the window while the handler is still installed, so
            // messages logged during its teardown are searched too.
            ProgramWindow window;
            MainWindowForm *ui = window.form();
            auto *config = window.controller<ConfigController>();
            QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
            QCOMPARE(ui->host0_ip_line->text(), QStringLiteral("gps.road.test"));

            retype(ui->host0_ip_line, QStringLiteral("gps2.road.test"));
            // This is the second server's port: the expected SETSERV line keeps 20100 for the
            // first server and carries 20201 for the second.
            retype(ui->url_port_line, QStringLiteral("20201"));
            retype(ui->gprs0_apn_line, QStringLiteral("apn.two"));
            NetListEditor &lists = config->networkLists();
            QVERIFY(lists.dialog());
            lists.open(0);
            QCOMPARE(lists.dialog()->editor(0)->text(), QStringLiteral("25001"));
            // Row 0 already holds 25001, so the same network is entered twice, and row 3 must
            // still be written.
            UserInput::retype(lists.dialog()->editor(3), QStringLiteral("25001"));
            lists.dialog()->hide();

            // Marks the end of the lines from connecting and reading, so only what the write sends
            // is examined.
            const int before = received(logPath).size();
            UserInput::click(ui->writeConfigButton);
            QTRY_VERIFY_WITH_TIMEOUT(received(logPath).mid(before).contains(QStringLiteral("RELOAD")), 15000);
            const QStringList written = received(logPath).mid(before);
            // Cuts the list just after the first RELOAD, because lines that follow the restart do
            // not belong to the write. With RELOAD at position 5, mid(0, 6) keeps it as the last
            // line.
            const QStringList sets = written.mid(0, written.indexOf(QStringLiteral("RELOAD")) + 1)
                                         .filter(QRegularExpression(QStringLiteral("^(SETSERV|SETGPRS0|NETLIST0|RELOAD)")));
            QCOMPARE(sets.filter(QRegularExpression(QStringLiteral("^SETSERV "))),
                     QStringList{"SETSERV gps2.road.test:20100,alt.road.test:20201"});
            // Only the APN was edited, yet the command carries login and password as well, so both
            // must survive from the read.
            QCOMPARE(sets.filter(QRegularExpression(QStringLiteral("^SETGPRS0 "))),
                     QStringList{"SETGPRS0 apn.two,roaduser," + kApnPassword});
            // Row 3 alone, as "row,network".
            QCOMPARE(sets.filter(QRegularExpression(QStringLiteral("^NETLIST0 "))), QStringList{"NETLIST0 3,25001"});
            QCOMPARE(sets.last(), QStringLiteral("RELOAD"));
            window.changePage(TERMINAL_PAGE); // the console takes its lines while shown
            QVERIFY(!ui->terminalEdit->toPlainText().contains(kApnPassword));
        }
        qInstallMessageHandler(previous);
        const QString log = messages.join(QLatin1Char('\n'));
        // Proves that the command was logged at all; without this, the missing password below
        // would prove nothing.
        QVERIFY(log.contains(QLatin1String("SETGPRS0")));
        QVERIFY(!log.contains(kApnPassword));
    }

    void pinSwitchedAtTheTracker()
    {
        plugTracker();
        // Answers are used up in order: Ok closes the refusal message, No answers the switch-off
        // question.
        PromptScript prompts({Prompt::Ok, Prompt::No});
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        {
            ProgramWindow window;
            MainWindowForm *ui = window.form();
            QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
            // Reads the log anew at each call, so every check sees all PIN commands received since
            // the start of the test.
            const auto pinLines = [this] { return received(logPath).filter(QRegularExpression("^PIN\\d ")); };

            // Given up: the box unchecked, nothing sent, the tracker ready again.
            UserInput::click(ui->usePin1CheckBox);
            QPointer<SetupPinForm> dialog;
            // The assignment inside the condition is intended: it is retried until the dialog
            // exists.
            QTRY_VERIFY(dialog = window.findChild<SetupPinForm *>());
            UserInput::click(dialog->findChild<QPushButton *>("cancelButton"));
            QVERIFY(!ui->usePin1CheckBox->isChecked());
            QCOMPARE(window.state(), DEV_READY);
            // The old dialog must be gone before the next search, or findChild could return it in
            // place of the new one.
            QTRY_VERIFY(!dialog);
            QVERIFY(pinLines().isEmpty());

            // A PIN the tracker refuses (it refuses exactly this one).
            UserInput::click(ui->usePin0CheckBox);
            QTRY_VERIFY(dialog = window.findChild<SetupPinForm *>());
            QTest::keyClicks(dialog->pinLine(), kPin);
            UserInput::click(dialog->findChild<QPushButton *>("setupButton"));
            QTRY_VERIFY_WITH_TIMEOUT(!prompts.asked.isEmpty(), 10000);
            QCOMPARE(prompts.asked.first().text, QStringLiteral("PIN на SIM0 не установлен"));
            QVERIFY(!ui->usePin0CheckBox->isChecked());
            // The PIN is masked in the log, so this confirms the SIM and the number of commands
            // but not the digits.
            QCOMPARE(pinLines(), QStringList{"PIN0 ***"});

            // Switching off answered No: the box stays checked, nothing sent.
            QTRY_VERIFY_WITH_TIMEOUT(ready(window), 10000);
            // Ticks the box from code, so no PIN is requested; the click that follows is then a
            // switch-off.
            ui->usePin0CheckBox->setChecked(true);
            UserInput::click(ui->usePin0CheckBox);
            // Index 0 is the earlier refusal. value() gives an empty entry if no question came,
            // which fails the comparison without reading out of range.
            QCOMPARE(prompts.asked.value(1).text, QStringLiteral("Отключить PIN на SIM0?"));
            QVERIFY(ui->usePin0CheckBox->isChecked());
            // The absence of a command cannot be waited for, so a stray one gets 300 ms to arrive
            // before the log is compared again.
            QTest::qWait(300);
            QCOMPARE(pinLines(), QStringList{"PIN0 ***"});
            window.changePage(TERMINAL_PAGE); // the console takes its lines while shown
            QVERIFY(!ui->terminalEdit->toPlainText().contains(kPin));
        }
        qInstallMessageHandler(previous);
        QVERIFY(!messages.join(QLatin1Char('\n')).contains(kPin));
    }
};

QTEST_MAIN(TestSimServerRoad)
#include "tst_simserverroad.moc"
