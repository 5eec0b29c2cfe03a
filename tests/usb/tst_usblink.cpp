// The link's device search and choice over an injected port listing: one
// tracker is opened and read, several are offered, none resets the port, a
// modem port settles first, the server link only asks, and a choice opens
// the chosen entry.
#include "faketransport.h"
#include "questionscript.h"
#include "simtracker.h"

#include "commands/deviceinterface.h"
#include "core/apppaths.h"
#include "core/settings.h"

#include <QSettings>
#include <QtTest>

Q_DECLARE_METATYPE(SerialPortEntry)

namespace {

QStringList capturedLog;

// Collects the bare message text, without type or category. The tests mostly look for whole lines,
// so a changed wording or suffix such as "/C:12" makes them fail.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

// Both id flags are set whatever the values, so an id of 0 here is a reported 0 and not an absent
// one.
SerialPortEntry port(const QString &name, quint16 vid, quint16 pid, const QString &serial)
{
    SerialPortEntry entry;
    entry.portName = name;
    entry.hasVendorId = entry.hasProductId = true;
    entry.vendorId = vid;
    entry.productId = pid;
    entry.serialNumber = serial;
    return entry;
}

SerialPortEntry tracker(const QString &name, const QString &serial = QStringLiteral("AVL0012345"))
{
    return port(name, 0x0483, 0x5740, serial);
}

SerialPortEntry sim868(const QString &name)
{
    return port(name, 0x0E8D, 0x0003, QStringLiteral("MTK01"));
}

// Works on the settings file directly. sync() writes the removal out at once, so that a reader
// opened afterwards does not find the old value.
void removeSetting(const QString &key)
{
    QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
    settings.remove(key);
    settings.sync();
}

// A link whose USB transport is an in-process tracker and whose port listing
// is the test's.
struct Rig
{
    // The transport is stored in usb on its way to the link, so that a test can look at what the
    // link did with it.
    Rig()
    {
        link.setTransport(usb = new FakeTransport(TrackerTransport::Kind::Usb, &sim));
        // The lister returns the member as it is at the moment of the call, so a test can change
        // ports between two searches, or while one is still running.
        link.deviceSearch().setPortLister([this] { return ports; });
        // Takes the place of the status signal's receiver: the link announces a state, and the
        // connected flag is set back into it from outside. States other than these three leave the
        // flag as it was.
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            if (state == DEV_CONNECTED || state == DEV_READY)
                link.setDeviceConnected(true);
            else if (state == DEV_DISCONNECTED)
                link.setDeviceConnected(false);
        });
    }

    // Commands go out with CR LF at the end; the tests name them without it.
    bool sent(const QByteArray &line) const { return usb->writes.contains(line + "\r\n"); }

    // Declared before the link so that it is destroyed after it: the fake transports hold a
    // pointer to this tracker.
    SimTracker sim;
    DeviceInterface link;
    FakeTransport *usb = nullptr;
    QList<SerialPortEntry> ports;
};

} // namespace

class TestUsbLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneTrackerIsOpenedAndRead();
    void sameTrackerAgainOnlyResumesPolling();
    void severalTrackersAreOffered();
    void noTrackerResetsThePort_data();
    void noTrackerResetsThePort();
    void identityFromTheSettings();
    void modemPortSettlesFirst_data();
    void modemPortSettlesFirst();
    void trackerAndModemAreOfferedAtOnce();
    void serverLinkOnlyAsks_data();
    void serverLinkOnlyAsks();
    void bluetoothLinkSearchesNothing();
    void choiceOpensTheEntry();
    void choiceOutOfRangeOpensNothing();

private:
    QtMessageHandler previousHandler = nullptr;
};

void TestUsbLink::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, so none of them runs without a writable
    // place.
    QVERIFY(!AppPaths::writableRoot().isEmpty());
}

// Runs before each test. Removing both ids brings the default identity back, whatever
// identityFromTheSettings() left in the file.
void TestUsbLink::init()
{
    capturedLog.clear();
    previousHandler = qInstallMessageHandler(captureMessages);
    removeSetting(QStringLiteral("Device/VID"));
    removeSetting(QStringLiteral("Device/PID"));
}

void TestUsbLink::cleanup()
{
    // Called after a failed test as well, so the capturing handler does not stay installed beyond
    // the test it was meant for.
    qInstallMessageHandler(previousHandler);
}

