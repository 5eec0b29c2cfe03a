// The configuration server link against an independent server
// (tools/confserver/confserver.py, Python with python3-cryptography) on
// 127.0.0.1, which relays to the simulated tracker served by trksim.

#include "eventprocess.h"
#include "tcptracker.h"

#include "commands/commandid.h"
#include "commands/deviceinterface.h"
#include "link/serverlink.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Runs the program's side of the server link over real TCP connections and judges it from both
// ends: by the events the Python server reports, and by the states, answers and log lines on this
// side. A test starts the server, which puts its address into the settings, then builds a Rig and
// connects; secrets and time-outs have to be stored before that. Waits for server events move
// forward through them, so repeated waits for the same prefix give successive lines. The settings
// file and the captured log are shared by the tests and reset in init().
Q_DECLARE_METATYPE(DevStates)

namespace {

// Shared by the whole run. Tests look for lines that must be there and, just as often, for text
// that must not be.
QStringList capturedLog;

// Takes the place of Qt's own message output. Type and context are dropped, so the tests compare
// the bare text, including endings such as "/C:12".
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

// The secrets shared by the program (settings) and the server (options).
struct SharedSecrets
{
    QString keyBase64;
    QString txNonce;
    QString rxNonce;
    QString proofKey;

    // Goes together with serverOptions(): if one side alone gets these values, the two ends work
    // with different keys and the server cannot read the greeting.
    void store() const
    {
        writeSetting("RemConf", "CipherKey", keyBase64);
        writeSetting("RemConf", "TxNonce", txNonce);
        writeSetting("RemConf", "RxNonce", rxNonce);
        writeSetting("RemConf", "ProofKey", proofKey);
    }
    // The same four values for the server's command line, the key in Base64 and the nonces in hex,
    // just as store() writes them.
    QStringList serverOptions() const
    {
        return {"--key", keyBase64, "--tx-nonce", txNonce, "--rx-nonce", rxNonce, "--proof-key", proofKey};
    }
};

// Not the defaults, so that the program is seen to take them from the settings.
const SharedSecrets customSecrets{QStringLiteral("AAUIAtANDqtOTPzRFC1OWrPPAwXKESOQNOeeKrhjHt1="),
                                  QStringLiteral("0f1e2d3c4b5a69788796a5b4"),
                                  QStringLiteral("a1b2c3d4e5f60718293a4b5c"), QString::fromUtf8("Ключ2024")};

// The link with what the state display does with the states it is shown.
struct Rig
{
    // Plays the parts of the program that surround the link. The states are recorded in order, and
    // three of them are passed back through setDeviceConnected(): connected and ready set it,
    // disconnected clears it, and the others leave it as it is. With the link as context object,
    // the connections end together with it.
    Rig()
    {
        // Comes back as "ver" in the greeting that greetingAndRead() compares.
        link.linkCore().setAppVersion(QStringLiteral("3.9.6"));
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            states.append(state);
            if (state == DEV_CONNECTED || state == DEV_READY)
                link.setDeviceConnected(true);
            else if (state == DEV_DISCONNECTED)
                link.setDeviceConnected(false);
        });
        QObject::connect(&link, &DeviceInterface::answerComplete, &link,
                         [this](quint16 id, const QString &answer) { answers.append({id, answer}); });
        // The catalogue's part: the read list of the firmware, no batches.
        link.setConfigurationObject(&readCopy);
        // The list is looked up when the function is called, so a test can fill readList after the
        // Rig is built, as long as it does so before connecting.
        link.setReadList([this] { return readList; }, [] { return false; });
    }

    // The texts of the "WHO" answers in order of arrival; empty if none has come.
    QStringList whoAnswers() const
    {
        QStringList who;
        for (const auto &answer : answers) {
            if (answer.first == CMD_WHO_READ)
                who.append(answer.second);
        }
        return who;
    }

    QList<DevStates> states;
    QList<QPair<quint16, QString>> answers;
    QJsonObject readCopy;
    QList<int> readList;
    DeviceInterface link; // last: it reports into the lists until it is gone
};

