/*
 * Checks how a DeviceInterface talks to a tracker: what it puts on the wire, how received bytes
 * become answers, and what appears in the terminal, the application log and the raw exchange log.
 * A Rig joins a simulated tracker, one or two fake transports and the link. Tests send through the
 * link and compare the transport's writes, or inject bytes and watch the link's signals through
 * spies. Other tests cover settings, time-outs and port errors. The settings file and the captured
 * log are shared by all tests, so both are reset before each run of a test or data row.
 */
#include "faketransport.h"
#include "questionscript.h"
#include "simtracker.h"

#include "commands/deviceinterface.h"
#include "link/linerules.h"
#include "core/apppaths.h"
#include "core/settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Kind = TrackerTransport::Kind;
// Selects the call a data row goes through: Secret uses writeSecretCommand(), Plain uses
// writeCommand(). Whether the line ends up hidden is a separate column, because a plain call can
// be hidden too, as the unmarked "USB 1234" row expects.
enum class Secrecy { Plain, Secret };

// addColumn() and QFETCH find a column's type through Qt's meta-type system, hence the
// declarations for the two enums used as columns. The macro has to stand at global scope, outside
// the namespace below.
Q_DECLARE_METATYPE(TrackerTransport::Kind)
Q_DECLARE_METATYPE(Secrecy)

namespace {

// Grows with every Qt message once the handler is installed. Tests that care only about messages
// from a certain step clear it just before that step.
QStringList capturedLog;

// Stores the text and drops type and context, so a debug line and a warning look alike to the
// tests. Nothing is passed on to an earlier handler.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

// A DeviceInterface wired to an in-process tracker over the chosen link.
struct Rig
{
    // The USB transport is created and opened for every kind; for Server or Bluetooth a second one
    // is added and the mode flags select it. Rig(Kind::Server), for example, ends with two open
    // transports, remote mode on, Bluetooth mode off, and active() returning other.
    explicit Rig(Kind kind = Kind::Usb)
    {
        link.setTransport(usb = new FakeTransport(Kind::Usb, &tracker));
        usb->open();
        if (kind != Kind::Usb) {
            other = new FakeTransport(kind, &tracker);
            other->open();
            link.setTransport(other);
            link.setRemoteMode(kind == Kind::Server);
            link.setBtMode(kind == Kind::Bluetooth);
        }
        // Without this the link refuses to send, as writeFailsWithoutLink() checks.
        link.setDeviceConnected(true);
        // As readConfiguration() does for the link it reads from.
        QObject::connect(active(), &TrackerTransport::readyRead, &link, &DeviceInterface::readComPortData,
                         Qt::UniqueConnection);
        // What the state display does with the states it is shown.
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            // States outside these three, such as DEV_READ_CONFIG, leave the connected flag as it
            // is.
            if (state == DEV_CONNECTED || state == DEV_READY)
                link.setDeviceConnected(true);
            else if (state == DEV_DISCONNECTED)
                link.setDeviceConnected(false);
        });
    }

    // Follows the kind given to the constructor, not later mode changes: after setBtMode(false) on
    // a Bluetooth rig it still returns the Bluetooth transport.
    FakeTransport *active() const { return other ? other : usb; }

    // Declared before link and therefore destroyed after it; the transports hold a pointer to this
    // object.
    SimTracker tracker;
    DeviceInterface link;
    FakeTransport *usb = nullptr;
    // Stays null for a USB rig, which is how active() tells the cases apart.
    FakeTransport *other = nullptr;
};

// Compared character by character, spelling included. The hidden echo carries &lt; where the echo
// of a shown line carries &gt;.
const QString hiddenEcho = QStringLiteral("<font color=blue>&lt; </font>Hiden or binary command");
const QString hiddenLog = QStringLiteral("Command send: Hiden or binary command");

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data only fills the
// table for its namesake, and init() and cleanup() run around every single row.
class TestLinkExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeCommand_data();
    void writeCommand();
    void writeOpensClosedPort();
    void writeFailsWithoutLink();

    void answerInPiecesDispatchedOnce();
    void eachLineIsAnAnswerOfItsOwn();
    void logLineWhileWhoPendingNotParsed();
    void logLineKeepsTimerRunning();
    void lateIdentificationAnswerNeverAnswersTheLogin();
    void binaryAnswerHiddenWhileLogsHidden();
    void serverNoticeOnlyAsWholeLine_data();
    void serverNoticeOnlyAsWholeLine();
    void modemStateLine();

    void rawExchangeLog();
    void slowAndSilentTracker();
    void terminalAndDebugSends();

    void settingsRanges();
    void linkSettingsOutOfRangeTakeTheirDefault_data();
    void linkSettingsOutOfRangeTakeTheirDefault();
    void readConfigurationTwiceDispatchesOnce();
    void readConfigurationTimeoutsPerLink();
    void portErrors_data();
    void portErrors();
    void disconnectDuringWrite();

private:
    QString home;
};

void TestLinkExchange::initTestCase()
{
    home = AppPaths::writableRoot();
    // Stays installed for the whole run, so messages raised while a Rig is being built are
    // captured as well.
    qInstallMessageHandler(captureMessages);
}

// With the settings file gone, each test and each data row starts from the built-in defaults
// unless it stores something itself.
void TestLinkExchange::init()
{
    QFile::remove(AppPaths::settingsFile());
    capturedLog.clear();
}

void TestLinkExchange::cleanup()
{
    // Keeps settings stored by the last test from outliving the run.
    QFile::remove(AppPaths::settingsFile());
}

