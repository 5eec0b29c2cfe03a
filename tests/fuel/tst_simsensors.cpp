/*
 * Sends requests built by the program's own FlsFrames to a SimTracker and reads the answers with
 * the program's own parsers, so the simulator is held to both ends of the exchange. Each test
 * describes its sensors to flsBus.addSensor() as key=value text; ask() then turns a request into a
 * command line and returns the tracker's answer, from which frameOf() takes the frame bytes for
 * decoding. The tests share one tracker and one hand-moved clock, which init() renews.
 */
#include "commands/livevaluesparse.h"
#include "commands/moduleparse.h"
#include "fuel/flsanswers.h"
#include "commands/flsframes.h"
#include "simtracker.h"

#include <QtTest>

// The simulated sensors on the tracker's RS-485 bus answer what the program
// asks as the program reads it: the end-to-end runs stand on this.

using FlsFrames::Request;

namespace {

// Returns the tracker's raw answer line. The arguments are a copy, so the caller's object is not
// changed and can be used again; a write code it already holds is kept, and only an empty one gets
// the default.
QString ask(SimTracker &tracker, Request request, int protocol, quint8 address, FlsFrames::Arguments arguments = {})
{
    arguments.address = address;
    if (arguments.writeCode.isEmpty())
        arguments.writeCode = QByteArray::fromHex("5AA53C");
    return tracker.respond(FlsFrames::requestLine(request, protocol, arguments, true).sent);
}

// Takes the last field, so a batch answer yields the frame of its last part.
QByteArray frameOf(const QString &answer)
{
    return FlsAnswers::frameFromHex(FlsAnswers::lastField(answer));
}

} // namespace

class TestSimSensors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void escortIdentityAndSettings_data();
    void escortIdentityAndSettings();
    void escortWrites();
    void silentAndUnknownSensors();
    void italonSensorAlone();
    void levelScripts();
    void trackerCommandsOfTheSameSensors();

private:
    SimTracker tracker;
    qint64 now = 0;
};

// QtTest runs this before each test function and each data row. The clock must be hooked up after
// the tracker is replaced, as the new tracker brings a new flsBus. The lambda reads now at each
// call, so a test moves time by assigning to it.
void TestSimSensors::init()
{
    tracker = SimTracker();
    now = 0;
    tracker.flsBus.elapsedMs = [this] { return now; };
}

void TestSimSensors::escortIdentityAndSettings_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("modelCode");
    // The model does not come through in a 24-byte frame: it reads back as 0 although the sensor
    // is set up with 96.
    QTest::newRow("24") << 24 << 0;
    QTest::newRow("25") << 25 << 96;
    QTest::newRow("29") << 29 << 96;
    QTest::newRow("45") << 45 << 96;
}

void TestSimSensors::escortIdentityAndSettings()
{
    QFETCH(int, length);
    QFETCH(int, modelCode);
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("address=5,serial=12345,fw=222,model=96,length=%1,"
                                                    "level=1500,min=10,max=4000,options=0x80,mode=0x49,temp=-3")
                                         .arg(length)));

    const QString info = ask(tracker, Request::InformationRead, FlsFrames::Escort, 5);
    QVERIFY(info.startsWith(QStringLiteral("S485=10:")));
    const FlsAnswers::Information identity = FlsAnswers::information(FlsFrames::Escort, FlsAnswers::lastField(info));
    QVERIFY(identity.ok);
    QCOMPARE(int(identity.address), 5);
    QCOMPARE(identity.serial, QStringLiteral("012345"));
    QCOMPARE(identity.fwText, QStringLiteral("2.2.2"));

    const QByteArray frame = frameOf(ask(tracker, Request::SettingsRead, FlsFrames::Escort, 5));
    QCOMPARE(frame.size(), length);
    const FlsAnswers::EscortSettings settings = FlsAnswers::escortSettings(frame);
    QVERIFY(settings.ok && settings.decoded);
    QCOMPARE(settings.curLevel, 1500u);
    QCOMPARE(settings.minLevel, 10u);
    QCOMPARE(settings.maxLevel, 4000u);
    QCOMPARE(int(settings.temperature), -3);
    QCOMPARE(int(settings.backUpByte), 0x80);
    // One mode byte carries two values: 0x49 splits into 0x40 here and 9 for the smoothing level.
    QCOMPARE(int(settings.configByte), 0x40);
    QCOMPARE(int(settings.smoothLevel), 9);
    QCOMPARE(int(settings.modelCode), modelCode);
}