// The server prints received text as a quoted JSON string. It is wrapped in an array because a
// document needs an array or object at the top: "WHO" with its quotes becomes ["WHO"], and element
// 0 is the plain text. Input that does not parse, or an empty wait result, gives an empty string,
// so the caller's comparison fails.
QString decodeJsonString(const QString &quoted)
{
    const QJsonDocument document = QJsonDocument::fromJson("[" + quoted.toUtf8() + "]");
    return document.array().at(0).toString();
}

// Port 0 lets the system pick a free one. After the close nobody listens there, so a connection
// attempt is refused at once instead of waiting for a time-out.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// A port on 127.0.0.1 that takes no more connections: its accept queue is
// full, so a further connection attempt gets no answer at all (as from a
// server that is down behind a firewall).
class SilentPort
{
public:
    // Listens with a backlog of 0 and never accepts. The one connection made here is completed by
    // the kernel and stays in the queue, which is what keeps later attempts unanswered.
    SilentPort()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in address is still 0 when it is bound, so the system chooses one;
        // getsockname() then writes the chosen port back into the same structure.
        if (::bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(listener, 0) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        number = ntohs(address.sin_port);
        // Must stay open as long as the port is in use, which is why it is a member and not a
        // local variable.
        filler.connectToHost(QHostAddress::LocalHost, number);
        filler.waitForConnected(2000);
    }
    ~SilentPort() { ::close(listener); }

    // Stays 0 if the socket could not be set up. A constructor cannot fail a test, so the test
    // checks this value.
    quint16 number = 0;

private:
    int listener = -1;
    QTcpSocket filler;
};

} // namespace

class TestServerLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proofValue_data();
    void proofValue();
    void greetingAndRead_data();
    void greetingAndRead();
    void secondConnectStartsFreshStreams();
    void notices_data();
    void notices();
    void serverClosesConnection();
    void silentServerEndsInAVisibleState();
    void endlessStreamFromTheServerIsDroppedOnce();
    void garbageInsteadOfANoticeIsCountedNotLogged();
    void closedPortTriedFourTimes();
    void silentServerWaitsWithoutBlocking();
    void invalidSecretSettings_data();
    void invalidSecretSettings();
    void remoteConfigSwitch_data();
    void remoteConfigSwitch();
    void remoteSessionKeepsSecretsOutOfLog();

private:
    // The helpers return bool because QVERIFY leaves just the function it stands in. A failed
    // check inside them would let the test run on, so callers wrap the call in QVERIFY instead.
    bool startServer(EventProcess &server, const QStringList &options);
    static QStringList trackerOptions(const QString &password);
    bool connectAndGreet(Rig &rig, EventProcess &server, const QString &imei, const QString &password);
};

void TestServerLink::initTestCase()
{
    // QSignalSpy can store a signal argument only if its type is known by name at run time; the
    // spy on ServerTransport::failed reads DevStates back this way.
    qRegisterMetaType<DevStates>("DevStates");
    // Installed once for the whole run, so init() has to empty the list before each test.
    qInstallMessageHandler(captureMessages);
}

void TestServerLink::init()
{
    QFile::remove(AppPaths::settingsFile());
    capturedLog.clear();
}

void TestServerLink::cleanup()
{
    QFile::remove(AppPaths::settingsFile());
    // Also runs after a failed test. A scale left at 0.25 would otherwise shorten the waits of the
    // tests that follow.
    Clock::setScale(1);
}

bool TestServerLink::startServer(EventProcess &server, const QStringList &options)
{
    if (!server.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(CONFSERVER)} + options))
        return false;
    const QString address = server.waitFor(QStringLiteral("LISTEN "));
    if (address.isEmpty())
        return false;
    writeSetting("UpdateServer", "IP", address.section(':', 0, 0));
    writeSetting("UpdateServer", "Port", address.section(':', 1).toInt());
    return true;
}

// The tracker behind the configuration server, with its password and read answers.
QStringList TestServerLink::trackerOptions(const QString &password)
{
    return {"--password", password, "--fixture", TEST_FIXTURES_DIR "/serverlink/tracker_read.fixture"};
}