// The expected interval depends on write mode, 7000 without it and 15000 with it, unless the
// command is one of the long-running ones. Bluetooth and server rows expect 7000 as well, because
// no row calls readConfiguration(); readConfigurationTimeoutsPerLink() shows the Bluetooth values
// change only with that call.
void TestLinkExchange::writeCommand_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Secrecy>("secrecy");
    QTest::addColumn<bool>("hideLogs");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<bool>("hidden");      // in console and log
    QTest::addColumn<bool>("secretInRaw"); // placeholder in the raw exchange log
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("timerMs");      // -1: no answer timer

    const auto plain = Secrecy::Plain;
    const auto secret = Secrecy::Secret;
    // The four booleans in each row are hideLogs, writeMode, hidden and secretInRaw, in that
    // order. This row has logs hidden and still expects NAME to be shown: the setting does not
    // touch ordinary commands.
    QTest::newRow("usb read") << Kind::Usb << "NAME" << plain << true << false << false << false
                              << QByteArray("NAME\r\n") << 7000;
    QTest::newRow("usb write mode") << Kind::Usb << "NAME truck" << plain << true << true << false << false
                                    << QByteArray("NAME truck\r\n") << 15000;
    QTest::newRow("bluetooth") << Kind::Bluetooth << "NAME" << plain << true << false << false << false
                               << QByteArray("NAME\r\n") << 7000;
    // The server link takes the bare line, while USB and Bluetooth append CR LF.
    QTest::newRow("server, no line end") << Kind::Server << "NAME" << plain << true << false << false << false
                                         << QByteArray("NAME") << 7000;
    // Cyrillic letters take two bytes each in UTF-8, so these 13 characters become 21 bytes before
    // the line end. A conversion to another character set would change the expected bytes.
    QTest::newRow("utf-8") << Kind::Usb << QString::fromUtf8("NAME Грузовик") << plain << true << false << false
                           << false << QString::fromUtf8("NAME Грузовик\r\n").toUtf8() << 7000;

    // Secrets stay hidden whatever the setting says.
    QTest::newRow("login") << Kind::Usb << "USB 1234" << secret << false << false << true << true
                           << QByteArray("USB 1234\r\n") << 7000;
    // Secrecy does not change the timer: write mode still gives 15000.
    QTest::newRow("sim pin") << Kind::Usb << "PIN1 5678" << secret << false << true << true << true
                             << QByteArray("PIN1 5678\r\n") << 15000;
    QTest::newRow("tamper") << Kind::Usb << "TAMPER x" << secret << false << false << true << true
                            << QByteArray("TAMPER x\r\n") << 7000;
    QTest::newRow("fs login") << Kind::Usb << "FsLogin 42" << secret << false << false << true << true
                              << QByteArray("FsLogin 42\r\n") << 7000;
    QTest::newRow("server login") << Kind::Server << "REMOTE 1234" << secret << false << false << true << true
                                  << QByteArray("REMOTE 1234") << 7000;
    // Here only the call asks for secrecy; in the unmarked login row below only the text gives it
    // away. Either one must be enough to hide the line.
    QTest::newRow("marked secret, any text") << Kind::Usb << "XQ 77" << secret << false << false << true << true
                                             << QByteArray("XQ 77\r\n") << 7000;
    // One secret part hides the whole batch, so NAME and SN disappear from echo, log and raw log
    // too. The wire still carries the full line.
    QTest::newRow("secret inside a batch") << Kind::Usb << "NAME|PHONES 4321|SN" << plain << false << false << true
                                           << true << QByteArray("NAME|PHONES 4321|SN\r\n") << 7000;
    QTest::newRow("unmarked login text") << Kind::Usb << "USB 1234" << plain << false << false << true << true
                                         << QByteArray("USB 1234\r\n") << 7000;

    // File-system traffic is hidden only while App/HidenLogs is on, and never
    // replaced in the raw exchange log.
    QTest::newRow("wrfile hidden") << Kind::Usb << "WrFile /flash/a,0,1;QQ==" << plain << true << true << true
                                   << false << QByteArray("WrFile /flash/a,0,1;QQ==\r\n") << 15000;
    // Differs from the row above only in hideLogs, so the setting alone decides whether the line
    // is shown.
    QTest::newRow("wrfile shown") << Kind::Usb << "WrFile /flash/a,0,1;QQ==" << plain << false << true << false
                                  << false << QByteArray("WrFile /flash/a,0,1;QQ==\r\n") << 15000;
    QTest::newRow("pass-through with USB") << Kind::Usb << "RS485 USB,1" << plain << true << false << true << false
                                           << QByteArray("RS485 USB,1\r\n") << 7000;

    // Long-running commands start no timer.
    QTest::newRow("erase") << Kind::Usb << "ERASE ALL" << plain << true << true << false << false
                           << QByteArray("ERASE ALL\r\n") << LineRules::longAnswerTimeoutMs;
    QTest::newRow("ddd") << Kind::Usb << "TACHOGETDDD 2" << plain << true << false << false << false
                         << QByteArray("TACHOGETDDD 2\r\n") << LineRules::longAnswerTimeoutMs;
    QTest::newRow("lls report") << Kind::Bluetooth << "LLSREPORT" << plain << true << false << false << false
                                << QByteArray("LLSREPORT\r\n") << LineRules::longAnswerTimeoutMs;
    QTest::newRow("snapshot local") << Kind::Usb << "CAMSNAPSHOT 0,1" << plain << true << false << false << false
                                    << QByteArray("CAMSNAPSHOT 0,1\r\n") << LineRules::longAnswerTimeoutMs;
    // The same command gets the long time-out over USB but the ordinary read time-out over the
    // server link, so the link kind takes part in the choice.
    QTest::newRow("snapshot remote") << Kind::Server << "CAMSNAPSHOT 0,1" << plain << true << false << false
                                     << false << QByteArray("CAMSNAPSHOT 0,1") << 7000;
}

