// The simulated tracker that the link tests and tools/trksim rely on: if it
// answered wrongly, every test built on it would prove nothing.

#include "simtracker.h"
#include "simtrackerchatter.h"
#include "tcptracker.h"

#include <QTcpSocket>
#include <QProcess>
#include <QtTest>

class TestSimTracker : public QObject
{
    Q_OBJECT

private slots:
    void fixture();
    void fixtureErrors();
    void loginAndSecrets();
    void setCommandsEcho();
    void fileSystem_data();
    void fileSystem();
    void fileTransfer();
    void batches();
    void configurationForms_data();
    void configurationForms();
    void trksimOnTcp();
    void trksimAnswerForm();
    void idleStreamEndsItsLineBeforeAnAnswer();
};

void TestSimTracker::fixture()
{
    SimTracker tracker;
    QString error;
    QVERIFY2(tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/link/tracker.fixture"), &error),
             qPrintable(error));
    QCOMPARE(tracker.respond(QStringLiteral("WHO")),
             QStringLiteral("WHO: Orvik710.B FW: 2.6.3 SN: AVL0054321 OPT: CAN WIFI IMEI: 869999000011122"));
    QCOMPARE(tracker.respond(QStringLiteral("NAME")), QStringLiteral("NAME=Truck 12"));
    QCOMPARE(tracker.respond(QStringLiteral("PHONES 4321")), QStringLiteral("PHONES (0)=+70000000001 (1)="));
    QCOMPARE(tracker.respond(QStringLiteral("NETMON")), QStringLiteral("NETMON=1\r\nMcc=250,Mnc=1"));
    QCOMPARE(tracker.respond(QStringLiteral("CANSCAN")), QStringLiteral("Not supported!"));
    QCOMPARE(tracker.respond(QStringLiteral("USB 4321")), QStringLiteral("PASS OK"));
    QCOMPARE(tracker.respond(QStringLiteral("FsLogin 0054321")), QStringLiteral("FSLOGIN=0"));
    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/hello.txt,0,100")),
             QStringLiteral("RDFILE=0,0,14;") + QString::fromLatin1(QByteArray("Hello,\ntracker").toBase64()));
    QVERIFY(tracker.hasDirectory(QStringLiteral("/sdcard/camera/")));
    QCOMPARE(tracker.received.size(), 8);
}

void TestSimTracker::fixtureErrors()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.fixture"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("NAME => NAME=x\nno arrow here\n");
    file.close();
    SimTracker tracker;
    QString error;
    QVERIFY(!tracker.loadFixture(path, &error));
    QVERIFY(error.contains(QStringLiteral(":2:")));
    QVERIFY(!tracker.loadFixture(dir.filePath(QStringLiteral("missing")), &error));

    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("WHO =>\n");
    file.close();
    QVERIFY(tracker.loadFixture(path, &error));
    QVERIFY(tracker.respond(QStringLiteral("WHO")).isNull()); // silent
}

void TestSimTracker::loginAndSecrets()
{
    SimTracker tracker;
    tracker.password = QStringLiteral("1234");
    QCOMPARE(tracker.respond(QStringLiteral("USB 1234")), QStringLiteral("PASS OK"));
    QCOMPARE(tracker.respond(QStringLiteral("BT 9")), QStringLiteral("PASS FAIL"));
    QCOMPARE(tracker.respond(QStringLiteral("REMOTE 1234")), QStringLiteral("PASS OK"));
    QCOMPARE(tracker.respond(QStringLiteral("PASS 9,55")), QStringLiteral("PASS=FAIL"));
    QCOMPARE(tracker.respond(QStringLiteral("PASS 1234,55")), QStringLiteral("PASS=OK"));
    QCOMPARE(tracker.respond(QStringLiteral("USB 55")), QStringLiteral("PASS OK"));
    QCOMPARE(tracker.respond(QStringLiteral("PIN1 5678")), QStringLiteral("PIN1=OK"));
    QCOMPARE(tracker.respond(QStringLiteral("TAMPER 55")), QStringLiteral("TAMPER=OK"));
    QCOMPARE(tracker.respond(QStringLiteral("TAMPER 1")), QStringLiteral("TAMPER=ERROR"));
    QCOMPARE(tracker.respond(QStringLiteral("RELOAD")), QStringLiteral("Reloading..."));
    QCOMPARE(tracker.reloadCount, 1);
    QVERIFY(tracker.respond(QStringLiteral("STATUS")).startsWith(QStringLiteral("STATUS ID=AVL0012345 Soft=2.5.14 ")));
    QCOMPARE(tracker.respond(QStringLiteral("SYSLOG LEVEL=ALL,F")), QStringLiteral("SYSLOG=0"));
}

