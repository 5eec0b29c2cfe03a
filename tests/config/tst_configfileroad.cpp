// Configuration files with a tracker connected (tools/trksim on a
// pseudo-terminal, every line it receives reported): a file opened while the
// tracker is being read, a file of another model, the password a file
// carries and the remote configuration it switches on, a file turned into
// the changed set and written, and a save that carries the tracker's
// autorun script.
#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/statuscalculatorcontroller.h"

#include "fileopen.h"
#include "promptscript.h"
#include "ptytracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QFileInfo>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

// Every command of the lines, batches taken apart.
QStringList commandsOf(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << line.split(QLatin1Char('|'));
    return out;
}

// The commands that set something or restart, batches taken apart (reads
// and status polls are keywords alone).
QStringList setLines(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        for (const QString &command : line.split(QLatin1Char('|'))) {
            if (command == QLatin1String("RELOAD") || command.contains(QLatin1Char(' ')))
                out << command;
        }
    }
    return out;
}

QString shell(const QString &line, const QStringList &files)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), line, QStringLiteral("sh")} + files);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestConfigFileRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<PtyTracker> tracker;

    // A configuration file of this test: the tracker's model and the groups given.
    QString configFile(const QString &name, QJsonObject groups, const QString &model = QStringLiteral("Orvik710"))
    {
        groups.insert("OrvikConfiguration", "3.9.6");
        groups.insert("dev_info", QJsonObject{{"device", model}});
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(groups).toJson());
        return path;
    }

    static bool ready(const MainWindow &window) { return window.state() == DEV_READY && window.isDeviceReady(); }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        tracker = std::make_unique<PtyTracker>(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                                               QStringList{"--log-requests", "--fixture",
                                                           TEST_FIXTURES_DIR "/configfile/tracker.fixture"});
        QVERIFY(tracker->plug());
        ExtraPorts::offer({tracker->portEntry()});
    }

    void cleanupTestCase()
    {
        Clock::setScale(1);
        ExtraPorts::withdraw();
        tracker.reset();
    }

    // A password change the tracker never answers ends in a state the user
    // sees, bounded by the link's time-out; the password stays the old one.
    void passwordChangeNeverAnswered()
    {
        ProgramWindow window;
        auto *config = window.controller<ConfigController>();
        QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
        PromptScript prompts({Prompt::Yes});
        QVERIFY(openConfigFile(config, configFile("silent.json", QJsonObject{{"dev_pass", "9999"}})));
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_NOT_RESPOND, 30000);
        QCOMPARE(window.link()->devPassword(), QStringLiteral("0"));
    }

    // A file opened while the configuration is read is refused with a
    // message; nothing of it goes to the tracker, and the read asks every
    // command of its list.
    void fileOpenedDuringARead()
    {
        ProgramWindow window;
        auto *config = window.controller<ConfigController>();
        QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
        const QStringList firstRead = commandsOf(tracker->requests());

        PromptScript prompts({Prompt::Yes, Prompt::Yes});
        const QString file = configFile("during.json", QJsonObject{{"dev_pass", "4321"},
                                                                   {"period", QJsonObject{{"min", "30"}, {"max", "60"}}}});
        int answers = 0;
        std::optional<bool> opened;
        // Opened as the user does, from the event loop, a few answers into the read.
        connect(window.link(), &DeviceInterface::answerComplete, &window, [&] {
            if (window.state() == DEV_READ_CONFIG && ++answers == 3)
                QTimer::singleShot(0, &window, [&] { opened = openConfigFile(config, file); });
        });
        const int before = tracker->requests().size();
        config->readConfig();
        QTRY_VERIFY_WITH_TIMEOUT(opened.has_value() && ready(window), 30000);
        QVERIFY(!*opened);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка открытия файла"));
        QVERIFY(prompts.asked.first().text.startsWith(QStringLiteral("Терминал занят")));

        const QStringList read = commandsOf(tracker->requests().mid(before));
        QVERIFY(std::none_of(read.cbegin(), read.cend(),
                             [](const QString &command) { return command.startsWith(QLatin1String("PASS")); }));
        for (const char *command : {"PERIOD", "STATMASK", "REMCFGCONFIG"})
            QVERIFY2(read.contains(QLatin1String(command)), command);
        // The same commands as the read after plugging in, none left out.
        for (const QString &command : firstRead) {
            if (!command.contains(QLatin1Char(' ')) && command != QLatin1String("STATUS"))
                QVERIFY2(read.contains(command), qPrintable(command));
        }
        QCOMPARE(window.form()->periodMinLine->text(), QStringLiteral("10"));
        QVERIFY(!config->hasChanges());
    }

    // A file with a new password that switches remote configuration on: the
    // password goes first, and remote configuration is offered once the
    // tracker holds it, never against the factory password it had.
    void remoteConfigAfterThePassword()
    {
        // A tracker of its own: its password changes here.
        PtyTracker own(dir.filePath(QStringLiteral("tracker1")), QStringLiteral("AVL0012346"),
                       QStringList{"--log-requests", "--fixture", TEST_FIXTURES_DIR "/configfile/tracker.fixture"});
        QVERIFY(own.plug());
        ExtraPorts::offer({own.portEntry()});
        {
            ProgramWindow window;
            auto *config = window.controller<ConfigController>();
            QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
            QCOMPARE(config->readCopy().value("remote_config").toObject().value("param").toString(), QStringLiteral("0"));
            PromptScript prompts;
            QSignalSpy states(window.link(), &DeviceInterface::changeDeviceStatus);
            const auto reached = [&states](DevStates state) {
                return std::any_of(states.cbegin(), states.cend(),
                                   [state](const QList<QVariant> &args) { return args.value(0).value<DevStates>() == state; });
            };
            const int before = own.requests().size();
            QVERIFY(openConfigFile(config, configFile("remote.json", QJsonObject{{"dev_pass", "1234"},
                                                                                {"remote_config", QJsonObject{{"param", "1"}}}})));
            QTRY_VERIFY_WITH_TIMEOUT(reached(DEV_REMCFG_ENABLE_OK), 15000);
            QCOMPARE(setLines(own.requests().mid(before)), (QStringList{"PASS ***", "REMCFG ENABLE"}));
            QStringList titles;
            for (const Prompt::Request &box : qAsConst(prompts.asked))
                titles << box.title + QStringLiteral(": ") + box.text;
            QCOMPARE(titles.size(), 4);
            QVERIFY2(titles.at(0).startsWith(QStringLiteral("Изменение пароля: ")), qPrintable(titles.join('\n')));
            QCOMPARE(titles.at(1), QStringLiteral("Смена пароля: Пароль успешно измёнен"));
            QVERIFY2(titles.at(2).startsWith(QStringLiteral("Удалённое конфигурирование: ")), qPrintable(titles.join('\n')));
            QVERIFY2(titles.at(3).startsWith(QStringLiteral("Удаленное конфигурирование: ")), qPrintable(titles.join('\n')));
            QCOMPARE(window.link()->devPassword(), QStringLiteral("1234"));
        }
        ExtraPorts::offer({tracker->portEntry()});
    }

    void fileAgainstTheConnectedTracker()
    {
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        auto *config = window.controller<ConfigController>();
        QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
        QVERIFY(!config->hasChanges());

        auto *calculator = window.controller<StatusCalculatorController>();
        QJsonObject loaded;

        // Another model: the warning names both; No changes nothing.
        {
            PromptScript prompts({Prompt::No});
            loaded = QJsonObject{{"period", QJsonObject{{"min", "25"}, {"max", "60"}}}};
            QVERIFY(!openConfigFile(config, configFile("other.json", loaded, "Orvik715")));
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().text,
                     QStringLiteral("Внимание, попытка загрузки конфигурации от Orvik715 в терминал Orvik710 может "
                                    "привести к некорректной работе.\nПродолжить загрузку конфигурации?"));
            QCOMPARE(ui->periodMinLine->text(), QStringLiteral("10"));
            QVERIFY(!config->hasChanges());
        }

        // A different password: asked, and Yes changes it on the tracker (trksim
        // masks the secret it reports),
        // never in clear in the program's log.
        {
            PromptScript prompts({Prompt::Yes});
            messages.clear();
            const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
            const int before = tracker->requests().size();
            QSignalSpy states(window.link(), &DeviceInterface::changeDeviceStatus);
            const auto reached = [&states](DevStates state) {
                return std::any_of(states.cbegin(), states.cend(),
                                   [state](const QList<QVariant> &args) { return args.value(0).value<DevStates>() == state; });
            };
            QVERIFY(openConfigFile(config, configFile("pass.json", QJsonObject{{"dev_pass", "1234"}})));
            QTRY_VERIFY_WITH_TIMEOUT(reached(DEV_PASS_CHANGE_OK), 10000);
            qInstallMessageHandler(previous);
            QCOMPARE(prompts.asked.value(0).title, QStringLiteral("Изменение пароля"));
            QCOMPARE(setLines(tracker->requests().mid(before)), QStringList{"PASS ***"});
            QVERIFY(!messages.join('\n').contains(QLatin1String("0,1234")));
            QVERIFY(messages.join('\n').contains(QLatin1String("Hiden or binary command")));
            QCOMPARE(window.link()->devPassword(), QStringLiteral("1234"));
        }

        // The factory default while remote configuration is on is refused; the
        // password in use asks nothing.
        {
            ui->enableRemCfg->setChecked(true);
            PromptScript prompts;
            const int before = tracker->requests().size();
            QVERIFY(openConfigFile(config, configFile("default.json", QJsonObject{{"dev_pass", "0"}})));
            QVERIFY(openConfigFile(config, configFile("same.json", QJsonObject{{"dev_pass", "1234"}})));
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().title, QStringLiteral("Установка пароля"));
            QTest::qWait(300);
            QCOMPARE(setLines(tracker->requests().mid(before)), QStringList());
            ui->enableRemCfg->setChecked(false);
        }

        // A save carries the autorun script as the tracker holds it.
        {
            PromptScript prompts;
            const QString saved = dir.filePath("saved.json");
            QVERIFY(config->saveConfFile(saved));
            // Written once the script has been read (no event loop waits for it).
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(saved), 30000);
            QCOMPARE(shell("jq -r .script_file.body \"$1\" | base64 -d | sha256sum", {saved}),
                     shell("printf 'AMX\\\\bytes of the autorun script\\r\\n' | sha256sum", {}));
            QVERIFY(ready(window));

            // A script that cannot be read within the bound: saved without it.
            Clock::setScale(0.02);
            config->setReadValue("script_autorun", "path", "/flash/missing.amx");
            const QString without = dir.filePath("without.json");
            QVERIFY(config->saveConfFile(without));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(without), 30000);
            Clock::setScale(1);
            QCOMPARE(shell("jq -r 'has(\"script_file\")' \"$1\"", {without}), QStringLiteral("false"));
            // The failed read leaves the link in an error state: read again.
            config->readConfig();
            QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
        }

        // Period and one operator changed, the mask in other letters: the
        // changed set is those two groups, and the write sends only them.
        {
            PromptScript prompts;
            loaded = QJsonObject{{"period", QJsonObject{{"min", "20"}, {"max", "60"}}},
                                 {"statusMask", QJsonObject{{"param", "0X0000001F"}}},
                                 {"net_list_0", QJsonObject{{"net_0", "25001"}, {"net_1", "25002"},
                                                            {"net_2", "25003"}, {"net_3", "26099"}}}};
            QVERIFY(openConfigFile(config, configFile("changed.json", loaded)));
            QCOMPARE(calculator->eventMask(), 0x1fu);
            QCOMPARE(config->changes().keys(), (QStringList{"net_list_0", "period"}));
            QCOMPARE(prompts.asked.size(), 0);

            const int before = tracker->requests().size();
            UserInput::click(ui->writeConfigButton);
            QTRY_VERIFY_WITH_TIMEOUT(tracker->requests().mid(before).contains(QStringLiteral("RELOAD")), 15000);
            const QStringList written = setLines(tracker->requests().mid(before));
            QCOMPARE(written, (QStringList{"NETLIST0 3,26099", "PERIOD 20,60", "RELOAD"}));
        }
    }
};

QTEST_MAIN(TestConfigFileRoad)
#include "tst_configfileroad.moc"