// Needs startServer() first, since the address is taken from the settings. connectToServer()
// returns before the connection stands, so the server's verdict on the proof value is what shows
// that connecting, enciphering and the greeting have worked.
bool TestServerLink::connectAndGreet(Rig &rig, EventProcess &server, const QString &imei, const QString &password)
{
    rig.link.linkCore().connectToServer(imei, password);
    return server.waitFor(QStringLiteral("PROOF ")) == QLatin1String("OK");
}

void TestServerLink::proofValue_data()
{
    QTest::addColumn<QString>("imei");
    QTest::addColumn<QString>("proofKey");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full imei") << "356938035643809" << "w4Rt9sKz" << "18771684b94864338812072af03c54fb";
    QTest::newRow("short imei") << "12345" << "w4Rt9sKz" << "8e108af25742288d285a7b31a2113ac0";
    // Mixed characters above 0x7F count by their UTF-8 bytes.
    QTest::newRow("cyrillic key") << "356938035643809" << QString::fromUtf8("Ключ2024")
                                  << "c503066491614f46e117e20592f5928e";
    // The expected value is the MD5 of no data at all, although the proof key is not empty:
    // without an IMEI, nothing of the key enters the hash.
    QTest::newRow("empty imei") << "" << "w4Rt9sKz" << "d41d8cd98f00b204e9800998ecf8427e";
}

void TestServerLink::proofValue()
{
    QFETCH(QString, imei);
    QFETCH(QString, proofKey);
    QFETCH(QString, expected);
    QCOMPARE(ServerLink::proofValue(imei, proofKey), expected);

    // The same result is now asked for by way of the link, which takes the proof key from the
    // settings and not from an argument.
    writeSetting("RemConf", "ProofKey", proofKey);
    Rig rig;
    QCOMPARE(rig.link.linkCore().calcMKey(imei), expected);
}

void TestServerLink::greetingAndRead_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("default secrets") << false;
    QTest::newRow("secrets from the settings") << true;
}