void TestSimSensors::escortWrites()
{
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("address=3,level=1000,mode=0x49")));

    // A level write takes the sensor's current level as the limit: 1000 becomes the maximum here,
    // and 20 the minimum once the level has been moved.
    const FlsAnswers::LevelSet full = FlsAnswers::levelSet(
        FlsFrames::Escort, FlsAnswers::LevelKind::Full, frameOf(ask(tracker, Request::FullLevelSet, FlsFrames::Escort, 3)));
    QVERIFY(full.ok);
    QCOMPARE(full.level, 1000u);
    now = 1;
    tracker.flsBus.sensors[0].level.start = 20;
    const FlsAnswers::LevelSet empty = FlsAnswers::levelSet(
        FlsFrames::Escort, FlsAnswers::LevelKind::Empty, frameOf(ask(tracker, Request::EmptyLevelSet, FlsFrames::Escort, 3)));
    QVERIFY(empty.ok);
    QCOMPARE(empty.level, 20u);
    QCOMPARE(tracker.flsBus.sensors[0].minLevel, 20u);
    QCOMPARE(tracker.flsBus.sensors[0].maxLevel, 1000u);

    FlsFrames::Arguments smoothing;
    smoothing.smoothLevel = 0;
    smoothing.smoothType = 0xC0;
    smoothing.backupByte = 0x80;
    const QByteArray answer = frameOf(ask(tracker, Request::SmoothingSet, FlsFrames::Escort, 3, smoothing));
    QVERIFY(FlsAnswers::smoothingAccepted(FlsFrames::Escort, answer, 0));
    // The mode byte is replaced whole: type 0xC0 with level 0 gives 0xC0, with nothing left of the
    // former 0x49.
    QCOMPARE(int(tracker.flsBus.sensors[0].mode), 0xC0);
    QCOMPARE(int(tracker.flsBus.sensors[0].options), 0x80);

    // A write without the sensor's code is ignored.
    smoothing.writeCode = QByteArray::fromHex("000000");
    QCOMPARE(ask(tracker, Request::SmoothingSet, FlsFrames::Escort, 3, smoothing), QStringLiteral("S485=0:"));
}

void TestSimSensors::silentAndUnknownSensors()
{
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("number=0,address=3,silent=1")));
    // A silent sensor and an address without a sensor look alike to the caller: both give S485=0:.
    QCOMPARE(ask(tracker, Request::SettingsRead, FlsFrames::Escort, 3), QStringLiteral("S485=0:"));
    QCOMPARE(ask(tracker, Request::SettingsRead, FlsFrames::Escort, 4), QStringLiteral("S485=0:"));
    QCOMPARE(tracker.respond(QStringLiteral("S485 4:64:1500:19200:3103F000")), QStringLiteral("S485=0:"));
    QCOMPARE(tracker.respond(QStringLiteral("S485 5:64:1500:19200:3103F0")), QStringLiteral("S485=0:"));
    // The silent sensor keeps its place in the FUEL answer, with question marks for its values.
    QCOMPARE(tracker.respond(QStringLiteral("FUEL")), QStringLiteral("FUEL F0=?,T0=?"));
    QString error;
    QVERIFY(!tracker.flsBus.addSensor(QStringLiteral("length=27"), &error));
    QVERIFY(!tracker.flsBus.addSensor(QStringLiteral("colour=red"), &error));
    QVERIFY(error.contains(QStringLiteral("colour=red")));
}

void TestSimSensors::italonSensorAlone()
{
    // The level needs 20 bits; cut to 16 it would read back as 0x1234.
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("kind=italon,address=9,level=0xA1234,min=0x10203,max=0x40506,"
                                                    "temp=-10")));
    const FlsAnswers::Information info =
        FlsAnswers::information(FlsFrames::Italon,
                                FlsAnswers::lastField(ask(tracker, Request::InformationRead, FlsFrames::Italon, 0)));
    QVERIFY(info.ok);
    // The request went to address 0, yet the sensor answers and names its real address.
    QCOMPARE(int(info.address), 9);
    QCOMPARE(int(info.averaging), 7);

    const FlsAnswers::ItalonSettings settings =
        FlsAnswers::italonSettings(frameOf(ask(tracker, Request::SettingsRead, FlsFrames::Italon, 0)));
    QVERIFY(settings.ok);
    QCOMPARE(settings.level, 0xA1234u);
    QCOMPARE(int(settings.temperature), -10);

    const FlsAnswers::ItalonLevels levels =
        FlsAnswers::italonLevels(frameOf(ask(tracker, Request::ItalonLevelsRead, FlsFrames::Italon, 0)));
    QVERIFY(levels.ok);
    QCOMPARE(levels.minLevel, 0x10203u);
    QCOMPARE(levels.maxLevel, 0x40506u);

    // A write goes behind the information request; the batch answer ends with the write's.
    FlsFrames::Arguments config;
    config.italonConfig = QByteArray::fromHex("0000090080");
    const QString answer = ask(tracker, Request::SmoothingSet, FlsFrames::Italon, 0, config);
    QVERIFY(answer.contains(QLatin1Char('|')));
    // frameOf() skips the information part before the | and decodes the write's answer.
    QVERIFY(FlsAnswers::smoothingAccepted(FlsFrames::Italon, frameOf(answer), 0));
    QCOMPARE(tracker.flsBus.sensors[0].italonConfig, config.italonConfig);

    // With a second sensor on the bus the Italon sensor cannot be told apart.
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("address=1")));
    QCOMPARE(ask(tracker, Request::SettingsRead, FlsFrames::Italon, 0), QStringLiteral("S485=0:"));
}

