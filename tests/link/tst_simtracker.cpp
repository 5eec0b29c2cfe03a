// The simulated tracker that the link tests and tools/trksim rely on: if it
// answered wrongly, every test built on it would prove nothing.

#include "simtracker.h"
#include "simtrackerchatter.h"
#include "tcptracker.h"

#include <QTcpSocket>
#include <QProcess>
#include <QtTest>

// Checks the simulated tracker at three levels: request text handed straight to respond(), the
// idle stream captured through a callback, and the trksim program reached over a TCP socket. Each
// test builds its own tracker, so password, files, login and held answers start afresh. Within a
// test the order of requests matters, because a set, a login or a file request changes what later
// ones are answered. The table-driven tests take their rows from the slot of the same name ending
// in _data.
class TestSimTracker : public QObject
{
    Q_OBJECT

private slots:
    void fixture();
    void fixtureErrors();
    void loginAndSecrets();
    void setCommandsEcho();
    void setCommandsHeldByTheReadsFormat_data();
    void setCommandsHeldByTheReadsFormat();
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
    // One request may be answered with two lines; respond() hands them back as a single string
    // with the line break inside.
    QCOMPARE(tracker.respond(QStringLiteral("NETMON")), QStringLiteral("NETMON=1\r\nMcc=250,Mnc=1"));
    QCOMPARE(tracker.respond(QStringLiteral("CANSCAN")), QStringLiteral("Not supported!"));
    QCOMPARE(tracker.respond(QStringLiteral("USB 4321")), QStringLiteral("PASS OK"));
    // The login comes before the file request below; fileSystem_data() shows file requests refused
    // with 3 without one.
    QCOMPARE(tracker.respond(QStringLiteral("FsLogin 0054321")), QStringLiteral("FSLOGIN=0"));
    // 100 bytes are asked for but the file holds 14 (6 for "Hello,", one line feed, 7 for
    // "tracker"), so the answer gives offset 0 and the count really read, 14, then the content in
    // Base64.
    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/hello.txt,0,100")),
             QStringLiteral("RDFILE=0,0,14;") + QString::fromLatin1(QByteArray("Hello,\ntracker").toBase64()));
    QVERIFY(tracker.hasDirectory(QStringLiteral("/sdcard/camera/")));
    // Requests are logged whether they are supported or not: the eight respond() calls above
    // include the refused CANSCAN.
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

    // Opening for writing only truncates the file, so nothing of the faulty text above is left.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("WHO =>\n");
    file.close();
    QVERIFY(tracker.loadFixture(path, &error));
    // A null string means no answer at all, which differs from an empty one; a missing answer
    // after the arrow is therefore a valid fixture line and no load error.
    QVERIFY(tracker.respond(QStringLiteral("WHO")).isNull()); // silent
}

void TestSimTracker::loginAndSecrets()
{
    SimTracker tracker;
    // One password serves USB, BT and REMOTE alike, and PASS takes the old one before the new one.
    tracker.password = QStringLiteral("1234");
    QCOMPARE(tracker.respond(QStringLiteral("USB 1234")), QStringLiteral("PASS OK"));
    QCOMPARE(tracker.respond(QStringLiteral("BT 9")), QStringLiteral("PASS FAIL"));
    QCOMPARE(tracker.respond(QStringLiteral("REMOTE 1234")), QStringLiteral("PASS OK"));
    // A wrong old password must leave the current one in force: 1234 is still accepted as the old
    // one on the next line, and only then does 55 take over.
    QCOMPARE(tracker.respond(QStringLiteral("PASS 9,55")), QStringLiteral("PASS=FAIL"));
    QCOMPARE(tracker.respond(QStringLiteral("PASS 1234,55")), QStringLiteral("PASS=OK"));
    QCOMPARE(tracker.respond(QStringLiteral("USB 55")), QStringLiteral("PASS OK"));
    // The answer is a bare OK; the value sent is not echoed as it is for the set commands in
    // setCommandsEcho().
    QCOMPARE(tracker.respond(QStringLiteral("PIN1 5678")), QStringLiteral("PIN1=OK"));
    // TAMPER is checked against the password as changed above, so 55 passes and 1 is an error.
    QCOMPARE(tracker.respond(QStringLiteral("TAMPER 55")), QStringLiteral("TAMPER=OK"));
    QCOMPARE(tracker.respond(QStringLiteral("TAMPER 1")), QStringLiteral("TAMPER=ERROR"));
    QCOMPARE(tracker.respond(QStringLiteral("RELOAD")), QStringLiteral("Reloading..."));
    QCOMPARE(tracker.reloadCount, 1);
    // Only the beginning is compared, up to the firmware version; the values after it are left
    // open.
    QVERIFY(tracker.respond(QStringLiteral("STATUS")).startsWith(QStringLiteral("STATUS ID=AVL0012345 Soft=2.5.14 ")));
    QCOMPARE(tracker.respond(QStringLiteral("SYSLOG LEVEL=ALL,F")), QStringLiteral("SYSLOG=0"));
}

