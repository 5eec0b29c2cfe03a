// The online features on the real window (offscreen): the service page
// against tools/hostingpeer, and a program update check asked for by the
// user against tools/updateserver.

#include "core/apppaths.h"
#include "core/clock.h"
#include "faketransport.h"
#include "commands/fslogincode.h"
#include "commands/deviceinterface.h"
#include "online/firmwareupdatecontroller.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"
#include "simtracker.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "catalogue/modelsetup.h"
#include "online/appupdatecontroller.h"
#include "online/viewchangelogform.h"
#include "online/hostingcontroller.h"
#include "online/hostingsession.h"
#include "online/net.h"
#include "peerprocess.h"
#include "promptscript.h"
#include "readywindow.h"
#include "userinput.h"
#include "app/programwindow.h"
#include "shell/pageenums.h"
#include "shell/promptbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QProgressBar>
#include <QJsonObject>
#include <QShortcut>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The scripts are found through TEST_SOURCE_DIR, which is fixed when the test is compiled, so the
// peers run from the source tree whatever the current directory is.
const QString hostingTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/hostingpeer/hostingpeer.py");
const QString fixtureTool = QStringLiteral(TEST_SOURCE_DIR "/make_update_fixtures.py");
const QString updateTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/updateserver/updateserver.py");
const QString user = QStringLiteral("installer@example.test");
// The Cyrillic letters and the ampersand have to come through the peer's command line, the
// settings and the login request unchanged; any step that encodes them wrongly makes the login
// fail.
const QString password = QStringLiteral("Пароль&1");

// A cell without an item gives an empty string and is not skipped, so the list has as many entries
// as the table has rows and an index in it is the row number.
QStringList tableColumn(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// What tools/updateserver answers when it offers program version 3.10.0
// (`size` bytes in `fileName` under its root) and no tracker firmware.
QJsonObject programOffer(qint64 size, const QString &fileName = QStringLiteral("upd/conf.bin"))
{
    // The empty "devs" list keeps firmware downloads out of the program update tests. Tests that
    // decline the offer pass a made-up size such as 1000 and put no archive under the root, as
    // nothing is fetched; the tests that accept an existing archive pass its real size.
    return {{"fw", QJsonObject{{"type", "answerConfFwList"}, {"devs", QJsonArray()}}},
            {"sw", QJsonObject{{"type", "update"},
                               {"params", QJsonObject{{"sw", "3.10.0"}, {"size", size}, {"fileName", fileName}}}}}};
}

} // namespace

// One hosting peer serves the whole run, so its event log grows from test to test: where a number
// matters, a test counts the events before and after its action. Update servers are started for
// one test each, over a temporary root. Settings written by a test stay for those that follow,
// while each test builds its own window.
class TestOnlineWindow : public QObject
{
    Q_OBJECT

private:
    // Declared before the peer on purpose of order: members are destroyed in reverse, so the peer
    // object goes before the directory it was given is removed.
    QTemporaryDir m_dir;
    // Set in initTestCase, which QtTest runs before the first test, and kept until the test object
    // is destroyed.
    std::unique_ptr<PeerProcess> m_hosting;

    // Sends one line to the hosting peer, for example SCENARIO state {"delayMs": 1500}, to change
    // how it answers that route. A failing check here returns from this helper alone and the
    // calling test goes on, so a later failure in the caller may stem from here.
    void scenario(const QString &route, const QByteArray &json)
    {
        QVERIFY(m_hosting->command("SCENARIO " + route.toUtf8() + ' ' + json, "SCENARIO"));
    }

    // tools/updateserver over root with the answers; the program is pointed at it.
    std::unique_ptr<PeerProcess> startUpdateServer(const QTemporaryDir &root, const QJsonObject &answers,
                                                   const QStringList &extra = {})
    {
        // The answers are written and the file closed before the process starts, because the
        // server gets the file by its path and must find it complete.
        QFile file(root.filePath("answers.json"));
        // QVERIFY cannot be used in a function that returns a value, so a failure is told by a
        // null pointer and the caller has to check it before going on.
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(QJsonDocument(answers).toJson());
        file.close();
        auto server = std::make_unique<PeerProcess>(
            updateTool, QStringList{"--root", root.path(), "--answers", file.fileName()} + extra);
        // The ports are known only once the server has printed them, so the settings can be
        // written no earlier than this. An empty string means that the line did not come.
        const QString json = server->waitFor("JSON ");
        const QString ftp = server->waitFor("FTP ");
        if (json.isEmpty() || ftp.isEmpty())
            return nullptr;
        // These settings must be in place before a check is started. The caller keeps the returned
        // object for as long as the program may ask the server.
        writeSetting("UpdateServer", "IP", "127.0.0.1");
        writeSetting("UpdateServer", "Port", json.toInt());
        writeSetting("UpdateServer", "FtpPort", ftp.toInt());
        return server;
    }

    // A window with the simulated tracker on its USB link, identified as the
    // model at the firmware version.
    static FakeTransport *connectTracker(MainWindow &window, SimTracker &tracker, const QString &model,
                                         const QString &code, const QString &version)
    {
        FakeTransport *usb = attachFakeTracker(window, &tracker, QString());
        // The order of the entries matters: version first, model code third, catalogue name
        // fourth, serial last. The firmware tests build the same array, and the file system login
        // code is computed from that serial.
        const QString identity[6] = {version, "CAN", code, model, "861234567890123", "AVL0012345"};
        // The ready state is set both before the identification and after it, so the caller gets a
        // ready window whatever state the model set-up left behind.
        window.setGlobalState(DEV_READY);
        window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
        window.setGlobalState(DEV_READY);
        return usb;
    }

    // Presses the check button and waits for the end of the check's report.
    static void runManualCheck(MainWindow &window, PromptScript &prompts)
    {
        // Counted before the press, so the helper also works with a script that has already
        // recorded boxes.
        const int asked = prompts.asked.size();
        // The press alone starts the check, no release is needed. The firmware store test looks at
        // the stored files as soon as this returns, so it relies on the report coming after the
        // downloads.
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), asked + 1, 20000);
        // This text is the answer for an up-to-date program, so the helper suits only a server
        // whose "sw" part offers no program version.
        QCOMPARE(prompts.asked.last().text, QString("Вы используете актуальную версию конфигуратора"));
    }

    // Leaves the window on the service page with the login done. The label turns to its connected
    // text when the service has answered, hence the wait; if it runs out, only this helper returns
    // and the caller continues.
    void connectService(MainWindow &window)
    {
        MainWindowForm *ui = window.form();
        window.changePage(SERVICE_PAGE);
        QTest::mouseClick(ui->connectToHostingPushButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ui->connectToHostingLabel->text(), QString("Установлено"), 10000);
    }

    // The service connected, the new installation page opened with the
    // installers listed, and a vehicle filled in with `note` for what is
    // installed.
    void fillNewInstallation(MainWindow &window, const QString &note)
    {
        // The checks in here end the helper but not the test, so the callers look at
        // QTest::currentTestFailed() before they use the page.
        MainWindowForm *ui = window.form();
        connectService(window);
        QTest::mouseClick(ui->newInstallPushButton, Qt::LeftButton);
        QCOMPARE(window.currentPage(), int(NEW_INSTALL_PAGE));
        // The installers come from the service after the page has opened. Waiting for both entries
        // keeps a late answer from arriving while the test is already working with the page.
        QTRY_COMPARE_WITH_TIMEOUT(ui->installer1ComboBox->count(), 2, 10000);
        // No tracker is attached in the tests that call this, so the label that would show its
        // IMEI is filled by hand.
        ui->imei_lbl->setText("866000000000001");
        ui->gosNumLineEdit->setText("A123BC");
        ui->modelNameLineEdit->setText("KAMAZ");
        ui->installNotePlainTextEdit->setPlainText(note);
        ui->clientNameLineEdit->setText("ООО");
    }