void TestSimTracker::setCommandsEcho()
{
    SimTracker tracker;
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE")), QStringLiteral("Not supported!"));
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE 1,0")), QStringLiteral("SIMMODE=1,0"));
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE")), QStringLiteral("SIMMODE=1,0"));
}

void TestSimTracker::fileSystem_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("lastAnswer");

    const QString login = QStringLiteral("FsLogin 42");
    QTest::newRow("needs login") << QStringList{QStringLiteral("RdDir /")} << "RDDIR=3";
    QTest::newRow("roots") << QStringList{login, QStringLiteral("RdDir /")}
                           << "RDDIR=0;eeprom,drw-rw-rw-,0;flash,drw-rw-rw-,0;sdcard,drw-rw-rw-,0";
    QTest::newRow("empty folder") << QStringList{login, QStringLiteral("RdDir /eeprom/")} << "RDDIR=0";
    QTest::newRow("file entry") << QStringList{login, QStringLiteral("RdDir /flash/a.txt")}
                                << "RDDIR=0;a.txt,-rw-rw-rw-,3";
    QTest::newRow("missing file") << QStringList{login, QStringLiteral("RdDir /flash/none")} << "RDDIR=1";
    QTest::newRow("mkfile") << QStringList{login, QStringLiteral("MkFile /eeprom/s.amx,-rw-rw-rw-,0"),
                                           QStringLiteral("RdDir /eeprom/")}
                            << "RDDIR=0;s.amx,-rw-rw-rw-,0";
    QTest::newRow("mkdir") << QStringList{login, QStringLiteral("MkFile /sdcard/d,drw-rw-rw-,0"),
                                          QStringLiteral("RdDir /sdcard/")}
                           << "RDDIR=0;d,drw-rw-rw-,0";
    QTest::newRow("mkfile without folder") << QStringList{login, QStringLiteral("MkFile /nowhere/x")}
                                           << "MKFILE=1";
    QTest::newRow("move") << QStringList{login, QStringLiteral("MvFile /flash/a.txt,/eeprom/b.txt"),
                                         QStringLiteral("RdDir /eeprom/")}
                          << "RDDIR=0;b.txt,-rw-rw-rw-,3";
    QTest::newRow("remove") << QStringList{login, QStringLiteral("RmFile /flash/a.txt"),
                                           QStringLiteral("RmFile /flash/a.txt")}
                            << "RMFILE=1";
    QTest::newRow("tstfile") << QStringList{QStringLiteral("TSTFILE /flash/a.txt")} << "TSTFILE=0,3,352441C2";
    QTest::newRow("tstfile missing") << QStringList{QStringLiteral("TSTFILE /flash/b")} << "TSTFILE=1";
    QTest::newRow("refused code") << QStringList{QStringLiteral("FsLogin 7")} << "FSLOGIN=3";
    QTest::newRow("logout") << QStringList{login, QStringLiteral("FsLogout"), QStringLiteral("RmFile /flash/a.txt")}
                            << "RMFILE=3";
}

void TestSimTracker::fileSystem()
{
    QFETCH(QStringList, requests);
    QFETCH(QString, lastAnswer);
    SimTracker tracker;
    tracker.fsLoginCode = QStringLiteral("42");
    tracker.putFile(QStringLiteral("/flash/a.txt"), "abc");
    QString answer;
    for (const QString &request : requests)
        answer = tracker.respond(request);
    QCOMPARE(answer, lastAnswer);
}

