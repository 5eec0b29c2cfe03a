// The "permanent connection" box of remote configuration and the tracker
// password in the real window over the fake USB link: the box shows the
// tracker's remote_config; the factory password is refused while it is on;
// a click switches remote configuration at the tracker (on only with a
// password of its own, off only when confirmed) and what the tracker
// confirms becomes what was read; the password button waits for a typed
// password.
#include "config/configbridge.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"

#include "fileopen.h"
#include "promptscript.h"
#include "readwindow.h"
#include "trackerlog.h"
#include "userinput.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestRemoteConfig : public ReadWindowTest
{
    Q_OBJECT


    QCheckBox *box() const { return rig.window->form()->enableRemCfg; }

    bool readWithRemoteConfig(const QString &answer)
    {
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(QStringLiteral("REMCFGCONFIG"), answer);
        return rig.read();
    }

    QStringList sentSince(int before) const { return rig.tracker->received.mid(before); }

    static QString remoteConfig(const QJsonObject &document)
    {
        return document.value(QStringLiteral("remote_config")).toObject().value(QStringLiteral("param")).toString();
    }

private slots:
    void boxShowsTheTrackersValue_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("checked");
        QTest::newRow("on") << "REMCFGCONFIG=1,0" << true;
        QTest::newRow("off") << "REMCFGCONFIG=0,0" << false;
        QTest::newRow("not a number") << "REMCFGCONFIG=on,0" << false;
        QTest::newRow("older form, enabled") << "REMCFG=0,Enable" << true;
    }

    void boxShowsTheTrackersValue()
    {
        QFETCH(QString, answer);
        QFETCH(bool, checked);
        QVERIFY(readWithRemoteConfig(answer));
        QCOMPARE(box()->isChecked(), checked);
        // Shown only: nothing of it is to be written.
        QVERIFY(rig.config->changes().isEmpty());

        // Another number leaves the box as it is; 0 and a missing value uncheck it.
        rig.config->pages().fill({{"remote_config", QJsonObject{{"param", "2"}}}});
        QCOMPARE(box()->isChecked(), checked);
        rig.config->pages().fill({{"remote_config", QJsonObject{{"param", "1"}}}});
        rig.config->pages().fill({{"remote_config", QJsonObject{{"param", "2"}}}});
        QVERIFY(box()->isChecked());
        rig.config->pages().fill({{"remote_config", QJsonObject()}});
        QVERIFY(!box()->isChecked());
        QVERIFY(rig.config->changes().isEmpty());
    }

    void passwordButtonWaitsForATypedPassword()
    {
        rig.open();
        QPushButton *button = rig.window->form()->changePasspushButton;
        QLineEdit *password = rig.window->form()->passLine;
        QVERIFY(!button->isEnabled());
        // Typed with no tracker (the password a saved file will carry): nothing to send it to.
        password->setEnabled(true);
        QTest::keyClicks(password, QStringLiteral("7"));
        QVERIFY(!button->isEnabled());

        QVERIFY(readWithRemoteConfig(QStringLiteral("REMCFGCONFIG=0,0")));
        QVERIFY(!button->isEnabled());
        QTest::keyClicks(password, QStringLiteral("7"));
        QVERIFY(button->isEnabled());
        // The tracker gone, the button goes with it.
        rig.window->setGlobalState(DEV_DISCONNECTED);
        QVERIFY(!button->isEnabled());
    }

    void factoryPasswordFollowsTheTracker_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("remote configuration on") << "REMCFGCONFIG=1,0" << true;
        QTest::newRow("remote configuration off") << "REMCFGCONFIG=0,0" << false;
    }

    void factoryPasswordFollowsTheTracker()
    {
        QFETCH(QString, answer);
        QFETCH(bool, refused);
        QVERIFY(readWithRemoteConfig(answer));
        PromptScript prompts({Prompt::Yes});
        QTest::keyClicks(rig.window->form()->passLine, DeviceInterface::factoryPassword());
        const int before = rig.tracker->received.size();
        UserInput::click(rig.window->form()->changePasspushButton);
        QCOMPARE(prompts.asked.size(), 1);
        if (refused) {
            QCOMPARE(prompts.asked.first().text,
                     QStringLiteral("Включено удаленное конфигурирование, установка пароля по умолчанию не возможна!"));
            QCOMPARE(sentSince(before), QStringList());
        } else {
            QCOMPARE(prompts.asked.first().title, QStringLiteral("Изменение пароля"));
            QTRY_COMPARE(sentSince(before).filter(QStringLiteral("PASS ")).size(), 1);
        }
    }

    // Switched on only with a password of the tracker's own.
    void clickOnNeedsAPasswordOfItsOwn()
    {
        QVERIFY(readWithRemoteConfig(QStringLiteral("REMCFGCONFIG=0,0")));
        PromptScript prompts;
        int before = rig.tracker->received.size();
        UserInput::click(box());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text,
                 QStringLiteral("Для включения удаленного конфигурирования необходимо\n"
                                "установить пароль отличный от пароля по умолчанию!"));
        QVERIFY(!box()->isChecked());
        QCOMPARE(sentSince(before), QStringList());

        rig.window->link()->setDevPassword(QStringLiteral("Pw5926x")); // the one the tracker took at the login
        rig.tracker->setAnswer(QStringLiteral("REMCFG ENABLE"), QStringLiteral("REMCFG=OK"));
        // The QML system page stored the switch meanwhile.
        rig.config->qmlBridge().setConfigParam(QStringLiteral("remote_config"), QStringLiteral("param"), QStringLiteral("1"));
        QVERIFY(rig.config->changes().contains(QStringLiteral("remote_config")));
        before = rig.tracker->received.size();
        QSignalSpy states(rig.window->link(), &DeviceInterface::changeDeviceStatus);
        QSignalSpy requests(rig.config, &ConfigController::setupRemoteConfig);
        UserInput::click(box());
        // The click asks the link the way a file's remote configuration does.
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toBool(), true);
        QCOMPARE(sentSince(before), QStringList{"REMCFG ENABLE"});
        QTRY_VERIFY(std::any_of(states.cbegin(), states.cend(), [](const QList<QVariant> &state) {
            return state.first().value<DevStates>() == DEV_REMCFG_ENABLE_OK;
        }));
        QVERIFY(box()->isChecked());
        // What the tracker confirmed is what it holds: nothing of it to write, a saved file says so.
        QCOMPARE(remoteConfig(rig.config->readCopy()), QStringLiteral("1"));
        QCOMPARE(remoteConfig(rig.config->workingCopy()), QStringLiteral("1"));
        QVERIFY(rig.config->changes().isEmpty());
    }

    // Once switched on, a file that has remote configuration on asks nothing
    // more and sends nothing.
    void fileAfterSwitchingOnOffersNothing()
    {
        QVERIFY(readWithRemoteConfig(QStringLiteral("REMCFGCONFIG=0,0")));
        rig.window->link()->setDevPassword(QStringLiteral("Pw5926x"));
        rig.tracker->setAnswer(QStringLiteral("REMCFG ENABLE"), QStringLiteral("REMCFG=OK"));
        {
            PromptScript prompts;
            UserInput::click(box());
            QTRY_COMPARE(prompts.asked.size(), 1); // the result of the switch
        }
        QTRY_VERIFY(rig.ready());

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("remote.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"OrvikConfiguration", "3.9.6"},
                                             {"dev_info", rig.config->readCopy().value("dev_info")},
                                             {"remote_config", QJsonObject{{"param", "1"}}}})
                       .toJson());
        file.close();
        PromptScript prompts;
        const int before = rig.tracker->received.size();
        QVERIFY(openConfigFile(rig.config, path));
        QCOMPARE(prompts.asked.size(), 0);
        QCOMPARE(sentSince(before), QStringList());
        QVERIFY(box()->isChecked());
        QVERIFY(rig.config->changes().isEmpty());
    }

    void clickOffAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("no keeps it on") << int(Prompt::No) << QStringList();
        QTest::newRow("yes switches it off") << int(Prompt::Yes) << QStringList{"REMCFG DISABLE"};
    }

    void clickOffAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, sent);
        QVERIFY(readWithRemoteConfig(QStringLiteral("REMCFGCONFIG=1,0")));
        rig.tracker->setAnswer(QStringLiteral("REMCFG DISABLE"), QStringLiteral("REMCFG=OK"));
        PromptScript prompts({Prompt::Button(answer)});
        const int before = rig.tracker->received.size();
        UserInput::click(box());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Отключить удаленное конфигурирование?"));
        QCOMPARE(sentSince(before), sent);
        QTRY_COMPARE(box()->isChecked(), sent.isEmpty());
        const QString held = sent.isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
        QTRY_COMPARE(remoteConfig(rig.config->readCopy()), held);
        QVERIFY(rig.config->changes().isEmpty());
    }
};

QTEST_MAIN(TestRemoteConfig)
#include "tst_remoteconfig.moc"