void TestServerLink::greetingAndRead()
{
    QFETCH(bool, custom);
    const QString imei = QStringLiteral("356938035643809");
    const QString password = QStringLiteral("8261");

    TcpTracker tracker(trackerOptions(password));
    QVERIFY(tracker.start());
    QStringList options{"--tracker", tracker.address()};
    // Both ends change over together. In the other row neither is told anything, so the built-in
    // values of the program and the server have to agree.
    if (custom) {
        customSecrets.store();
        options += customSecrets.serverOptions();
    }
    EventProcess server;
    QVERIFY(startServer(server, options));

    Rig rig;
    rig.readList = {CMD_NAME_READ, CMD_PIN0_READ};
    // Connected before the link is opened, so that the end of the read cannot be missed.
    QSignalSpy readDone(&rig.link, &DeviceInterface::parceAnswerComplite);
    rig.link.linkCore().connectToServer(imei, password);
    QVERIFY(server.sees("CONNECTED"));

    // Decoded twice: the event carries the greeting as a quoted string, and the text inside it is
    // a JSON object of its own.
    const QString greeting = decodeJsonString(server.waitFor(QStringLiteral("GREETING ")));
    const QJsonObject object = QJsonDocument::fromJson(greeting.toUtf8()).object();
    const QString proofKey = custom ? customSecrets.proofKey : QStringLiteral("w4Rt9sKz");
    const QJsonObject expected{{"imei", imei},
                               {"magickKey", ServerLink::proofValue(imei, proofKey)},
                               {"origin", "configurator"},
                               {"type", "config"},
                               {"ver", "3.9.6"}};
    // Compares the whole object, so a missing or additional field fails as well; the order of the
    // fields does not matter here.
    QCOMPARE(object, expected);
    QCOMPARE(server.waitFor(QStringLiteral("GREETING-FORMAT ")), QStringLiteral("OK"));
    QCOMPARE(server.waitFor(QStringLiteral("PROOF ")), QStringLiteral("OK"));

    // "PING": the tracker is reachable. The read starts with "WHO" (the
    // transmit stream runs on from the greeting), logs in with "REMOTE" and
    // the password given in the dialog, and walks the read list; the answers
    // come back through the receive stream.
    QCOMPARE(server.waitFor(QStringLiteral("NOTICE ")), QStringLiteral("PING"));
    // The wire order is the reverse of readList: the list names NAME first, yet PIN0 is expected
    // before it.
    for (const QString &line : {QStringLiteral("WHO"), "REMOTE " + password, QStringLiteral("PIN0"),
                                QStringLiteral("NAME")})
        QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), line);
    QTRY_COMPARE_WITH_TIMEOUT(readDone.count(), 1, 10000);
    QCOMPARE(readDone.at(0).at(0).toStringList(), QStringList());
    QFile readFixture(QStringLiteral(TEST_FIXTURES_DIR "/serverlink/read.json"));
    QVERIFY(readFixture.open(QIODevice::ReadOnly));
    // The link fills readCopy through the pointer handed over in the Rig's constructor.
    QCOMPARE(rig.readCopy, QJsonDocument::fromJson(readFixture.readAll()).object());

    QVERIFY(rig.link.isRemoteMode());
    // The remote link works with smaller packets and a longer time-out. The size has to go back to
    // 1024 when the link closes, which is checked further down.
    QCOMPARE(rig.link.linkCore().packetSize(), 967);
    QCOMPARE(rig.link.linkCore().readTimeout(), 25000);
    // The first entry comes from connectToServer() itself. Later states are left open, as their
    // number depends on the read.
    QCOMPARE(rig.states.mid(0, 4),
             (QList<DevStates>{DEV_DISCONNECTED, DEV_REMOTE_CONNECTED, DEV_CONNECTED, DEV_READ_CONFIG}));

    rig.link.linkCore().closeRemoteSocket();
    QVERIFY(server.sees("SOCCLOSE"));
    QTRY_COMPARE(rig.states.last(), DEV_DISCONNECTED);
    QVERIFY(!rig.link.isRemoteMode());
    QCOMPARE(rig.link.linkCore().packetSize(), 1024);

    // The shared values are read, never written out by the program.
    QFile settings(AppPaths::settingsFile());
    // The file exists in both rows, because startServer() has written the address into it.
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    // With the custom row the names are there because the test stored them. In the default row
    // they must be missing, so a program that saved its built-in secrets would fail here.
    for (const char *key : {"CipherKey", "TxNonce", "RxNonce", "ProofKey"})
        QCOMPARE(stored.contains(key), custom);
}

void TestServerLink::secondConnectStartsFreshStreams()
{
    EventProcess server;
    QVERIFY(startServer(server, {"--fixture", TEST_FIXTURES_DIR "/serverlink/tracker.txt"}));
    Rig rig;
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), QStringLiteral("WHO"));

    // The first connection says goodbye; the second greeting starts its
    // stream from the beginning again.
    rig.link.linkCore().connectToServer("356938035643810", "2222");
    QVERIFY(server.sees("SOCCLOSE"));
    // The server can make sense of the second greeting only if both ends begin the key stream
    // anew. A stream that ran on from the first connection would give it garbage.
    QCOMPARE(server.waitFor(QStringLiteral("GREETING-FORMAT ")), QStringLiteral("OK"));
    QCOMPARE(server.waitFor(QStringLiteral("PROOF ")), QStringLiteral("OK"));
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), QStringLiteral("WHO"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.whoAnswers().size(), 2, 10000);
    // The receive direction has to start over too, or the second answer would not come out the
    // same as the first.
    QCOMPARE(rig.whoAnswers().at(1), rig.whoAnswers().at(0));
    QVERIFY(rig.link.isRemoteMode());
}

void TestServerLink::notices_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<DevStates>("state");
    QTest::newRow("not registered") << "notRegistred" << DEV_REMOTE_NOT_REGISTERED;
    QTest::newRow("busy") << "registredBusy" << DEV_REMOTE_BUSY;
    QTest::newRow("tracker silent") << "terminalNotAnswer" << DEV_NOT_RESPOND;
}

