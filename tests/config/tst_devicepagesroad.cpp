// The device pages in the real window over the serial link to the simulated
// tracker (tools/trksim on a pseudo-terminal, every line it receives logged):
// a parameter mask, the name and a Modbus row written, and the tracker
// password changed, with no secret in the program's log.
#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "config/passwordprompt.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "form/mainwindowform.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "trackerlog.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tracker is started with this password and the answerer below gives it back; the end of the
// test searches the program's log for it.
const QString kPassword = QStringLiteral("Pw5926x");
const QString kNewPassword = QStringLiteral("NEW.PW7");

// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList messages;

// While installed, this replaces the earlier handler without calling it, so messages of that time
// land in the list and not in the test output.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

// Reads the log on each call, so polling sees new lines. A size taken earlier serves as a mark:
// mid(mark) gives what arrived since.
QStringList trackerLines(const QString &logPath)
{
    return TrackerLog::received(logPath);
}

} // namespace

class TestDevicePagesRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // Set before a window exists, since the tests compare prompts with their Russian texts.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void writtenAndPasswordChanged()
    {
        // Declared before the tracker and so destroyed after it: the port's path and the log both
        // lie in this directory.
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("trksim.log"));
        PtyTracker tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                           {QStringLiteral("--log"), logPath, QStringLiteral("--password"), kPassword,
                            QStringLiteral("--fixture"), QStringLiteral(TEST_FIXTURES_DIR "/config/devicepages.fixture"),
                            // KEY: the tamper sensor's group is shown
                            QStringLiteral("--options"), QStringLiteral("CAN BLE WIFI KEY")});
        QVERIFY(tracker.plug());
        ExtraPorts::offer({tracker.portEntry()});
        // The zero timer hands the reply over from the event loop, after the answerer has
        // returned, not from inside the call that asks.
        PasswordPrompt::setAnswerer([](int, const PasswordPrompt::Reply &reply) {
            QTimer::singleShot(0, [reply] { reply(kPassword); });
        });
        PromptScript prompts; // every question answered Yes
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        {
            // The inner scope destroys the window while keepMessage is still installed, so
            // messages from closing it are searched for secrets too.
            ProgramWindow window;
            MainWindowForm *ui = window.form();
            auto *config = window.controller<ConfigController>();
            QTRY_VERIFY_WITH_TIMEOUT(window.state() == DEV_READY && window.isDeviceReady(), 30000);
            // Filling the form from the tracker must not count as an edit, or the write below
            // would prove nothing about the user's changes.
            QVERIFY(!config->hasChanges());
            QVERIFY(ui->can4_checkBox->isChecked() && !ui->can5_checkBox->isChecked());

            // The secrets read from the tracker must reach the form; otherwise their absence from
            // the log would say little.
            QCOMPARE(ui->wifiStaPass0LineEdit->text(), QStringLiteral("WifiSecret9"));
            QCOMPARE(ui->tachoAuthKeyLineEdit->text(), QStringLiteral("TachoKey42"));

            ui->can5_checkBox->setChecked(true);
            ui->wifiStaPass0LineEdit->setText(QStringLiteral("WifiSecret10"));
            ui->tachoAuthKeyLineEdit->setText(QStringLiteral("TachoKey43"));
            ui->nameLine->setText(QStringLiteral("TRUCK7"));
            // Row 4 of the table is the row that must later arrive as MDBPARAM4.
            auto *address = qobject_cast<QLineEdit *>(ui->modbusTableWidget->cellWidget(4, 3));
            // Key events, unlike setText, pass through the field's handling of typing: 999 ends as
            // 247, and 247 is what the tracker must receive.
            QTest::keyClicks(address, QStringLiteral("999"));
            QCOMPARE(address->text(), QStringLiteral("247"));

            // The mark leaves out the lines received while the configuration was read.
            const int before = trackerLines(logPath).size();
            UserInput::click(ui->writeConfigButton);
            QTRY_VERIFY_WITH_TIMEOUT(trackerLines(logPath).mid(before).contains(QStringLiteral("RELOAD")), 15000);
            const QStringList written = trackerLines(logPath).mid(before);
            // The mask travels whole: 0x3f has its six low bits set although just one box was
            // changed. On failure the received lines are printed.
            QVERIFY2(written.contains(QStringLiteral("SETCANLOG 1,0x0000003f")), qPrintable(written.join('\n')));
            QVERIFY(written.contains(QStringLiteral("NAME TRUCK7")));
            // Only keywords are matched, one line for each of the two changed secrets.
            QCOMPARE(written.filter(QRegularExpression(QStringLiteral("^(WIFISSID0|TACHOCONFIG) "))).size(), 2);
            QVERIFY(!written.filter(QRegularExpression(QStringLiteral("^MDBPARAM4 247,"))).isEmpty());
            // RELOAD must close the sequence, because the tracker restarts on it and settings sent
            // later would meet a closed link.
            QCOMPARE(written.last(), QStringLiteral("RELOAD"));

            // The tracker restarts; read again, the new password is asked of it.
            QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_DISCONNECTED, 5000);
            // The disconnected state is awaited first; without that, the readiness check below
            // could be met by the session that is ending.
            tracker.unplug();
            QVERIFY(tracker.plug());
            QTRY_VERIFY_WITH_TIMEOUT(window.state() == DEV_READY && window.isDeviceReady(), 60000);

            // Cleared so that entry 0 is the question about the password and not a prompt from the
            // write.
            prompts.asked.clear();
            UserInput::typeOver(ui->passLine, kNewPassword);
            QVERIFY(ui->changePasspushButton->isEnabled());
            const int beforePass = trackerLines(logPath).size();
            UserInput::click(ui->changePasspushButton);
            // The question shows seven asterisks for the seven characters typed. value(0) yields
            // an empty entry when nothing was asked, so the comparison fails instead of indexing
            // past the end.
            QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Изменить пароль терминала на ******* ?"));
            // The emptied field is taken as the sign that the change has gone through; the log is
            // examined after it.
            QTRY_VERIFY_WITH_TIMEOUT(ui->passLine->text().isEmpty(), 10000);
            QVERIFY(ui->changePasspushButton->isEnabled());
            // trksim logs the keyword of a line that carries a password, not the password.
            QCOMPARE(trackerLines(logPath).mid(beforePass).filter(QRegularExpression(QStringLiteral("^PASS "))).size(),
                     1);

            // The tamper sensor: reset without a question, the result in a box.
            prompts.asked.clear();
            UserInput::click(ui->clearTamperPushButton);
            QTRY_VERIFY_WITH_TIMEOUT(!prompts.asked.isEmpty(), 10000);
            // The first prompt is already the result, which shows that no question came before it.
            QCOMPARE(prompts.asked.first().text, QStringLiteral("Состояние датчика успешно сброшено"));
            QCOMPARE(trackerLines(logPath).filter(QRegularExpression(QStringLiteral("^TAMPER "))).size(), 1);
        }
        qInstallMessageHandler(previous);
        PasswordPrompt::setAnswerer({});
        ExtraPorts::withdraw();

        const QString log = messages.join(QLatin1Char('\n'));
        // Proves that messages were collected at all; with an empty log the searches for secrets
        // below would pass by themselves.
        QVERIFY(log.contains(QLatin1String("SETCANLOG")));
        QVERIFY(!log.contains(kNewPassword));
        QVERIFY(!log.contains(kPassword));
        // Old and new values are both searched for, since either the read or the write could log
        // them. The secret doubles as the failure message.
        for (const char *secret : {"WifiSecret9", "WifiSecret10", "TachoKey42", "TachoKey43"})
            QVERIFY2(!log.contains(QLatin1String(secret)), secret);
    }

    // The rules come before the question: nothing is sent for a refused password.
    void refusedPasswords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("remoteConfig");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << "" << false << "Пароль не может быть пустым!";
        // This password is refused only in combination with the remote configuration box, so the
        // row sets both.
        QTest::newRow("default with remote configuration")
            << DeviceInterface::factoryPassword() << true
            << "Включено удаленное конфигурирование, установка пароля по умолчанию не возможна!";
    }

    void refusedPasswords()
    {
        QFETCH(QString, password);
        QFETCH(bool, remoteConfig);
        QFETCH(QString, warning);
        PromptScript prompts;
        ProgramWindow window;
        auto *config = window.controller<ConfigController>();
        // Counts the controller's requests to change the password; it must stay at zero through
        // both ways in.
        QSignalSpy sent(config, &ConfigController::changePassword);
        window.form()->enableRemCfg->setChecked(remoteConfig);
        window.form()->passLine->setText(password);
        config->changePasswordAsked();
        // Exactly one prompt: the warning takes the place of the confirming question.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Установка пароля"));
        QCOMPARE(prompts.asked.first().text, warning);
        // The QML page's way, without the question: the same rules.
        config->setNewPass(password);
        // The count goes from one to two, so the second way warns once more by itself.
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.last().text, warning);
        QCOMPARE(sent.size(), 0);
    }
};

QTEST_MAIN(TestDevicePagesRoad)
#include "tst_devicepagesroad.moc"
