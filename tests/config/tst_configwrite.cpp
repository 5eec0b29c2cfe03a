// The write as the window starts it: what is refused before the question,
// what the question says, and the script a configuration carries.
#include "app/programwindow.h"
#include "config/configbridge.h"
#include "config/configcontroller.h"
#include "core/apppaths.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"
#include "monitor/statuspollcontroller.h"
#include "commands/commandid.h"
#include "commands/deviceinterface.h"

#include "promptscript.h"
#include "window/readywindow.h"
#include "testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestConfigWrite : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    ConfigController *config = nullptr;

    // A supported model, a ready tracker and a changed set built through the
    // bridge (what the QML pages do).
    void prepare(bool supported = true)
    {
        window = std::make_unique<ProgramWindow>();
        window->controller<UsbDiscoveryController>()->searchTimer()->stop();
        config = window->controller<ConfigController>();
        const QString model[6] = {supported ? "3.2.9" : "0.0.1", "CAN", "715", "Orvik715", "", ""};
        window->controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(model));
        window->setGlobalState(DEV_READY);
        // The external CAN base program chosen is the one the tracker holds.
        config->setReadValue("ext_can_base_config", "config_id",
                             window->form()->extCanBaseIdComboBox->currentData().toString());
    }

    void withScript(const QString &name)
    {
        config->qmlBridge().setConfigParam("script_autorun", "mode", "1");
        config->qmlBridge().setConfigParam("script_autorun", "path", "/flash/autorun.amx");
        QJsonObject changes = config->changes();
        changes.insert("script_file", QJsonObject{{"name", name}, {"body", QString::fromLatin1(QByteArray("#amx").toBase64())}});
        config->setChanges(changes);
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void cleanup() { window.reset(); }

    void refusedBeforeTheQuestion_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("title");

        QTest::newRow("unsupported firmware") << false << "gps.x" << "Предупреждение";
        QTest::newRow("nothing to write") << true << "" << "Запись конфигурации";
        QTest::newRow("a value that cannot be sent") << true << "gps|x" << "Ошибка записи конфигурации";
    }

    void refusedBeforeTheQuestion()
    {
        QFETCH(bool, supported);
        QFETCH(QString, host);
        QFETCH(QString, title);
        prepare(supported);
        if (!host.isEmpty())
            config->qmlBridge().setConfigParam("server_params", "ip", host);
        const QJsonObject before = config->changes();
        PromptScript prompts;
        QSignalSpy writes(config, &ConfigController::startWriteConfiguration);

        QVERIFY(!config->writeConfig());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, title);
        QCOMPARE(writes.count(), 0);
        QCOMPARE(config->changes(), before);
    }

    void answeredNoGoesBackToReady()
    {
        prepare();
        config->qmlBridge().setConfigParam("period", "min", "20");
        PromptScript prompts({Prompt::No});
        QSignalSpy writes(config, &ConfigController::startWriteConfiguration);
        QVERIFY(!config->writeConfig());
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Записать конфигурацию в трекер?"));
        QCOMPARE(writes.count(), 0);
        QCOMPARE(window->state(), DEV_READY);
    }

    // No while a poll's cycle waits for its answer leaves the cycle its
    // state. Before, No set the ready state over it: the cycle's answer then
    // stepped nothing and the rest of the cycle was never asked.
    void answeredNoDuringAPollCycle()
    {
        ReadyWindow rig({Prompt::No}, ReadyWindow::Poll::On);
        QVERIFY(rig.tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/monitor/status.txt")));
        auto *modelSetup = rig.window.controller<ModelSetupController>();
        const QString model[6] = {"3.2.9", "CAN", "715", "Orvik715", "", ""};
        modelSetup->setCurrentFwVer(DEVICE_PARAMS(model));
        // The poll in its one-request-at-a-time form, which shows its cycle as a state.
        ModelPlan plan = modelSetup->model();
        plan.multiCommands = false;
        plan.statusCmdList = {CMD_OWSTATUS_READ, CMD_INPUTS_READ, CMD_BBOX_COUNTS_READ};
        emit modelSetup->modelSetUp(plan);
        rig.window.setGlobalState(DEV_READY);
        auto *config = rig.window.controller<ConfigController>();
        config->setReadValue("ext_can_base_config", "config_id",
                             rig.ui->extCanBaseIdComboBox->currentData().toString());
        config->qmlBridge().setConfigParam("period", "min", "20");

        rig.usb->latencyMs = 200;
        rig.tracker.received.clear();
        rig.statusPoll->timer()->start(0); // the poll's next cycle, now
        QTRY_COMPARE_WITH_TIMEOUT(rig.window.state(), DEV_READ_STATUS, 10000);
        QVERIFY(!rig.idle());
        QSignalSpy writes(config, &ConfigController::startWriteConfiguration);
        QVERIFY(!config->writeConfig());
        QCOMPARE(rig.prompts.asked.first().text, QStringLiteral("Записать конфигурацию в трекер?"));
        QCOMPARE(writes.count(), 0);
        QCOMPARE(rig.window.state(), DEV_READ_STATUS);

        // The cycle goes on to its end; no other begins meanwhile.
        rig.statusPoll->setSurvey(false);
        QTRY_COMPARE_WITH_TIMEOUT(rig.window.runningExchange(), LinkActions::Exchange::None, 10000);
        QCOMPARE(rig.tracker.received.count(QStringLiteral("STATUS")), 1);
        QVERIFY2(rig.tracker.received.size() > 1, qPrintable(rig.tracker.received.join(QLatin1Char(' '))));
    }

    // A script named to climb out of its folder goes up by its base name from
    // a private folder; it leaves the changed set, which then goes to the link.
    void scriptOfALoadedConfiguration()
    {
        prepare();
        withScript(QStringLiteral("../../settings.conf"));
        PromptScript prompts;
        QSignalSpy uploads(config, &ConfigController::scriptUploadNeeded);
        QSignalSpy writes(config, &ConfigController::startWriteConfiguration);

        QVERIFY(config->writeConfig());
        QVERIFY(prompts.asked.first().text.contains(QStringLiteral("«settings.conf»")));
        QCOMPARE(uploads.count(), 1);
        const QString path = uploads.first().first().toString();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("settings.conf"));
        QVERIFY(QFileInfo(path).absolutePath() != QDir(AppPaths::programDir()).absolutePath());
        QFile script(path);
        QVERIFY(script.open(QIODevice::ReadOnly));
        QCOMPARE(script.readAll(), QByteArray("#amx"));
        QVERIFY(!config->changes().contains("script_file"));

        // Nobody uploads it here: the configuration goes after the bound.
        QTRY_COMPARE_WITH_TIMEOUT(writes.count(), 1, 8000);
    }

    void scriptWithoutAUsableName()
    {
        prepare();
        withScript(QStringLiteral("scripts/.."));
        PromptScript prompts;
        QSignalSpy uploads(config, &ConfigController::scriptUploadNeeded);
        QVERIFY(!config->writeConfig());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка записи конфигурации"));
        QCOMPARE(uploads.count(), 0);
        QVERIFY(config->changes().contains("script_file"));
    }
};

QTEST_MAIN(TestConfigWrite)
#include "tst_configwrite.moc"