// Sends one line and compares wire, terminal echo, application log, raw log and answer timer with
// the row. For secret rows everything after the first space is also searched for in the whole
// captured log: with "USB 1234" no message at all may contain "1234".
void TestLinkExchange::writeCommand()
{
    QFETCH(Kind, kind);
    QFETCH(QString, line);
    QFETCH(Secrecy, secrecy);
    QFETCH(bool, hideLogs);
    QFETCH(bool, writeMode);
    QFETCH(bool, hidden);
    QFETCH(bool, secretInRaw);
    QFETCH(QByteArray, wire);
    QFETCH(int, timerMs);

    // Stored before the Rig is built, so the link is constructed with this setting in place.
    writeSetting(QStringLiteral("App"), QStringLiteral("HidenLogs"), hideLogs);
    Rig rig(kind);
    // An answer would end the wait and with it the timer state that is checked last.
    rig.tracker.setAnswer(line, QString()); // the tracker stays silent
    QTemporaryDir dir;
    const QString rawPath = dir.filePath(QStringLiteral("raw.log"));
    rig.link.startWriteBinLogFile(rawPath);
    rig.link.setWriteMode(writeMode);
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);
    // Drops what building and preparing the Rig logged, so the checks below see only messages
    // caused by the send.
    capturedLog.clear();

    QVERIFY(secrecy == Secrecy::Secret ? rig.link.writeSecretCommand(line) : rig.link.writeCommand(line));

    // Exactly one write is expected: the line and its line end must leave in one piece.
    QCOMPARE(rig.active()->writes, QList<QByteArray>{wire});
    QCOMPARE(terminal.count(), 1);
    const QString echo = terminal.at(0).at(0).toString();
    // value(0) yields an empty string when nothing matched, so a missing log line fails the
    // comparison instead of reading past the end of the list.
    const QString sentLog = capturedLog.filter(QStringLiteral("Command send: ")).value(0);
    if (hidden) {
        QCOMPARE(echo, hiddenEcho);
        QCOMPARE(sentLog, hiddenLog);
    } else {
        QCOMPARE(echo, QStringLiteral("<font color=blue>&gt; </font>") + line);
        // A shown line is logged with the suffix "/C:13", which the hidden form lacks.
        QCOMPARE(sentLog, QStringLiteral("Command send: ") + line + QStringLiteral("/C:13"));
    }
    // The secret never reaches any log line.
    if (secrecy == Secrecy::Secret)
        QVERIFY(!capturedLog.join(QLatin1Char('\n')).contains(line.section(QLatin1Char(' '), 1)));

    rig.link.stopWriteBinLogFile();
    QFile raw(rawPath);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw log ends the line with CR LF on every link, even for the server rows that put none
    // on the wire.
    QCOMPARE(raw.readAll(), secretInRaw ? QByteArray("Hiden or binary command\r\n") : line.toUtf8() + "\r\n");

    // findChild() returns a QTimer from among the link's descendants, so this check relies on the
    // answer timer being the one it finds. Another timer added below the link could be compared
    // instead.
    QCOMPARE(rig.link.getDeviceWaitAnswerState(), timerMs >= 0);
    if (timerMs >= 0)
        QCOMPARE(rig.link.findChild<QTimer *>()->interval(), timerMs);
}

void TestLinkExchange::writeOpensClosedPort()
{
    Rig rig;
    rig.usb->close();
    // The caller need not open the port: writeCommand() does so itself before it sends.
    QVERIFY(rig.link.writeCommand(QStringLiteral("WHO")));
    QVERIFY(rig.usb->isOpen());
    QCOMPARE(rig.usb->writes.size(), 1);

    // A port that cannot be opened: echoed all the same, nothing sent, false.
    rig.link.linkCore().stopAnswerTimer();
    // The wait left by WHO has just been ended, so the last check speaks for the failed NAME
    // alone.
    rig.usb->close();
    rig.usb->canOpen = false;
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);
    QVERIFY(!rig.link.writeCommand(QStringLiteral("NAME")));
    QCOMPARE(terminal.count(), 1);
    // Still the single WHO from above.
    QCOMPARE(rig.usb->writes.size(), 1);
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
}

// Goes through three reasons for a refusal in turn: no active link, a line end inside the text,
// and a transport whose write fails. Each must return false.
void TestLinkExchange::writeFailsWithoutLink()
{
    Rig rig;
    rig.link.setDeviceConnected(false);
    QVERIFY(!rig.link.writeCommand(QStringLiteral("NAME")));
    QVERIFY(rig.usb->writes.isEmpty());

    // A line end inside a line would smuggle a second command onto the wire.
    rig.link.setDeviceConnected(true);
    QVERIFY(!rig.link.writeCommand(QStringLiteral("NAME x\r\nERASE ALL")));
    // A lone LF is refused like CR LF, and the secret call applies the same check. The part before
    // the line end is not sent either.
    QVERIFY(!rig.link.writeSecretCommand(QStringLiteral("USB 1\nRELOAD")));
    QVERIFY(rig.usb->writes.isEmpty());

    // The link is active and the port open at this point, so the false comes from the write
    // itself. No timer may wait for an answer to a command that never left.
    rig.usb->writesFail = true;
    QVERIFY(!rig.link.writeCommand(QStringLiteral("NAME")));
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
}

void TestLinkExchange::answerInPiecesDispatchedOnce()
{
    Rig rig;
    // The pending command supplies the id that answerComplete carries along with the text.
    rig.link.setPendingCommand(CMD_NAME_READ);
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);
    QSignalSpy waitCancel(&rig.link, &DeviceInterface::deviceAnswerWaitCancel);

    // Without a line end nothing is dispatched or shown; the three letters wait in the buffer for
    // the rest.
    rig.usb->inject("NAM");
    QCOMPARE(dispatched.count(), 0);
    QCOMPARE(terminal.count(), 0);
    // "NAM" and "E=x" join to "NAME=x", which goes out once with its line end removed. The
    // terminal likewise gets one entry per answer, not one per piece.
    rig.usb->inject("E=x\r\n");
    QCOMPARE(dispatched.count(), 1);
    QCOMPARE(dispatched.at(0).at(0).toInt(), int(CMD_NAME_READ));
    QCOMPARE(dispatched.at(0).at(1).toString(), QStringLiteral("NAME=x"));
    QCOMPARE(terminal.count(), 1);
    QCOMPARE(waitCancel.count(), 1);

    // A lone CR or LF completes an answer too; the LF of a CR LF cut
    // between two reads ends nothing more.
    rig.usb->inject("NAME=y\r");
    QCOMPARE(dispatched.count(), 2);
    QCOMPARE(dispatched.at(1).at(1).toString(), QStringLiteral("NAME=y"));
    // The leading LF belongs to the CR of the previous read. Were it taken as a line end of its
    // own, an empty answer would be dispatched and the count would be 4, not 3.
    rig.usb->inject("\nNAME=z\n");
    QCOMPARE(dispatched.count(), 3);
    QCOMPARE(dispatched.at(2).at(1).toString(), QStringLiteral("NAME=z"));
}