void TestUsbLink::oneTrackerIsOpenedAndRead()
{
    Rig rig;
    // The first port has no tracker ids and no serial, so it does not count towards the number of
    // devices found, and the search still sees exactly one.
    rig.ports = {port(QStringLiteral("ttyS0"), 0, 0, QString()), tracker(QStringLiteral("ttyACM0"), "AVL56AVL789")};
    QSignalSpy hide(&rig.link, &DeviceInterface::hideRefreshButton);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy answers(&rig.link, &DeviceInterface::answerComplete);

    rig.link.deviceSearch().enumerateDevices();

    // With one tracker the search is over when the call returns: the port is open and WHO has been
    // written. Only the answer needs the event loop, hence the wait further down.
    QVERIFY(!rig.link.deviceSearch().isEnumerating());
    QCOMPARE(hide.count(), 1);
    QCOMPARE(hide.at(0).at(0).toBool(), true);
    QCOMPARE(rig.usb->portName(), QStringLiteral("ttyACM0"));
    QVERIFY(rig.usb->isOpen());
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_CONNECTED);
    QVERIFY(rig.sent("WHO"));
    QTRY_VERIFY(!answers.isEmpty());
    QCOMPARE(answers.at(0).at(0).toInt(), int(CMD_WHO_READ));

    // The ids are logged without leading zeros, 0x483 for 0x0483, and the serial without any AVL:
    // AVL56AVL789 becomes 56789.
    for (const char *line : {"Found available device on: ttyACM0", "SN: 56789", "Vendor ID: 0x483",
                             "Product ID: 0x5740"})
        QVERIFY2(capturedLog.contains(QLatin1String(line)), line);
}

// The listing says /dev/ttyACM0 and the transport ttyACM0, and the search has to see one port in
// both. It then only asks for the status polling to go on; the single open counted at the end is
// the test's own.
void TestUsbLink::sameTrackerAgainOnlyResumesPolling()
{
    Rig rig;
    rig.ports = {tracker(QStringLiteral("/dev/ttyACM0"))};
    rig.usb->setPortName(QStringLiteral("ttyACM0")); // as QSerialPort reports the same port
    rig.usb->open();
    QSignalSpy resume(&rig.link, &DeviceInterface::checkGetStatusState);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.deviceSearch().enumerateDevices();

    QCOMPARE(resume.count(), 1);
    QVERIFY(states.isEmpty());
    QVERIFY(rig.usb->writes.isEmpty());
    QCOMPARE(rig.usb->openCount, 1);
}

// With more than one candidate the search ends with the offer and does not wait for the answer. No
// port is opened or written to, and no state is announced; setCurrentDevice() takes over later.
void TestUsbLink::severalTrackersAreOffered()
{
    Rig rig;
    rig.ports = {tracker(QStringLiteral("ttyACM0"), "AVL100"), tracker(QStringLiteral("ttyACM1"), "AVL200")};
    QSignalSpy hide(&rig.link, &DeviceInterface::hideRefreshButton);
    QSignalSpy offer(&rig.link, &DeviceInterface::selectDevice);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.deviceSearch().enumerateDevices();

    QCOMPARE(hide.count(), 1);
    QCOMPARE(hide.at(0).at(0).toBool(), false);
    QCOMPARE(offer.count(), 1);
    QCOMPARE(offer.at(0).at(0).toStringList(),
             (QStringList{QStringLiteral("ttyACM0, S\\N: 100"), QStringLiteral("ttyACM1, S\\N: 200")}));
    QVERIFY(states.isEmpty());
    QVERIFY(rig.usb->writes.isEmpty());
    QVERIFY(!rig.link.deviceSearch().isEnumerating());
}

void TestUsbLink::noTrackerResetsThePort_data()
{
    QTest::addColumn<QList<SerialPortEntry>>("ports");
    QTest::addColumn<QString>("logged");

    QTest::newRow("no ports at all") << QList<SerialPortEntry>{} << "No avabable COM ports!/C:12";
    // The ids are right, but the serial starts with avl in small letters, so the listing is not
    // empty and still holds no tracker. The two rows differ only in the line logged.
    QTest::newRow("no tracker among them")
        << QList<SerialPortEntry>{tracker(QStringLiteral("ttyACM0"), "avl1")} << "No available devices./C:16";
}

void TestUsbLink::noTrackerResetsThePort()
{
    QFETCH(QList<SerialPortEntry>, ports);
    QFETCH(QString, logged);
    Rig rig;
    rig.ports = ports;
    // The transport starts open under a name that is not in the listing, as after an unplugged
    // tracker. The search has to close it, empty its name and clear its error once, and then
    // announce one disconnected state.
    rig.usb->setPortName(QStringLiteral("ttyACM9"));
    rig.usb->open();
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.deviceSearch().enumerateDevices();

    QVERIFY(capturedLog.contains(logged));
    QVERIFY(capturedLog.contains(QStringLiteral("Remcfg is: false, btcfg is: false/C:15")));
    QVERIFY(!rig.usb->isOpen());
    QVERIFY(rig.usb->portName().isEmpty());
    QCOMPARE(rig.usb->clearErrorCount, 1);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_DISCONNECTED);
    QVERIFY(!rig.link.deviceSearch().isEnumerating());
}

