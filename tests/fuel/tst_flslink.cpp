/*
 * Drives the sensor requests of a link wired to a simulated tracker and compares the text that
 * went out, the signal that came back and the state the link is left in. A test puts sensors on
 * the rig's bus where it needs answers, asks through link.fuelSensors(), then waits with the QTRY
 * macros, which run the event loop, because the answers come after the call has returned. The
 * protocol choice and the addresses are set before asking, since they decide how the line is
 * written.
 */
#include "core/clock.h"
#include "linkrig.h"

#include <QSignalSpy>
#include <QtTest>

// The sensor requests of the tracker link, on the wire and back, against the
// simulated sensors.

namespace {

struct SensorRig : LinkRig
{
    // The base rig is complete by the time this body runs, so the link can be marked connected
    // here and a test can ask at once.
    SensorRig() { link.setDeviceConnected(true); }
};

} // namespace

class TestFlsLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setScale(0.01); }
    void cleanupTestCase() { Clock::setScale(1); }

    void readsAndTheirAnswers();
    void writesAfterTheirPause();
    void italonWriteAndItsRepeat();
    void levelSetEndsReady();
    void calibrationReadsTakeTheirAddresses();
    void firmwareCommands();
};

void TestFlsLink::readsAndTheirAnswers()
{
    SensorRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor(QStringLiteral("address=1,serial=12345,fw=222")));
    rig.link.setNewProtocol(true);
    QSignalSpy settings(&rig.link, &DeviceInterface::updateFlsSmooth);
    QSignalSpy info(&rig.link, &DeviceInterface::updateFlsInfo);

    rig.link.fuelSensors().getFlsSmoothing(1);
    // The 4 in front counts the frame bytes 31 01 F0 C5, and 01 is the address asked for.
    QCOMPARE(rig.wire(), QStringList{"S485 4:64:1500:19200:3101F0C5"});
    QTRY_COMPARE(settings.count(), 1);
    QVERIFY(settings.first().first().toString().startsWith(QStringLiteral("S485=25:3E01F0"))); // the whole line

    rig.link.setNewProtocol(false);
    rig.link.fuelSensors().getFlsInfo(1);
    // Without the new protocol the mark after S485 is '=' instead of a space; the rest of the line
    // keeps its form.
    QCOMPARE(rig.wire().last(), QStringLiteral("S485=4:64:1500:19200:3101FC66"));
    QTRY_COMPARE(info.count(), 1);
    // The serial 12345 is 0x3039 and comes low byte first as 39 30 00 00; firmware 222 is the DE
    // after it.
    QCOMPARE(info.first().first().toString(), QStringLiteral("3E01FC39300000DE0000")); // the frame only
}

void TestFlsLink::writesAfterTheirPause()
{
    SensorRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor(QStringLiteral("address=2,mode=0x49")));
    rig.link.setNewProtocol(true);
    QSignalSpy answered(&rig.link, &DeviceInterface::answerSetSmoothing);

    rig.link.fuelSensors().setFlsSmoothing(2, 0, 0x40, 0, QByteArray());
    QVERIFY(rig.wire().isEmpty()); // the pause runs on a timer: the call returned at once
    // Asked during the pause: refused, the write goes out unchanged.
    rig.link.fuelSensors().getFlsSmoothing(7);
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(rig.wire().size(), 1);
    // Nine bytes: 31 02 F2 5A A5 3C 00 40 and a last one that this prefix check leaves open.
    QVERIFY(rig.wire().first().startsWith(QStringLiteral("S485 9:64:1500:19200:3102F25AA53C0040")));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_S485_SMOOTH_WRITE));
    // The sensor started at 0x49, so 0x40 here shows that the write was applied and not just sent.
    QCOMPARE(rig.tracker.flsBus.sensors[0].mode, quint8(0x40));
}