void TestLinkExchange::eachLineIsAnAnswerOfItsOwn()
{
    Rig rig;
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);
    // Both lines arrive in a single read and no command is pending, yet each is dispatched
    // separately.
    rig.usb->inject("PHONES=1\r\nPHONES=2 <b>\r\n");
    QCOMPARE(dispatched.count(), 2);
    QCOMPARE(dispatched.at(0).at(1).toString(), QStringLiteral("PHONES=1"));
    // The dispatched text keeps its raw characters; escaping applies only to the copy for the
    // terminal.
    QCOMPARE(dispatched.at(1).at(1).toString(), QStringLiteral("PHONES=2 <b>"));
    QCOMPARE(terminal.count(), 2);
    // Tracker text is escaped before it enters the terminal's rich text.
    QCOMPARE(terminal.at(1).at(0).toString(),
             QStringLiteral("<font color=green>&lt; </font><font color=#000000>PHONES=2&nbsp;&lt;b&gt;</font>"));
    // Ordinary answers raise this counter too: neither of the two lines is log output. The ull
    // suffix gives both sides of QCOMPARE the same type.
    QCOMPARE(rig.link.linkCore().debugMessages(), 2ull);
}

void TestLinkExchange::logLineWhileWhoPendingNotParsed()
{
    Rig rig;
    // Keeps the real WHO answer away, so whatever is dispatched could only come from the injected
    // lines.
    rig.tracker.setAnswer(QStringLiteral("WHO"), QString());
    rig.link.setPendingCommand(CMD_WHO_READ);
    QVERIFY(rig.link.writeCommand(QStringLiteral("WHO")));
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);

    // Arriving in place of the identification, the log line must not use up the pending request.
    rig.usb->inject("I12:00:00 x\r\n");

    QCOMPARE(dispatched.count(), 0);
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_WHO_READ));
    // The test itself sent only WHO. The link sends this switch on its own when log output arrives
    // while an identification is pending.
    QCOMPARE(rig.usb->writes.last(), QByteArray("SYSLOG LEVEL=ALL,F\r\n"));
    // Shown in the terminal in the colour of its level.
    QVERIFY(terminal.at(0).at(0).toString().contains(QStringLiteral("<font color=#007F0E>I12:00:00&nbsp;x")));

    // Four leading digits mark log output as well.
    rig.usb->inject("1234 boot\r\n");
    QCOMPARE(dispatched.count(), 0);
}

// Contrasts a log line, which must leave a running wait untouched, with the real answer, which
// ends it.
void TestLinkExchange::logLineKeepsTimerRunning()
{
    Rig rig;
    rig.tracker.setAnswer(QStringLiteral("NAME"), QString());
    rig.link.setPendingCommand(CMD_NAME_READ);
    QVERIFY(rig.link.writeCommand(QStringLiteral("NAME")));
    QSignalSpy waitCancel(&rig.link, &DeviceInterface::deviceAnswerWaitCancel);
    rig.usb->inject("D12:00:01 gsm: registered\r\n");
    // The awaited answer is still awaited, so its silence still times out.
    QVERIFY(rig.link.getDeviceWaitAnswerState());
    QCOMPARE(waitCancel.count(), 0);
    rig.usb->inject("NAME=x\r\n");
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
    // One cancel in all: none for the log line, one for the answer.
    QCOMPARE(waitCancel.count(), 1);
}

// Before, the late answer of a WHO that was sent twice was taken for the
// answer of the login that followed, and the login's own answer for the next
// request's.
void TestLinkExchange::lateIdentificationAnswerNeverAnswersTheLogin()
{
    Rig rig;
    // The login gets no automatic answer, so the order of the late WHO line and "PASS OK" is
    // entirely in the test's hands.
    rig.tracker.setAnswer(QStringLiteral("USB 0"), QString());
    rig.link.setPendingCommand(CMD_AUTH_EXEC);
    QVERIFY(rig.link.writeCommand(QStringLiteral("USB 0")));
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
    capturedLog.clear();
    // A complete identification line arrives while the pending command is CMD_AUTH_EXEC. It has to
    // be dropped with a log entry, without being dispatched and without stopping the login's
    // timer.
    rig.usb->inject("WHO: Orvik710 FW: 2.5.14 SN: AVL0012345 OPT: CAN IMEI: 861234567890123\r\n");
    QCOMPARE(dispatched.count(), 0);
    QVERIFY(rig.link.getDeviceWaitAnswerState()); // the login's own answer is still awaited
    QVERIFY(capturedLog.join(QLatin1Char('\n')).contains(QStringLiteral("belongs to no pending request")));
    // The login is still pending after the dropped line, so this answer carries the login's id and
    // not that of a later request.
    rig.usb->inject("PASS OK\r\n");
    QCOMPARE(dispatched.count(), 1);
    QCOMPARE(dispatched.at(0).at(0).toInt(), int(CMD_AUTH_EXEC));
    QCOMPARE(dispatched.at(0).at(1).toString(), QStringLiteral("PASS OK"));

    // The identification itself takes it.
    rig.link.setPendingCommand(CMD_WHO_READ);
    QVERIFY(rig.link.writeCommand(QStringLiteral("WHO")));
    rig.usb->inject("WHO: Orvik710 FW: 2.5.14 SN: AVL0012345 OPT: CAN IMEI: 861234567890123\r\n");
    QCOMPARE(dispatched.count(), 2);
    QCOMPARE(dispatched.at(1).at(0).toInt(), int(CMD_WHO_READ));
}