// The settings are read anew for each search, so a single link follows the changes. VID 1a86 alone
// leaves 0483:5740 in force and finds ttyACM0; with PID 7523 added the identity becomes 1a86:7523
// and ttyUSB5 is found.
void TestUsbLink::identityFromTheSettings()
{
    Rig rig;
    rig.ports = {tracker(QStringLiteral("ttyACM0")), port(QStringLiteral("ttyUSB5"), 0x1a86, 0x7523, "AVL9")};

    writeSetting(QStringLiteral("Device"), QStringLiteral("VID"), QStringLiteral("1a86"));
    rig.link.deviceSearch().enumerateDevices(); // PID missing: the default identity still holds
    QCOMPARE(rig.usb->portName(), QStringLiteral("ttyACM0"));

    writeSetting(QStringLiteral("Device"), QStringLiteral("PID"), QStringLiteral("7523"));
    rig.link.deviceSearch().enumerateDevices();
    QCOMPARE(rig.usb->portName(), QStringLiteral("ttyUSB5"));

    // An unreadable id does not bring the defaults back, so neither port matches, although ttyACM0
    // would by default. The search ends as with no tracker at all and resets the port.
    writeSetting(QStringLiteral("Device"), QStringLiteral("VID"), QStringLiteral("not hex"));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.link.deviceSearch().enumerateDevices();
    QVERIFY(rig.usb->portName().isEmpty());
    QCOMPARE(states.last().at(0).value<DevStates>(), DEV_DISCONNECTED);
}

void TestUsbLink::modemPortSettlesFirst_data()
{
    QTest::addColumn<bool>("staysPresent");
    QTest::newRow("still present: read") << true;
    QTest::newRow("gone: nothing read") << false;
}

void TestUsbLink::modemPortSettlesFirst()
{
    QFETCH(bool, staysPresent);
    Rig rig;
    // Short enough for a test, yet long enough for the checks made before the wait is over.
    rig.link.deviceSearch().setWaitBeforeRead(200);
    rig.ports = {sim868(QStringLiteral("ttyUSB0"))};
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.deviceSearch().enumerateDevices();

    // The port is chosen but not read while it settles; the search still runs.
    QCOMPARE(rig.usb->portName(), QStringLiteral("ttyUSB0"));
    QVERIFY(rig.usb->writes.isEmpty());
    QVERIFY(rig.link.deviceSearch().isEnumerating());
    QVERIFY(capturedLog.contains(QStringLiteral("Found available SIM868 on: ttyUSB0")));
    QVERIFY(capturedLog.contains(QStringLiteral("SN: MTK01")));

    // A second search meanwhile is not started.
    rig.link.deviceSearch().enumerateDevices();
    QVERIFY(rig.link.deviceSearch().isEnumerating());

    // The listing is asked again when the wait ends. A port that has gone by then ends the search
    // without a WHO and without any state, not even a disconnected one.
    if (!staysPresent)
        rig.ports.clear();
    // The limit is ten times the settling time, so a slow machine does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.deviceSearch().isEnumerating(), 2000);
    QCOMPARE(rig.sent("WHO"), staysPresent);
    QCOMPARE(states.isEmpty(), !staysPresent);
}

void TestUsbLink::trackerAndModemAreOfferedAtOnce()
{
    Rig rig;
    // With a minute to settle, a search that waited here would still be running at the last check.
    // The settling belongs to a single modem port about to be read, not to an offer.
    rig.link.deviceSearch().setWaitBeforeRead(60000);
    rig.ports = {tracker(QStringLiteral("ttyACM0")), sim868(QStringLiteral("ttyUSB0"))};
    QSignalSpy offer(&rig.link, &DeviceInterface::selectDevice);

    rig.link.deviceSearch().enumerateDevices();

    QCOMPARE(offer.count(), 1);
    QCOMPARE(offer.at(0).at(0).toStringList().size(), 2);
    QVERIFY(!rig.link.deviceSearch().isEnumerating());
}

void TestUsbLink::serverLinkOnlyAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes: switch to USB") << int(Prompt::Yes);
    QTest::newRow("no: stay") << int(Prompt::No);
}

