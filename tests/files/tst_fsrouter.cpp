/*
 * Checks how file system events reach the users waiting for them and which lines the file requests
 * put on the link. The routing tests give the router a null link and call it directly, so their
 * steps only record what ran. The link tests send through a rig joined to the simulated tracker
 * and compare the lines sent, the signals emitted and the tracker's files. Answers arrive through
 * the event loop, so those tests wait before they compare. The settings file and the captured log
 * outlive a single test: the first is removed before each one, the second is cleared by the tests
 * that read it.
 */
#include "linkrig.h"

#include "commands/filetransfer.h"
#include "commands/fslogincode.h"
#include "core/apppaths.h"
#include "core/settings.h"
#include "services/fsrequestrouter.h"
#include "link/linkcore.h"

#include <QtTest>

#include <functional>

namespace {

using Waiter = FsRequestRouter::Waiter;
using Event = FsRequestRouter::Event;

// Lives at file scope because a Qt message handler is a plain function and cannot capture a test's
// local list. A test clears it before installing the handler, or lines from an earlier test would
// be searched too.
QStringList capturedLog;

// Takes the place of the previous handler and does not call it, so messages are collected here
// instead of being printed while it is installed. The tests put the previous handler back
// afterwards.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

// Turns the recorded signals into a plain list of their first argument, in order of emission, so
// that one comparison checks both the states and that no further state was reported.
QList<int> statesOf(const QSignalSpy &spy)
{
    QList<int> states;
    for (const QList<QVariant> &call : spy)
        states.append(qvariant_cast<DevStates>(call.at(0)));
    return states;
}

// Every waiter with a step for every event it is served on; a step takes its
// event when its waiter is in `waiting` and records that it ran.
struct RouterRig
{
    // Registers the steps once; the tests fill `waiting` and `passing` afterwards, which works
    // because each step reads those lists only when its event is routed.
    RouterRig()
    {
        const QList<QPair<Event, QList<Waiter>>> served = {
            {Event::LoggedIn, {Waiter::FirmwareUpdate, Waiter::ScriptList, Waiter::SensorFirmware, Waiter::DddFiles,
                               Waiter::Snapshots, Waiter::Geofence, Waiter::ConfigSave, Waiter::CanBaseProgram}},
            {Event::FileRead, {Waiter::DddFiles, Waiter::Snapshots, Waiter::Geofence, Waiter::ConfigSave}},
            {Event::FileRemoved, {Waiter::DddFiles, Waiter::Snapshots, Waiter::ScriptList}},
        };
        // Added in reverse, so that the order comes from the router, not from the calls.
        for (const auto &event : served) {
            for (int i = event.second.size() - 1; i >= 0; --i) {
                const Waiter waiter = event.second.at(i);
                // The waiter is captured by value, as the loop variable is gone when the step
                // runs. The step records itself before deciding, so `ran` also holds those that
                // declined. A waiter in both lists gives true && !true, so it is recorded but
                // leaves the event to the next one.
                router.addStep(event.first, waiter, &owner, [this, waiter] {
                    ran.append(waiter);
                    return waiting.contains(waiter) && !passing.contains(waiter);
                });
            }
        }
    }

    QObject owner;
    FsRequestRouter router{nullptr};
    QList<Waiter> waiting;
    QList<Waiter> passing; // wait, see the event and pass it on
    QList<Waiter> ran;
};

// A context with the link alone: the router without a window.
// The link to the simulated tracker, connected as after an identification.
struct ConnectedRig : LinkRig
{
    ConnectedRig() { link.setDeviceConnected(true); }
};

} // namespace

// Lets the waiter lists travel through QVariant, which the test table's columns and QFETCH need.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Waiter>)

