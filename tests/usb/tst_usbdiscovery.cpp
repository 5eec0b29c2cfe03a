// The rules of a device search, port by port: which ports are trackers, the
// identity from the settings, the offered lines, the simulated ports of
// ORVIK7XX_EXTRA_PORTS and the window's reaction to a device change.
#include "link/hotplug.h"
#include "link/hotplugreaction.h"
#include "link/portlisting.h"
#include "link/usbdiscovery.h"

#include <QTemporaryDir>
#include <QtTest>

using UsbDiscovery::PortKind;

// Lets a port entry travel through a test table as a QVariant, as addColumn() and QFETCH need.
Q_DECLARE_METATYPE(SerialPortEntry)
Q_DECLARE_METATYPE(UsbDiscovery::TrackerIdentity)

namespace {

// A negative vid or pid makes a port that reports no such id: the flag is false and the value 0.
// An id of 0 keeps its flag, so "reads 0" and "absent" stay two different cases.
SerialPortEntry port(const QString &name, int vid, int pid, const QString &serial,
                     const QString &description = QString())
{
    SerialPortEntry entry;
    entry.portName = name;
    entry.hasVendorId = vid >= 0;
    entry.vendorId = quint16(qMax(vid, 0));
    entry.hasProductId = pid >= 0;
    entry.productId = quint16(qMax(pid, 0));
    entry.serialNumber = serial;
    entry.description = description;
    return entry;
}

// "kind:port:serial" per accepted port.
QStringList describe(const QList<UsbDiscovery::AcceptedPort> &accepted)
{
    static const QMap<PortKind, QString> names = {
        {PortKind::Tracker, QStringLiteral("tracker")},
        {PortKind::Sim868, QStringLiteral("sim868")},
        {PortKind::A7672, QStringLiteral("a7672")},
    };
    QStringList lines;
    for (const UsbDiscovery::AcceptedPort &p : accepted)
        lines.append(names.value(p.kind) + QLatin1Char(':') + p.portName + QLatin1Char(':') + p.serial);
    return lines;
}

} // namespace

class TestUsbDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void portTable_data();
    void portTable();
    void identityFromSettings_data();
    void identityFromSettings();
    void nonHexadecimalIdentityMatchesNothing();
    void listingOrderAndOfferLines();
    void settlingPort();
    void extraPortsParse_data();
    void extraPortsParse();
    void extraPortsFollowTheirPaths();
    void simulatedPortsComeAndGo();
    void deviceChangeReaction_data();
    void deviceChangeReaction();
};

// The rows run against a default identity, 0483:5740. A tracker needs both ids and a serial
// starting with AVL in capitals; each refused row breaks one condition and leaves the rest as they
// were where it can.
void TestUsbDiscovery::portTable_data()
{
    QTest::addColumn<SerialPortEntry>("entry");
    QTest::addColumn<QStringList>("accepted");

    QTest::newRow("tracker") << port("ttyACM0", 0x0483, 0x5740, "AVL0012345")
                             << QStringList{"tracker:ttyACM0:0012345"};
    // The prefix is not merely cut off the front: AVL56AVL789 loses both occurrences and becomes
    // 56789.
    QTest::newRow("every AVL removed from the serial")
        << port("ttyACM0", 0x0483, 0x5740, "AVL56AVL789") << QStringList{"tracker:ttyACM0:56789"};
    QTest::newRow("avl in lower case") << port("ttyACM0", 0x0483, 0x5740, "avl0012345") << QStringList{};
    QTest::newRow("AVL not at the start") << port("ttyACM0", 0x0483, 0x5740, "0AVL12345") << QStringList{};
    QTest::newRow("no serial") << port("ttyACM0", 0x0483, 0x5740, QString()) << QStringList{};
    QTest::newRow("other product") << port("ttyACM0", 0x0483, 0x5741, "AVL1") << QStringList{};
    QTest::newRow("no ids at all") << port("pts/3", -1, -1, "AVL1") << QStringList{};
    // Ids and serial would make this a tracker, so the name alone is the reason for the refusal.
    QTest::newRow("call-out device") << port("/dev/cu.usbmodem1", 0x0483, 0x5740, "AVL1") << QStringList{};
    // The ids suffice for this kind. The serial is neither checked for AVL nor shortened, so even
    // one starting with avl comes through unchanged.
    QTest::newRow("SIM868 port, serial as reported")
        << port("ttyUSB0", 0x0E8D, 0x0003, "avlSIM") << QStringList{"sim868:ttyUSB0:avlSIM"};
    // The three rows with 1E0E:9011 differ in their descriptions: the ids are not enough, and the
    // text "AT Port" has to occur in the description, in any case.
    QTest::newRow("A7672 AT Port") << port("ttyUSB2", 0x1E0E, 0x9011, "X1", "SimTech AT Port")
                                   << QStringList{"a7672:ttyUSB2:X1"};
    QTest::newRow("A7672 Mobile AT port, any case")
        << port("ttyUSB2", 0x1E0E, 0x9011, "X1", "Mobile at PORT") << QStringList{"a7672:ttyUSB2:X1"};
    QTest::newRow("A7672 without AT Port") << port("ttyUSB1", 0x1E0E, 0x9011, "X1", "Diagnostics interface")
                                           << QStringList{};
}