void TestFlsLink::italonWriteAndItsRepeat()
{
    SensorRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor(QStringLiteral("kind=italon")));
    rig.link.fuelSensors().protocol = 1;
    rig.link.setNewProtocol(false);
    QSignalSpy answered(&rig.link, &DeviceInterface::answerSetSmoothing);
    rig.link.fuelSensors().setFlsSmoothing(0, 0, 0, 0, QByteArray());
    QTRY_COMPARE(answered.count(), 1);
    // Two commands travel in one line, joined by '|'. The first keeps its space even with the new
    // protocol off; the second follows the setting and gets '='.
    QCOMPARE(rig.wire().last(), QStringLiteral("S485 8:64:1500:19200:3102000000000002|S485=3:64:1500:19200:310101"));
    rig.link.fuelSensors().reSendFlsSmooth();
    QTRY_COMPARE(answered.count(), 2);
    // The repeat carries just the second command, and the simulated sensor answers it like the
    // first write.
    QCOMPARE(rig.wire().last(), QStringLiteral("S485=3:64:1500:19200:310101"));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_S485_SMOOTH_WRITE));
    QCOMPARE(int(rig.link.fuelSensors().calcFlsCrc(QByteArray::fromHex("31050400000000"))), 0x09);
}

void TestFlsLink::levelSetEndsReady()
{
    SensorRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor(QStringLiteral("address=4,level=10000")));
    QSignalSpy answered(&rig.link, &DeviceInterface::answerSetFlsMaxLevel);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.link.fuelSensors().setFlsMaxLevel(4);
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toString().size(), 20); // ten bytes
    // The level 10000 is 0x2710, so it stands after 3E 04 F5 as 10 27 00 00, low byte first.
    QVERIFY(answered.first().first().toString().startsWith(QStringLiteral("3E04F510270000")));
    // Read without waiting, so the link must already be ready when the answer has been counted.
    QCOMPARE(states.last().first().value<DevStates>(), DEV_READY);
}

void TestFlsLink::calibrationReadsTakeTheirAddresses()
{
    SensorRig rig;
    rig.link.setNewProtocol(true);
    rig.link.fuelSensors().setCalibrationFls(0x105, 2); // only the low byte enters the frame
    rig.link.fuelSensors().getCalibrationFls1();
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_S485_CALIB1_READ));
    // No sensor is on this bus to reply, so the test itself marks the first read as answered
    // before it asks for the second.
    rig.answered();
    rig.link.fuelSensors().getCalibrationFls2();
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_S485_CALIB2_READ));
    // The first address 0x105 goes out as 05, the second as 02.
    QCOMPARE(rig.wire().mid(0, 2),
             (QStringList{"S485 4:64:1500:19200:3105F0FE", "S485 4:64:1500:19200:3102F090"}));
}

void TestFlsLink::firmwareCommands()
{
    SensorRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor(QStringLiteral("address=3")));
    rig.tracker.putFile(QStringLiteral("/flash/fls_fw.cri"), QByteArray(1000, 'x'));
    QSignalSpy checked(&rig.link, &DeviceInterface::answerCheckFile);
    // This spy also covers checkFile. The waits below count one state for an update, so a state
    // raised by the file check would end them too early.
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.fuelSensors().checkFile(QStringLiteral("/flash/fls_fw.cri"));
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(checked.first().at(0).toInt(), 1000);

    rig.link.fuelSensors().startUpdateFlsFw(3, 150, false);
    QVERIFY(rig.link.isWriteMode());
    QTRY_VERIFY(!states.isEmpty());
    // The path is not an argument of startUpdateFlsFw; the link adds it. The last argument adds
    // ",1" when true and nothing when false.
    QCOMPARE(rig.wire().last(), QStringLiteral("ESCORTUPDATE 3,150,/flash/fls_fw.cri"));
    QCOMPARE(states.last().first().value<DevStates>(), DEV_FLS_FW_UPDATE_OK);
    QVERIFY(!rig.link.isWriteMode());

    rig.link.fuelSensors().startUpdateFlsFw(3, 500, true);
    QTRY_COMPARE(states.count(), 2);
    QCOMPARE(rig.wire().last(), QStringLiteral("ESCORTUPDATE 3,500,/flash/fls_fw.cri,1"));
}

QTEST_GUILESS_MAIN(TestFlsLink)
#include "tst_flslink.moc"