// The door to the tracker's file system: who is served first, name lists and
// existence answers fed to every waiting user, the login code and the file
// requests on the link.
class TestFsRouter : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. Without it the key written by
    // loginCodeFollowsTheKeySetting would stay stored and its "default" code would come from that
    // key on the next run.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void servingOrder_data();
    void servingOrder();
    void goneOwnersAreSkipped();
    void nameListsFeedEveryUser();
    void existenceFeedsEveryUser();

    void loginCode_data();
    void loginCode();
    void loginCodeFollowsTheKeySetting();
    void authDevFsSendsTheDerivedCode();
    void authDevFsWithoutSerialSendsNothing();
    void logoutWaitsForTheAnswerAwaited();

    void fileRequests_data();
    void fileRequests();
    void refusedCreateKeepsWriteMode();
    void namesThatChangeTheLineAreRefused_data();
    void namesThatChangeTheLineAreRefused();
    void pauseBetweenRequests();
};

// The rows name their waiters against the serving order, so a router that followed the order of
// `waiting` would fail.
void TestFsRouter::servingOrder_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QList<Waiter>>("waiting");
    QTest::addColumn<QList<Waiter>>("passing");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QList<Waiter>>("ran"); // the steps tried, up to the one that took it

    using W = QList<Waiter>;
    QTest::newRow("login: firmware before scripts") << int(Event::LoggedIn) << W{Waiter::ScriptList, Waiter::FirmwareUpdate}
                                                    << W{} << true << W{Waiter::FirmwareUpdate};
    // The first three steps are tried and decline because they are not waiting; the DDD step takes
    // the event, so the waiting snapshots step is not reached and is missing from the expected
    // list.
    QTest::newRow("login: DDD before snapshots")
        << int(Event::LoggedIn) << W{Waiter::Snapshots, Waiter::DddFiles} << W{} << true
        << W{Waiter::FirmwareUpdate, Waiter::ScriptList, Waiter::SensorFirmware, Waiter::DddFiles};
    QTest::newRow("login: nobody waits, the files page's") << int(Event::LoggedIn) << W{} << W{} << false
        << W{Waiter::FirmwareUpdate, Waiter::ScriptList, Waiter::SensorFirmware, Waiter::DddFiles,
             Waiter::Snapshots, Waiter::Geofence, Waiter::ConfigSave, Waiter::CanBaseProgram};
    QTest::newRow("read: DDD before snapshots") << int(Event::FileRead) << W{Waiter::Snapshots, Waiter::DddFiles}
                                                << W{} << true << W{Waiter::DddFiles};
    // The geofence step waits but passes the event on, so the config step after it is still tried
    // and route() returns false, just as if nobody had waited.
    QTest::newRow("read: a geofence read passes it on")
        << int(Event::FileRead) << W{Waiter::Geofence} << W{Waiter::Geofence} << false
        << W{Waiter::DddFiles, Waiter::Snapshots, Waiter::Geofence, Waiter::ConfigSave};
    QTest::newRow("removed: snapshots before scripts") << int(Event::FileRemoved)
                                                       << W{Waiter::ScriptList, Waiter::Snapshots} << W{} << true
                                                       << W{Waiter::DddFiles, Waiter::Snapshots};
}

void TestFsRouter::servingOrder()
{
    QFETCH(int, event);
    QFETCH(QList<Waiter>, waiting);
    QFETCH(QList<Waiter>, passing);
    QFETCH(bool, taken);
    QFETCH(QList<Waiter>, ran);

    RouterRig rig;
    rig.waiting = waiting;
    rig.passing = passing;
    QCOMPARE(rig.router.route(Event(event)), taken);
    QCOMPARE(rig.ran, ran);
}

