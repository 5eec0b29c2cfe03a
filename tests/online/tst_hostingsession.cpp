// The hosting session against tools/hostingpeer: login, answer routing per
// operation, the installation chain, and what happens once it has ended.

#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"
#include "online/hostingsession.h"
#include "online/requester.h"
#include "peerprocess.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString peerTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/hostingpeer/hostingpeer.py");
const QString user = QStringLiteral("installer@example.test");
const QString password = QStringLiteral("Пароль&1");

} // namespace

class TestHostingSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_dir;
    std::unique_ptr<PeerProcess> m_peer;
    int m_plainPort = 0;

    // Waits for the peer to confirm the scenario; otherwise the request that follows could reach
    // it before the new answer is set.
    void scenario(const QString &route, const QByteArray &json)
    {
        QVERIFY(m_peer->command("SCENARIO " + route.toUtf8() + ' ' + json, "SCENARIO"));
    }

    // The peer lives for the whole run, so this counts the requests of earlier tests too. Compare
    // it with a count taken beforehand.
    int requests(const QString &what) const { return m_peer->eventsStartingWith("REQUEST " + what).size(); }

    // A true result of login only says that the request went out. The session counts as logged in
    // once the answer has been handled, hence the wait.
    void loggedIn(HostingSession &session)
    {
        session.open();
        QSignalSpy established(&session, &HostingSession::established);
        QVERIFY(session.login(HostingSession::storedCredentials()));
        QTRY_VERIFY_WITH_TIMEOUT(session.isLoggedIn(), 10000);
    }

