/*
 * Sends text requests straight to a SimTracker object through respond() and checks both the answer
 * and what the tracker then holds. The card and camera tests are table-driven: each _data method
 * supplies rows, and the method of the same name runs once per row with a fresh tracker. The login
 * and mirror tests instead send a sequence to one tracker, so the order of their requests matters.
 * The mirror test also compares real files on disk, listed by the outside program find.
 */
#include "simtracker.h"

#include "commands/fslogincode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so compare the
// result with non-empty content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files under `root` as paths relative to it, sorted, by an outside lister.
QStringList listedByFind(const QString &root)
{
    QProcess find;
    find.setWorkingDirectory(root);
    find.start(QStringLiteral("find"), {QStringLiteral("."), QStringLiteral("-type"), QStringLiteral("f")});
    find.waitForFinished();
    // Each path keeps the "./" that find puts before it. Sorting is needed because find promises
    // no order, while the tests compare whole lists.
    QStringList paths = QString::fromUtf8(find.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    paths.sort();
    return paths;
}

} // namespace

// What the simulated tracker adds for the tracker files features: card files,
// camera pictures, the login code from the serial number and the mirror.
class TestFilesSim : public QObject
{
    Q_OBJECT

private slots:
    void cardFile_data();
    void cardFile();
    void cameraPicture_data();
    void cameraPicture();
    void loginCodeFromSerial();
    void mirrorFollowsTheFileSystem();
};

void TestFilesSim::cardFile_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");

    QTest::newRow("to the tracker") << true << "TACHOGETDDD 1" << "TACHOGETDDD=1" << "/flash/tacho/5F5E1000.ddd";
    // The answer is 1 here too, so the answer alone can't tell this case from the first row; the
    // empty last column makes the test check that nothing was stored.
    QTest::newRow("to a server") << true << "TACHOGETDDD 2,0" << "TACHOGETDDD=1" << "";
    QTest::newRow("no card") << false << "TACHOGETDDD 1" << "TACHOGETDDD=0" << "";
}

void TestFilesSim::cardFile()
{
    QFETCH(bool, card);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, stored);

    SimTracker tracker;
    if (card)
        tracker.dddCardFile = "card";
    // The stored name is this time in hexadecimal: 1600000000 is 0x5F5E1000, hence 5F5E1000.ddd.
    tracker.dddTime = 1600000000;
    QCOMPARE(tracker.respond(request), answer);
    // With no stored path expected, the whole folder must be absent, which rules out a file under
    // any other name.
    if (!stored.isEmpty())
        QCOMPARE(tracker.file(stored), QByteArray("card"));
    else
        QVERIFY(!tracker.hasDirectory(QStringLiteral("/flash/tacho/")));
}

void TestFilesSim::cameraPicture_data()
{
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("answer"); // to the last request
    QTest::addColumn<QString>("stored");

    QTest::newRow("to memory") << true << QStringList{"CAMSNAPSHOT -1,0"} << "CAMSNAPSHOT=1,/flash/camera/p1.jpg"
                               << "/flash/camera/p1.jpg";
    // The second request has a different last argument, yet the picture becomes p2: the numbering
    // runs on across both requests.
    QTest::newRow("second picture") << true << QStringList{"CAMSNAPSHOT -1,0", "CAMSNAPSHOT -1,1"}
                                    << "CAMSNAPSHOT=1,/flash/camera/p2.jpg" << "/flash/camera/p2.jpg";
    QTest::newRow("to a server") << true << QStringList{"CAMSNAPSHOT 0,1"} << "CAMSNAPSHOT=1" << "";
    QTest::newRow("no camera") << false << QStringList{"CAMSNAPSHOT -1,0"} << "CAMSNAPSHOT=0" << "";
}