// The destroyed owner holds the firmware step, which is served before the DDD step and would take
// the login. That only "ddd" is recorded shows the step was skipped, not merely outrun; the names
// and existence steps of that owner must stay silent as well.
void TestFsRouter::goneOwnersAreSkipped()
{
    FsRequestRouter router{nullptr};
    QList<QString> ran;
    auto gone = std::make_unique<QObject>();
    QObject stays;
    router.addStep(Event::LoggedIn, Waiter::FirmwareUpdate, gone.get(), [&] { ran << "firmware"; return true; });
    router.addStep(Event::LoggedIn, Waiter::DddFiles, &stays, [&] { ran << "ddd"; return true; });
    router.addNamesStep(Waiter::ScriptList, gone.get(), [&](const QStringList &) { ran << "names"; });
    router.addExistsStep(Waiter::Geofence, gone.get(), [&](bool) { ran << "exists"; });
    gone.reset();

    QVERIFY(router.route(Event::LoggedIn));
    router.nameList({"a.amx"});
    router.existence(true);
    QCOMPARE(ran, QList<QString>{"ddd"});
}

// Each user hears only the names meant for it, whatever the case of the extension: BOOT.AMX goes
// to the scripts and photo.JPG to the snapshots. Both spellings of tacho.ddd are withheld from the
// DDD user, and a.txt reaches nobody.
void TestFsRouter::nameListsFeedEveryUser()
{
    FsRequestRouter router{nullptr};
    QObject owner;
    QMap<Waiter, QStringList> heard;
    for (Waiter waiter : {Waiter::Snapshots, Waiter::ScriptList, Waiter::DddFiles})
        router.addNamesStep(waiter, &owner, [&heard, waiter](const QStringList &names) { heard[waiter] = names; });

    router.nameList({"BOOT.AMX", "tacho.ddd", "photo.JPG", "5F5E1000.ddd", "TACHO.DDD", "a.txt"});
    QCOMPARE(heard.value(Waiter::ScriptList), QStringList{"BOOT.AMX"});
    QCOMPARE(heard.value(Waiter::DddFiles), QStringList{"5F5E1000.ddd"});
    QCOMPARE(heard.value(Waiter::Snapshots), QStringList{"photo.JPG"});

    // An empty list still reaches them: nothing to choose.
    heard.clear();
    router.nameList({});
    // The size is what proves the calls: value() would also give an empty list for a user that was
    // never called.
    QCOMPARE(heard.size(), 3);
    QVERIFY(heard.value(Waiter::DddFiles).isEmpty());
}

// Unlike a routed event, the answer is not taken by the first user. A list rather than a map
// records the calls, so the check also covers their order, which differs from the order of
// registration.
void TestFsRouter::existenceFeedsEveryUser()
{
    FsRequestRouter router{nullptr};
    QObject owner;
    QList<QPair<Waiter, bool>> heard;
    for (Waiter waiter : {Waiter::CanBaseProgram, Waiter::SensorFirmware, Waiter::Geofence})
        router.addExistsStep(waiter, &owner, [&heard, waiter](bool exists) { heard.append({waiter, exists}); });
    router.existence(false);
    QCOMPARE(heard, (QList<QPair<Waiter, bool>>{
                        {Waiter::SensorFirmware, false}, {Waiter::Geofence, false}, {Waiter::CanBaseProgram, false}}));
}

// The length column is that of the serial without surrounding blanks: " AVL0012345 " has 12
// characters but gives a code of 10 digits.
void TestFsRouter::loginCode_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("length");

    QTest::newRow("usual serial") << "AVL0012345" << 10;
    QTest::newRow("one character") << "7" << 1;
    QTest::newRow("longer than one digest") << QString(70, QLatin1Char('S')) << 70;
    QTest::newRow("blanks around") << " AVL0012345 " << 10;
    QTest::newRow("empty") << "" << 0;
}

void TestFsRouter::loginCode()
{
    QFETCH(QString, serial);
    QFETCH(int, length);
    const QString code = FsLoginCode::fromSerial(serial, "key");
    QCOMPARE(code.size(), length);
    QVERIFY(std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c.isDigit(); }));
    QCOMPARE(FsLoginCode::fromSerial(serial, "key"), code);
    // Short codes are left out because different inputs can easily give the same few digits; with
    // one digit there are only ten codes, and two empty codes are always equal.
    if (length > 5) {
        QVERIFY(FsLoginCode::fromSerial(serial, "another key") != code);
        // A serial longer by one character gives a longer code, so only its first `length` digits
        // are compared. They must differ, which shows that every digit depends on the whole serial
        // and not just on the characters up to its place.
        QVERIFY(FsLoginCode::fromSerial(serial.trimmed() + QLatin1Char('1'), "key").left(length) != code);
    }
}