void TestLinkExchange::binaryAnswerHiddenWhileLogsHidden()
{
    {
        // Nothing is stored here, so the default applies, and settingsRanges() shows that by
        // default logs are hidden.
        Rig rig;
        QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);
        QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
        capturedLog.clear();
        rig.usb->inject("RDFILE=0,0,4;QUJDRA==\r\n");
        QCOMPARE(terminal.count(), 1);
        QCOMPARE(terminal.at(0).at(0).toString(), QStringLiteral("<font color=green>&lt; </font>Binary answer."));
        QVERIFY(capturedLog.contains(QStringLiteral("Answer: Hiden or binary answer.")));
        // Searches every captured message, because the payload could also slip out through a line
        // other than the "Answer:" one.
        QVERIFY(!capturedLog.join(QString()).contains(QStringLiteral("QUJDRA")));
        QCOMPARE(dispatched.count(), 1); // still parsed
    }
    // The first Rig is gone by now; the second is built after the setting is stored and works with
    // it switched off.
    writeSetting(QStringLiteral("App"), QStringLiteral("HidenLogs"), false);
    Rig rig;
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);
    rig.usb->inject("FSLOGIN=0\r\n");
    QVERIFY(terminal.at(0).at(0).toString().contains(QStringLiteral("FSLOGIN=0")));
}

// PING starts a configuration read, and the other three notices close the link. The last two rows
// carry the same words inside a value and must pass as ordinary answers with no state change, so a
// match on part of a line would fail them.
void TestLinkExchange::serverNoticeOnlyAsWholeLine_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("state"); // -1: no notice
    QTest::addColumn<bool>("readStarts");
    QTest::addColumn<bool>("linkClosed");

    QTest::newRow("ping") << QByteArray("PING\r\n") << int(DEV_REMOTE_CONNECTED) << true << false;
    QTest::newRow("not registered") << QByteArray("notRegistred\r\n") << int(DEV_REMOTE_NOT_REGISTERED) << false
                                    << true;
    QTest::newRow("busy") << QByteArray("registredBusy\r\n") << int(DEV_REMOTE_BUSY) << false << true;
    QTest::newRow("silent tracker") << QByteArray("terminalNotAnswer\r\n") << int(DEV_NOT_RESPOND) << false << true;
    QTest::newRow("value with PING") << QByteArray("NAME=PING\r\n") << -1 << false << false;
    QTest::newRow("value with notice") << QByteArray("NAME=notRegistred\r\n") << -1 << false << false;
}

void TestLinkExchange::serverNoticeOnlyAsWholeLine()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, state);
    QFETCH(bool, readStarts);
    QFETCH(bool, linkClosed);

    Rig rig(Kind::Server);
    // If PING starts a read, its WHO stays unanswered, so dispatched counts only what the injected
    // line itself causes.
    rig.tracker.setAnswer(QStringLiteral("WHO"), QString());
    rig.link.setPendingCommand(CMD_NAME_READ);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);

    rig.other->inject(answer);

    if (state < 0) {
        QCOMPARE(states.count(), 0);
        QCOMPARE(dispatched.count(), 1);
    } else {
        // More than one state is allowed because the read started by PING reports states of its
        // own. Only the first has to be the notice's state.
        QVERIFY(states.count() >= 1);
        QCOMPARE(states.at(0).at(0).toInt(), state);
        QCOMPARE(dispatched.count(), 0);
    }
    // contains() compares whole list entries, and the server link sends without a line end, so
    // only a write of exactly "WHO" counts as the start of a read.
    QCOMPARE(rig.other->writes.contains("WHO"), readStarts);
    QCOMPARE(!rig.other->isOpen(), linkClosed);
}

// A line in log format can still carry modem data. This one names only a state, so the status code
// is -1 and both error texts are empty.
void TestLinkExchange::modemStateLine()
{
    Rig rig;
    QSignalSpy modem(&rig.link, &DeviceInterface::updateModemStatus);
    rig.usb->inject("I12:00:00 MODEM: State=REGISTERED\r\n");
    QCOMPARE(modem.count(), 1);
    const auto status = modem.at(0).at(0).value<MODEM_STATUS>();
    QCOMPARE(status.statusCode, -1);
    QCOMPARE(status.State, QStringLiteral("REGISTERED"));
    QVERIFY(status.CMEErr.isEmpty() && status.CMSErr.isEmpty());
}