// With the server link active a tracker found on USB is not opened; the user is asked first. The
// answer decides whether the server link is closed, and in both cases USB stays untouched until
// that link has ended.
void TestUsbLink::serverLinkOnlyAsks()
{
    QFETCH(int, answer);
    Rig rig;
    auto *server = new FakeTransport(TrackerTransport::Kind::Server, &rig.sim);
    server->open();
    // A link keeps one transport per kind, so the server transport joins the USB one and rig.usb
    // can still be examined.
    rig.link.setTransport(server);
    rig.link.setRemoteMode(true);
    rig.ports = {tracker(QStringLiteral("ttyACM0"))};
    QuestionScript prompts(rig.link, {Prompt::Button(answer)});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.deviceSearch().enumerateDevices();
    // The question is answered later, from the event loop. Until then the search counts as
    // running, unlike an offer of several trackers, which ends it at once.
    QVERIFY(rig.link.deviceSearch().isEnumerating()); // until the user has chosen
    QTRY_VERIFY(!rig.link.deviceSearch().isEnumerating());

    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).title, QStringLiteral("Чтение конфигурации"));
    QCOMPARE(prompts.asked.at(0).text,
             QStringLiteral("Конфигуратор подключен к серверу конфигурирования,\n"
                            "переключиться в режим локального конфигурирования?"));
    const bool yes = answer == Prompt::Yes;
    // After a yes the link remembers that it is on its way to USB. The flag stays set until the
    // end of the server link is handled, which the test brings about by hand below.
    QCOMPARE(rig.link.deviceSearch().isSwitchingToUsb(), yes);
    QCOMPARE(server->isOpen(), !yes);
    QVERIFY(rig.usb->writes.isEmpty());
    QVERIFY(!rig.usb->isOpen());
    QVERIFY(states.isEmpty());
    QVERIFY(!rig.link.deviceSearch().isEnumerating());

    if (yes) {
        // The server link's end hands over to a search on USB, which reads the tracker.
        rig.link.linkCore().disconnectedRemoteCfg();
        QVERIFY(!rig.link.isRemoteMode());
        QVERIFY(!rig.link.deviceSearch().isSwitchingToUsb());
        QCOMPARE(rig.usb->portName(), QStringLiteral("ttyACM0"));
        QVERIFY(rig.sent("WHO"));
        return;
    }

    // Without a tracker on USB the server link is left alone, and no state is shown.
    rig.ports.clear();
    rig.link.deviceSearch().enumerateDevices();
    // The count still includes the first question only: with nothing found on USB there is nothing
    // to ask about.
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(states.isEmpty());
}

// The empty log shows that the search returns before its first message, so the listed tracker is
// not even reported as found.
void TestUsbLink::bluetoothLinkSearchesNothing()
{
    Rig rig;
    rig.link.setBtMode(true);
    rig.ports = {tracker(QStringLiteral("ttyACM0"))};
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.link.deviceSearch().enumerateDevices();
    QVERIFY(capturedLog.isEmpty());
    QVERIFY(states.isEmpty());
    QVERIFY(rig.usb->portName().isEmpty());
}

void TestUsbLink::choiceOpensTheEntry()
{
    Rig rig;
    rig.ports = {tracker(QStringLiteral("ttyACM0"), "AVL100"), tracker(QStringLiteral("ttyACM1"), "AVL200")};
    rig.link.deviceSearch().enumerateDevices();
    // Set after the search, so that only the choice itself can have put the factory password back.
    rig.link.setDevPassword(QStringLiteral("secret"));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    // The index counts from 0 in the order of the offered lines, so 1 is ttyACM1. The old
    // connection is announced as ended before the new one begins, which gives the two states in
    // this order.
    rig.link.deviceSearch().setCurrentDevice(1);

    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_DISCONNECTED);
    QCOMPARE(states.at(1).at(0).value<DevStates>(), DEV_CONNECTED);
    QCOMPARE(rig.usb->portName(), QStringLiteral("ttyACM1"));
    QVERIFY(capturedLog.contains(QStringLiteral("Selected device port: ttyACM1")));
    QCOMPARE(rig.link.devPassword(), DeviceInterface::factoryPassword());
    QVERIFY(rig.sent("WHO"));
}

void TestUsbLink::choiceOutOfRangeOpensNothing()
{
    // The real serial port: a port without a name is not opened.
    DeviceInterface link;
    // Two entries, so that the search only makes an offer. With a single one it would try to open
    // the real port by itself.
    QList<SerialPortEntry> ports = {tracker(QStringLiteral("ttyACM0")), tracker(QStringLiteral("ttyACM1"))};
    link.deviceSearch().setPortLister([&ports] { return ports; });
    link.deviceSearch().enumerateDevices();

    // Only the indexes 0 and 1 exist. The choice ends with an empty port name, which is why
    // nothing stands between the colon and "/C:12" in the logged line.
    link.deviceSearch().setCurrentDevice(5);

    TrackerTransport *usb = link.transport(TrackerTransport::Kind::Usb);
    QVERIFY(usb->portName().isEmpty());
    QVERIFY(!usb->isOpen());
    QVERIFY(capturedLog.contains(QStringLiteral("Error open Com port: /C:12")));
}

QTEST_MAIN(TestUsbLink)
#include "tst_usblink.moc"