void TestServerLink::notices()
{
    QFETCH(QString, notice);
    QFETCH(DevStates, state);

    EventProcess server;
    QVERIFY(startServer(server, {"--notice", notice}));
    Rig rig;
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));

    // The program closes the link from its side, saying so first.
    QVERIFY(server.sees("SOCCLOSE"));
    // The list begins with DEV_DISCONNECTED, so this wait alone could pass before the notice
    // arrives. Seeing the goodbye at the server first rules that out.
    QTRY_COMPARE(rig.states.last(), DEV_DISCONNECTED);
    // Skips the state reported on connecting. The exact list also shows that DEV_REMOTE_CONNECTED
    // never came up in between.
    QCOMPARE(rig.states.mid(1), (QList<DevStates>{state, DEV_DISCONNECTED}));
    QVERIFY(!rig.link.isRemoteMode());
    QVERIFY(rig.answers.isEmpty());
    // Beyond the greeting and the goodbye nothing was sent, so no command went out to a tracker
    // that cannot be reached.
    QVERIFY(!server.allEvents().join('\n').contains("RECV"));
}

void TestServerLink::serverClosesConnection()
{
    EventProcess server;
    QVERIFY(startServer(server, {"--fixture", TEST_FIXTURES_DIR "/serverlink/silent.txt"}));
    Rig rig;
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), QStringLiteral("WHO"));
    // Makes sure that a command really is outstanding when the server hangs up; without it the
    // checks on the cleared wait below would be empty.
    QVERIFY(rig.link.getDeviceWaitAnswerState());

    server.send("CLOSE");
    QTRY_COMPARE(rig.states.last(), DEV_DISCONNECTED);
    QVERIFY(!rig.link.isRemoteMode());
    QCOMPARE(rig.link.linkCore().packetSize(), 1024);
    // The unanswered "WHO" of the ended connection waits no more.
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
    // On a string list, contains() asks for a whole entry, so the line has to match exactly.
    QVERIFY(capturedLog.contains("Remote server disconnected!/C:16"));
}

void TestServerLink::silentServerEndsInAVisibleState()
{
    EventProcess server;
    QVERIFY(startServer(server, {"--silent"}));
    // The server link's answer time-out, run short, yet long enough for the
    // server to read the greeting on a loaded machine: a link closed before
    // that takes the greeting with it.
    writeSetting("Device", "RemoteReadTimeout", 3000);
    Rig rig;
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));
    QVERIFY(server.sees("SILENT"));
    QVERIFY(rig.link.isRemoteMode());

    // The error the user is shown, then the link is closed from the program's side.
    QTRY_COMPARE_WITH_TIMEOUT(rig.states.mid(1), (QList<DevStates>{DEV_REMOTE_EXCHANGE_ERROR, DEV_DISCONNECTED}),
                              20000);
    QVERIFY(server.sees("SOCCLOSE"));
    QVERIFY(!rig.link.isRemoteMode());
    QVERIFY(capturedLog.contains("The configuration server did not answer the greeting in time/C:12"));
}

void TestServerLink::endlessStreamFromTheServerIsDroppedOnce()
{
    EventProcess server;
    QVERIFY(startServer(server, {"--fixture", TEST_FIXTURES_DIR "/serverlink/tracker.txt", "--stream",
                                 QString::number(8 * 1024 * 1024)}));
    Rig rig;
    // "PING", then 8 MB without a line end; the answer to "WHO" ends that
    // line and is dropped with it.
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));
    // 8 * 1024 * 1024 bytes, the full amount asked for: the link kept reading although no line end
    // came.
    QVERIFY(server.sees("STREAMED 8388608"));
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), QStringLiteral("WHO"));
    // One log line for the whole overlong line, not one for each block that arrives.
    QTRY_COMPARE(capturedLog.filter("longer than").size(), 1);
    QVERIFY(rig.whoAnswers().isEmpty());
    QVERIFY(rig.link.isRemoteMode());

    // The link reads on: the next notice and answer count again.
    server.send("NOTICE PING");
    QTRY_COMPARE(rig.whoAnswers().size(), 1);
    QCOMPARE(capturedLog.filter("longer than").size(), 1);
    // Once for each "PING", so the link has treated the second notice like the first.
    QCOMPARE(rig.states.count(DEV_REMOTE_CONNECTED), 2);
}