void TestUsbDiscovery::portTable()
{
    QFETCH(SerialPortEntry, entry);
    QFETCH(QStringList, accepted);
    QCOMPARE(describe(UsbDiscovery::acceptedPorts({entry}, UsbDiscovery::TrackerIdentity())), accepted);
}

void TestUsbDiscovery::identityFromSettings_data()
{
    QTest::addColumn<QVariant>("vid");
    QTest::addColumn<QVariant>("pid");
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<int>("productId");

    QTest::newRow("both missing") << QVariant() << QVariant() << 0x0483 << 0x5740;
    // The two settings count only as a pair. With one missing, the one present is ignored too, so
    // an identity never mixes a configured id with a default one: 1234 alone still gives
    // 0483:5740.
    QTest::newRow("VID without PID keeps the defaults") << QVariant("1234") << QVariant() << 0x0483 << 0x5740;
    QTest::newRow("PID without VID keeps the defaults") << QVariant() << QVariant("abcd") << 0x0483 << 0x5740;
    QTest::newRow("both set") << QVariant("1a86") << QVariant("7523") << 0x1a86 << 0x7523;
    QTest::newRow("upper case hexadecimal") << QVariant("1A86") << QVariant("7523") << 0x1a86 << 0x7523;
}

void TestUsbDiscovery::identityFromSettings()
{
    QFETCH(QVariant, vid);
    QFETCH(QVariant, pid);
    QFETCH(int, vendorId);
    QFETCH(int, productId);
    const UsbDiscovery::TrackerIdentity identity = UsbDiscovery::trackerIdentity(vid, pid);
    QVERIFY(identity.valid);
    QCOMPARE(int(identity.vendorId), vendorId);
    QCOMPARE(int(identity.productId), productId);

    // The identity decides: a port with it is a tracker, the default one is not (unless equal).
    const SerialPortEntry own = port("ttyACM0", vendorId, productId, "AVL7");
    // The serial still has to start with AVL under a configured identity; only the ids are
    // replaced.
    QCOMPARE(UsbDiscovery::acceptedPorts({own}, identity).size(), 1);
}