void TestLinkExchange::rawExchangeLog()
{
    Rig rig;
    rig.tracker.setAnswer(QStringLiteral("NAME"), QStringLiteral("NAME=Truck 7"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exchange.log"));
    // However the answers are cut up on their way in, the raw log must hold them as whole lines.
    rig.usb->chunkSize = 3;

    // A file with content has to exist beforehand, or the test could not tell starting afresh from
    // appending.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("old content\r\n");
    stale.close();
    rig.link.startWriteBinLogFile(path); // starts the file afresh

    rig.link.setPendingCommand(CMD_NAME_READ);
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
    QVERIFY(rig.link.writeCommand(QStringLiteral("NAME")));
    // The answer must be in before the next command goes out, since the expected file content
    // depends on this order.
    QTRY_COMPARE(dispatched.count(), 1);
    rig.link.setPendingCommand(CMD_NONE); // the login answer is not taken for a NAME answer
    rig.link.writeSecretCommand(QStringLiteral("USB 0"));
    QTRY_COMPARE(dispatched.count(), 2);
    rig.usb->inject("I12:00:00 log\r\n");
    rig.link.stopWriteBinLogFile();
    rig.link.writeCommand(QStringLiteral("WHO")); // after closing: not recorded

    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Commands, answers and log output stand in the order they crossed the link, with no mark of
    // direction. Only the login command is replaced, while its answer "PASS OK" is kept. The WHO
    // sent after stopping is absent.
    QCOMPARE(raw.readAll(), QByteArray("NAME\r\n"
                                       "NAME=Truck 7\r\n"
                                       "Hiden or binary command\r\n"
                                       "PASS OK\r\n"
                                       "I12:00:00 log\r\n"));
}

void TestLinkExchange::slowAndSilentTracker()
{
    Rig rig;
    rig.usb->latencyMs = 80;
    rig.usb->dropAnswers = 1;
    QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
    QElapsedTimer clock;
    clock.start();
    rig.link.writeCommand(QStringLiteral("WHO")); // dropped: the tracker stays silent
    // Ends the wait by hand instead of letting the read time-out pass, which is 7000 ms by
    // default.
    rig.link.linkCore().stopAnswerTimer(); // given up
    rig.link.writeCommand(QStringLiteral("SN 1"));
    QTRY_COMPARE(dispatched.count(), 1);
    // The limit is 10 ms below the latency, so a timer that fires slightly early does not fail the
    // test.
    QVERIFY(clock.elapsed() >= 70);
    QCOMPARE(dispatched.at(0).at(1).toString(), QStringLiteral("SN=1"));
    // Longer than the 80 ms latency: if the answer to WHO were merely late and not dropped, it
    // would turn up in this time as a second dispatch.
    QTest::qWait(120);
    QCOMPARE(dispatched.count(), 1);
}

void TestLinkExchange::terminalAndDebugSends()
{
    Rig rig;
    rig.link.setPendingCommand(CMD_WHO_READ);
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);

    // A debug switch keeps an identification pending and starts no timer.
    rig.link.activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,D"));
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_WHO_READ));
    QCOMPARE(rig.usb->writes.last(), QByteArray("SYSLOG LEVEL=ALL,D\r\n"));
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
    // A pending NAME read, unlike a pending identification, is replaced by the switch's own
    // request.
    rig.link.setPendingCommand(CMD_NAME_READ);
    rig.link.activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_SYSLOG_EXEC));

    // A typed line always resets the pending request; a typed password stays hidden.
    rig.link.setPendingCommand(CMD_WHO_READ);
    // Removes the echoes of the debug switches, so entry 0 below is the typed line.
    terminal.clear();
    rig.link.sendTerminalCmd(QStringLiteral("USB 1234"));
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
    QCOMPARE(terminal.at(0).at(0).toString(), hiddenEcho);
    QCOMPARE(rig.usb->writes.last(), QByteArray("USB 1234\r\n"));
    // A typed line starts no answer timer either, unlike the same text sent with writeCommand().
    QVERIFY(!rig.link.getDeviceWaitAnswerState());

    // Over USB nothing is sent or echoed while the link is not active.
    rig.link.setDeviceConnected(false);
    terminal.clear();
    // Earlier sends are still in the list, so the check compares with this count instead of
    // expecting an empty list.
    const int sent = rig.usb->writes.size();
    rig.link.sendTerminalCmd(QStringLiteral("NAME"));
    rig.link.activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    QCOMPARE(rig.usb->writes.size(), sent);
    QCOMPARE(terminal.count(), 0);

    // Over the server link a typed line goes without line end, a debug switch with one.
    Rig remote(Kind::Server);
    remote.link.sendTerminalCmd(QStringLiteral("NAME"));
    remote.link.activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    // The outer parentheses keep the comma inside the list from splitting the arguments of the
    // macro.
    QCOMPARE(remote.other->writes, (QList<QByteArray>{"NAME", "SYSLOG LEVEL=ALL,F\r\n"}));
}

void TestLinkExchange::settingsRanges()
{
    const QString file = AppPaths::settingsFile();
    {
        // The inner block matters: QSettings writes its values to disk at the latest when it is
        // destroyed, and the link below reads the file.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Device/UsbMaxPackSize"), 2000);
        ini.setValue(QStringLiteral("Device/RemMaxPackSize"), 0);
        ini.setValue(QStringLiteral("Device/UsbReadTimeout"), 5000);
    }
    // No Rig and no transport: constructing the link is enough to load the settings.
    DeviceInterface link;
    // The stored 2000 is not used as it stands. The value in force is 1024, while the file keeps
    // 2000, as checked further down.
    QCOMPARE(link.linkCore().packetSize(), 1024);
    QCOMPARE(link.linkCore().readTimeout(), 5000);
    QCOMPARE(link.linkCore().writeTimeout(), 15000);
    QCOMPARE(link.linkCore().requestCount(), 2);
    QVERIFY(link.linkCore().logsHidden());
    QCOMPARE(link.devPassword(), DeviceInterface::factoryPassword());

    QSettings ini(file, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Device/UsbMaxPackSize")).toInt(), 2000); // kept as stored
    QCOMPARE(ini.value(QStringLiteral("Device/RemMaxPackSize")).toInt(), 0);
    QCOMPARE(ini.value(QStringLiteral("Device/UsbWriteTimeout")).toInt(), 15000); // written back
    QCOMPARE(ini.value(QStringLiteral("Device/RemoteReadTimeout")).toInt(), 25000);
    QCOMPARE(ini.value(QStringLiteral("Device/ReqestCount")).toInt(), 2);
    // Unlike the time-outs, these two defaults are in force without being written to the file.
    QVERIFY(!ini.contains(QStringLiteral("App/HidenLogs")));
    QVERIFY(!ini.contains(QStringLiteral("Device/DefaultPassword")));

    // The factory password is a setting; a disconnect puts it back.
    ini.setValue(QStringLiteral("Device/DefaultPassword"), QStringLiteral("7"));
    // Puts the value into the file before the link looks for it.
    ini.sync();
    // A different password is set first so that the reset is visible. The default was stored after
    // the link was built, so a disconnect has to read the setting anew.
    link.setDevPassword(QStringLiteral("secret"));
    link.devIsDisconnected();
    QCOMPARE(link.devPassword(), QStringLiteral("7"));
}

// A rejected value gives way to the default, not to the nearest limit: 999 leads to 15000 and
// 600001 to 25000.
void TestLinkExchange::linkSettingsOutOfRangeTakeTheirDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("used");

    QTest::newRow("read time-out 0") << "UsbReadTimeout" << "0" << 7000;
    QTest::newRow("read time-out negative") << "UsbReadTimeout" << "-5" << 7000;
    // This is the largest 32-bit int, about 24.8 days in milliseconds. It converts without
    // overflow, so only a range check can reject it.
    QTest::newRow("read time-out for ever") << "UsbReadTimeout" << "2147483647" << 7000;
    QTest::newRow("read time-out not a number") << "UsbReadTimeout" << "abc" << 7000;
    QTest::newRow("write time-out too short") << "UsbWriteTimeout" << "999" << 15000;
    QTest::newRow("server time-out too long") << "RemoteReadTimeout" << "600001" << 25000;
    QTest::newRow("negative resends") << "ReqestCount" << "-1" << 2;
    QTest::newRow("endless resends") << "ReqestCount" << "1000" << 2;
    QTest::newRow("status period negative") << "GetStatusTime" << "-1" << 900;
    QTest::newRow("status period 0") << "GetStatusTime" << "0" << 900;
}