// A server that sends random bytes from the first byte on: none of it is
// shown or logged; when the time-out ends the link, one line gives the count.
void TestServerLink::garbageInsteadOfANoticeIsCountedNotLogged()
{
    constexpr int garbageBytes = 2 * 1024 * 1024;
    EventProcess server;
    QVERIFY(startServer(server, {"--garbage", QString::number(garbageBytes)}));
    writeSetting("Device", "RemoteReadTimeout", 4000);
    // Set before the Rig is built; cleanup() puts it back to 1.
    Clock::setScale(0.25);
    Rig rig;
    QStringList terminal;
    connect(&rig.link, &DeviceInterface::printToTerminal, &rig.link,
            [&terminal](const QString &html) { terminal.append(html); });
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));

    QTRY_COMPARE_WITH_TIMEOUT(rig.states.mid(1), (QList<DevStates>{DEV_REMOTE_EXCHANGE_ERROR, DEV_DISCONNECTED}),
                              15000);
    QVERIFY(terminal.isEmpty());
    QVERIFY(rig.answers.isEmpty());
    // The failure text may be put together even when the check holds and the list is empty, so it
    // uses value(0), which then gives an empty string, where first() would not be allowed.
    QVERIFY2(capturedLog.filter("Answer").isEmpty(), qPrintable(capturedLog.filter("Answer").value(0).left(200)));
    QVERIFY(capturedLog.filter("Socket bytes").isEmpty());
    const QStringList counted = capturedLog.filter("without a valid line");
    QCOMPARE(counted.size(), 1);
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("sent (\\d+) bytes")).match(counted.first());
    QVERIFY(count.hasMatch());
    QVERIFY(count.captured(1).toLongLong() > 0);
    // The count may be lower than the amount asked for, because the time-out can close the link
    // while the server is still sending.
    QVERIFY(count.captured(1).toLongLong() <= garbageBytes);
    // The whole log of the connection stays a few lines long.
    QVERIFY2(capturedLog.join('\n').size() < 4096, qPrintable(QString::number(capturedLog.join('\n').size())));
}

void TestServerLink::closedPortTriedFourTimes()
{
    writeSetting("UpdateServer", "IP", "127.0.0.1");
    writeSetting("UpdateServer", "Port", closedPort());
    Rig rig;

    // The event loop keeps running while the attempts are made.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // With an interval of 0 it fires whenever the event loop comes round, so ticks stays at 0 only
    // if the attempts block the loop.
    ticker.start(0);

    rig.link.linkCore().connectToServer("356938035643809", "1111");
    QCOMPARE(rig.states, QList<DevStates>{DEV_DISCONNECTED}); // no outcome yet: nothing blocked
    // Allows far more than the usual five seconds, as the pauses between the attempts add up.
    QTRY_COMPARE_WITH_TIMEOUT(rig.states.last(), DEV_REMOTE_SERVER_UNAVAILABLE, 30000);
    QVERIFY(ticks > 0);
    QVERIFY(!rig.link.isRemoteMode());

    QStringList attempts;
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const QString &line : qAsConst(capturedLog)) {
        if (line.startsWith("Error connecting to server. Reconnecting... Attempt: "))
            attempts.append(line);
    }
    // Three lines for four attempts: a line announces a further try after a failure, while the
    // last failure shows up as the state checked above.
    QCOMPARE(attempts, (QStringList{"Error connecting to server. Reconnecting... Attempt: 1/C:12",
                                    "Error connecting to server. Reconnecting... Attempt: 2/C:12",
                                    "Error connecting to server. Reconnecting... Attempt: 3/C:12"}));
    QVERIFY(!capturedLog.join('\n').contains("TCP Socket connect OK!"));
}