// A value that cannot be read is not the same as a missing one: it makes the identity invalid and
// does not bring the defaults back. That is why the first port, a tracker by default, is refused
// here.
void TestUsbDiscovery::nonHexadecimalIdentityMatchesNothing()
{
    const UsbDiscovery::TrackerIdentity identity = UsbDiscovery::trackerIdentity(QVariant("xyz"), QVariant("5740"));
    QVERIFY(!identity.valid);
    // The second port guards the validity flag. A failed number conversion in Qt yields 0, so
    // comparing the ids without looking at the flag could take vendor 0 with product 5740 for a
    // match. The third port does the same for absent ids, which are stored as 0.
    const QList<SerialPortEntry> ports = {
        port("ttyACM0", 0x0483, 0x5740, "AVL1"),
        port("ttyACM1", 0, 0x5740, "AVL2"), // a port whose vendor id reads 0
        port("pts/4", -1, -1, "AVL3"),      // a port without ids
    };
    QVERIFY(UsbDiscovery::acceptedPorts(ports, identity).isEmpty());
    // The cellular modules do not depend on the identity.
    QCOMPARE(UsbDiscovery::acceptedPorts({port("ttyUSB0", 0x0E8D, 0x0003, "S")}, identity).size(), 1);
}

// Accepted ports keep the order of the listing and are sorted neither by name nor by kind. The
// order matters because the user's choice comes back as an index into the offered lines.
void TestUsbDiscovery::listingOrderAndOfferLines()
{
    const QList<SerialPortEntry> ports = {
        port("ttyS0", -1, -1, QString()),
        port("ttyACM1", 0x0483, 0x5740, "AVL200"),
        port("ttyUSB0", 0x0E8D, 0x0003, "MTK"),
        port("ttyACM0", 0x0483, 0x5740, "AVL100"),
    };
    const QList<UsbDiscovery::AcceptedPort> accepted =
        UsbDiscovery::acceptedPorts(ports, UsbDiscovery::TrackerIdentity());
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    QCOMPARE(describe(accepted),
             (QStringList{"tracker:ttyACM1:200", "sim868:ttyUSB0:MTK", "tracker:ttyACM0:100"}));
    // The doubled backslash is one character in the text. The serial shown is the shortened one,
    // 200 for AVL200.
    QCOMPARE(UsbDiscovery::offerLine(accepted.at(0)), QStringLiteral("ttyACM1, S\\N: 200"));
    QVERIFY(!UsbDiscovery::needsSettleWait(PortKind::Tracker));
    QVERIFY(UsbDiscovery::needsSettleWait(PortKind::Sim868));
    QVERIFY(!UsbDiscovery::needsSettleWait(PortKind::A7672));
}

// Only the SIM868 kind has to settle, as needsSettleWait() says too. An empty serial does not
// matter for it, and an empty listing has nothing to wait for.
void TestUsbDiscovery::settlingPort()
{
    QVERIFY(UsbDiscovery::settlingPortPresent({port("ttyUSB0", 0x0E8D, 0x0003, QString())}));
    QVERIFY(!UsbDiscovery::settlingPortPresent({port("ttyUSB0", 0x1E0E, 0x9011, "", "AT Port")}));
    QVERIFY(!UsbDiscovery::settlingPortPresent({port("ttyACM0", 0x0483, 0x5740, "AVL1")}));
    QVERIFY(!UsbDiscovery::settlingPortPresent({}));
}