// The default code is taken before the setting is written. The same call afterwards has to give
// another code, so the key must be read on each call and not kept from the first one.
void TestFsRouter::loginCodeFollowsTheKeySetting()
{
    const QString serial = QStringLiteral("AVL0012345");
    const QString withDefault = FsLoginCode::fromSerial(serial);
    QCOMPARE(withDefault, FsLoginCode::fromSerial(
                              serial, settingValue(QStringLiteral("Device"), QStringLiteral("FsLoginKey")).toByteArray()));
    writeSetting(QStringLiteral("Device"), QStringLiteral("FsLoginKey"), QStringLiteral("site key"));
    QCOMPARE(FsLoginCode::fromSerial(serial), FsLoginCode::fromSerial(serial, "site key"));
    QVERIFY(FsLoginCode::fromSerial(serial) != withDefault);
}

void TestFsRouter::authDevFsSendsTheDerivedCode()
{
    ConnectedRig rig;
    // The tracker derives the code it expects from its own serial, so a successful login shows
    // that both sides agree on the derivation.
    rig.tracker.fsCodeFromSerial = true;
    FsRequestRouter router{&rig.link};
    QStringList calls;
    router.setSerialSource([&] { calls << "serial"; return rig.tracker.identity.serial; });
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    QVERIFY(router.authDevFs());
    // The handler stays installed until the answer is in, so that lines logged while the answer is
    // handled are searched for the code too.
    QTRY_COMPARE(statesOf(states), QList<int>{DEV_FS_LOGIN_OK}); // the tracker accepted the code
    qInstallMessageHandler(previous);

    const QString code = FsLoginCode::fromSerial(rig.tracker.identity.serial);
    QCOMPARE(calls, QStringList{"serial"});
    QCOMPARE(rig.wire(), QStringList{QStringLiteral("FsLogin ") + code});
    // The code is a secret: never in the log.
    QVERIFY(!capturedLog.isEmpty());
    for (const QString &line : qAsConst(capturedLog))
        QVERIFY2(!line.contains(code), qPrintable(line));
}

// An empty serial ends the login before the link is used: the call returns false and codeUnknown
// is emitted once, so the caller can tell that no answer will follow.
void TestFsRouter::authDevFsWithoutSerialSendsNothing()
{
    ConnectedRig rig;
    FsRequestRouter router{&rig.link};
    router.setSerialSource([] { return QString(); });
    QSignalSpy unknown(&router, &FsRequestRouter::codeUnknown);

    QVERIFY(!router.authDevFs());
    QCOMPARE(unknown.count(), 1);
    QVERIFY(rig.wire().isEmpty());
}