void TestSimTracker::setCommandsEcho()
{
    SimTracker tracker;
    // With neither a form nor a fixture answer the read is unsupported. The set that follows makes
    // the keyword known, so the same read then succeeds.
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE")), QStringLiteral("Not supported!"));
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE 1,0")), QStringLiteral("SIMMODE=1,0"));
    QCOMPARE(tracker.respond(QStringLiteral("SIMMODE")), QStringLiteral("SIMMODE=1,0"));
}

// A set command is held as a tracker holds it: taken apart by the positions
// of its read's answer (the answers' own layout, written out here by hand),
// every part it gives replaced and a part it leaves out emptied, the values
// only the tracker reports kept. The echo is the answer in the tracker's own
// form; a set of one row of a longer answer is echoed as that row.
void TestSimTracker::setCommandsHeldByTheReadsFormat_data()
{
    QTest::addColumn<QString>("form");      // the built-in configuration's form, or none
    QTest::addColumn<QStringList>("held");  // fixture answers "request => answer"
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QStringList>("reads"); // "request => answer" afterwards

    // The held answer has three slots and the line fills two: third.c.net moves up to the second
    // slot because of its place in the line, and the third becomes empty, which leaves the
    // trailing comma.
    QTest::newRow("servers: a slot left out is emptied, not moved")
        << "" << QStringList{"SETSERV => SETSERV=main.a.net:20332,,third.c.net:20334"}
        << "SETSERV main.a.net:20335,third.c.net:20334" << "SETSERV=main.a.net:20335,third.c.net:20334,"
        << QStringList{"SETSERV => SETSERV=main.a.net:20335,third.c.net:20334,"};
    // The request says SETSERV but the held answer says SERVER. The echo keeps the answer's
    // keyword and is padded to three slots, giving "b:2,,".
    QTest::newRow("servers under the older keyword") << "" << QStringList{"SETSERV => SERVER=a:1"} << "SETSERV b:2"
                                                     << "SERVER=b:2,," << QStringList{"SETSERV => SERVER=b:2,,"};
    // Four positions are held. 123456 goes from the second to the first because the line names it
    // first, 7 takes the second, and the other two stay empty.
    QTest::newRow("1-Wire addresses by position")
        << "" << QStringList{"OWFIXED => OWFIXED=,123456,,"} << "OWFIXED 123456,7" << "OWFIXED=123456,7,,"
        << QStringList{"OWFIXED => OWFIXED=123456,7,,"};
    // Seven positions are held and four are given, so the last three are emptied: the old 5 and 1
    // do not survive.
    QTest::newRow("track: the optional values left out are gone")
        << "" << QStringList{"TRACK => TRACK=10,15,100,10,,5,1"} << "TRACK 10,16,100,10" << "TRACK=10,16,100,10,,,"
        << QStringList{"TRACK => TRACK=10,16,100,10,,,"};
    QTest::newRow("protocols keep their gap") << "plain" << QStringList() << "SETPROTOCOL 1,,2" << "SETPROTOCOL=1,,2"
                                             << QStringList{"SETPROTOCOL => SETPROTOCOL=1,,2"};
    // The second value is emptied, not kept. The DISCHARGE read shows that a set of one keyword
    // leaves its neighbour alone.
    QTest::newRow("a value cut short") << "plain" << QStringList() << "CHARGE 1" << "CHARGE=1,"
                                       << QStringList{"CHARGE => CHARGE=1,", "DISCHARGE => DISCHARGE=600,1800"};
    // Unlike the rows above, this list has no fixed length to be padded to: the two positions held
    // become the three given, the empty last one included.
    QTest::newRow("a list takes what it is given")
        << "" << QStringList{"LLS485 => LLS485=,9"} << "LLS485 9,7," << "LLS485=9,7,"
        << QStringList{"LLS485 => LLS485=9,7,"};
    QTest::newRow("labels stay the tracker's") << "labelled" << QStringList() << "PERIOD 20,200"
                                               << "PERIOD min=20,max=200"
                                               << QStringList{"PERIOD => PERIOD min=20,max=200"};
    // Echo and read may differ in form for the same values: here the echo is labelled and the read
    // is not, so neither text can be derived from the other.
    QTest::newRow("labels in the echo where the read had none")
        << "plain" << QStringList() << "PERIOD 20,200" << "PERIOD min=20,max=200"
        << QStringList{"PERIOD => PERIOD 20,200"};
    QTest::newRow("labels of the access point") << "labelled" << QStringList() << "SETGPRS1 apn.x,u,p"
                                                << "SETGPRS1 APN=apn.x,user=u,pass=p"
                                                << QStringList{"SETGPRS1 => SETGPRS1 APN=apn.x,user=u,pass=p"};
    // The line gives five values and the answer has six; the sixth, 3, is carried over from what
    // was held.
    QTest::newRow("the server mask only the tracker reports")
        << "plain" << QStringList() << "NTPMODE 0,a,b,c,d" << "NTPMODE=0,a,b,c,d,3"
        << QStringList{"NTPMODE => NTPMODE=0,a,b,c,d,3"};
    QTest::newRow("the substitute position only the tracker reports")
        << "plain" << QStringList() << "GNSSREPLACE 0" << "GNSSREPLACE=0,55.75,37.61"
        << QStringList{"GNSSREPLACE => GNSSREPLACE=0,55.75,37.61"};
    QTest::newRow("a whole value keeps its commas") << "plain" << QStringList() << "SMOOTH 3,4" << "SMOOTH=3,4"
                                                    << QStringList{"SMOOTH => SMOOTH=3,4"};
    // The line carries two quote characters to stand for an empty name, since a bare NAME would be
    // the read. The quotes are not stored.
    QTest::newRow("the empty name") << "plain" << QStringList() << "NAME \"\"" << "NAME="
                                    << QStringList{"NAME => NAME="};
    // Rows count from 0 and take two values each, so LLSBLE1 replaces the third and fourth values
    // and leaves the first sensor as it was.
    QTest::newRow("one BLE sensor of the list")
        << "plain" << QStringList() << "LLSBLE1 2,AA:BB:CC:DD:EE:02" << "LLSBLE1=2,AA:BB:CC:DD:EE:02"
        << QStringList{"LLSBLE => LLSBLE=1,AA:BB:CC:DD:EE:01,2,AA:BB:CC:DD:EE:02"};
    // Row 3 is the seventh and eighth value, so the list is lengthened to reach it: row 1 stays
    // "0," and row 2 is filled in with two empty values.
    QTest::newRow("a BLE sensor past the list") << "plain" << QStringList() << "LLSBLE3 1,AA" << "LLSBLE3=1,AA"
                                                << QStringList{"LLSBLE => LLSBLE=1,AA:BB:CC:DD:EE:01,0,,,,1,AA"};
    // Rows hold five values, so row 1 covers the sixth to tenth. Those ten values have 9 commas
    // between them, and 150 more make 159, the commas of a full table of 160 values. The line's
    // trailing comma is missing from the echo.
    QTest::newRow("one Modbus row") << "plain" << QStringList() << "MDBPARAM1 5,6,7,x,Pre,"
                                    << "MDBPARAM1=5,6,7,x,Pre"
                                    << QStringList{"MDBPARAMS => MDBPARAMS=1,3,100,x*2,Temp,5,6,7,x,Pre"
                                                   + QString(150, QLatin1Char(','))};
    // Rows hold six values here. The held answer has just one, so row 1 is appended; as with
    // Modbus, the line's trailing comma is not stored.
    QTest::newRow("one CAN filter") << "" << QStringList{"CANFILTERS => CANFILTERS=0x00000001,0,1,0,,A"}
                                    << "CANFILTER1 0x00000002,1,2,1,x,B," << "CANFILTER1=0x00000002,1,2,1,x,B"
                                    << QStringList{"CANFILTERS => CANFILTERS=0x00000001,0,1,0,,A,0x00000002,1,2,1,x,B"};
    // The number after the keyword is matched with the first value of a row, not with the row's
    // place. The list splits into 0,1,10,2 and 1,2,20,3, and the row that starts with 1 is the one
    // set.
    QTest::newRow("a fuel filter found by its sensor")
        << "plain" << QStringList() << "LLSFILTER1 2,20,3" << "LLSFILTER1=2,20,3"
        << QStringList{"LLSFILTERS => LLSFILTERS=0,1,10,2,1,2,20,3"};
    // Sensor 7 has no row, so one is added straight after the last: 0,5,10 then 1,6,11 then 7,1,2.
    // No empty rows are put in between, unlike the BLE list.
    QTest::newRow("a fuel filter of a sensor not yet listed")
        << "plain" << QStringList() << "LLSDETECTOR7 1,2" << "LLSDETECTOR7=1,2"
        << QStringList{"LLSDETECTORS => LLSDETECTORS=0,5,10,1,6,11,7,1,2"};
    // The first argument is the position, counted from 0, so 25009 becomes the fourth entry. The
    // echo repeats the arguments and not the whole list.
    QTest::newRow("one network of the list") << "plain" << QStringList() << "NETLIST0 3,25009" << "NETLIST0=3,25009"
                                             << QStringList{"NETLIST0 => NETLIST0=25001,25002,,25009"};
    // Frames differ in length, seven values in the held one and six in the new one, so a frame
    // cannot be found by a fixed row size as in the tables above.
    QTest::newRow("one CAN pusher frame")
        << "" << QStringList{"CANPUSH => CANPUSH=1000,0x18FEF100,1,0,2,0x01,0xA2,"}
        << "CANPUSH1 500,0x100,0,0,1,0x05," << "CANPUSH1=500,0x100,0,0,1,0x05,"
        << QStringList{"CANPUSH => CANPUSH=1000,0x18FEF100,1,0,2,0x01,0xA2,500,0x100,0,0,1,0x05,"};
    // One set shows in two reads: OUTPUT0 itself and the first value of OUTPUTS.
    QTest::newRow("an output switched") << "plain" << QStringList() << "OUTPUT0 1" << "OUTPUT0=1"
                                        << QStringList{"OUTPUT0 => OUTPUT0=1", "OUTPUTS => OUTPUTS=1,1,0,0"};
    // The read has a different request text from the set, UPDATE STATUS, yet it must report the
    // value that was set.
    QTest::newRow("roaming updates") << "plain" << QStringList() << "UPDATE Roaming" << "UPDATE=Roaming"
                                     << QStringList{"UPDATE STATUS => UPDATE=Roaming"};
    // No layout is known for this keyword, so the arguments are held just as sent and become the
    // answer to the read.
    QTest::newRow("a read it knows nothing of") << "" << QStringList() << "SIMMODE 1,600" << "SIMMODE=1,600"
                                                << QStringList{"SIMMODE => SIMMODE=1,600"};
    QTest::newRow("a keyword without a read") << "" << QStringList() << "FOO 1,2" << "FOO=1,2"
                                              << QStringList{"FOO => FOO=1,2"};
}