void TestUsbDiscovery::extraPortsParse_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("entries"); // "port|vid|pid|serial|description", ids as -1 when absent

    // The ids are read as hexadecimal and compared here in decimal: 0483 is 1155 and 5740 is
    // 22336.
    QTest::newRow("one") << "/dev/pts/3:0483:5740:AVL0012345:Simulated tracker"
                         << QStringList{"/dev/pts/3|1155|22336|AVL0012345|Simulated tracker"};
    // Blanks around an entry are dropped, including the one after the x, and the empty entry
    // between the two semicolons makes no port. Blanks inside a description stay, as in "SimTech
    // AT Port".
    QTest::newRow("two, blanks and empty entries")
        << " /tmp/a:0483:5740:AVL1:x ;; /tmp/b:1e0e:9011:S2:SimTech AT Port;"
        << QStringList{"/tmp/a|1155|22336|AVL1|x", "/tmp/b|7694|36881|S2|SimTech AT Port"};
    // Only the first four colons separate fields; what follows the fourth is the description, so
    // a:b survives whole.
    QTest::newRow("description keeps its colons") << "/tmp/a:0483:5740:AVL1:a:b"
                                                  << QStringList{"/tmp/a|1155|22336|AVL1|a:b"};
    // A path alone is a valid entry. Its ids are absent, not 0, which is why the expected line has
    // -1 twice.
    QTest::newRow("ids left out") << "/tmp/a" << QStringList{"/tmp/a|-1|-1||"};
    // A bad entry is dropped as a whole and does not take its neighbours with it.
    QTest::newRow("id not hexadecimal: entry skipped") << "/tmp/a:zz:5740:AVL1:x;/tmp/b:0483:5740:AVL2:y"
                                                       << QStringList{"/tmp/b|1155|22336|AVL2|y"};
    // Hexadecimal 10000 is 65536, one more than a 16-bit id can hold. The entry is refused and not
    // cut down to 0.
    QTest::newRow("id too large: entry skipped") << "/tmp/a:10000:5740:AVL1:x" << QStringList{};
    QTest::newRow("no path") << ":0483:5740:AVL1:x" << QStringList{};
}

void TestUsbDiscovery::extraPortsParse()
{
    QFETCH(QString, value);
    QFETCH(QStringList, entries);
    QStringList parsed;
    // The ids are widened to int so that -1 can stand for an absent one. Serial and description go
    // into one arg() call, which replaces both places at once, so a percent sign in the serial is
    // not taken for a placeholder.
    for (const SerialPortEntry &e : PortListing::parseExtraPorts(value)) {
        parsed.append(QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(e.portName)
                          .arg(e.hasVendorId ? int(e.vendorId) : -1)
                          .arg(e.hasProductId ? int(e.productId) : -1)
                          .arg(e.serialNumber, e.description));
    }
    QCOMPARE(parsed, entries);
}

// An entry is listed only while something exists at its path. A plain file is enough for that,
// since listing does not open the port as a device.
void TestUsbDiscovery::extraPortsFollowTheirPaths()
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("tracker0"));
    const QString absent = dir.filePath(QStringLiteral("tracker1"));
    QFile file(present);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Both entries are well formed, so only the missing file can keep the second one out.
    qputenv(PortListing::extraPortsVariable,
            QStringLiteral("%1:0483:5740:AVL1:one;%2:0483:5740:AVL2:two").arg(present, absent).toUtf8());
    QList<SerialPortEntry> listed = PortListing::presentExtraPorts();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.at(0).portName, present);

    // The system's listing carries them too, after its own ports.
    listed = PortListing::systemPorts();
    QVERIFY(!listed.isEmpty());
    // Looking at the last element makes the check hold on a machine with serial ports of its own.
    QCOMPARE(listed.last().portName, present);

    QVERIFY(QFile::remove(present));
    QVERIFY(PortListing::presentExtraPorts().isEmpty());
    // The variable belongs to the whole process, and later tests set their own.
    qunsetenv(PortListing::extraPortsVariable);
}

