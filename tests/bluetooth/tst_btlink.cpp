// The link over Bluetooth end to end in one process: DeviceInterface starts
// the worker in its own thread on a scripted platform joined to the simulated
// tracker, searches, opens the device chosen in the offer, reads the whole
// configuration through it and closes it.
#include "fakebtbackend.h"
#include "simtracker.h"

#include "core/apppaths.h"
#include "core/clock.h"
#include "link/btworker.h"
#include "commands/deviceinterface.h"

#include <QFile>
#include <QMutex>
#include <QtTest>

#include <memory>

namespace {

// Drives a DeviceInterface through BtLinkRig and checks what comes out of it: state changes,
// offered lines, commands on the wire and log lines. A test first fills in the script (devices,
// failures, notification size), then checks the radio or searches, and in most cases opens a
// device. Results are awaited in the event loop because the worker reports from its own thread.
// The message handler and logCount() share capturedLog under this mutex, and init() empties it
// before a test or data row, so an expected count of 1 means once within that row.
QMutex logLock;
QStringList capturedLog;

// Messages come from the GUI thread and the Bluetooth thread.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locked(&logLock);
    capturedLog.append(message);
}

// Counts entries equal to the whole line, not entries that contain it, so an expected text must
// match the logged message exactly.
int logCount(const QString &line)
{
    QMutexLocker locked(&logLock);
    return capturedLog.count(line);
}

const QString address = QStringLiteral("00:11:22:33:44:55");

// One link with its simulated surroundings, built anew in each test. The slots append to states
// and offered in the order the signals arrive, and tests clear states between phases so that a
// comparison covers just the phase under test.
struct BtLinkRig
{
    BtLinkRig()
        : script(std::make_shared<FakeBtScript>())
    {
        QVERIFY(tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/bluetooth/tracker.fixture")));
        script->tracker = &tracker;
        // The factory captures the shared pointer by copy, so the script stays alive as long as
        // the factory does. Tests can still change it through rig.script after construction, as
        // long as they do so before the search or check that uses it.
        link.deviceSearch().setBtBackendFactory([shared = script] { return new FakeBtBackend(shared); });
        link.setConfigurationObject(&readCopy);
        // The reading tests expect these three on the wire in reverse: NAME, PIN0, SIMPERM0 here
        // becomes SIMPERM0, PIN0, NAME, after WHO and BT 0.
        link.setReadList([] { return QList<int>{CMD_NAME_READ, CMD_PIN0_READ, CMD_SIMPERM0_READ}; },
                         [] { return false; });
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            states.append(state);
            // What the state display does with the states it is shown.
            if (state == DEV_CONNECTED || state == DEV_READY)
                link.setDeviceConnected(true);
            else if (state == DEV_DISCONNECTED)
                link.setDeviceConnected(false);
        });
        QObject::connect(&link, &DeviceInterface::appendDeviceToBtList, &link,
                         [this](const QString &line) { offered.append(line); });
    }

    // Searches; true when the search has ended.
    bool search()
    {
        link.deviceSearch().searchBtDevs();
        // Either end state counts, so the caller has to look at states or offered to learn which
        // one it was. The list is not cleared here: a second search in the same rig would be
        // satisfied at once by the end state of the first, unless the test clears states in
        // between.
        return QTest::qWaitFor([this] { return states.contains(DEV_BT_SEARCH_END) || states.contains(DEV_BT_NOT_FOUND); }, 3000);
    }

    // The lines written to the tracker, without their CR LF.
    QStringList wire() const
    {
        // The writes are joined before the split, so a command that went out in several pieces, as
        // over BLE, still comes back as one line. The empty string left after the last CR LF is
        // removed in the next step.
        QStringList lines = QString::fromUtf8(QList<QByteArray>(script->writes()).join()).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }

    SimTracker tracker;
    std::shared_ptr<FakeBtScript> script;
    // Handed to the link by address in the constructor. The reading tests look up device_name/name
    // here to see that an answer was parsed and stored, not merely received.
    QJsonObject readCopy;
    QList<DevStates> states;
    QStringList offered;
    DeviceInterface link; // last: its thread ends before the tracker goes
};

} // namespace

class TestBtLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void radioEnablesTheButton_data();
    void radioEnablesTheButton();
    void classicReadThroughTheOffer_data();
    void classicReadThroughTheOffer();
    void failedOpensAreReported_data();
    void failedOpensAreReported();
    void bleReadWithByteNotifications();
    void searchWithoutTrackers();
    void laterUsbOfferPicksAPort();
    void endsWithTheThread();
};