void TestServerLink::silentServerWaitsWithoutBlocking()
{
    SilentPort port;
    QVERIFY(port.number != 0);
    // Uses the transport without a Rig, since its time-out per attempt can be set directly. No
    // secrets are stored here, so the defaults apply.
    ServerTransport transport(ServerLink::Secrets::fromSettings());
    ServerLink::Timing timing;
    timing.attemptTimeoutMs = 300; // four waits of 5000 ms in the program
    transport.setTiming(timing);
    QSignalSpy failed(&transport, &ServerTransport::failed);
    QSignalSpy established(&transport, &ServerTransport::established);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QElapsedTimer clock;
    clock.start();
    transport.startConnecting(QStringLiteral("127.0.0.1"), port.number);
    // The failure must not be reported from within startConnecting(), which has to return while
    // the first attempt is still running.
    QVERIFY(failed.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    QCOMPARE(failed.at(0).at(0).value<DevStates>(), DEV_REMOTE_SERVER_UNAVAILABLE);
    QVERIFY(established.isEmpty());
    // Four attempts of 300 ms make 1200 ms; 50 ms are taken off for timers that fire a little
    // early, which leaves 1150.
    QVERIFY2(clock.elapsed() >= 4 * 300 - 50, qPrintable(QString::number(clock.elapsed())));
    // A 10 ms timer could fire about 120 times in 1200 ms. Asking for 50 leaves room for a loaded
    // machine and would still expose a loop that stood still for most of the time.
    QVERIFY2(ticks >= 50, qPrintable(QString::number(ticks))); // the event loop ran all along
    QCOMPARE(capturedLog.filter("Reconnecting... Attempt: ").size(), 3);
    QVERIFY(!transport.isOpen());
}

void TestServerLink::invalidSecretSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("key not base64") << "CipherKey" << "not*base64*at*all";
    // 40 Base64 characters decode to 30 bytes, two less than the cipher's key.
    QTest::newRow("key too short") << "CipherKey" << "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwd";
    // 16 hex digits are 8 bytes, where the nonce needs 12.
    QTest::newRow("nonce too short") << "TxNonce" << "0f1e2d3c4b5a6978";
    // The right length of 24 characters, but the first two are no hex digits; counting characters
    // alone would let it through.
    QTest::newRow("nonce not hex") << "RxNonce" << "zz1e2d3c4b5a69788796a5b4";
    QTest::newRow("proof key of 7") << "ProofKey" << "w4Rt9sK";
}

void TestServerLink::invalidSecretSettings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    writeSetting("RemConf", key, value);
    writeSetting("UpdateServer", "IP", "127.0.0.1");
    // Nobody listens there, so an attempt made in spite of the bad secret would end in a different
    // state.
    writeSetting("UpdateServer", "Port", closedPort());

    Rig rig;
    rig.link.linkCore().connectToServer("356938035643809", "1111");
    // Compared without waiting: the refusal has to be there when connectToServer() returns.
    QCOMPARE(rig.states, (QList<DevStates>{DEV_DISCONNECTED, DEV_REMOTE_EXCHANGE_ERROR}));
    QVERIFY(!rig.link.isRemoteMode());
    // The rejected value may be a mistyped secret, so it must not turn up in the error text.
    QVERIFY(!capturedLog.join('\n').contains(value));
}

void TestServerLink::remoteConfigSwitch_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("commandId");
    QTest::addColumn<DevStates>("verdict"); // the fixture refuses the switch-off
    QTest::newRow("enable") << true << "REMCFG ENABLE" << int(CMD_REMCFG_ENABLE_EXEC) << DEV_REMCFG_ENABLE_OK;
    QTest::newRow("disable") << false << "REMCFG DISABLE" << int(CMD_REMCFG_DISABLE_EXEC)
                             << DEV_REMCFG_DISABLE_ERROR;
}