private slots:
    void initTestCase()
    {
        // Set before the first setting is written, so that paths the program derives from the
        // variable already lead to the test's build directory.
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        writeSetting("Language", "lang", "ru"); // the texts as written
        // The peer is given the same user and password that are written to the settings below; a
        // difference between the two would make the logins fail.
        m_hosting = std::make_unique<PeerProcess>(
            hostingTool, QStringList{"--dir", m_dir.path(), "--user", user, "--password", password,
                                     "--fixtures", QStringLiteral(TEST_FIXTURES_DIR "/online/hosting")});
        // The peer prints the path of its CA file and then its port. If the port line never comes,
        // the empty string converts to 0, and the check below fails with the peer's own error
        // output.
        const QString ca = m_hosting->waitFor("CA ");
        const int port = m_hosting->waitFor("PORT ").toInt();
        QVERIFY2(port > 0, qPrintable(m_hosting->errors()));
        writeSetting("Hosting", "Host", "127.0.0.1");
        writeSetting("Hosting", "Port", port);
        // The local peer's certificate is not signed by an authority the system knows, so the
        // program has to be given the peer's CA file for the TLS connection to be accepted.
        writeSetting("Hosting", "CaFile", ca);
        writeSetting("Hosting", "User", user);
        writeSetting("Hosting", "Password", password); // typed in: sealed at the first login
    }

    // QtTest calls this after each test, failed ones included. The tests that shorten the
    // program's time do not set it back themselves; without this the next test would run with
    // timeouts many times too short.
    void cleanup() { Clock::setScale(1); }

    // Follows one session through its life: no connection, page opened, login, a vehicle check,
    // the end by idleness, and a press on a page whose session is gone.
    void servicePageSession()
    {
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        HostingSession *session = window.controller<HostingController>()->hostingSession();
        QCOMPARE(ui->connectToHostingLabel->text(), QString("Отсутствует"));
        QVERIFY(!ui->newInstallPushButton->isEnabled());

        window.changePage(SERVICE_PAGE);
        // Opening the service page must provide a client, and leaving and reopening the page must
        // keep that same object: a new one would drop the state of the session along with the old.
        Requester *client = session->client();
        QVERIFY(client);
        window.changePage(STATUS_PAGE);
        window.changePage(SERVICE_PAGE);
        QCOMPARE(session->client(), client);

        connectService(window);
        // Black goes with the connected text; the same label is expected in red once the session
        // has ended.
        QCOMPARE(ui->connectToHostingLabel->styleSheet(), QString("color: rgb(0, 0, 0);"));
        for (QPushButton *button : {ui->newInstallPushButton, ui->checkObjectPushButton,
                                    ui->checkTankCalibrationPushButton})
            QVERIFY(button->isEnabled());
        // initTestCase stored the password as plain text. After a login the setting has to hold
        // the sealed form, told by its prefix, and no longer the typed text.
        QVERIFY(readSetting("Hosting", "Password").toString().startsWith("sb1:"));
        QVERIFY(!m_hosting->eventsStartingWith("REQUEST POST /api/auth/login xauth=0").isEmpty());

        // The vehicle check fills the table with the service's rows.
        ui->imei_lbl->setText("866000000000001");
        QTest::mouseClick(ui->checkObjectPushButton, Qt::LeftButton);
        QCOMPARE(window.currentPage(), int(CHECK_OBJECT_PAGE));
        // The page opens at once but the rows come with the service's answer, so the page is
        // compared directly and the rows are waited for.
        QTRY_VERIFY_WITH_TIMEOUT(ui->checkObjectTableWidget->rowCount() > 0, 10000);
        // Column 2 holds the names of the values, so the check does not depend on the values
        // themselves.
        QCOMPARE(tableColumn(ui->checkObjectTableWidget, 2).first(), QString("Время получения данных"));
        QVERIFY(tableColumn(ui->checkObjectTableWidget, 2).contains("Спутники"));
        QVERIFY(m_hosting->events().contains("IMEI 866000000000001 timezone=3"));
        // No tracker is connected: the answer must not make the window ready
        // (it once did, enabling Read and Write with nothing to talk to).
        QCOMPARE(window.state(), DEV_DISCONNECTED);
        QVERIFY(!ui->readConfigButton->isEnabled());

        // 30 minutes without a request end the session without a box: here
        // 9 s after the last request. Each reply has 30 s without data, 150 ms
        // here; scaled further, the real round trip of that request would
        // pass for a stalled peer.
        Clock::setScale(0.005);
        ui->imei_lbl->setText("1");
        QTest::mouseClick(ui->refreshObjectTablePushButton, Qt::LeftButton);
        // This wait runs in real time, which the program's clock scale does not touch: 1800 s
        // times 0.005 is 9 s, well inside the 30 s allowed.
        QTRY_COMPARE_WITH_TIMEOUT(ui->connectToHostingLabel->text(), QString("Отсутствует"), 30000);
        QVERIFY(!ui->checkObjectPushButton->isEnabled());
        QCOMPARE(ui->connectToHostingLabel->styleSheet(), QString("color: rgb(255, 0, 0);"));
        // Covers the whole test: neither the login, the vehicle check nor the end of the session
        // may have opened a box.
        QCOMPARE(prompts.asked.size(), 0);
        // Afterwards the buttons of the open page send nothing and do not fail.
        const int sent = m_hosting->eventsStartingWith("REQUEST").size();
        QTest::mouseClick(ui->refreshObjectTablePushButton, Qt::LeftButton);
        // A request that was wrongly sent needs a moment to reach the peer's log; comparing the
        // counts straight after the click would miss it.
        QTest::qWait(100);
        QCOMPARE(m_hosting->eventsStartingWith("REQUEST").size(), sent);
    }

    // A vehicle check answered after the tracker was unplugged, while a
    // write runs, or while a slow tracker's answer is awaited, leaves the
    // link's state, its line and the buttons as they are.
    void lateVehicleCheckLeavesTheLink_data()
    {
        // The state is carried as an int, which QtTest can store without DevStates being
        // registered as a meta type. It is both the state set during the request and the one
        // expected after the answer.
        QTest::addColumn<int>("meanwhile");
        QTest::addColumn<bool>("slowAnswer");
        QTest::newRow("tracker unplugged") << int(DEV_DISCONNECTED) << false;
        QTest::newRow("write running") << int(DEV_WRITE_CONFIG) << false;
        // The state does not change in this row; what must survive is the exchange with the
        // tracker that is still waiting for its answer.
        QTest::newRow("slow answer awaited") << int(DEV_READY) << true;
    }

    void lateVehicleCheckLeavesTheLink()
    {
        QFETCH(int, meanwhile);
        QFETCH(bool, slowAnswer);
        PromptScript prompts;
        SimTracker tracker;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        FakeTransport *usb = connectTracker(window, tracker, "Orvik710", "710", "3.2.5");
        window.link()->setDeviceConnected(true);
        connectService(window);
        ui->imei_lbl->setText("866000000000001");

        // The service holds the answer back: the link changes while it is asked.
        scenario("state", R"({"delayMs": 1500})");
        const QString request("REQUEST GET /api/v2.0/monitoringVehicles/devicestateByImei");
        // Counted before the click because the peer's log holds the requests of earlier tests too.
        // Waiting for one more proves that the service has the request before the link is changed.
        const int asked = m_hosting->eventsStartingWith(request).size();
        QTest::mouseClick(ui->checkObjectPushButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_hosting->eventsStartingWith(request).size(), asked + 1, 10000);
        // No rows yet means that the delayed answer is still out. Were it already in, the rest of
        // the test would not show what a late answer does.
        QCOMPARE(ui->checkObjectTableWidget->rowCount(), 0);
        if (slowAnswer) {
            // The tracker answers after 6 s, within the link's 7 s: the
            // state stays ready while its answer is out.
            usb->latencyMs = 6000;
            // The service answers after 1.5 s and the tracker after 6 s, so the vehicle check's
            // answer arrives while this request is still running.
            window.link()->request(CMD_OWSTATUS_READ);
            // Makes sure that the exchange is really under way before it is recorded below;
            // otherwise the later comparison would hold without testing anything.
            QCOMPARE(window.runningExchange(), LinkActions::Exchange::Answer);
        } else {
            window.setGlobalState(DevStates(meanwhile)); // as the link reports it
        }
        // The state line, the buttons and the running exchange are recorded after the link has
        // changed and before the service answers, so a difference found later comes from the time
        // in which the answer arrived.
        const LinkActions::Exchange running = window.runningExchange();
        const QString line = ui->globalStatusText->text();
        QList<QWidget *> buttons{ui->readConfigButton, ui->writeConfigButton, ui->restartButton,
                                 ui->eraseMemButton,  ui->extraSendButton,   ui->refreshButton};
        QList<bool> enabled;
        for (QWidget *button : buttons)
            enabled.append(button->isEnabled());

        // The late answer is not thrown away: it still fills the table. The rows appearing is also
        // the sign that it has been handled, so the comparisons may start.
        QTRY_VERIFY_WITH_TIMEOUT(ui->checkObjectTableWidget->rowCount() > 0, 10000);
        QCOMPARE(int(window.state()), meanwhile);
        QCOMPARE(window.runningExchange(), running);
        QCOMPARE(ui->globalStatusText->text(), line);
        // The buttons are compared one by one with their recorded state, so a failure names the
        // button that changed.
        for (int i = 0; i < buttons.size(); ++i)
            QVERIFY2(buttons.at(i)->isEnabled() == enabled.at(i), qPrintable(buttons.at(i)->objectName()));
        if (!slowAnswer)
            QVERIFY(!ui->writeConfigButton->isEnabled()); // no write over a write, none without a tracker
    }

    // Polling asks the service about the same vehicle, but its answers are handed out through
    // registeredSensorsReceived and must not appear as rows of the vehicle check's table.
    void spillPollingLeavesTheTable()
    {
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        auto *hosting = window.controller<HostingController>();
        connectService(window);
        ui->imei_lbl->setText("866000000000001");
        // The spy has to exist before polling starts, or the first answer could pass unrecorded.
        QSignalSpy sensors(hosting, &HostingController::registeredSensorsReceived);
        Clock::setScale(0.05); // 2 s in 100 ms
        // Taken after the login and narrowed to the v2.0 routes, so that the difference below
        // holds the requests of the polling alone.
        const int before = m_hosting->eventsStartingWith("REQUEST GET /api/v2.0").size();
        hosting->setSpillPolling(true);
        // Two answers are needed to show that polling repeats; one could come from the first
        // request alone. It is then switched off before the requests are counted.
        QTRY_VERIFY_WITH_TIMEOUT(sensors.size() >= 2, 10000);
        hosting->setSpillPolling(false);
        // The first call's first argument is the sensor array, with the three sensors that the
        // peer's fixtures give this vehicle.
        QCOMPARE(sensors.first().first().toJsonArray().size(), 3);
        QCOMPARE(ui->checkObjectTableWidget->rowCount(), 0);
        QVERIFY(hosting->vehicleInfoRequestTime().isValid());
        // One request per answer: never more requests than answers plus one.
        const int requests = m_hosting->eventsStartingWith("REQUEST GET /api/v2.0").size() - before;
        // With two answers received, three requests are the most allowed: the two answered and one
        // that may still be out when polling stops. More would mean that a request was sent
        // without waiting for the last answer.
        QVERIFY(requests <= sensors.size() + 1);
    }

    void newInstallation()
    {
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        // A short description is refused before anything is sent.
        fillNewInstallation(window, "ДУТ");
        // The helper's checks return only from the helper, so a failed set-up has to be noticed
        // here.
        if (QTest::currentTestFailed())
            return;
        // The second box has one entry more than the first and starts out empty, so a second
        // installer can be left unchosen. What is sent in that case is checked further down.
        QCOMPARE(ui->installer2ComboBox->count(), 3);
        QCOMPARE(ui->installer2ComboBox->currentText(), QString());
        QCOMPARE(ui->installer1SpillComboBox->count(), 2);
        QTest::mouseClick(ui->addObjectPushButton, Qt::LeftButton);
        // Compared without waiting: the description is checked during the click itself, before the
        // service is involved.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QString("Слишком короткое описание, что установлено"));

        ui->installNotePlainTextEdit->setPlainText("ДУТ и трекер");
        QTest::mouseClick(ui->addObjectPushButton, Qt::LeftButton);
        // The second box comes only after the service has answered, hence the wait. Two is the
        // total for the test, the refusal above included.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 2, 10000);
        QCOMPARE(prompts.asked.last().text, QString("Объект успешно добавлен"));
        // Once the vehicle exists there is nothing left to cancel: the button now leads back and
        // the fields are locked against edits that would no longer be sent.
        QCOMPARE(ui->cancelAddObjectPushButton->text(), QString("Назад"));
        QVERIFY(!ui->gosNumLineEdit->isEnabled());
        QVERIFY(!ui->activeStatPlainTextEdit->isEnabled());
        // The peer's log is shared by all tests, so the last status request is the one this test
        // has just caused.
        const QString status = m_hosting->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status").last();
        // The installer goes out as the service's identifier and not as the name shown in the box.
        // An unchosen second installer is still present in the request, as an empty string.
        QVERIFY(status.contains(R"("Installer1": "17")"));
        QVERIFY(status.contains(R"("Installer2": "")"));

        QTest::mouseClick(ui->cancelAddObjectPushButton, Qt::LeftButton);
        QCOMPARE(window.currentPage(), int(SERVICE_PAGE));
    }

    // The page stays open to edits while the creation is answered: the status
    // goes with the page as it stands once the service has the vehicle, and
    // only when it passes its checks.
    void statusIsCheckedOnThePageAsItIsThen()
    {
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        fillNewInstallation(window, "ДУТ и трекер");
        if (QTest::currentTestFailed())
            return;
        // Status requests of earlier tests are in the same log, so the proof that none was sent is
        // an unchanged count and not an empty list.
        const int statuses = m_hosting->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status").size();
        // The 300 ms delay leaves time for the edits below to be made between the click and the
        // service's answer.
        scenario("create", R"({"status": 200, "body": {"Status": "ok"}, "delayMs": 300})");
        QTest::mouseClick(ui->addObjectPushButton, Qt::LeftButton);
        // The description cut short by the user meanwhile.
        ui->installNotePlainTextEdit->setFocus();
        // Select-all followed by typing replaces the whole text, so the long description that
        // passed at the click becomes "GPS", as short as the one newInstallation sees refused.
        QTest::keyClick(ui->installNotePlainTextEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ui->installNotePlainTextEdit, "GPS");
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 1, 10000);
        QCOMPARE(prompts.asked.first().title, QString("Предупреждение"));
        QCOMPARE(prompts.asked.first().text, QString("Слишком короткое описание, что установлено"));
        // The creation did reach the service; it is the status after it that is held back, which
        // the unchanged count confirms after a short wait for stragglers.
        QVERIFY(!m_hosting->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/create").isEmpty());
        QTest::qWait(100);
        QCOMPARE(m_hosting->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status").size(), statuses);
        // Unlike after a success, the page stays editable and the button still says cancel, so the
        // user can lengthen the description and try again.
        QVERIFY(ui->installNotePlainTextEdit->isEnabled());
        QCOMPARE(ui->cancelAddObjectPushButton->text(), QString("Отмена"));
    }

    // A creation answered with another state than "ok" is told by what it
    // means; nothing more is sent and the page stays as it was.
    void creationNotDoneIsSaid_data()
    {
        // "answer" is the body the service returns and "message" the exact text of the box. The
        // three rows cover a request still pending, a state that is quoted back to the user, and a
        // body without any state.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("pending") << QByteArray(R"({"Status": "pending"})")
                                 << QString("Хостинг ещё не создал объект: запрос принят, но не выполнен. Статус "
                                            "установки не отправлен; нажмите «Добавить» ещё раз позже.");
        QTest::newRow("another state") << QByteArray(R"({"Status": "refused"})")
                                       << QString("Хостинг не создал объект.\nОтвет хостинга: \"refused\"");
        QTest::newRow("no state") << QByteArray(R"({})")
                                  << QString("Хостинг не создал объект.\nВ ответе хостинга нет его состояния.");
    }

    void creationNotDoneIsSaid()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        fillNewInstallation(window, "ДУТ и трекер");
        if (QTest::currentTestFailed())
            return;
        const int statuses = m_hosting->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status").size();
        // The answer is spliced in as raw JSON, giving for instance {"status": 200, "body":
        // {"Status": "pending"}}. The HTTP status is 200 in each row, so the program has to judge
        // by the body and not by the code.
        scenario("create", "{\"status\": 200, \"body\": " + answer + "}");
        QTest::mouseClick(ui->addObjectPushButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 1, 10000);
        QCOMPARE(prompts.asked.first().title, QString("Ошибка"));
        QCOMPARE(prompts.asked.first().text, message);
        // Gives a status request that should not follow the time to show up in the peer's log
        // before the counts are compared.
        QTest::qWait(100);
        QCOMPARE(m_hosting->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status").size(), statuses);
        QVERIFY(ui->gosNumLineEdit->isEnabled());
    }

    // A failed reload must not empty the boxes: the installers loaded before remain, through the
    // error box and through a new login.
    void failedInstallerRequestLeavesTheBoxes()
    {
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        connectService(window);
        QTest::mouseClick(ui->newInstallPushButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ui->installer1ComboBox->count(), 2, 10000);
        // Set only after the first load has filled the box, so that the second request fails while
        // there is a list to lose.
        scenario("installers", R"({"status": 500, "body": {"Error": "boom"}})");
        QTest::mouseClick(ui->newInstallPushButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 1, 10000);
        QCOMPARE(prompts.asked.first().title, QString("Ошибка"));
        // The box shows the text of the service's own "Error" field.
        QCOMPARE(prompts.asked.first().text, QString("boom"));
        // The logins of this test only: the peer also counts those of the tests before.
        const int logins = m_hosting->eventsStartingWith("LOGIN ok").size();
        QTest::mouseClick(ui->connectToHostingPushButton, Qt::LeftButton);
        // The label may already say that the service is connected, so it cannot show that a second
        // login took place; a higher count in the peer's log does.
        QTRY_VERIFY_WITH_TIMEOUT(m_hosting->eventsStartingWith("LOGIN ok").size() > logins, 10000);
        QTest::qWait(100);
        // Both the number of entries and the first name are compared, so a box that was emptied
        // and filled with something else would be noticed.
        QCOMPARE(ui->installer1ComboBox->count(), 2);
        QCOMPARE(ui->installer1ComboBox->itemText(0), QString("Иванов И."));
    }

    // The row may be hidden or shown when the window starts, so each step is compared with the
    // state found here. Pressing twice shows that the shortcut toggles, and leaves the row as it
    // was.
    void serviceRowShortcut()
    {
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        const bool hidden = ui->terminalMenu->isRowHidden(SERVICE_PAGE);
        QShortcut *shortcut = window.shortcut(MainWindow::Shortcut::ServiceRow);
        QCOMPARE(shortcut->key(), QKeySequence("Ctrl+Alt+S"));
        UserInput::pressKeys(ui->terminalMenu, shortcut->key());
        QCOMPARE(ui->terminalMenu->isRowHidden(SERVICE_PAGE), !hidden);
        UserInput::pressKeys(ui->terminalMenu, shortcut->key());
        QCOMPARE(ui->terminalMenu->isRowHidden(SERVICE_PAGE), hidden);
    }

    // The firmware file goes to "/flash/update.bin" of the simulated tracker,
    // created, overwritten or resumed, and the tracker restarts.
    void firmwareUpload_data()
    {
        // The size of the file already on the tracker picks the path: none is created, a smaller
        // one has its first 15 bytes read to decide between resuming and rewriting, and one that
        // is not smaller is removed without being read. "absent" lists the commands that would
        // betray the wrong path.
        QTest::addColumn<int>("trackerBytes"); // -1: no file on the tracker
        QTest::addColumn<bool>("sameVersion");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("absent: created") << -1 << true << QStringList{"MkFile /flash/update.bin"}
                                         << QStringList{"RmFile /flash/update.bin", "RdFile /flash/update.bin,0,15"};
        // No RmFile and no MkFile may appear here: either would throw away the 40 bytes that the
        // upload is to continue from.
        QTest::newRow("smaller, same version: resumed") << 40 << true << QStringList{"RdFile /flash/update.bin,0,15"}
                                                        << QStringList{"RmFile /flash/update.bin", "MkFile /flash/update.bin"};
        QTest::newRow("smaller, other version: written anew") << 40 << false
            << QStringList{"RdFile /flash/update.bin,0,15", "RmFile /flash/update.bin", "MkFile /flash/update.bin"}
            << QStringList();
        // The start of the file matches the image in this row, yet it is still replaced: there is
        // nothing to resume in a file of 100000 bytes when the image is smaller.
        QTest::newRow("as large: written anew") << 100000 << true
            << QStringList{"RmFile /flash/update.bin", "MkFile /flash/update.bin"}
            << QStringList{"RdFile /flash/update.bin,0,15"};
    }

    void firmwareUpload()
    {
        QFETCH(int, trackerBytes);
        QFETCH(bool, sameVersion);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);

        // The store is emptied first, so a file left by another test cannot be taken for the
        // newest firmware.
        QDir(AppPaths::writablePath("firmware")).removeRecursively();
        QDir().mkpath(AppPaths::writablePath("firmware"));
        // The name tells neither model nor version. That version 3.3.0 is found for this model
        // below shows that the store reads both from the image.
        const QString local = AppPaths::writablePath("firmware/any name.bin");
        runPython({fixtureTool, "firmware", local, "710", "3.3.0", "3000"});
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray image = file.readAll();

        SimTracker tracker;
        tracker.fsCodeFromSerial = true; // the code of the serial shown
        if (trackerBytes >= 0) {
            // For 40 bytes this is the plain start of the image; for 100000 it is the whole image
            // padded with 'x' to that length.
            QByteArray onTracker = image.left(trackerBytes).leftJustified(trackerBytes, 'x');
            // Index 14 is the last of the 15 bytes that the program reads with "RdFile ...,0,15",
            // so this one changed byte is enough to make the start of the file differ from the
            // image.
            if (!sameVersion)
                onTracker[14] = char(onTracker[14] + 1);
            tracker.putFile("/flash/update.bin", onTracker);
        }

        // One answer is scripted, for the question whether to update. The box about the restart
        // comes later and is looked up among the recorded ones.
        PromptScript prompts({Prompt::Yes});
        ProgramWindow window;
        attachFakeTracker(window, &tracker);

        // 3.2.9 is older than the 3.3.0 in the store; with an equal or newer version there would
        // be no offer to accept.
        const QString identity[6] = {"3.2.9", "CAN", "710", "Orvik710", "861234567890123", "AVL0012345"};
        window.setGlobalState(DEV_READY);
        window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
        window.setGlobalState(DEV_READY);
        auto *firmware = window.controller<FirmwareUpdateController>();
        QCOMPARE(firmware->newestLocalFirmware("Orvik710"), QString("3.3.0"));
        // The model set-up asked the store: the newer local firmware is offered.
        QVERIFY(window.form()->updateFwButton->isEnabled());
        QVERIFY(firmware->startUpdateFirmware());
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked.first().text.startsWith("Обновить прошивку терминала до версии 3.3.0 ?"));

        QTRY_COMPARE_WITH_TIMEOUT(tracker.reloadCount, 1, 20000);
        // The restart marks the end of the upload, so the file is complete by now. Comparing it
        // with the whole image also proves that a resumed upload continued at the right byte.
        QCOMPARE(tracker.file("/flash/update.bin"), image);
        // The window's restart box says why, as the firmware update tells it.
        const auto updateNoticeShown = [&prompts] {
            return std::any_of(prompts.asked.cbegin(), prompts.asked.cend(), [](const Prompt::Request &box) {
                return box.text == QStringLiteral("Обновление прошивки...");
            });
        };
        // The notice can follow the restart with some delay and need not be the last box, so it is
        // waited for and searched for among all of them.
        QTRY_VERIFY_WITH_TIMEOUT(updateNoticeShown(), 20000);
        // In each row the tracker is first asked about the file, as the answer decides which of
        // the paths is taken.
        QVERIFY(tracker.received.contains("RdDir /flash/update.bin"));
        for (const QString &line : expected)
            QVERIFY2(tracker.received.contains(line), qPrintable(line));
        for (const QString &line : absent)
            QVERIFY2(!tracker.received.contains(line), qPrintable(line));
    }

    // A login the tracker neither accepts nor asks again for ends the update
    // with its error box instead of waiting for ever.
    void refusedFileSystemLoginEndsTheUpdate()
    {
        QDir(AppPaths::writablePath("firmware")).removeRecursively();
        QDir().mkpath(AppPaths::writablePath("firmware"));
        runPython({fixtureTool, "firmware", AppPaths::writablePath("firmware/f.bin"), "710", "3.3.0"});
        SimTracker tracker;
        // The code is computed from the serial in the identity below. With another serial there,
        // the program would send a different line and the prepared answer would never be used.
        const QString login = "FsLogin " + FsLoginCode::fromSerial("AVL0012345");
        tracker.setAnswer(login, "FSLOGIN=5");
        PromptScript prompts({Prompt::Yes});
        ProgramWindow window;
        DeviceInterface *link = window.link();
        attachFakeTracker(window, &tracker, QString());
        const QString identity[6] = {"3.2.9", "CAN", "710", "Orvik710", "861234567890123", "AVL0012345"};
        window.setGlobalState(DEV_READY);
        window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
        window.setGlobalState(DEV_READY);
        // From here the program's waits are 100 times shorter, so those that lie between the
        // refused login and the error box fit into the 5 s allowed below.
        Clock::setScale(0.01);
        auto *firmware = window.controller<FirmwareUpdateController>();
        QVERIFY(firmware->startUpdateFirmware());
        // The first box is the question, the second the error.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 2, 5000);
        QCOMPARE(prompts.asked.last().text,
                 QString("Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление."));
        // A refused update has to leave no trace: it no longer counts as running, and the upload
        // kind is back to ordinary so that the next file sent is not treated as firmware.
        QVERIFY(!firmware->isUpdateRunning());
        QCOMPARE(FileTransfer::of(*link).uploadKind(), FileTransfer::UploadKind::Ordinary);
        QVERIFY(tracker.received.contains(login));
        // The login was tried but the update file was not even asked about, so the tracker's copy
        // was not touched.
        QVERIFY(!tracker.received.contains("RdDir /flash/update.bin"));
    }

    // In remote mode the update is one command with the version. The same confirmed question on a
    // local link would lead to a login, a look at the directory and a file upload.
    void remoteFirmwareUpdateSendsOnlyTheCommand()
    {
        QDir(AppPaths::writablePath("firmware")).removeRecursively();
        QDir().mkpath(AppPaths::writablePath("firmware"));
        runPython({fixtureTool, "firmware", AppPaths::writablePath("firmware/f.bin"), "710", "3.3.0"});
        SimTracker tracker;
        PromptScript prompts({Prompt::Yes});
        ProgramWindow window;
        DeviceInterface *link = window.link();
        attachFakeTracker(window, &tracker, QString());
        const QString identity[6] = {"3.2.9", "CAN", "710", "Orvik710", "861234567890123", "AVL0012345"};
        window.setGlobalState(DEV_READY);
        window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
        window.setGlobalState(DEV_READY);
        // Switched on only after the tracker is identified and ready, and off again at the end of
        // the test.
        link->setRemoteMode(true);
        QVERIFY(window.controller<FirmwareUpdateController>()->startUpdateFirmware());
        QTRY_VERIFY_WITH_TIMEOUT(tracker.received.contains("UPDATE VER=3.3.0"), 5000);
        // Leaves time for a file command that might wrongly follow the update command before the
        // received lines are searched.
        QTest::qWait(100);
        for (const QString &line : tracker.received)
            QVERIFY2(!line.startsWith("FsLogin") && !line.startsWith("RdDir") && !line.startsWith("MkFile"),
                     qPrintable(line));
        link->setRemoteMode(false);
    }

    // Two models with one firmware version are both kept, each under its
    // catalogue name; the next start finds them and fetches nothing; the
    // connected tracker is offered its own model's file.
    void firmwareStoreKeepsEveryModel()
    {
        QDir(AppPaths::writablePath("firmware")).removeRecursively();
        QTemporaryDir root;
        QDir().mkpath(root.filePath("firmware"));
        // The two images differ in model code and size but share the version, so names built from
        // the version alone would collide, and a file stored under the wrong model fails the
        // comparison below.
        runPython({fixtureTool, "firmware", root.filePath("firmware/o710.bin"), "710", "3.3.0", "300"});
        runPython({fixtureTool, "firmware", root.filePath("firmware/o703.bin"), "703", "3.3.0", "200"});
        const QJsonArray devs{
            QJsonObject{{"name", "Orvik710"}, {"ver", "3.3.0"}, {"fileName", "o710.bin"}},
            QJsonObject{{"name", "Orvik703"}, {"ver", "3.3.0"}, {"fileName", "o703.bin"}}};
        // The program part says "up to date", so the check ends in the report that runManualCheck
        // waits for and not in an offer.
        const auto server = startUpdateServer(
            root, {{"fw", QJsonObject{{"type", "answerConfFwList"}, {"devs", devs}}}, {"sw", QJsonObject{{"sw", "up to date"}}}});
        QVERIFY(server);

        {
            SimTracker tracker;
            PromptScript prompts;
            ProgramWindow window;
            connectTracker(window, tracker, "Orvik710", "710", "3.2.9");
            const QString offered = ModelSetup::firmwareOfferToolTip("3.3.0");
            // The same text is built by the program's own function and must not be there before
            // the check; otherwise its presence afterwards would prove nothing.
            QVERIFY(window.form()->updateFwButton->toolTip() != offered);
            runManualCheck(window, prompts);
            QCOMPARE(window.form()->updateFwButton->toolTip(), offered);
            QVERIFY(window.form()->updateFwButton->isEnabled());
        }
        const QDir store(AppPaths::writablePath("firmware"));
        // QDir sorts by name by default, which gives this order. Hidden files are listed too, so a
        // temporary file left beside the two would make the comparison fail.
        QCOMPARE(store.entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Orvik703_v3.3.0_update.bin", "Orvik710_v3.3.0_update.bin"}));
        // cmp -s prints nothing and returns 0 only for identical files, so each stored file is
        // held byte for byte against the one served for its model.
        for (const auto &[stored, served] : {std::pair{"Orvik703_v3.3.0_update.bin", "o703.bin"},
                                             std::pair{"Orvik710_v3.3.0_update.bin", "o710.bin"}})
            QCOMPARE(QProcess::execute("cmp", {"-s", store.filePath(stored), root.filePath("firmware/") + served}), 0);
        QCOMPARE(server->eventsStartingWith("RETR").size(), 2);

        // The next start.
        PromptScript prompts;
        ProgramWindow window;
        // The first window was destroyed with the block above, so this one has to find the files
        // on disk. Both lists are asked for again, but the count of two downloads must not rise.
        runManualCheck(window, prompts);
        QCOMPARE(server->eventsStartingWith("REQUEST"), QStringList({"REQUEST fw", "REQUEST sw", "REQUEST fw", "REQUEST sw"}));
        QCOMPARE(server->eventsStartingWith("RETR").size(), 2);
    }

    // The offer is not modal: its change list opens beside it, can be read
    // and closed, and the offer still waits for its answer.
    void offerLeavesTheChangeListUsable()
    {
        QTemporaryDir root;
        QDir().mkpath(root.filePath("changelogs"));
        QFile log(root.filePath("changelogs/changelog_conf7xx.txt"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("3.10.0: новое\n");
        log.close();
        const auto server = startUpdateServer(root, programOffer(1000));
        QVERIFY(server);
        PromptScript prompts;
        // The boxes are really opened here in place of scripted answers, because the test has to
        // look at them, click a link in one and press its buttons.
        prompts.openBoxesWith(openPromptBox);
        ProgramWindow window;
        // The device search is stopped so that it cannot change the link's state, which is
        // compared at the end.
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        window.show();
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        QMessageBox *offer = nullptr;
        // The assignment inside the macro is repeated until the box exists, and leaves the pointer
        // ready for the lines that follow.
        QTRY_VERIFY_WITH_TIMEOUT((offer = window.findChild<QMessageBox *>("updateOfferBox")), 10000);
        QTRY_VERIFY(offer->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(offer->windowTitle(), QString("Обновление конфигуратора"));
        QCOMPARE(offer->standardButtons(), QMessageBox::Yes | QMessageBox::No);

        // This is the object name that Qt itself gives the text label of a message box.
        auto *label = offer->findChild<QLabel *>("qt_msgbox_label");
        QVERIFY(label);
        QVERIFY(UserInput::clickLink(label, "conf7xx"));
        ViewChangelogForm *changes = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((changes = window.findChild<ViewChangelogForm *>()), 10000);
        changes->show();
        QCOMPARE(changes->shownText(), QString("3.10.0: новое\n"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTest::mouseClick(changes->findChild<QPushButton *>("closePushButton"), Qt::LeftButton);
        // The list is deleted when closed and not just hidden, so it can no longer be found as a
        // child of the window, while the offer beside it is untouched.
        QTRY_VERIFY(!window.findChild<ViewChangelogForm *>());
        QVERIFY(offer->isVisible());

        // The next check's offer takes the unanswered one's place.
        const QPointer<QMessageBox> first = offer;
        // The button is disabled while a check runs; a press before it is enabled again would do
        // nothing.
        QTRY_VERIFY(window.form()->checkUpdatesButton->isEnabled());
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        QVERIFY((offer = window.findChild<QMessageBox *>("updateOfferBox")));
        QTRY_VERIFY(offer->isVisible());
        // The new offer has to replace the old one; two open boxes could be given contrary
        // answers.
        QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);

        UserInput::click(offer->button(QMessageBox::No));
        QTRY_VERIFY(!window.findChild<QMessageBox *>("updateOfferBox"));
        QCOMPARE(window.state(), DEV_DISCONNECTED);
        QVERIFY(server->eventsStartingWith("RETR /upd").isEmpty());
    }

    // A check asked for that ends in an offer: once the offer is there the
    // state line no longer says the check is asked, and after "No" it shows
    // the link's state.
    void declinedOfferLeavesTheStateLine()
    {
        QTemporaryDir root;
        const auto server = startUpdateServer(root, programOffer(1000));
        QVERIFY(server);
        PromptScript prompts;
        prompts.openBoxesWith(openPromptBox);
        // Not shown: the check that follows the first showing stays away.
        ProgramWindow window;
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        QLabel *stateLine = window.form()->globalStatusText;
        // Recorded before the check, as this is the text that must return once the check is over.
        const QString linkLine = stateLine->text();
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        // Compared without waiting, since the press itself changes the line; the offer's arrival
        // sets it back while the box is still open.
        QCOMPARE(stateLine->text(), QString("Запрос обновлений конфигуратора"));
        QMessageBox *offer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((offer = window.findChild<QMessageBox *>("updateOfferBox")), 10000);
        QTRY_VERIFY(offer->isVisible());
        QCOMPARE(stateLine->text(), linkLine);
        QTest::mouseClick(offer->button(QMessageBox::No), Qt::LeftButton);
        QTRY_VERIFY(!window.findChild<QMessageBox *>("updateOfferBox"));
        QCOMPARE(stateLine->text(), linkLine);
        QCOMPARE(window.state(), DEV_DISCONNECTED);
    }

    // A signed archive the unpacker refuses: an error box, the window stays,
    // the install script is not run and updates/ is as it was.
    void refusedProgramUpdateChangesNothing_data()
    {
        // The options are added to the fixture script's command line. Each row has an entry of
        // 3000000 bytes, about 2930 KB, against the limit of 2048 KB set in the test.
        QTest::addColumn<QStringList>("archiveOptions");
        // A ZIP64 entry is unpacked like any other, and refused like any
        // other when it is past the limit.
        QTest::newRow("ZIP64 entry past the limit") << QStringList{"--zip64-zeros", "payload.bin=3000000"};
        // Zeros compress to almost nothing, so the archive itself is small and only counting the
        // unpacked bytes can reveal that the limit is passed.
        QTest::newRow("unpacks past the limit") << QStringList{"--zeros", "big.bin=3000000"};
    }

    void refusedProgramUpdateChangesNothing()
    {
        QFETCH(QStringList, archiveOptions);
        QTemporaryDir root;
        // One seed makes both the archive's signature and the public key put in the settings. The
        // signature therefore holds, and the refusal has to come from unpacking.
        const QString seed(64, QChar('7'));
        // The install script would create this file, so its absence at the end shows that the
        // script did not run.
        const QString marker = root.filePath("marker");
        QDir().mkpath(root.filePath("upd"));
        runPython(QStringList{fixtureTool, "archive", root.filePath("upd/conf.bin"), seed, "--script",
                              QString("touch '%1'\n").arg(marker)} + archiveOptions);
        writeSetting("UpdateServer", "UpdateKey",
                     QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()));
        writeSetting("UpdateServer", "UnpackLimitKB", 2048);
        const qint64 size = QFileInfo(root.filePath("upd/conf.bin")).size();
        const auto server = startUpdateServer(root, programOffer(size));
        QVERIFY(server);
        const QString updates = AppPaths::writablePath("updates");
        QDir(updates).removeRecursively();
        // The directory is filled with the remains of an earlier update, so that a refused one can
        // be shown to leave them in place.
        QDir().mkpath(updates + "/bin");
        QFile old(updates + "/bin/old.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the last update");
        old.close();
        // Lists paths with sizes under the parent of the updates directory. Entries whose names
        // begin with ".updates" are included, so a temporary directory left beside the real one
        // would show up as a difference.
        const auto listing = [&] {
            QStringList entries;
            QDirIterator it(QFileInfo(updates).path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.contains("/updates") || QFileInfo(path).fileName().startsWith(".updates"))
                    entries.append(path + ' ' + QString::number(QFileInfo(path).size()));
            }
            // QDirIterator promises no order, so without sorting two equal listings could compare
            // as different.
            entries.sort();
            return entries;
        };
        const QStringList before = listing();

        LogCapture log;
        // The captured log is shared by the run; remembering its length keeps the lines of earlier
        // tests out of the checks below.
        const int logFrom = LogCapture::lines().size();
        PromptScript prompts;
        ProgramWindow window;
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        window.show();
        QSignalSpy closing(&window, &MainWindow::aboutToClose);
        prompts.answers = {Prompt::Yes}; // the offer
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        // The accepted offer and the refusal make two boxes. The second can only come after the
        // download has been tried.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 2, 10000);
        QCOMPARE(prompts.asked.first().title, QString("Обновление конфигуратора"));
        // What was wrong, and that the same archive fails again.
        QCOMPARE(prompts.asked.last().text,
                 QString("Обновление конфигуратора отклонено: архив распаковывается больше чем в 2 МБ. Повторная "
                         "загрузка не поможет, пока сервер предлагает этот архив."));
        QCOMPARE(closing.size(), 0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.state(), DEV_DISCONNECTED);
        QCOMPARE(listing(), before);
        // The script is started on closing, so looking for the marker means something only after
        // the window has gone through its close path.
        window.close();
        QCOMPARE(closing.size(), 1);
        // The install script is started only by the close that follows a
        // sound update.
        const QStringList logged = LogCapture::lines().mid(logFrom);
        // The two items are the install script and the oversized entry. The line shows that the
        // archive was opened, and so was not turned away earlier.
        QVERIFY(logged.contains("UNPACKER: Number of items in the zip archive = 2"));
        for (const QString &line : logged)
            QVERIFY2(!line.contains("Unpacker Finished"), qPrintable(line));
        QVERIFY(!QFile::exists(marker));
        QVERIFY(!server->eventsStartingWith("RETR /upd/conf.bin.sig").isEmpty());
        // Settings outlive the test, and the accepted update that runs later has to unpack under a
        // larger limit: 524288 KB is 512 MB.
        writeSetting("UpdateServer", "UnpackLimitKB", 524288);
    }

    // A program download that fails after the tracker was unplugged leaves the
    // link disconnected (it once brought back the ready state it had when the
    // download began); with the tracker still there the window is ready again.
    void failedProgramDownloadLeavesTheLink_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("tracker unplugged meanwhile") << true;
        QTest::newRow("tracker still there") << false;
    }

    void failedProgramDownloadLeavesTheLink()
    {
        QFETCH(bool, unplugged);
        QTemporaryDir root;
        QDir().mkpath(root.filePath("upd"));
        // The offer names a file that is not under the root, so the check succeeds and it is the
        // download that fails after the offer is accepted.
        const auto server = startUpdateServer(root, programOffer(100, "upd/missing.bin"));
        QVERIFY(server);
        PromptScript prompts;
        prompts.openBoxesWith(openPromptBox);
        SimTracker tracker;
        ProgramWindow window;
        connectTracker(window, tracker, "Orvik710", "710", "3.2.5");
        window.link()->setDeviceConnected(true);
        window.show();
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        QMessageBox *offer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((offer = window.findChild<QMessageBox *>("updateOfferBox")), 10000);
        UserInput::click(offer->button(QMessageBox::Yes));
        // Accepting changes the state at once. The state before it was ready, and that is what
        // must not come back if the tracker is gone in the meantime.
        QCOMPARE(window.state(), DEV_APP_UPDATE);
        if (unplugged)
            window.setGlobalState(DEV_DISCONNECTED); // as the link reports it
        // The server's reason, and that a later try may do.
        const auto failed = [](const Prompt::Request &r) {
            return r.text.startsWith("Не удалось загрузить обновление конфигуратора: ошибка сети: ")
                   && r.text.endsWith(". Повторите попытку позже.");
        };
        // The offer is among the recorded boxes too, so the error is searched for and not expected
        // at a certain place.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(prompts.asked.cbegin(), prompts.asked.cend(), failed), 10000);
        QCOMPARE(window.state(), unplugged ? DEV_DISCONNECTED : DEV_READY);
        QCOMPARE(window.form()->readConfigButton->isEnabled(), !unplugged);
    }

    // An accepted offer downloads, verifies and unpacks the update, closes the
    // window through its close path and then starts the install script. The
    // window's thread serves its events while an update of many files
    // unpacks: the bar shows how far it came.
    void acceptedProgramUpdateInstallsOnClose()
    {
        QTemporaryDir root;
        const QString seed(64, QChar('5'));
        const QString marker = root.filePath("marker");
        QDir().mkpath(root.filePath("upd"));
        // The script writes its first argument and then its working directory to the marker. The
        // 5000 small files make unpacking last long enough for progress to be seen.
        runPython({fixtureTool, "archive", root.filePath("upd/conf.bin"), seed, "--script",
                   QString("echo \"$1\" > '%1'\npwd >> '%1'\n").arg(marker), "--many", "bin=5000"});
        writeSetting("UpdateServer", "UpdateKey",
                     QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()));
        const qint64 size = QFileInfo(root.filePath("upd/conf.bin")).size();
        QFile answers(root.filePath("answers.json"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.write(QJsonDocument(programOffer(size)).toJson());
        answers.close();
        PeerProcess server(updateTool, {"--root", root.path(), "--answers", answers.fileName()});
        const QString json = server.waitFor("JSON ");
        const QString ftp = server.waitFor("FTP ");
        QVERIFY(!json.isEmpty() && !ftp.isEmpty());
        writeSetting("UpdateServer", "Port", json.toInt());
        writeSetting("UpdateServer", "FtpPort", ftp.toInt());

        PromptScript prompts;
        ProgramWindow window;
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        window.show();
        QSignalSpy closing(&window, &MainWindow::aboutToClose);
        QList<int> unpackShown; // the bar while the line says it unpacks
        // The bar is used by more than the unpacking, so a value is kept only while the state line
        // says that the update is being unpacked.
        connect(window.form()->progressBar, &QProgressBar::valueChanged, this, [&](int value) {
            if (window.form()->globalStatusText->text().startsWith(QStringLiteral("Распаковка обновления")))
                unpackShown << value;
        });
        prompts.answers = {Prompt::Yes}; // the offer
        QTest::mousePress(window.form()->checkUpdatesButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.asked.isEmpty(), 10000);
        QCOMPARE(prompts.asked.first().title, QString("Обновление конфигуратора"));
        QVERIFY(prompts.asked.first().text.contains("3.10.0"));
        // The window closes by itself after unpacking, without any help from the test. The long
        // limit allows for the 5000 files on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(closing.size(), 1, 120000);
        // A value strictly between 0 and 100 is required: a bar that jumped straight to its end
        // would mean that no progress was shown along the way. On failure the number of recorded
        // values is printed.
        QVERIFY2(std::any_of(unpackShown.cbegin(), unpackShown.cend(), [](int value) { return value > 0 && value < 100; }),
                 qPrintable(QString::number(unpackShown.size())));
        QCOMPARE(window.form()->progressBar->value(), 100);
        // The highest-numbered of the 5000 files, so its presence speaks for an update unpacked to
        // the end.
        QVERIFY(QFile::exists(AppPaths::writablePath("updates/bin/05000.txt")));
        // The script runs as a process of its own after the close, so its output has to be waited
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
        QFile written(marker);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString program = AppPaths::programDir();
        // Two equal lines are expected: the script gets the program's directory as its argument
        // and is also started in it.
        QCOMPARE(QString::fromUtf8(written.readAll()), program + '\n' + program + '\n');
        QVERIFY(QFile::exists(AppPaths::writablePath("updates/startupd.sh")));
    }

    void manualUpdateCheckReportsOnce()
    {
        QTemporaryDir root;
        QFile answers(root.filePath("answers.json"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.write(QJsonDocument(QJsonObject{{"fw", QJsonObject{{"type", "answerConfFwList"}, {"devs", QJsonArray()}}},
                                                {"sw", QJsonObject{{"sw", "up to date"}}}})
                          .toJson());
        answers.close();
        PeerProcess server(updateTool, {"--root", root.path(), "--answers", answers.fileName()});
        const QString json = server.waitFor("JSON ");
        const QString ftp = server.waitFor("FTP ");
        QVERIFY(!json.isEmpty() && !ftp.isEmpty());
        writeSetting("UpdateServer", "IP", "127.0.0.1");
        writeSetting("UpdateServer", "Port", json.toInt());
        writeSetting("UpdateServer", "FtpPort", ftp.toInt());

        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        QTest::mousePress(ui->checkUpdatesButton, Qt::LeftButton);
        // Disabled as soon as the check is asked for, which keeps a second one from being started
        // beside it; being enabled again is the sign that the check is over.
        QVERIFY(!ui->checkUpdatesButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ui->checkUpdatesButton->isEnabled(), 10000);
        // A second report would come shortly after the first. Waiting a little before counting is
        // what makes the "once" of this test mean something.
        QTest::qWait(100);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QString("Вы используете актуальную версию конфигуратора"));
        QCOMPARE(prompts.asked.first().title, QString("Проверка обновлений"));
    }
};

// Provides the main function with a QApplication, which the windows need, and runs the private
// slots in the order of their declaration. The moc file is included because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TestOnlineWindow)
#include "tst_onlinewindow.moc"