// Runs once, before the first rig and its thread exist. Removing the settings file keeps values
// stored by an earlier run out of the tests; if there is no such file, remove() just returns
// false.
void TestBtLink::initTestCase()
{
    QFile::remove(AppPaths::settingsFile());
    Clock::setScale(0.01);
}

// Qt Test calls this before each data row too, so the log counts of one row do not add up with
// those of the row before.
void TestBtLink::init()
{
    capturedLog.clear();
    qInstallMessageHandler(captureMessages);
}

// Runs after the test function has returned and its local rig is gone, so messages logged while
// the rig is destroyed are still captured. Passing nullptr brings back Qt's default handler.
void TestBtLink::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestBtLink::radioEnablesTheButton_data()
{
    QTest::addColumn<bool>("radio");
    QTest::newRow("radio") << true;
    QTest::newRow("no radio") << false;
}

void TestBtLink::radioEnablesTheButton()
{
    QFETCH(bool, radio);
    BtLinkRig rig;
    rig.script->radio = radio;
    QSignalSpy found(&rig.link, &DeviceInterface::btRadioFound);
    rig.link.deviceSearch().checkBt();
    // wait() needs an emission that happens after it is called, so this relies on the answer
    // arriving through the event loop and not from within checkBt() itself.
    QVERIFY(found.wait(2000));
    QCOMPARE(found.last().at(0).toBool(), radio);
    // Later checks ask again.
    rig.link.deviceSearch().checkBt();
    QVERIFY(found.wait(2000));
    QCOMPARE(found.size(), 2);
}

void TestBtLink::classicReadThroughTheOffer_data()
{
    QTest::addColumn<int>("failures");
    QTest::newRow("first attempt") << 0;
    QTest::newRow("six failed attempts first") << 6;
}

// Checks a classic open from search to close. With six scripted failures the seventh attempt
// succeeds and "Retry connect..." is logged six times; failedOpensAreReported covers the seventh
// failure, which ends the open.
void TestBtLink::classicReadThroughTheOffer()
{
    QFETCH(int, failures);
    BtLinkRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice(QStringLiteral("Orvik710_40217"), address)};
    rig.script->rfcommFailures = failures;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    QVERIFY(rig.search());
    QCOMPARE(rig.offered, QStringList{"Orvik710, SN: 40217"});
    QCOMPARE(rig.states.mid(0, 2), (QList<DevStates>{DEV_BT_SEARCH, DEV_BT_SEARCH_END}));

    rig.states.clear();
    rig.link.deviceSearch().setCurrentDevice(0);
    QVERIFY(done.wait(5000));
    // The first six states must match in this order, including DEV_DISCONNECTED twice before
    // connecting. States that follow DEV_READ_CONFIG are left open.
    QCOMPARE(rig.states.mid(0, 6), (QList<DevStates>{DEV_DISCONNECTED, DEV_DISCONNECTED, DEV_BT_CONNECTING,
                                                      DEV_BT_CONNECTED, DEV_CONNECTED, DEV_READ_CONFIG}));
    QVERIFY(rig.link.isBtMode());
    QCOMPARE(logCount(QStringLiteral("Retry connect...")), failures);
    QCOMPARE(rig.wire(), (QStringList{"WHO", "BT 0", "SIMPERM0", "PIN0", "NAME"}));
    QCOMPARE(rig.readCopy.value(QStringLiteral("device_name")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Truck 12"));
    // The password went out hidden.
    QCOMPARE(logCount(QStringLiteral("Command send: Hiden or binary command")), 1);

    rig.states.clear();
    rig.link.deviceSearch().closeBtConnection();
    // No event loop runs between the close and this check, so the state must be reported from
    // within closeBtConnection(). The socket is closed on the worker's side later, which is why
    // rfcomm-close is polled for below.
    QCOMPARE(rig.states, QList<DevStates>{DEV_BT_DISCONNECTED});
    QVERIFY(!rig.link.isBtMode());
    QTRY_COMPARE(rig.script->count(QStringLiteral("rfcomm-close")), 1);
}

void TestBtLink::failedOpensAreReported_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("name");
    QTest::newRow("seven failed attempts") << 7 << "Orvik710_40217";
    QTest::newRow("a device the search did not report") << 0 << "Orvik710_99999";
}