// Checks three views of one bad value: the link and settingValue() use the default, a log line
// names the key and the number used, and the file keeps the stored text.
void TestLinkExchange::linkSettingsOutOfRangeTakeTheirDefault()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, used);
    {
        QSettings ini(AppPaths::settingsFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Device/") + key, stored);
    }

    Rig rig;
    rig.usb->latencyMs = 30; // a healthy tracker, not an instant one
    QCOMPARE(settingValue(QStringLiteral("Device"), key).toInt(), used);
    // Only the key under test can differ from its normal value. In the "UsbWriteTimeout" row, for
    // instance, the read time-out must still be 7000.
    QCOMPARE(rig.link.linkCore().readTimeout(), key == QLatin1String("UsbReadTimeout") ? used : 7000);
    QCOMPARE(rig.link.linkCore().requestCount(), key == QLatin1String("ReqestCount") ? used : 2);
    const QStringList named = capturedLog.filter(QStringLiteral("Device/") + key);
    // The lines found are joined into the failure text, so a wrong or missing message can be read
    // from the test report.
    QVERIFY2(!named.isEmpty() && named.first().contains(QString::number(used)), qPrintable(named.join('\n')));

    // The read of a healthy tracker completes without a time-out.
    QSignalSpy readEnd(&rig.link, &DeviceInterface::parceAnswerComplite);
    rig.link.readConfiguration();
    QTRY_COMPARE(readEnd.count(), 1);
    QVERIFY(capturedLog.filter(QStringLiteral("Data IO Error")).isEmpty());
    // A second WHO would mean a resend. A stored time-out of 0 taken literally would expire before
    // the 30 ms answer and show up here or in the error log.
    QCOMPARE(rig.tracker.received.count(QStringLiteral("WHO")), 1);
    // The file keeps what the user wrote.
    QCOMPARE(readSetting(QStringLiteral("Device"), key).toString(), stored);
}

void TestLinkExchange::readConfigurationTwiceDispatchesOnce()
{
    Rig rig;
    // The first read has to open the port itself, the second finds it open; the test covers both
    // ways through readConfiguration().
    rig.usb->close();
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    // Only the answers to "WHO" count; the login follows each of them.
    QStringList whoAnswers;
    connect(&rig.link, &DeviceInterface::answerComplete, &rig.link, [&whoAnswers](quint16 id, const QString &answer) {
        if (id == CMD_WHO_READ)
            whoAnswers.append(answer);
    });

    rig.link.readConfiguration();
    // Both states are reported before the call returns, without the event loop running.
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_CONNECTED);
    QCOMPARE(states.at(1).at(0).value<DevStates>(), DEV_READ_CONFIG);
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_WHO_READ));
    QTRY_COMPARE(whoAnswers.count(), 1);

    rig.link.readConfiguration(); // the port is open already
    // The Rig has connected readyRead already and readConfiguration() is now called twice. A
    // duplicate connection or a repeated dispatch would push the count past 2.
    QTRY_COMPARE(whoAnswers.count(), 2);
    // Gives a surplus answer time to arrive before the count is checked again.
    QTest::qWait(20);
    QCOMPARE(whoAnswers.count(), 2);
    QVERIFY(whoAnswers.at(1).startsWith(QStringLiteral("WHO: Orvik710")));

    // A port that does not open only logs.
    Rig closed;
    closed.usb->close();
    closed.usb->canOpen = false;
    QSignalSpy none(&closed.link, &DeviceInterface::changeDeviceStatus);
    closed.link.readConfiguration();
    QCOMPARE(none.count(), 0);
    QVERIFY(closed.usb->writes.isEmpty());
}

void TestLinkExchange::readConfigurationTimeoutsPerLink()
{
    Rig rig(Kind::Bluetooth);
    rig.tracker.setAnswer(QStringLiteral("WHO"), QString());
    rig.link.readConfiguration();
    // The Bluetooth values come into force with readConfiguration(), for reading and writing
    // alike.
    QCOMPARE(rig.link.linkCore().readTimeout(), 25000);
    QCOMPARE(rig.link.linkCore().writeTimeout(), 25000);

    // Back on USB with the port already open the USB values return.
    rig.link.setBtMode(false);
    // The USB port has been open since the Rig was built, so the time-outs must be set even when
    // nothing needs opening.
    rig.link.readConfiguration();
    QCOMPARE(rig.link.linkCore().readTimeout(), 7000);
    QCOMPARE(rig.link.linkCore().writeTimeout(), 15000);
}