void TestSimTracker::fileTransfer()
{
    SimTracker tracker;
    tracker.respond(QStringLiteral("FsLogin 1"));
    QCOMPARE(tracker.respond(QStringLiteral("MkFile /flash/update.bin,-rw-rw-rw-,0")), QStringLiteral("MKFILE=0"));
    const QByteArray first("\x55\xAA" "VERSION", 9);
    const QByteArray second("\0\x01\x02\x03\x04\x05", 6);
    QCOMPARE(tracker.respond(QStringLiteral("WrFile /flash/update.bin,0,9;") + QString::fromLatin1(first.toBase64())),
             QStringLiteral("WRFILE=0,0,9"));
    tracker.failNextWrites = 1;
    const QString block = QStringLiteral("WrFile /flash/update.bin,9,6;") + QString::fromLatin1(second.toBase64());
    QCOMPARE(tracker.respond(block), QStringLiteral("WRFILE=2,0,0"));
    QCOMPARE(tracker.respond(block), QStringLiteral("WRFILE=0,9,6"));
    QCOMPARE(tracker.file(QStringLiteral("/flash/update.bin")), first + second);

    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/update.bin,0,15")),
             QStringLiteral("RDFILE=0,0,15;") + QString::fromLatin1((first + second).toBase64()));
    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/update.bin,12,100")),
             QStringLiteral("RDFILE=0,12,3;") + QString::fromLatin1(QByteArray("\x03\x04\x05").toBase64()));
    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/none,0,1")), QStringLiteral("RDFILE=1,0,0;"));
    QCOMPARE(tracker.respond(QStringLiteral("WrFile /flash/none,0,1;QQ==")), QStringLiteral("WRFILE=1,0,0"));
}

void TestSimTracker::batches()
{
    SimTracker tracker;
    tracker.setAnswer(QStringLiteral("NAME"), QStringLiteral("NAME=Truck"));
    tracker.setUnsupported(QStringLiteral("CANSCAN"));
    QCOMPARE(tracker.respond(QStringLiteral("CANSCAN STATUS|NAME|SIMMODE")),
             QStringLiteral("Not supported!|NAME=Truck|Not supported!"));
    QCOMPARE(tracker.respond(QStringLiteral("SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB")),
             QStringLiteral("SYSLOG=0|SYSLOG=0|SYSLOG=0"));

    // A full buffer cuts the answer: the cut part ends in "*", the rest is left out.
    tracker.batchAnswerLimit = 14;
    QCOMPARE(tracker.respond(QStringLiteral("NAME|NAME|NAME")), QStringLiteral("NAME=Truck|NAM*"));

    // A combined request that the fixture answers as a whole is no batch.
    tracker.setAnswer(QStringLiteral("GSMMODULE|NAVMODULE"), QStringLiteral("GSMMODULE=x,NAVMODULE=y"));
    QCOMPARE(tracker.respond(QStringLiteral("GSMMODULE|NAVMODULE")), QStringLiteral("GSMMODULE=x,NAVMODULE=y"));
}

void TestSimTracker::configurationForms_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");

    QTest::newRow("plain period") << "plain" << "PERIOD" << "PERIOD 10,180";
    QTest::newRow("labelled period") << "labelled" << "PERIOD" << "PERIOD min=10,max=180";
    QTest::newRow("labelled APN") << "labelled" << "SETGPRS0" << "SETGPRS0 APN=internet.sim,user=gdata,pass=gdata";
    QTest::newRow("older phone list") << "labelled" << "PHONES 0" << "PHONES (1=+79001112233 2=+79002223344 3= 4= 5=)";
    QTest::newRow("labels only where they are") << "labelled" << "TRAFFIC" << "TRAFFIC=1,30,1000";
    QTest::newRow("empty servers") << "empty" << "SETSERV" << "SETSERV=:,:,:";
    QTest::newRow("empty Modbus table") << "empty" << "MDBPARAMS" << "MDBPARAMS=" + QString(159, QLatin1Char(','));
    QTest::newRow("short period") << "short" << "PERIOD" << "PERIOD 10";
    QTest::newRow("short single value") << "short" << "REGPAUSE" << "REGPAUSE=";
    QTest::newRow("unlisted") << "unlisted" << "SIMMODE" << "SIMMODE=77,77";
    QTest::newRow("text") << "text" << "ROAMING0" << "ROAMING0=abc";
    QTest::newRow("older remote configuration") << "plain" << "REMCFG STATUS" << "REMCFG=0,Disabled";
}