void TestServerLink::remoteConfigSwitch()
{
    QFETCH(bool, enable);
    QFETCH(QString, line);
    QFETCH(int, commandId);
    QFETCH(DevStates, verdict);

    EventProcess server;
    QVERIFY(startServer(server, {"--fixture", TEST_FIXTURES_DIR "/serverlink/tracker.txt"}));
    Rig rig;
    QSignalSpy readDone(&rig.link, &DeviceInterface::parceAnswerComplite);
    QVERIFY(connectAndGreet(rig, server, "356938035643809", "1111"));
    // The read that follows the greeting has to be over before the switch is sent. The Rig's list
    // is empty, so it consists of the two lines taken next.
    QTRY_COMPARE_WITH_TIMEOUT(readDone.count(), 1, 10000);
    // These two waits use up the lines of the read, so that the next "RECV" is the switch itself.
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), QStringLiteral("WHO"));
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), QStringLiteral("REMOTE 1111"));

    rig.link.setupRemoteConfig(enable);
    // Write mode and the pending command are set by the call itself, before the tracker has
    // answered.
    QVERIFY(rig.link.isWriteMode());
    QCOMPARE(rig.link.pendingCommand(), quint16(commandId));
    QCOMPARE(decodeJsonString(server.waitFor(QStringLiteral("RECV "))), line);
    QCOMPARE(rig.link.linkCore().writeTimeout(), 25000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.states.last(), verdict, 10000);

    // Switching it on asks for a password of the user's own.
    QVERIFY(!ServerLink::remoteConfigAllowed(QString(), DeviceInterface::factoryPassword()));
    // An empty password and the factory one are both refused; a different one is accepted.
    QVERIFY(!ServerLink::remoteConfigAllowed(DeviceInterface::factoryPassword(), DeviceInterface::factoryPassword()));
    QVERIFY(ServerLink::remoteConfigAllowed("8261", DeviceInterface::factoryPassword()));
}

void TestServerLink::remoteSessionKeepsSecretsOutOfLog()
{
    // An unusual word, so that a hit in the log can hardly be chance.
    const QString password = QStringLiteral("Tr4ckerPass");
    TcpTracker tracker(trackerOptions(password));
    QVERIFY(tracker.start());
    customSecrets.store();
    EventProcess server;
    QVERIFY(startServer(server, QStringList{"--tracker", tracker.address()} + customSecrets.serverOptions()));

    Rig rig;
    rig.readList = {CMD_NAME_READ, CMD_PIN0_READ};
    QSignalSpy readDone(&rig.link, &DeviceInterface::parceAnswerComplite);
    QVERIFY(connectAndGreet(rig, server, "356938035643809", password));
    QTRY_COMPARE_WITH_TIMEOUT(readDone.count(), 1, 10000);
    // A login typed in the terminal as well.
    rig.link.sendTerminalCmd("REMOTE " + password);
    // The read has finished, so answers is not empty and last() may be called.
    QTRY_VERIFY_WITH_TIMEOUT(rig.answers.last().second == QLatin1String("PASS OK"), 10000);
    rig.link.linkCore().closeRemoteSocket();
    QTRY_COMPARE(rig.states.last(), DEV_DISCONNECTED);

    const QString log = capturedLog.join('\n');
    // Shows that the log was really recorded. With an empty log the searches below would succeed
    // without proving anything.
    QVERIFY(log.contains("TCP Socket connect OK!"));
    const QByteArray key = QByteArray::fromBase64(customSecrets.keyBase64.toLatin1());
    // The key is looked for as Base64 and as hex, because a line that dumps bytes would show it in
    // the second form.
    for (const QString &secret : {customSecrets.keyBase64, QString::fromLatin1(key.toHex()),
                                  QString::fromLatin1(key.toHex().toUpper()), customSecrets.txNonce,
                                  customSecrets.rxNonce, customSecrets.txNonce.toUpper(),
                                  customSecrets.rxNonce.toUpper(), customSecrets.proofKey, password}) {
        QVERIFY2(!log.contains(secret, Qt::CaseInsensitive), qPrintable("logged: " + secret));
    }
}

QTEST_MAIN(TestServerLink)
#include "tst_serverlink.moc"