// A session ended while another request's answer is awaited (a snapshot
// stopped while the camera works): the logout waits for the link, never
// sharing the wire with that answer.
void TestFsRouter::logoutWaitsForTheAnswerAwaited()
{
    ConnectedRig rig;
    FsRequestRouter router{&rig.link};
    QList<std::function<void()>> waiting;
    // As the window's claim does: at once on a free link, else in turn.
    router.setLogoutClaim([&](std::function<void()> go) {
        if (rig.link.linkCore().exchangeRunning())
            waiting.append(std::move(go));
        else
            go();
    });
    QSignalSpy sent(&router, &FsRequestRouter::fsLogout);
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);

    router.logout(); // the link is free: at once
    QCOMPARE(rig.wire(), QStringList{"FsLogout"});
    QCOMPARE(sent.count(), 1);
    QVERIFY(waiting.isEmpty());
    // The first logout's own answer must be in before the next step, or the directory request
    // would meet a busy link.
    QTRY_VERIFY(!rig.link.linkCore().exchangeRunning());

    // The request is on its way when the call returns, and no event loop runs before logout(), so
    // the answer cannot slip in between and the claim is certain to find the link busy.
    FileTransfer::of(rig.link).readDirectory(QStringLiteral("/flash/"));
    router.logout();
    QCOMPARE(waiting.size(), 1);
    // Still one: the signal goes with the logout that is really sent, not with the wish to log
    // out.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(rig.wire(), (QStringList{"FsLogout", "RdDir /flash/"}));
    QTRY_VERIFY(!rig.link.linkCore().exchangeRunning());
    waiting.takeFirst()(); // the link has come free
    qInstallMessageHandler(previous);

    QCOMPARE(rig.wire(), (QStringList{"FsLogout", "RdDir /flash/", "FsLogout"}));
    QCOMPARE(sent.count(), 2);
    for (const QString &line : qAsConst(capturedLog))
        QVERIFY2(!line.contains(QLatin1String("Programming fault")), qPrintable(line));
}

void TestFsRouter::fileRequests_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("wire"); // the request and what followed its answer
    QTest::addColumn<QString>("exists");   // a path that exists afterwards
    QTest::addColumn<QString>("gone");     // one that does not

    QTest::newRow("new file") << "makeFile" << QStringList{"MkFile /sdcard/new.txt", "RdDir /sdcard/"}
                              << "/sdcard/new.txt" << "";
    // A directory is made with the same command as a file, told apart by the attributes and size
    // after the commas. The path to look up ends in a slash, as it names a directory.
    QTest::newRow("new directory") << "makeDirectory"
                                   << QStringList{"MkFile /sdcard/new.txt,drw-rw-rw-,0", "RdDir /sdcard/"}
                                   << "/sdcard/new.txt/" << "";
    QTest::newRow("delete") << "delFile" << QStringList{"RmFile /flash/a", "RdDir /flash/"} << "" << "/flash/a";
    QTest::newRow("rename") << "renameFile" << QStringList{"MvFile /flash/a,/flash/b", "RdDir /flash/"}
                            << "/flash/b" << "/flash/a";
    // Only the directory the file left is listed again, not the one it went to.
    QTest::newRow("move") << "moveFile" << QStringList{"MvFile /flash/a,/sdcard/a", "RdDir /flash/"}
                          << "/sdcard/a" << "/flash/a";
    QTest::newRow("size and checksum") << "checkFile" << QStringList{"TSTFILE /flash/a"} << "/flash/a" << "";
}

void TestFsRouter::fileRequests()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, wire);
    QFETCH(QString, exists);
    QFETCH(QString, gone);

    ConnectedRig rig;
    rig.tracker.fsNeedsLogin = false;
    rig.tracker.putFile(QStringLiteral("/flash/a"), "abc");
    FileTransfer &fs = FileTransfer::of(rig.link);
    QSignalSpy listings(&rig.link, &DeviceInterface::setRootDirectories);
    QSignalSpy checked(&rig.link, &DeviceInterface::answerCheckFile);

    // The lambdas hold `fs` and the rig by reference, so they must run while the rig lives. The
    // keys have to match the operation column: an unknown name would yield an empty std::function,
    // and calling that throws.
    const QMap<QString, std::function<void()>> operations = {
        {"makeFile", [&] { fs.makeFile("/sdcard/", "new.txt"); }},
        {"makeDirectory", [&] { fs.makeDirectory("/sdcard/", "new.txt"); }},
        {"delFile", [&] { fs.delFile("/flash/", "a"); }},
        {"renameFile", [&] { fs.renameFile("/flash/", "a", "b"); }},
        {"moveFile", [&] { fs.moveFile("/flash/", "/flash/a", "/sdcard/a"); }},
        {"checkFile", [&] { fs.checkFile("/flash/a"); }},
    };
    operations.value(operation)();
    if (operation == QLatin1String("checkFile")) {
        // This request changes nothing, so no listing follows it; its own answer signal is awaited
        // instead. The size of 3 is the three bytes of "abc" stored above.
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.first().at(0).toInt(), 3);
        QCOMPARE(checked.first().at(1).toUInt(), 0x352441C2u); // CRC-32 of "abc"
    } else {
        QTRY_COMPARE(listings.count(), 1); // the directory listed again
    }
    QCOMPARE(rig.wire(), wire);
    // By now the write mode that a changing request turns on must have ended with the new listing;
    // a refused create leaves it on.
    QVERIFY(!rig.link.isWriteMode());
    if (!exists.isEmpty())
        QVERIFY(rig.tracker.hasFile(exists) || rig.tracker.hasDirectory(exists));
    if (!gone.isEmpty())
        QVERIFY(!rig.tracker.hasFile(gone));
}