// Both rows must end in DEV_BT_CONNECT_ERROR with nothing written to the tracker. They differ in
// the log: seven failures use up the attempts, while an unknown name gives up without that
// message.
void TestBtLink::failedOpensAreReported()
{
    QFETCH(int, failures);
    QFETCH(QString, name);
    BtLinkRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice(QStringLiteral("Orvik710_40217"), address)};
    rig.script->rfcommFailures = failures;
    QVERIFY(rig.search());
    rig.states.clear();
    // Opens by name instead of by position in the offer, since the second row asks for a device
    // that was not offered.
    rig.link.deviceSearch().connectToBtDevice(name);
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(DEV_BT_CONNECT_ERROR), 3000);
    QCOMPARE(rig.states.last(), DEV_BT_CONNECT_ERROR);
    QVERIFY(!rig.link.isBtMode());
    QCOMPARE(logCount(QStringLiteral("All attempts are exhausted. Delete BT socket.")), failures ? 1 : 0);
    QVERIFY(rig.wire().isEmpty());
}

void TestBtLink::bleReadWithByteNotifications()
{
    BtLinkRig rig;
    rig.script->leDevices = {FakeBtScript::leOnlyDevice(QStringLiteral("Brant704_40218"), address, -61)};
    // With one byte per notification, the answers have to be put together again before they are
    // parsed; the same commands and the same name as in the classic read show that they were.
    rig.script->notifyChunk = 1;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    QVERIFY(rig.search());
    QCOMPARE(rig.offered, QStringList{"Brant704, SN: 40218, RSSI:-61 (BLE)"});

    rig.link.deviceSearch().setCurrentDevice(0);
    QVERIFY(done.wait(5000));
    QCOMPARE(rig.wire(), (QStringList{"WHO", "BT 0", "SIMPERM0", "PIN0", "NAME"}));
    QCOMPARE(rig.readCopy.value(QStringLiteral("device_name")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Truck 12"));

    rig.link.deviceSearch().closeBtConnection();
    QTRY_VERIFY(rig.script->calls().contains(QStringLiteral("le-disconnect")));
}

void TestBtLink::searchWithoutTrackers()
{
    BtLinkRig rig;
    // The radio does report a device here, but its name is not that of a tracker, so the search
    // must end as not found rather than with an empty offer.
    rig.script->classicDevices = {FakeBtScript::classicDevice(QStringLiteral("Headset"), address)};
    QVERIFY(rig.search());
    QCOMPARE(rig.states, (QList<DevStates>{DEV_BT_SEARCH, DEV_BT_NOT_FOUND}));
    QVERIFY(rig.offered.isEmpty());
    QCOMPARE(logCount(QStringLiteral("BT devices not found!")), 1);
}

void TestBtLink::laterUsbOfferPicksAPort()
{
    BtLinkRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice(QStringLiteral("Orvik710_40217"), address)};
    QVERIFY(rig.search());
    // The dialog of the search was closed without a choice; then two
    // trackers are found on USB and the user picks the second.
    const auto port = [](const QString &name, const QString &serial) {
        SerialPortEntry entry;
        entry.portName = name;
        entry.hasVendorId = entry.hasProductId = true;
        entry.vendorId = 0x0483;
        entry.productId = 0x5740;
        entry.serialNumber = serial;
        return entry;
    };
    // The lister captures the local lambda by reference and may therefore be called only while
    // this function runs.
    rig.link.deviceSearch().setPortLister([&] { return QList<SerialPortEntry>{port("ttyACM8", "AVL1"), port("ttyACM9", "AVL2")}; });
    QSignalSpy offered(&rig.link, &DeviceInterface::selectDevice);
    rig.link.deviceSearch().enumerateDevices();
    QCOMPARE(offered.size(), 1);
    rig.states.clear();
    // Index 1 exists in the USB offer but not in the earlier Bluetooth offer, which had one entry.
    // The choice must be looked up in the latest offer: ttyACM9 is selected and no Bluetooth open
    // begins.
    rig.link.deviceSearch().setCurrentDevice(1);
    QCOMPARE(logCount(QStringLiteral("Selected device port: ttyACM9")), 1);
    QVERIFY(!rig.states.contains(DEV_BT_CONNECTING));
}

// The inner scope destroys the rig before the log is read, so both lines must have been written by
// the time its destructor is done. The counts are checked before the order, because indexOf()
// gives -1 for a missing line and that would pass as "earlier".
void TestBtLink::endsWithTheThread()
{
    {
        BtLinkRig rig;
        rig.link.deviceSearch().checkBt();
    }
    QCOMPARE(logCount(QStringLiteral("Bluetooth worker destroyed")), 1);
    QCOMPARE(logCount(QStringLiteral("BT thread deleted")), 1);
    const int workerGone = capturedLog.indexOf(QStringLiteral("Bluetooth worker destroyed"));
    QVERIFY(workerGone < capturedLog.indexOf(QStringLiteral("BT thread deleted")));
}

QTEST_GUILESS_MAIN(TestBtLink)
#include "tst_btlink.moc"