// The watched path is a symbolic link, as a simulated port on a pseudo-terminal would be.
// Exchanging its target under an unchanged name imitates a device that was unplugged and plugged
// in again.
void TestUsbDiscovery::simulatedPortsComeAndGo()
{
    QTemporaryDir dir;
    const QString target1 = dir.filePath(QStringLiteral("pty1"));
    const QString target2 = dir.filePath(QStringLiteral("pty2"));
    for (const QString &path : {target1, target2}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString link = dir.filePath(QStringLiteral("tracker0"));
    QVERIFY(QFile::link(target1, link));
    qputenv(PortListing::extraPortsVariable, (link + QStringLiteral(":0483:5740:AVL1:x")).toUtf8());

    HotplugMonitor monitor;
    monitor.start(); // udev may be missing here; the simulated ports are watched all the same
    // The spies are connected after start(), so the counts below begin with the port already
    // present.
    QSignalSpy arrived(&monitor, &HotplugMonitor::deviceArrived);
    QSignalSpy removed(&monitor, &HotplugMonitor::deviceRemoved);
    QSignalSpy changed(&monitor, &HotplugMonitor::devicesChanged);

    // Gone: removal, then the change of the list.
    QVERIFY(QFile::remove(target1));
    // The wait is for devicesChanged, which comes last in a round of reports. Once it has been
    // counted, the removals and arrivals of that round can be compared without waiting.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), link);
    QCOMPARE(removed.at(0).at(1).toInt(), 0x0483);
    QCOMPARE(removed.at(0).at(2).toInt(), 0x5740);
    QVERIFY(arrived.isEmpty());

    // Back behind the same name, pointing elsewhere: an arrival.
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(target2, link));
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(arrived.count(), 1);

    // Replaced between two looks: a removal and an arrival in one change.
    QVERIFY(QFile::remove(link));
    // The first target was deleted at the start of the test, so it is created anew here. No event
    // loop runs between these three calls, so a timer in this thread cannot look halfway: the name
    // is there before and after, and only the target tells the two apart.
    QVERIFY(QFile::copy(target2, target1));
    QVERIFY(QFile::link(target1, link));
    QTRY_COMPARE(changed.count(), 3);
    QCOMPARE(removed.count(), 2);
    QCOMPARE(arrived.count(), 2);

    // Nothing changes: nothing is reported.
    QTest::qWait(2 * HotplugMonitor::extraPortsPollMs);
    QCOMPARE(changed.count(), 3);
    qunsetenv(PortListing::extraPortsVariable);
}

// The first five columns are the situation, the last two the expected reaction. A delay of -1
// means that no search is scheduled. The state travels as an int and is cast back in the test.
void TestUsbDiscovery::deviceChangeReaction_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("enumerating");
    QTest::addColumn<bool>("remoteOrBt");
    QTest::addColumn<bool>("timerRunning");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("checkRadio");
    QTest::addColumn<int>("delay");

    QTest::newRow("disconnected: long wait") << false << false << false << false << int(DEV_DISCONNECTED) << true << 1500;
    QTest::newRow("ready: short wait") << false << false << false << false << int(DEV_READY) << true << 300;
    // A search is already due, so the delay is not set again; the radio is checked all the same.
    QTest::newRow("timer already running") << false << false << false << true << int(DEV_DISCONNECTED) << true << -1;
    QTest::newRow("busy with a read or write") << true << false << false << false << int(DEV_READ_CONFIG) << false << -1;
    QTest::newRow("search running") << false << true << false << false << int(DEV_DISCONNECTED) << false << -1;
    // The radio check is left out on a server or Bluetooth link, but a search is still scheduled,
    // with the short wait of the ready state.
    QTest::newRow("server link") << false << false << true << false << int(DEV_READY) << false << 300;
}

void TestUsbDiscovery::deviceChangeReaction()
{
    QFETCH(bool, busy);
    QFETCH(bool, enumerating);
    QFETCH(bool, remoteOrBt);
    QFETCH(bool, timerRunning);
    QFETCH(int, state);
    QFETCH(bool, checkRadio);
    QFETCH(int, delay);

    HotplugReaction::Situation situation;
    situation.deviceBusy = busy;
    situation.enumerating = enumerating;
    situation.remoteOrBluetooth = remoteOrBt;
    situation.searchTimerRunning = timerRunning;
    situation.shownState = DevStates(state);
    const HotplugReaction::Reaction reaction = HotplugReaction::onDevicesChanged(situation);
    QCOMPARE(reaction.checkBluetoothRadio, checkRadio);
    // Checking the radio and stopping the status polling go together in each row, so one column
    // serves both.
    QCOMPARE(reaction.stopStatusPolling, checkRadio);
    QCOMPARE(reaction.searchDelayMs, delay);
}

QTEST_GUILESS_MAIN(TestUsbDiscovery)
#include "tst_usbdiscovery.moc"