void TestFilesSim::cameraPicture()
{
    QFETCH(bool, camera);
    QFETCH(QStringList, requests);
    QFETCH(QString, answer);
    QFETCH(QString, stored);

    SimTracker tracker;
    if (camera)
        tracker.snapshotPicture = "jpeg";
    QString last;
    // Answers before the last are overwritten unchecked; those requests just set up the state.
    for (const QString &request : requests)
        last = tracker.respond(request);
    QCOMPARE(last, answer);
    if (!stored.isEmpty())
        QCOMPARE(tracker.file(stored), QByteArray("jpeg"));
    else
        QVERIFY(!tracker.hasDirectory(QStringLiteral("/flash/camera/")));
}

void TestFilesSim::loginCodeFromSerial()
{
    SimTracker tracker;
    tracker.fsCodeFromSerial = true;
    tracker.fsLoginCode = QStringLiteral("42"); // the serial's code wins
    QCOMPARE(tracker.respond(QStringLiteral("FsLogin 42")), QStringLiteral("FSLOGIN=3"));
    // An empty code is refused with the same answer as a wrong one, and neither refusal stops the
    // right code from being accepted next.
    QCOMPARE(tracker.respond(QStringLiteral("FsLogin ")), QStringLiteral("FSLOGIN=3"));
    QCOMPARE(tracker.respond(QStringLiteral("FsLogin ") + FsLoginCode::fromSerial(tracker.identity.serial)),
             QStringLiteral("FSLOGIN=0"));
}

void TestFilesSim::mirrorFollowsTheFileSystem()
{
    QTemporaryDir mirror;
    // A sibling of the temporary folder, named after it so that parallel runs don't collide. The
    // last MkFile request below climbs to exactly this path.
    const QString outside = mirror.filePath(QStringLiteral("../outside-") + QFileInfo(mirror.path()).fileName());
    SimTracker tracker;
    tracker.fsNeedsLogin = false;
    // Stored before the mirror is set, so the check below shows that setMirrorDir() also writes
    // out files that already exist.
    tracker.putFile(QStringLiteral("/flash/a.txt"), "abc");
    tracker.setMirrorDir(mirror.path());
    QCOMPARE(readFile(mirror.filePath(QStringLiteral("flash/a.txt"))), QByteArray("abc"));
    QVERIFY(QDir(mirror.filePath(QStringLiteral("sdcard"))).exists());

    const QStringList requests = {
        "MkFile /sdcard/logs,drw-rw-rw-,0",  "MkFile /sdcard/logs/b.bin,-rw-rw-rw-,0",
        "WrFile /sdcard/logs/b.bin,0,3;AQID", "MvFile /flash/a.txt,/eeprom/c.txt",
        "MkFile /flash/gone", "RmFile /flash/gone",
        "MkFile /flash/..,drw-rw-rw-,0",     "MkFile /flash/../..,drw-rw-rw-,0",
        "MkFile /flash/../../" + QFileInfo(outside).fileName() + ",-rw-rw-rw-,0",
    };
    // The answers are ignored; the requests are judged by the files left on disk.
    for (const QString &request : requests)
        tracker.respond(request);
    // The list holds files but no folders. It lacks flash/a.txt, which was moved, and flash/gone,
    // which was made and removed.
    QCOMPARE(listedByFind(mirror.path()), (QStringList{"./eeprom/c.txt", "./sdcard/logs/b.bin"}));
    // The request carried these bytes as Base64: AQID decodes to 01 02 03.
    QCOMPARE(readFile(mirror.filePath(QStringLiteral("sdcard/logs/b.bin"))), QByteArray("\x01\x02\x03"));
    QVERIFY(!QFile::exists(outside)); // nothing is written outside the mirror folder

    // A renamed folder moves with its files.
    tracker.respond(QStringLiteral("MvFile /sdcard/logs,/sdcard/old"));
    QCOMPARE(listedByFind(mirror.path()), (QStringList{"./eeprom/c.txt", "./sdcard/old/b.bin"}));
    QVERIFY(!QDir(mirror.filePath(QStringLiteral("sdcard/logs"))).exists());
}

QTEST_GUILESS_MAIN(TestFilesSim)
#include "tst_filessim.moc"