void TestSimTracker::setCommandsHeldByTheReadsFormat()
{
    QFETCH(QString, form);
    QFETCH(QStringList, held);
    QFETCH(QString, line);
    QFETCH(QString, echo);
    QFETCH(QStringList, reads);

    SimTracker tracker;
    // An empty form name leaves the tracker without a built-in configuration, so it knows only the
    // answers the row puts in.
    if (!form.isEmpty())
        tracker.configForm = SimConfiguration::formByName(form);
    // The text before the first arrow is the request and all that follows it is the answer, so an
    // arrow inside an answer would be kept.
    for (const QString &answer : held)
        tracker.setAnswer(answer.section(QStringLiteral(" => "), 0, 0), answer.section(QStringLiteral(" => "), 1));
    QCOMPARE(tracker.respond(line), echo);
    for (const QString &read : reads)
        QCOMPARE(tracker.respond(read.section(QStringLiteral(" => "), 0, 0)), read.section(QStringLiteral(" => "), 1));
    // A fixture answer given again is what the tracker holds from then on.
    const QString request = reads.first().section(QStringLiteral(" => "), 0, 0);
    // The text has neither keyword nor values, so getting it back shows that it is returned
    // untouched and that nothing of the earlier set remains.
    tracker.setAnswer(request, QStringLiteral("given"));
    QCOMPARE(tracker.respond(request), QStringLiteral("given"));
}