// The rows fall into three groups. No error, parity, framing and break are ignored without a log
// line; open, unsupported and time-out errors are logged but keep the link; the rest are logged
// and disconnect. Only the permission and write rows also show a critical box.
void TestLinkExchange::portErrors_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<QString>("logText"); // empty: not logged
    QTest::addColumn<bool>("disconnects");
    QTest::addColumn<QString>("box");     // text of the critical box, empty: none; %1 is the port

    // The port is a file the test may open: the system refused it because
    // another program holds it.
    const QString busy = QStringLiteral("Терминал занят другой программой.\nЗакройте программу использующую "
                                        "терминал и повторите подключение.\n\nПорт %1 уже открыт другой программой.");
    const QString unplugged = QStringLiteral("Ошибка обмена данными с терминалом:\nтерминал отключен от ПК");
    QTest::newRow("none") << QSerialPort::NoError << "" << false << "";
    QTest::newRow("not found") << QSerialPort::DeviceNotFoundError << "DeviceNotFoundError" << true << "";
    QTest::newRow("permission") << QSerialPort::PermissionError << "PermissionError" << true << busy;
    QTest::newRow("open") << QSerialPort::OpenError << "OpenError" << false << "";
    QTest::newRow("parity") << QSerialPort::ParityError << "" << false << "";
    QTest::newRow("framing") << QSerialPort::FramingError << "" << false << "";
    QTest::newRow("break") << QSerialPort::BreakConditionError << "" << false << "";
    QTest::newRow("write") << QSerialPort::WriteError << "WriteError" << true << unplugged;
    QTest::newRow("read") << QSerialPort::ReadError << "ReadError" << true << "";
    QTest::newRow("resource") << QSerialPort::ResourceError << "ResourceError" << true << "";
    QTest::newRow("unsupported") << QSerialPort::UnsupportedOperationError << "UnsupportedOperationError" << false
                                 << "";
    QTest::newRow("unknown") << QSerialPort::UnknownError << "UnknownError" << true << "";
    QTest::newRow("timeout") << QSerialPort::TimeoutError << "TimeoutError" << false << "";
    QTest::newRow("not open") << QSerialPort::NotOpenError << "NotOpenError" << true << "";
}

// Brings the link into the middle of an exchange, with a command pending, its timer running and
// half an answer buffered, and then raises one port error. A disconnect must clear all of that;
// the other errors must leave port and pending request alone.
void TestLinkExchange::portErrors()
{
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(QString, logText);
    QFETCH(bool, disconnects);
    QFETCH(QString, box);

    Rig rig;
    QuestionScript prompts(rig.link);
    QTemporaryDir dir;
    const QString port = dir.filePath(QStringLiteral("ttyACM0"));
    QFile portFile(port);
    // Opening for writing creates the file, so the port name refers to something that exists and
    // can be opened when the permission row is handled.
    QVERIFY(portFile.open(QIODevice::WriteOnly));
    rig.usb->setPortName(port);
    rig.link.setPendingCommand(CMD_NAME_READ);
    rig.tracker.setAnswer(QStringLiteral("NAME"), QString());
    rig.link.writeCommand(QStringLiteral("NAME"));
    rig.usb->inject("NAM"); // half an answer in the buffer
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    // Discards messages from the preparation, so the port log holds only what the raised error
    // produced.
    capturedLog.clear();

    rig.usb->raiseError(error);

    const QStringList portLog = capturedLog.filter(QStringLiteral("Port error: "));
    if (logText.isEmpty())
        QVERIFY(portLog.isEmpty());
    else
        QCOMPARE(portLog, QStringList{QStringLiteral("Port error: ") + logText + QStringLiteral("/C:12")});

    if (disconnects) {
        // Exactly one state: closing the port as part of the disconnect must not report a second
        // one.
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_DISCONNECTED);
        QVERIFY(!rig.usb->isOpen());
        // The name is cleared on a disconnect, yet the permission box checked below still has to
        // contain it.
        QVERIFY(rig.usb->portName().isEmpty());
        QVERIFY(!rig.link.isDeviceConnected());
        QVERIFY(!rig.link.getDeviceWaitAnswerState());
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
        // The next link starts with a clean buffer. (An identification line
        // with no WHO pending is no answer of anything any more: a line of
        // another kind shows the buffer.)
        QSignalSpy dispatched(&rig.link, &DeviceInterface::answerComplete);
        // If "NAM" were still buffered, the text dispatched would be "NAMNAME=x".
        rig.usb->inject("NAME=x\r\n");
        QCOMPARE(dispatched.count(), 1);
        QCOMPARE(dispatched.at(0).at(1).toString(), QStringLiteral("NAME=x"));
    } else {
        QCOMPARE(states.count(), 0);
        QVERIFY(rig.usb->isOpen());
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NAME_READ));
    }

    if (box.isEmpty()) {
        QVERIFY(prompts.asked.isEmpty());
    } else {
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.at(0).kind, Prompt::Kind::Critical);
        QCOMPARE(prompts.asked.at(0).title, QStringLiteral("Ошибка"));
        // replace() leaves a text without %1 unchanged, which suits the write row, whose message
        // names no port. It works on a copy because it changes the string in place.
        QCOMPARE(prompts.asked.at(0).text, QString(box).replace(QStringLiteral("%1"), port));
    }
}

// The ResourceError raised here shows no box in portErrors(); it is write mode that adds the
// notice about the interrupted configuration.
void TestLinkExchange::disconnectDuringWrite()
{
    Rig rig;
    QuestionScript prompts(rig.link);
    rig.link.setWriteMode(true);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    // Notes at each state change how many prompts had been shown by then. The expected {1}
    // therefore says two things: there was one state change, and the notice was already up when it
    // came.
    QList<int> order;
    connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link,
            [&order, &prompts] { order.append(prompts.asked.size()); });

    rig.usb->raiseError(QSerialPort::ResourceError);

    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).title, QStringLiteral("Ошибка записи конфигурации"));
    QCOMPARE(prompts.asked.at(0).text, QStringLiteral("Запись конфигурации прервана из-за потери связи с устройством!"));
    QCOMPARE(order, QList<int>{1}); // the notice comes before the disconnected state
    QVERIFY(!rig.link.isWriteMode());

    // Write errors after the link was lost say nothing more.
    rig.link.setDeviceConnected(false);
    prompts.asked.clear();
    // On an active link this error brings up a box, as the write row of portErrors() expects;
    // after the link is lost it must stay silent.
    rig.usb->raiseError(QSerialPort::WriteError);
    QVERIFY(prompts.asked.isEmpty());
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in a
// .cpp file and not in a header.
QTEST_MAIN(TestLinkExchange)
#include "tst_linkexchange.moc"