void TestSimTracker::configurationForms()
{
    QFETCH(QString, form);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    SimTracker tracker;
    if (!request.contains(QLatin1Char(' '))) // a line with an argument is taken for a set without a form
        QCOMPARE(tracker.respond(request), QStringLiteral("Not supported!"));
    tracker.configForm = SimConfiguration::formByName(form);
    QVERIFY(tracker.configForm);
    QCOMPARE(tracker.respond(request), answer);
    // A fixture answer and the echo of a set come first.
    tracker.setAnswer(QStringLiteral("TRAFFIC"), QStringLiteral("TRAFFIC=9,9,9"));
    QCOMPARE(tracker.respond(QStringLiteral("TRAFFIC")), QStringLiteral("TRAFFIC=9,9,9"));
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE 1,600")), QStringLiteral("SIMMODE=1,600"));
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE")), QStringLiteral("SIMMODE=1,600"));
}

void TestSimTracker::trksimAnswerForm()
{
    TcpTracker trksim({QStringLiteral("--answers"), QStringLiteral("empty")});
    QVERIFY2(trksim.start(), qPrintable(trksim.announcement()));

    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), trksim.port());
    QVERIFY(socket.waitForConnected(3000));
    socket.write("SETSERV\r\n");
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).endsWith("\r\n") || socket.waitForReadyRead(50), 5000);
    QCOMPARE(received, QByteArray("SETSERV=:,:,:\r\n"));
    QVERIFY(trksim.stop());

    // A form it does not know is refused.
    QProcess refused;
    refused.start(QStringLiteral(TEST_BINARY_DIR "/trksim"),
                  {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--answers"), QStringLiteral("odd")});
    QVERIFY(refused.waitForFinished(5000));
    QCOMPARE(refused.exitCode(), 2);
}

void TestSimTracker::trksimOnTcp()
{
    TcpTracker trksim({QStringLiteral("--password"), QStringLiteral("77"), QStringLiteral("--fixture"),
                       QStringLiteral(TEST_FIXTURES_DIR "/link/tracker.fixture")});
    QVERIFY2(trksim.start(), qPrintable(trksim.announcement()));

    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), trksim.port());
    QVERIFY(socket.waitForConnected(3000));
    socket.write("USB 77\r\nNAME\r\n");
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).count("\r\n") >= 2 || socket.waitForReadyRead(50), 5000);
    QCOMPARE(received, QByteArray("PASS OK\r\nNAME=Truck 12\r\n"));

    QVERIFY(trksim.stop());
}

// With streamBreaks a request ends the idle stream's line, so that the
// answer that follows stands on a line of its own; no empty line otherwise.
void TestSimTracker::idleStreamEndsItsLineBeforeAnAnswer()
{
    SimTracker tracker;
    tracker.unruly.streamIdleMs = 20;
    tracker.unruly.streamBytesPerSecond = 10000;
    tracker.unruly.streamBreaks = true;
    QByteArray wire;
    SimTrackerChatter chatter(&tracker, [&wire](const QByteArray &bytes) { wire += bytes; });
    chatter.start();
    chatter.requestArrived();
    QTRY_VERIFY(chatter.streamBytesSent() > 0);
    chatter.requestArrived();
    QVERIFY(wire.endsWith("\r\n"));
    QVERIFY(!wire.chopped(2).contains('\r') && !wire.chopped(2).contains('\n'));
    chatter.requestArrived();
    QCOMPARE(wire.count("\r\n"), 1);
}

QTEST_MAIN(TestSimTracker)
#include "tst_simtracker.moc"