void TestSimTracker::fileSystem_data()
{
    // Only the answer to the last request is compared; the ones before it prepare the state, so a
    // failing step shows only through the final answer.
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("lastAnswer");

    const QString login = QStringLiteral("FsLogin 42");
    // Result 3 stands for a request without a valid login; the refused code and logout rows below
    // end in it too.
    QTest::newRow("needs login") << QStringList{QStringLiteral("RdDir /")} << "RDDIR=3";
    // After the result come entries separated by semicolons, each with name, mode and size. A
    // leading d in the mode marks a folder, and its size is 0.
    QTest::newRow("roots") << QStringList{login, QStringLiteral("RdDir /")}
                           << "RDDIR=0;eeprom,drw-rw-rw-,0;flash,drw-rw-rw-,0;sdcard,drw-rw-rw-,0";
    // An existing folder without entries gives a bare 0, which keeps it apart from a missing path,
    // answered with 1.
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
    // Missing parent folders are not created along the way; the request fails with 1.
    QTest::newRow("mkfile without folder") << QStringList{login, QStringLiteral("MkFile /nowhere/x")}
                                           << "MKFILE=1";
    QTest::newRow("move") << QStringList{login, QStringLiteral("MvFile /flash/a.txt,/eeprom/b.txt"),
                                         QStringLiteral("RdDir /eeprom/")}
                          << "RDDIR=0;b.txt,-rw-rw-rw-,3";
    // The same file is removed twice: the second request finds nothing and gives 1, which proves
    // that the first one worked.
    QTest::newRow("remove") << QStringList{login, QStringLiteral("RmFile /flash/a.txt"),
                                           QStringLiteral("RmFile /flash/a.txt")}
                            << "RMFILE=1";
    // This request is answered without a login. The size 3 and the hexadecimal value belong to the
    // content "abc" that fileSystem() stores, so they go with that text.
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
    // No login code is set on this tracker and the answer is not compared; the MkFile below would
    // not give 0 if the login had been refused.
    tracker.respond(QStringLiteral("FsLogin 1"));
    QCOMPARE(tracker.respond(QStringLiteral("MkFile /flash/update.bin,-rw-rw-rw-,0")), QStringLiteral("MKFILE=0"));
    const QByteArray first("\x55\xAA" "VERSION", 9);
    // The length has to be given because the data starts with a zero byte, at which a plain C
    // string would end.
    const QByteArray second("\0\x01\x02\x03\x04\x05", 6);
    QCOMPARE(tracker.respond(QStringLiteral("WrFile /flash/update.bin,0,9;") + QString::fromLatin1(first.toBase64())),
             QStringLiteral("WRFILE=0,0,9"));
    // Just the next write fails. It answers 2 with offset and count 0 and stores nothing, so the
    // same block can be sent again at offset 9 and the file ends up with 9 + 6 = 15 bytes.
    tracker.failNextWrites = 1;
    const QString block = QStringLiteral("WrFile /flash/update.bin,9,6;") + QString::fromLatin1(second.toBase64());
    QCOMPARE(tracker.respond(block), QStringLiteral("WRFILE=2,0,0"));
    QCOMPARE(tracker.respond(block), QStringLiteral("WRFILE=0,9,6"));
    QCOMPARE(tracker.file(QStringLiteral("/flash/update.bin")), first + second);

    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/update.bin,0,15")),
             QStringLiteral("RDFILE=0,0,15;") + QString::fromLatin1((first + second).toBase64()));
    // From offset 12 only 3 of the 15 bytes are left, although 100 are asked for. The second block
    // starts at 9, so they are its last three: 03, 04, 05.
    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/update.bin,12,100")),
             QStringLiteral("RDFILE=0,12,3;") + QString::fromLatin1(QByteArray("\x03\x04\x05").toBase64()));
    QCOMPARE(tracker.respond(QStringLiteral("RdFile /flash/none,0,1")), QStringLiteral("RDFILE=1,0,0;"));
    // A write does not create the file: without a MkFile before it the result is 1 and no byte is
    // counted.
    QCOMPARE(tracker.respond(QStringLiteral("WrFile /flash/none,0,1;QQ==")), QStringLiteral("WRFILE=1,0,0"));
}

