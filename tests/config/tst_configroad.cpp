// The configuration's road in the real window, over the serial link to the
// simulated tracker (tools/trksim on a pseudo-terminal, every line it
// receives logged): read, shown unmarked, edited and marked, edited back,
// written group by group, restarted and read again; a changed set that
// cannot be sent; and the prompt after a refused password.
#include "app/programwindow.h"
#include "config/authenticationform.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "config/passwordprompt.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/formstyles.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "trackerlog.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("Pw5926x");
const QString kApnPassword = QStringLiteral("ApnPass77");

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

using TrackerLog::received;
using TrackerLog::setLines;

bool edited(const QWidget *widget)
{
    return widget->styleSheet() == QLatin1String(FormStyles::editError);
}

} // namespace

class TestConfigRoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PtyTracker> tracker;
    std::unique_ptr<PromptScript> prompts;
    QStringList passwordsAsked; // what the scripted prompt answered, in order
    QString logPath;

    void plugTracker(const QStringList &extra)
    {
        dir = std::make_unique<QTemporaryDir>();
        logPath = dir->filePath(QStringLiteral("trksim.log"));
        tracker = std::make_unique<PtyTracker>(dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                                               QStringList{QStringLiteral("--log"), logPath} + extra);
        QVERIFY(tracker->plug());
        ExtraPorts::offer({tracker->portEntry()});
    }

    // The password prompt answered by script: each answer once, then cancel.
    void answerPasswords(QStringList answers)
    {
        PasswordPrompt::setAnswerer([this, answers](int, const PasswordPrompt::Reply &reply) mutable {
            const std::optional<QString> answer =
                answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
            passwordsAsked << answer.value_or(QStringLiteral("<cancel>"));
            QTimer::singleShot(0, [reply, answer] { reply(answer); });
        });
    }

    static bool ready(const MainWindow &window) { return window.state() == DEV_READY && window.isDeviceReady(); }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // The texts compared below are the Russian ones.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void init()
    {
        prompts = std::make_unique<PromptScript>();
        passwordsAsked.clear();
    }

    void cleanup()
    {
        PasswordPrompt::setAnswerer({});
        ExtraPorts::withdraw();
        prompts.reset();
        tracker.reset();
        dir.reset();
    }

    void readEditWriteReadAgain()
    {
        plugTracker({QStringLiteral("--fixture"), QStringLiteral(TEST_FIXTURES_DIR "/config/road.fixture"),
                     QStringLiteral("--password"), kPassword});
        // Asked at the first read and again after the restart (the link starts
        // each connection with the factory password).
        answerPasswords({kPassword, kPassword});
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        {
            ProgramWindow window;
            MainWindowForm *ui = window.form();
            auto *config = window.controller<ConfigController>();
            QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
            QCOMPARE(passwordsAsked, QStringList{kPassword});

            // Shown as read, unmarked.
            QLineEdit *periodMin = ui->periodMinLine;
            QCOMPARE(periodMin->text(), QStringLiteral("10"));
            QVERIFY(!edited(periodMin));
            QVERIFY(!config->hasChanges());

            // An edit marks its field and puts its whole group in the changed set.
            periodMin->selectAll();
            QTest::keyClicks(periodMin, QStringLiteral("20"));
            QVERIFY(edited(periodMin));
            QCOMPARE(config->changes(),
                     (QJsonObject{{"period", QJsonObject{{"max", "60"}, {"min", "20"}}}}));

            // Editing back undoes both; writing stays possible.
            periodMin->selectAll();
            QTest::keyClicks(periodMin, QStringLiteral("10"));
            QVERIFY(!edited(periodMin));
            QVERIFY(!config->hasChanges());
            QVERIFY(ui->writeConfigButton->isEnabled());

            // Written: only that group, then the restart, then a new read.
            periodMin->selectAll();
            QTest::keyClicks(periodMin, QStringLiteral("20"));
            const int before = received(logPath).size();
            UserInput::click(ui->writeConfigButton);
            QCOMPARE(prompts->asked.value(0).text, QStringLiteral("Записать конфигурацию в трекер?"));
            QTRY_VERIFY_WITH_TIMEOUT(received(logPath).mid(before).contains(QStringLiteral("RELOAD")), 15000);
            // The tracker restarts: on USB it leaves the port list and comes back.
            QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_DISCONNECTED, 5000);
            tracker->unplug();
            QVERIFY(tracker->plug());
            QTRY_VERIFY_WITH_TIMEOUT(ready(window) && received(logPath).mid(before).contains(QStringLiteral("WHO")),
                                     60000);
            const QStringList written = received(logPath).mid(before);
            const int reload = written.indexOf(QStringLiteral("RELOAD"));
            QCOMPARE(setLines(written.mid(0, reload + 1)), (QStringList{"PERIOD 20,60", "RELOAD"}));
            QVERIFY(written.indexOf(QStringLiteral("WHO"), reload) > reload);

            // Read again (the simulator starts from its fixture): nothing marked.
            QCOMPARE(periodMin->text(), QStringLiteral("10"));
            QVERIFY(!edited(periodMin));
            QVERIFY(!config->hasChanges());

            // A set that cannot be sent sends nothing, says why, and stays.
            prompts->asked.clear();
            ui->host0_ip_line->setText(QStringLiteral("gps,x"));
            periodMin->selectAll();
            QTest::keyClicks(periodMin, QStringLiteral("30"));
            const int beforeRefused = received(logPath).size();
            UserInput::click(ui->writeConfigButton);
            QTest::qWait(500);
            QCOMPARE(setLines(received(logPath).mid(beforeRefused)), QStringList());
            QCOMPARE(prompts->asked.size(), 1);
            QCOMPARE(prompts->asked.first().title, QStringLiteral("Ошибка записи конфигурации"));
            // Named as the user sees it: the page and the label, not the group and field.
            QVERIFY(prompts->asked.first().text.contains(
                QStringLiteral("страница <strong>Серверы</strong>, поле <strong>Адрес сервера (Основной сервер)</strong>")));
            QVERIFY(!prompts->asked.first().text.contains(QLatin1String("server_params")));
            QCOMPARE(config->changes().keys(), (QStringList{"period", "server_params"}));
        }
        qInstallMessageHandler(previous);

        // Neither the tracker password nor the APN password reached the log.
        const QString log = messages.join(QLatin1Char('\n'));
        QVERIFY(log.contains(QLatin1String("SETGPRS0")));
        QVERIFY(!log.contains(kPassword));
        QVERIFY(!log.contains(kApnPassword));
    }

    // Each refusal after the first says so before asking again; the right
    // password resumes the read.
    void refusedTwiceThenAccepted()
    {
        plugTracker({QStringLiteral("--password"), kPassword, QStringLiteral("--log-requests")});
        answerPasswords({QStringLiteral("1111"), kPassword});
        ProgramWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
        // Asked after each refusal: the factory password, then the wrong one.
        QCOMPARE(passwordsAsked, (QStringList{"1111", kPassword}));
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title, QStringLiteral("Ошибка"));
        QCOMPARE(prompts->asked.first().text, QStringLiteral("Неверный пароль"));
        QVERIFY(!window.form()->changePasspushButton->isEnabled());
        // Neither trksim's log nor its echo of requests shows a password tried.
        const QStringList logged = received(logPath) + tracker->requests();
        QVERIFY(logged.contains(QStringLiteral("USB ***")));
        for (const QString &tried : {QStringLiteral("1111"), QString(kPassword)})
            QVERIFY2(!logged.join(QLatin1Char('\n')).contains(tried), qPrintable(tried));
    }

    // The dialog itself: Escape abandons the login; pulling the tracker closes it.
    void escapeAndPulledPort_data()
    {
        QTest::addColumn<bool>("pull");
        QTest::newRow("escape") << false;
        QTest::newRow("port pulled") << true;
    }

    void escapeAndPulledPort()
    {
        QFETCH(bool, pull);
        plugTracker({QStringLiteral("--password"), kPassword});
        ProgramWindow window;
        QPointer<AuthenticationForm> dialog;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = window.findChild<AuthenticationForm *>()) && dialog->isVisible(), 30000);
        if (pull) {
            tracker->unplug();
            QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_DISCONNECTED, 10000);
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTRY_VERIFY(dialog.isNull());
            QCOMPARE(window.state(), DEV_AUTH_ERROR);
            QCOMPARE(window.form()->globalStatusText->text(), QStringLiteral("Ошибка авторизации"));
            QCOMPARE(received(logPath).filter(QRegularExpression(QStringLiteral("^USB "))).size(), 1);
        }
    }
};

QTEST_MAIN(TestConfigRoad)
#include "tst_configroad.moc"
