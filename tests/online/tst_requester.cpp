// The hosting client against tools/hostingpeer over verified TLS on 127.0.0.1.

#include "core/clock.h"
#include "online/hostingapi.h"
#include "online/requester.h"
#include "peerprocess.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString peerTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/hostingpeer/hostingpeer.py");
const QString user = QStringLiteral("installer@example.test");
// The Cyrillic letters and the ampersand mean a login passes only if the password survives text
// encoding on its way to the peer. cleanupTestCase() searches the log for this same value.
const QString password = QStringLiteral("Пароль&1");

// One request's outcome through its own handlers.
struct Outcome
{
    // Presence is what counts, not content: a 204 leaves an empty object in success, and done() is
    // still true.
    std::optional<QJsonObject> success;
    std::optional<QJsonObject> error;
    bool done() const { return success || error; }
};

} // namespace

// Runs the client against one peer process that the tests share. A typical test logs in, sets a
// scenario for one route, sends a request and spins the event loop until its Outcome is done. The
// helpers sit under plain private because Qt Test runs private slots as tests.
class TestRequester : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> m_log;
    // Declared before m_peer, so on destruction the peer goes first and the directory it was given
    // is removed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<PeerProcess> m_peer;
    int m_port = 0;
    // The peer's CA as read from its output. Passing it to initRequester() is what lets the TLS
    // check succeed; unknownCertificateIsRefused() leaves it out.
    QString m_ca;

    // The handlers keep a reference to outcome, so it must outlive the answer. Callers wait on
    // done() before they read it.
    void send(Requester &requester, Outcome &outcome, const QString &path,
              Requester::Type type = Requester::Type::GET, const QByteArray &body = {})
    {
        requester.sendRequest(
            path, [&outcome](const QJsonObject &answer) { outcome.success = answer; },
            [&outcome](const QJsonObject &answer) { outcome.error = answer; }, type, body);
    }

    // Leaves the requester holding the AuthId from the answer as its token. Tests that count
    // signals create their spies after this call, so that the login's own answer is not counted.
    void login(Requester &requester)
    {
        Outcome outcome;
        send(requester, outcome, HostingApi::loginPath(), Requester::Type::POST,
             HostingApi::loginBody(user, password));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), 10000);
        QVERIFY(outcome.success);
        requester.setToken(outcome.success->value("AuthId").toString());
        QVERIFY(!requester.token().isEmpty());
    }

    // Tells the peer how to answer a route, with a line such as: SCENARIO installers {"delayMs":
    // 300}. Call it before sending the request it is meant for.
    void scenario(const QString &route, const QByteArray &json)
    {
        QVERIFY(m_peer->command("SCENARIO " + route.toUtf8() + ' ' + json, "SCENARIO"));
    }