private slots:
    void initTestCase()
    {
        // The capture starts before the peer and the first session, so the search in
        // cleanupTestCase covers the messages of the whole run.
        m_log = std::make_unique<LogCapture>();
        m_peer = std::make_unique<PeerProcess>(
            peerTool, QStringList{"--dir", m_dir.path(), "--user", user, "--password", password,
                                  "--fixtures", QStringLiteral(TEST_FIXTURES_DIR "/online/hosting"), "--plain"});
        const QString ca = m_peer->waitFor("CA ");
        const int port = m_peer->waitFor("PORT ").toInt();
        m_plainPort = m_peer->waitFor("PLAIN ").toInt();
        // A wait that times out gives a null text, which toInt turns into 0. This check therefore
        // also catches a peer that did not start, and shows what it wrote to its error output.
        QVERIFY2(port > 0 && m_plainPort > 0, qPrintable(m_peer->errors()));
        writeSetting("Hosting", "Host", "127.0.0.1");
        writeSetting("Hosting", "Port", port);
        writeSetting("Hosting", "CaFile", ca);
        HostingSession::storeCredentials({user, password});
    }

    void cleanupTestCase()
    {
        m_peer.reset();
        QFile settings(AppPaths::settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll();
        // The password is looked for in clear and in base64, the form in which the login body
        // carries it. The log is searched for both forms as well, and for the beginning of a
        // token.
        QVERIFY(!text.contains(password.toUtf8()));
        QVERIFY(!text.contains(password.toUtf8().toBase64()));
        for (const QString &line : LogCapture::lines()) {
            QVERIFY2(!line.contains(password), qPrintable(line));
            QVERIFY2(!line.contains(QString::fromLatin1(password.toUtf8().toBase64())), qPrintable(line));
            QVERIFY2(!line.contains("tok-"), qPrintable(line));
        }
    }

    // The clock scale applies to the whole program. Resetting it here works even when a test stops
    // halfway at a failed check.
    void cleanup() { Clock::setScale(1); }

    void plainPasswordIsSealedAtLogin()
    {
        // Puts the plain password over what storeCredentials wrote. The login has to succeed with
        // it and leave a value starting with sb1: in its place.
        writeSetting("Hosting", "Password", password);
        HostingSession session;
        loggedIn(session);
        QVERIFY(readSetting("Hosting", "Password").toString().startsWith("sb1:"));
        QVERIFY(m_peer->events().contains("LOGIN ok"));
    }

    void openingTwiceKeepsOneClient()
    {
        HostingSession session;
        session.open();
        Requester *first = session.client();
        // The second call must keep the existing client, so the pointer taken before it still
        // matches.
        session.open();
        QCOMPARE(session.client(), first);
    }

    void secondLoginAnswerIsDropped()
    {
        HostingSession session;
        session.open();
        QSignalSpy established(&session, &HostingSession::established);
        // The delay holds the first login open while the second is sent, so that two logins are
        // under way together.
        scenario("login", R"({"delayMs": 200})");
        QVERIFY(session.login(HostingSession::storedCredentials()));
        QVERIFY(session.login(HostingSession::storedCredentials()));
        QTRY_VERIFY_WITH_TIMEOUT(session.isLoggedIn(), 10000);
        // Twice the delay gives the answer to the other login time to arrive. Without this wait a
        // second signal would come after the count and go unnoticed.
        QTest::qWait(400);
        QCOMPARE(established.count(), 1);
        QCOMPARE(established.at(0).at(0).toBool(), true);
    }

    // A request that fails on its way says what happened; nothing is
    // followed elsewhere or sent in clear.
    void networkFailuresAreNamed_data()
    {
        QTest::addColumn<QByteArray>("scenarioJson");
        QTest::addColumn<QString>("setting"); // Hosting/<key>=<value> for this row
        QTest::addColumn<QString>("message"); // its first line
        QTest::newRow("redirect loop") << QByteArray(R"({"status": 302, "location": "$self"})") << QString()
                                       << "Хостинг перенаправляет запрос на тот же адрес: перенаправление зациклено.";
        QTest::newRow("redirect to http")
            << QByteArray("{\"status\": 301, \"location\": \"http://127.0.0.1:$port/api/configurator/orvik7xx/installers\"}")
            << QString()
            << "Хостинг перенаправляет запрос на незашифрованный адрес (http); перенаправление не выполнено.";
        QTest::newRow("redirect elsewhere")
            << QByteArray("{\"status\": 307, \"location\": \"https://elsewhere.test/api/x\"}") << QString()
            << "Хостинг перенаправляет запрос на другой адрес; перенаправление не выполнено.";
        // This row needs no scenario: it points the session at the peer's plain port, where the
        // reply comes without TLS.
        QTest::newRow("answer in clear") << QByteArray() << "Port=plain"
                                         << "Хостинг ответил без шифрования (HTTP вместо HTTPS); соединение прервано.";
        // The empty CaFile takes the peer's own authority away from the session, so its
        // certificate has nothing to be checked against.
        QTest::newRow("certificate not trusted") << QByteArray() << "CaFile="
                                                 << "Хостинг не подтвердил подлинность: его сертификат не принят.";
        QTest::newRow("HTML error page") << QByteArray(R"({"status": 502, "body": "$raw:<html>Bad gateway</html>"})")
                                         << QString() << "Хостинг ответил ошибкой HTTP 502.";
    }

    void networkFailuresAreNamed()
    {
        QFETCH(QByteArray, scenarioJson);
        QFETCH(QString, setting);
        QFETCH(QString, message);
        if (!scenarioJson.isEmpty())
            scenario("installers", scenarioJson);
        // The part before the equals sign is the key: "Port=plain" gives Port, "CaFile=" gives
        // CaFile with an empty value, and an empty text gives no key, so no setting changes.
        const QString key = setting.section('=', 0, 0);
        const QVariant saved = readSetting("Hosting", key);
        // The plain port is known only once the peer runs, so the row carries the word "plain" and
        // the number is filled in here.
        if (!key.isEmpty())
            writeSetting("Hosting", key, setting.endsWith("=plain") ? QVariant(m_plainPort) : QVariant(setting.section('=', 1)));
        HostingSession session;
        session.open();
        // The old value goes back as soon as the session is open. A failed check further down
        // leaves the function at once and would otherwise pass the changed setting on to later
        // rows.
        if (!key.isEmpty())
            writeSetting("Hosting", key, saved);
        QSignalSpy failed(&session, &HostingSession::failed);
        const int requests = m_peer->eventsStartingWith("REQUEST").size();
        session.requestInstallers();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        // Only the first line of the message is fixed; what follows it is left open.
        QCOMPARE(failed.at(0).at(0).toString().section('\n', 0, 0), message);
        // The redirect was not followed: the peer saw the one request only.
        QTest::qWait(100);
        // Zero is allowed as well as one, since a connection that fails during the TLS handshake
        // never delivers its request to the peer.
        QVERIFY(m_peer->eventsStartingWith("REQUEST").size() - requests <= 1);
    }

    void refusedLogins_data()
    {
        QTest::addColumn<QByteArray>("scenarioJson");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << QByteArray() << "Неверный логин или пароль";
        QTest::newRow("empty AuthId") << QByteArray(R"({"status": 200, "body": {"AuthId": ""}})")
                                      << "Неизвестная ошибка или ошибка подключения";
    }

    void refusedLogins()
    {
        QFETCH(QByteArray, scenarioJson);
        QFETCH(QString, message);
        if (!scenarioJson.isEmpty())
            scenario("login", scenarioJson);
        HostingSession session;
        session.open();
        QSignalSpy failed(&session, &HostingSession::failed);
        // Without a scenario the peer judges the password itself, so a wrong one is sent. With one
        // the password is right, which leaves the empty AuthId as the only reason for the refusal.
        session.login({user, scenarioJson.isEmpty() ? "wrong" : password});
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.at(0).at(0).toString(), message);
        QVERIFY(!session.isLoggedIn());
        // A refused login may not leave a token behind that later requests would carry.
        QVERIFY(session.client()->token().isEmpty());
    }

    void failedRequestLeavesNoStaleBinding()
    {
        HostingSession session;
        session.open();
        scenario("installers", R"({"status": 500, "body": {"Error": "boom"}})");
        QSignalSpy failed(&session, &HostingSession::failed);
        QSignalSpy installers(&session, &HostingSession::installersReceived);
        session.requestInstallers();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.at(0).at(0).toString(), QString("boom"));
        // The login follows on the same session after the failed request. If the installers
        // operation were still bound, the login answer would be handed to it and the spy above
        // would count a list nobody received.
        QVERIFY(session.login(HostingSession::storedCredentials()));
        QTRY_VERIFY_WITH_TIMEOUT(session.isLoggedIn(), 10000);
        QTest::qWait(100);
        QCOMPARE(installers.size(), 0);
    }

    void lookupGivesTheTankVolume()
    {
        HostingSession session;
        loggedIn(session);
        QSignalSpy deviceId(&session, &HostingSession::deviceIdReceived);
        QSignalSpy volume(&session, &HostingSession::tankVolumeReceived);
        // One call runs two requests: the lookup turns the IMEI 12&3# into the id dev-12&3#, and
        // the sensors of that id give 55.5. Both special characters have to survive each address.
        session.lookupDevice("12&3#");
        QTRY_COMPARE_WITH_TIMEOUT(volume.size(), 1, 10000);
        QCOMPARE(deviceId.at(0).at(0).toString(), QString("dev-12&3#"));
        QCOMPARE(volume.at(0).at(0).toString(), QString("55.5"));
        QVERIFY(m_peer->events().contains("DEVICE dev-12&3#"));

        scenario("lookup", R"({"status": 404, "body": {"Message": "x", "ExceptionMessage": "Not found", "ExceptionType": "E"}})");
        QSignalSpy failed(&session, &HostingSession::failed);
        // Counted before the failing lookup, because the successful one above has already asked
        // for sensors.
        const int sensorsBefore = requests("GET /api/Vehicles/dev");
        session.lookupDevice("1");
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.at(0).at(0).toString(), QString("Not found"));
        QTest::qWait(100);
        // A failed lookup yields error text where the id would be, so no sensor request may follow
        // from it.
        QCOMPARE(requests("GET /api/Vehicles/dev"), sensorsBefore);
    }

    void vehicleStateTwiceGivesOneSetOfRows()
    {
        HostingSession session;
        loggedIn(session);
        // The delay keeps the first request unanswered while the second is made. Only one set of
        // rows may come out, and the later wait of 300 ms leaves time for another to show up.
        scenario("state", R"({"delayMs": 100})");
        QSignalSpy states(&session, &HostingSession::vehicleStateReceived);
        session.requestVehicleState("866000000000001");
        session.requestVehicleState("866000000000001");
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 10000);
        QTest::qWait(300);
        QCOMPARE(states.size(), 1);
    }

    void installationChain()
    {
        HostingSession session;
        loggedIn(session);
        QSignalSpy created(&session, &HostingSession::creationAccepted);
        QSignalSpy accepted(&session, &HostingSession::installationAccepted);
        session.createVehicle(sampleInstallation());
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 10000);
        // Creation does not send the status by itself: the caller has to call setVehicleStatus
        // once creationAccepted has come.
        QCOMPARE(accepted.size(), 0);
        session.setVehicleStatus(sampleInstallation());
        QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 10000);
        const QStringList status = m_peer->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status/tesmora");
        QCOMPARE(status.size(), 1);
        QVERIFY(status.first().contains(R"("Installer2": "")"));
        QVERIFY(status.first().contains(R"("IsChecked": true)"));

        // HTTP status 200 does not mean the vehicle was created: with this body the session
        // reports failure, joining its own first line with the ExceptionMessage.
        scenario("create", R"({"status": 200, "body": {"Status": "exists", "ExceptionMessage": "Дубликат"}})");
        QSignalSpy failed(&session, &HostingSession::failed);
        session.createVehicle(sampleInstallation());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.at(0).at(0).toString(), QString("Хостинг не создал объект.\nДубликат"));
        QCOMPARE(created.size(), 1);
        QTest::qWait(100);
        // The count is still the one from the accepted installation, so the refused creation led
        // to no further status request.
        QCOMPARE(m_peer->eventsStartingWith("REQUEST POST /api/configurator/orvik7xx/status/tesmora").size(), 1);
    }

    void nothingIsSentAfterTheSessionEnded()
    {
        HostingSession session;
        loggedIn(session);
        // 30 minutes in 9 s from the last request on. Each reply has 30 s
        // without data, 150 ms here: scaled further, a real round trip
        // would pass for a stalled peer (this request may fail so; its
        // answer does not matter).
        Clock::setScale(0.005);
        session.requestInstallers();
        // The spy starts after the login, so the single signal it counts is the end of the
        // session, which carries false.
        QSignalSpy established(&session, &HostingSession::established);
        QTRY_VERIFY_WITH_TIMEOUT(!session.isOpen(), 30000);
        QCOMPARE(established.size(), 1);
        QCOMPARE(established.at(0).at(0).toBool(), false);

        const int before = m_peer->eventsStartingWith("REQUEST").size();
        // After the end each of these calls must return false at once, and the unchanged count at
        // the peer shows that nothing went out all the same.
        QVERIFY(!session.requestInstallers());
        QVERIFY(!session.requestVehicleState("1"));
        QVERIFY(!session.createVehicle(sampleInstallation()));
        QVERIFY(!session.lookupDevice("1"));
        QTest::qWait(100);
        QCOMPARE(m_peer->eventsStartingWith("REQUEST").size(), before);
    }
};

QTEST_MAIN(TestHostingSession)
#include "tst_hostingsession.moc"