void TestFsRouter::refusedCreateKeepsWriteMode()
{
    ConnectedRig rig;
    rig.tracker.fsNeedsLogin = false;
    QSignalSpy listings(&rig.link, &DeviceInterface::setRootDirectories);
    FileTransfer::of(rig.link).makeFile(QStringLiteral("/nowhere/"), QStringLiteral("x"));
    QTRY_COMPARE(rig.tracker.received.size(), 1);
    // That something does not happen cannot be awaited, so the test gives the refusal and a
    // possible listing a short time to arrive before it checks that none came.
    QTest::qWait(20);
    QCOMPARE(rig.wire(), QStringList{"MkFile /nowhere/x"}); // refused: no listing follows
    QCOMPARE(listings.count(), 0);
    QVERIFY(rig.link.isWriteMode());
}

// A comma already separates the fields of a request, as in "MvFile /flash/a,/flash/b", so renaming
// to "a,b" would add a third field to that line.
void TestFsRouter::namesThatChangeTheLineAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << "a,b";
    QTest::newRow("bar") << "a|RELOAD";
    QTest::newRow("line feed") << "a\nRELOAD";
    QTest::newRow("semicolon") << "a;b";
}

void TestFsRouter::namesThatChangeTheLineAreRefused()
{
    QFETCH(QString, name);
    ConnectedRig rig;
    FileTransfer &fs = FileTransfer::of(rig.link);
    fs.makeFile(QStringLiteral("/flash/"), name);
    fs.makeDirectory(QStringLiteral("/flash/"), name);
    fs.delFile(QStringLiteral("/flash/"), name);
    fs.renameFile(QStringLiteral("/flash/"), QStringLiteral("a"), name);
    fs.moveFile(QStringLiteral("/flash/"), name, QStringLiteral("/flash/b"));
    fs.checkFile(QStringLiteral("/flash/") + name);
    // Lines show up here as soon as they are sent, so no wait is needed. Write mode must be off as
    // well: the name is refused before the request begins, unlike a create that the tracker itself
    // turns down.
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(!rig.link.isWriteMode());
}

void TestFsRouter::pauseBetweenRequests()
{
    // Held by pointer so that the link can be destroyed in the middle of a pause. `calls` is
    // declared outside the rig and is still there to be counted afterwards.
    auto rig = std::make_unique<ConnectedRig>();
    int calls = 0;
    FileTransfer::of(rig->link).delayMs(10, [&] { ++calls; });
    QCOMPARE(calls, 0); // nothing runs inside the call
    QTRY_COMPARE(calls, 1);

    // A pause whose link is gone never ends in a call.
    FileTransfer::of(rig->link).delayMs(10, [&] { ++calls; });
    rig.reset();
    // Four times the length of the pause, so a call that had survived the link would have come by
    // now and made the count 2.
    QTest::qWait(40);
    QCOMPARE(calls, 1);
}

// Runs on a core application without a GUI, which still provides the event loop that the waits and
// pauses rely on.
QTEST_GUILESS_MAIN(TestFsRouter)
#include "tst_fsrouter.moc"