void TestSimTracker::batches()
{
    SimTracker tracker;
    tracker.setAnswer(QStringLiteral("NAME"), QStringLiteral("NAME=Truck"));
    tracker.setUnsupported(QStringLiteral("CANSCAN"));
    // Each part is answered on its own and the answers keep the order of the requests. CANSCAN is
    // refused even with an argument, and SIMMODE because this tracker holds nothing for it.
    QCOMPARE(tracker.respond(QStringLiteral("CANSCAN STATUS|NAME|SIMMODE")),
             QStringLiteral("Not supported!|NAME=Truck|Not supported!"));
    QCOMPARE(tracker.respond(QStringLiteral("SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB")),
             QStringLiteral("SYSLOG=0|SYSLOG=0|SYSLOG=0"));

    // A full buffer cuts the answer: the cut part ends in "*", the rest is left out.
    tracker.batchAnswerLimit = 14;
    // "NAME=Truck|" takes 11 characters and "NAM" fills the 14. The asterisk comes on top of the
    // limit, and the third answer is missing altogether.
    QCOMPARE(tracker.respond(QStringLiteral("NAME|NAME|NAME")), QStringLiteral("NAME=Truck|NAM*"));

    // A combined request that the fixture answers as a whole is no batch.
    tracker.setAnswer(QStringLiteral("GSMMODULE|NAVMODULE"), QStringLiteral("GSMMODULE=x,NAVMODULE=y"));
    // A match of the whole line goes before splitting at the bar, which is why the answer has a
    // comma where a batch would have a bar.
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
    // This layout numbers the phones from 1 and puts them in brackets. The request carries an
    // argument, so the runner skips its check without a form.
    QTest::newRow("older phone list") << "labelled" << "PHONES 0" << "PHONES (1=+79001112233 2=+79002223344 3= 4= 5=)";
    QTest::newRow("labels only where they are") << "labelled" << "TRAFFIC" << "TRAFFIC=1,30,1000";
    // An empty server is a lone colon, not an empty string, so code that tests for emptiness alone
    // would take it for a server.
    QTest::newRow("empty servers") << "empty" << "SETSERV" << "SETSERV=:,:,:";
    // 159 commas separate 160 empty values, which is 32 rows of five.
    QTest::newRow("empty Modbus table") << "empty" << "MDBPARAMS" << "MDBPARAMS=" + QString(159, QLatin1Char(','));
    // The short form leaves out the last value: two become one here, and in the next row a single
    // value becomes none.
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
    // Being unsupported first proves that the answer compared below comes from the form and not
    // from something built into the tracker.
    if (!request.contains(QLatin1Char(' '))) // a line with an argument is taken for a set without a form
        QCOMPARE(tracker.respond(request), QStringLiteral("Not supported!"));
    tracker.configForm = SimConfiguration::formByName(form);
    QVERIFY(tracker.configForm);
    QCOMPARE(tracker.respond(request), answer);
    // A fixture answer and the echo of a set come first.
    tracker.setAnswer(QStringLiteral("TRAFFIC"), QStringLiteral("TRAFFIC=9,9,9"));
    QCOMPARE(tracker.respond(QStringLiteral("TRAFFIC")), QStringLiteral("TRAFFIC=9,9,9"));
    // This holds for whichever form the row uses; in the unlisted one, for example, the set
    // replaces the 77,77 read before.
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
    // The same answer as in the row for empty servers above, now with the line end that the wire
    // adds; respond() returns it without one.
    QCOMPARE(received, QByteArray("SETSERV=:,:,:\r\n"));
    QVERIFY(trksim.stop());

    // A form it does not know is refused.
    QProcess refused;
    refused.start(QStringLiteral(TEST_BINARY_DIR "/trksim"),
                  {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--answers"), QStringLiteral("odd")});
    // The program has to end by itself: if it accepted the unknown form and went on serving, this
    // wait would run out.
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
    // Two requests arrive in one write, so the program must split them at the line ends and answer
    // both in order.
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
    // The callback keeps a reference to wire, which is declared first and so is destroyed after
    // chatter.
    SimTrackerChatter chatter(&tracker, [&wire](const QByteArray &bytes) { wire += bytes; });
    chatter.start();
    // Nothing has been streamed yet, so this call must add no line break; the checks below would
    // find it as an extra one.
    chatter.requestArrived();
    QTRY_VERIFY(chatter.streamBytesSent() > 0);
    chatter.requestArrived();
    QVERIFY(wire.endsWith("\r\n"));
    // With the final line break taken off no other may be left: the stream does not break its own
    // line, and the first request wrote nothing.
    QVERIFY(!wire.chopped(2).contains('\r') && !wire.chopped(2).contains('\n'));
    // No event is handled since the last request, so the stream has had no chance to write again.
    // The line is already ended and the count stays at 1.
    chatter.requestArrived();
    QCOMPARE(wire.count("\r\n"), 1);
}

QTEST_MAIN(TestSimTracker)
#include "tst_simtracker.moc"