void TestSimSensors::levelScripts()
{
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("number=0,address=1,level=500,step=40,every=1000")));
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("number=1,address=2,levels=100;250;400,every=1000,noise=1")));
    // Each call counts as a reading and can advance a script. Sensors are looked up by their place
    // in the list, which equals their number here because they are added in that order.
    auto level = [this](int sensor) { return tracker.flsBus.levelOf(tracker.flsBus.sensors[sensor]); };
    QCOMPARE(level(0), 500u);
    now = 2500;
    // Only whole periods count: 2500 holds two of 1000, so 500 + 2 x 40 = 580. At 10000 there are
    // ten, which gives 900.
    QCOMPARE(level(0), 580u);
    now = 10000;
    QCOMPARE(level(0), 900u);
    // The cast to int matters: an unsigned 399 minus 400 would wrap round to a huge number.
    for (int i = 0; i < 20; ++i)
        QVERIFY(qAbs(int(level(1)) - 400) <= 1); // the last entry stays, with its noise

    // Counted in readings: three readings a step, whatever the time.
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("number=2,address=3,level=100,step=80,reads=3")));
    QList<quint32> levels;
    for (int i = 0; i < 7; ++i)
        levels << level(2);
    QCOMPARE(levels, (QList<quint32>{100, 100, 100, 180, 180, 180, 260}));
    now = 999999;
    // This is the 8th reading, the second of the three at 260, so the jump in time changes
    // nothing.
    QCOMPARE(level(2), 260u);
}

void TestSimSensors::trackerCommandsOfTheSameSensors()
{
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("number=0,address=3,level=700,temp=21,serial=77,mode=0x03")));
    QVERIFY(tracker.flsBus.addSensor(QStringLiteral("number=2,address=8,kind=italon,level=90")));

    const LiveValues::Fuel fuel = LiveValues::fuel(tracker.respond(QStringLiteral("FUEL")));
    QCOMPARE(fuel.wired.size(), 2);
    QCOMPARE(fuel.wired.at(0).level, QStringLiteral("700"));
    QCOMPARE(fuel.wired.at(0).temperature, QStringLiteral("21"));
    // Position 1 in the list holds sensor number 2: the index is not the sensor's number.
    QCOMPARE(fuel.wired.at(1).number, QStringLiteral("2"));

    const QList<LLS_REPORT> report = ModuleParse::llsReport(tracker.respond(QStringLiteral("LLSREPORT"))).value();
    QCOMPARE(report.size(), 2);
    QCOMPARE(report.at(0).addr, QStringLiteral("3"));
    QCOMPARE(report.at(0).sn, QStringLiteral("000077"));
    QCOMPARE(report.at(0).mode, QStringLiteral("I"));
    // This is the smoothing level, the 3 of mode 0x03, and not the fuel level of 700.
    QCOMPARE(report.at(0).level, QStringLiteral("3"));
    QCOMPARE(report.at(1).type, QStringLiteral("UNKNOWN"));

    // Addresses stand in order of sensor number; number 1 is not set up and leaves its place
    // empty.
    QCOMPARE(tracker.respond(QStringLiteral("LLS485")), QStringLiteral("LLS485=3,,8"));

    // The update answers 2 while the tracker lacks the file and 0 once putFile() has stored it.
    // For the Italon sensor at address 8 it stays 2 even with the file there.
    QCOMPARE(tracker.respond(QStringLiteral("ESCORTUPDATE 3,150,/flash/fls_fw.cri")), QStringLiteral("ESCORTUPDATE=2"));
    tracker.putFile(QStringLiteral("/flash/fls_fw.cri"), "firmware");
    QCOMPARE(tracker.respond(QStringLiteral("ESCORTUPDATE 3,150,/flash/fls_fw.cri,1")), QStringLiteral("ESCORTUPDATE=0"));
    QCOMPARE(tracker.respond(QStringLiteral("ESCORTUPDATE 8,150,/flash/fls_fw.cri")), QStringLiteral("ESCORTUPDATE=2"));
}

QTEST_GUILESS_MAIN(TestSimSensors)
#include "tst_simsensors.moc"