private slots:
    void initTestCase()
    {
        // Capture starts before the peer and the first request, so the search in cleanupTestCase()
        // covers the whole run.
        m_log = std::make_unique<LogCapture>();
        m_peer = std::make_unique<PeerProcess>(
            peerTool, QStringList{"--dir", m_dir.path(), "--user", user, "--password", password,
                                  "--fixtures", QStringLiteral(TEST_FIXTURES_DIR "/online/hosting")});
        m_ca = m_peer->waitFor("CA ");
        m_port = m_peer->waitFor("PORT ").toInt();
        // toInt() gives 0 for text that is not a number, so a peer that failed to start shows up
        // here, with its own error output as the message.
        QVERIFY2(m_port > 0, qPrintable(m_peer->errors()));
    }

    void cleanupTestCase()
    {
        m_peer.reset();
        // Nothing of the account or the session reached any log line.
        for (const QString &line : LogCapture::lines()) {
            QVERIFY2(!line.contains(password), qPrintable(line));
            // Base64 output is pure ASCII, so fromLatin1() loses nothing. The encoded form is
            // searched for separately because the plain password would not match it.
            QVERIFY2(!line.contains(QString::fromLatin1(password.toUtf8().toBase64())), qPrintable(line));
            QVERIFY2(!line.contains("tok-"), qPrintable(line));
        }
    }

    // Qt Test calls this after each test and each data row, even when a check has returned early,
    // so a shortened clock cannot leak into the next one. idleSessionTimesOut() relies on it to
    // restore the scale.
    void cleanup() { Clock::setScale(1); }

    void tokenOnlyAfterLogin()
    {
        Requester requester;
        requester.initRequester("127.0.0.1", m_port, m_ca);
        QSignalSpy errors(&requester, &Requester::errorAnswer);
        Outcome before;
        send(requester, before, HostingApi::installersPath());
        QTRY_VERIFY_WITH_TIMEOUT(before.done(), 10000);
        QVERIFY(before.error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_peer->events().contains("BAD x-auth"));
        // Exactly one such request is expected: the other tests that ask for this path log in
        // first.
        QVERIFY(m_peer->eventsStartingWith("REQUEST GET /api/configurator/orvik7xx/installers xauth=0").size() == 1);

        login(requester);
        QVERIFY(m_peer->events().contains("LOGIN ok"));
        Outcome after;
        send(requester, after, HostingApi::installersPath());
        QTRY_VERIFY_WITH_TIMEOUT(after.done(), 10000);
        QVERIFY(after.success);
        // A top-level JSON array reaches the handler wrapped in an object, under the key "array".
        QCOMPARE(after.success->value("array").toArray().size(), 2);
        QVERIFY(!m_peer->eventsStartingWith("REQUEST GET /api/configurator/orvik7xx/installers xauth=36").isEmpty());
    }

    // Four requests are in flight at once, and the first one sent is delayed by 300 ms, so answers
    // can come back in another order than they were sent. Each Outcome must still hold the answer
    // to its own path.
    void eachRequestGetsItsOwnAnswer()
    {
        Requester requester;
        requester.initRequester("127.0.0.1", m_port, m_ca);
        login(requester);
        scenario("installers", R"({"delayMs": 300})");
        Outcome installers, state, lookup, sensors;
        send(requester, installers, HostingApi::installersPath());
        // Left unencoded in a URL, & would end the query value and # would start the fragment, so
        // the peer would see only 12.
        send(requester, state, HostingApi::vehicleStatePath("12&3#"));
        send(requester, lookup, HostingApi::deviceLookupPath("12&3#"));
        send(requester, sensors, HostingApi::sensorsPath("../x"));
        QTRY_VERIFY_WITH_TIMEOUT(installers.done() && state.done() && lookup.done() && sensors.done(), 10000);
        QVERIFY(installers.success->contains("array"));
        QCOMPARE(state.success->value("imei").toString(), QString("866000000000001"));
        QCOMPARE(*lookup.success, QJsonObject({{"device_id", "dev-12&3#"}}));
        // The -1 turns a missing volume into an ordinary failed comparison.
        QCOMPARE(HostingApi::tankVolume(*sensors.success).value_or(-1), 55.5);
        // Values arrive encoded and whole.
        QVERIFY(m_peer->events().contains("IMEI 12&3# timezone=3"));
        QVERIFY(m_peer->events().contains("IMEI 12&3#"));
        QVERIFY(m_peer->events().contains("DEVICE ../x"));
        // Checks the raw request line: & has become %26 and # has become %23, so 12&3# travels as
        // 12%263%23.
        QVERIFY(!m_peer->eventsStartingWith("REQUEST GET /api/Vehicles/guidbyimei?imei=12%263%23 ").isEmpty());
    }

    void errorAnswers_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("scenarioJson");
        QTest::addColumn<bool>("succeeds");
        // What the signal carries. On errors the handler gets the same object plus the member
        // named in extraMember.
        QTest::addColumn<QJsonObject>("signalled");
        QTest::addColumn<QString>("extraMember");

        // For this route a 404 body is delivered as text under device_id, with its quotes gone:
        // {"ExceptionMessage":"Not found"} becomes {ExceptionMessage:Not found}. The next row
        // shows another route, where the 404 body stays an object.
        QTest::newRow("404 lookup") << "lookup" << HostingApi::deviceLookupPath("1")
            << QByteArray(R"({"status": 404, "body": {"ExceptionMessage": "Not found"}})") << false
            << QJsonObject{{"device_id", "{ExceptionMessage:Not found}"}} << "ContentNotFoundError";
        QTest::newRow("404 other") << "installers" << HostingApi::installersPath()
            << QByteArray(R"({"status": 404, "body": {"ExceptionMessage": "Нет"}})") << false
            << QJsonObject{{"ExceptionMessage", "Нет"}} << "ContentNotFoundError";
        QTest::newRow("500") << "state" << HostingApi::vehicleStatePath("1")
            << QByteArray(R"({"status": 500, "body": {"Error": "boom"}})") << false
            << QJsonObject{{"Error", "boom"}} << "QNetworkReplyError";
        QTest::newRow("204") << "create" << HostingApi::createPath()
            << QByteArray(R"({"status": 204})") << true << QJsonObject() << "";
        QTest::newRow("empty array") << "installers" << HostingApi::installersPath()
            << QByteArray(R"({"status": 200, "body": []})") << true << QJsonObject{{"array", QJsonArray()}} << "";
    }

    void errorAnswers()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        QFETCH(QByteArray, scenarioJson);
        QFETCH(bool, succeeds);
        QFETCH(QJsonObject, signalled);
        QFETCH(QString, extraMember);

        Requester requester;
        requester.initRequester("127.0.0.1", m_port, m_ca);
        login(requester);
        scenario(route, scenarioJson);
        QSignalSpy successes(&requester, &Requester::successAnswer);
        QSignalSpy errors(&requester, &Requester::errorAnswer);
        Outcome outcome;
        const bool post = route == "create";
        send(requester, outcome, path, post ? Requester::Type::POST : Requester::Type::GET, "{}");
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), 10000);
        QCOMPARE(bool(outcome.success), succeeds);
        QSignalSpy &spy = succeeds ? successes : errors;
        // There is no further wait here, so the signal must already have been emitted, once, by
        // the time the handler's result is seen.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toJsonObject(), signalled);
        if (!succeeds) {
            QVERIFY(outcome.error->contains(extraMember));
            // With the extra member removed, the handler's object must equal the signalled one,
            // which proves that nothing else differs.
            QJsonObject withoutExtra = *outcome.error;
            withoutExtra.remove(extraMember);
            QCOMPARE(withoutExtra, signalled);
        }
    }

    void unknownCertificateIsRefused()
    {
        Requester requester;
        // Without the CA the peer's certificate cannot be verified, so even a login with the right
        // password must end in the error handler.
        requester.initRequester("127.0.0.1", m_port); // no extra CA
        Outcome outcome;
        send(requester, outcome, HostingApi::loginPath(), Requester::Type::POST,
             HostingApi::loginBody(user, password));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), 10000);
        QVERIFY(outcome.error);
        QVERIFY(outcome.error->contains("QNetworkReplyError"));
        QCOMPARE(HostingApi::errorMessage(QJsonObject()), QString("Неизвестная ошибка или ошибка подключения"));
    }

    // Every reply is bounded in size and in time without data: past either
    // bound the request ends with a message and nothing of it is parsed.
    void repliesAreBounded_data()
    {
        QTest::addColumn<QByteArray>("scenarioJson");
        QTest::addColumn<QString>("message"); // empty: taken
        QTest::addColumn<double>("timeScale");

        const QString tooLarge = QStringLiteral("Ответ хостинга больше 4 МБ: запрос прерван.");
        // 4194304 is 4 * 1024 * 1024, so the limit itself is still accepted.
        QTest::newRow("exactly the limit") << QByteArray(R"({"sizeBytes": 4194304})") << QString() << 1.0;
        QTest::newRow("50 MB announced") << QByteArray(R"({"sizeBytes": 52428800})") << tooLarge << 1.0;
        // With no size announced, the refusal can rest only on the bytes that have arrived.
        QTest::newRow("50 MB unannounced")
            << QByteArray(R"({"sizeBytes": 52428800, "announce": false})") << tooLarge << 1.0;
        // 30 s without data, run in 300 ms.
        QTest::newRow("stops coming")
            << QByteArray(R"({"sizeBytes": 100000, "stallAfterBytes": 1000, "stallMs": 3000})")
            << QStringLiteral("Хостинг не присылает данных 30 с: запрос прерван.") << 0.01;
        // A byte every 5 s (run in 50 ms) never lets the idle time-out end
        // it; a minute in all does (run in 600 ms).
        QTest::newRow("trickles a byte at a time")
            << QByteArray(R"({"sizeBytes": 100000, "trickleMs": 50})")
            << QStringLiteral("Хостинг не ответил за 60 с: запрос прерван.") << 0.01;
    }

    void repliesAreBounded()
    {
        QFETCH(QByteArray, scenarioJson);
        QFETCH(QString, message);
        QFETCH(double, timeScale);

        Requester requester;
        requester.initRequester("127.0.0.1", m_port, m_ca);
        login(requester);
        scenario("installers", scenarioJson);
        QSignalSpy successes(&requester, &Requester::successAnswer);
        QSignalSpy errors(&requester, &Requester::errorAnswer);
        // Remembers where the log stands, so that the checks at the end look only at lines this
        // request added.
        const int logLines = LogCapture::lines().size();
        // Set after login(), which therefore runs with its time limits at full length.
        Clock::setScale(timeScale);
        Outcome outcome;
        send(requester, outcome, HostingApi::installersPath());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), 30000);
        Clock::setScale(1);

        if (message.isEmpty()) {
            QVERIFY(outcome.success);
            // The body is an object whose wrapping, {"pad":""}, takes 10 bytes; the remaining
            // 4194294 are the padding.
            QCOMPARE(outcome.success->value("pad").toString().size(), 4 * 1024 * 1024 - 10);
            QCOMPARE(successes.size(), 1);
            return;
        }
        QVERIFY(outcome.error);
        const QJsonObject refused{{"Error", message}};
        QCOMPARE(*outcome.error, refused);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toJsonObject(), refused);
        QCOMPARE(successes.size(), 0);
        QCOMPARE(HostingApi::errorMessage(*outcome.error), message);
        // Nothing of it was parsed.
        QVERIFY(LogCapture::lines().mid(logLines).filter("Json parse error").isEmpty());
        QVERIFY(!LogCapture::lines().mid(logLines).filter("Reply error: " + message).isEmpty());
    }

    void idleSessionTimesOut()
    {
        Clock::setScale(0.00001); // 30 minutes in 18 ms
        Requester requester;
        requester.initRequester("127.0.0.1", m_port, m_ca);
        QSignalSpy timeout(&requester, &Requester::connectionTimeout);
        // 50 ms is well past the scaled 18 ms, so a timer started by construction or
        // initRequester() would have fired by now.
        QTest::qWait(50);
        QCOMPARE(timeout.size(), 0); // idle until the first request
        Outcome outcome;
        send(requester, outcome, HostingApi::loginPath(), Requester::Type::POST,
             HostingApi::loginBody(user, password));
        QTRY_COMPARE_WITH_TIMEOUT(timeout.size(), 1, 5000);
        // Success is not required: at this scale the 60 s limit on a reply shrinks to 0.6 ms, so
        // the request may itself end in an error.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), 10000);
        // Another wait longer than 18 ms, enough for a second signal to appear if the answer had
        // started the timer again.
        QTest::qWait(50);
        QCOMPARE(timeout.size(), 1); // answers do not restart it
    }

    void pendingAnswersDieWithTheClient()
    {
        scenario("login", R"({"delayMs": 300})");
        // Created on the heap so that it can be deleted while its request is still pending.
        auto *requester = new Requester;
        requester->initRequester("127.0.0.1", m_port, m_ca);
        bool called = false;
        requester->sendRequest(HostingApi::loginPath(), [&](const QJsonObject &) { called = true; },
                               [&](const QJsonObject &) { called = true; }, Requester::Type::POST,
                               HostingApi::loginBody(user, password));
        QTest::qWait(50);
        delete requester;
        // The client is deleted about 50 ms into a 300 ms delay. Waiting 500 ms more passes the
        // moment the answer was due, so a handler that outlived the client would have set called.
        QTest::qWait(500);
        QVERIFY(!called);
    }
};

// Supplies main() with the application object that the event loop and networking need. The class
// has Q_OBJECT in a .cpp file, so its moc code is included below, after the definition.
QTEST_MAIN(TestRequester)
#include "tst_requester.moc"
