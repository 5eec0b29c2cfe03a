// The Bluetooth decisions that need no radio: offers, the search filters, BLE
// write pieces, characteristic roles and the BLE open state machine.
#include "link/bleopen.h"
#include "link/btrules.h"

#include <QtTest>

using Step = BleOpen::Step;
using Steps = BleOpen::Steps;

// Checks pure decision code with plain values, without a controller, an event loop or a thread.
// The BtRules tests are tables: a row holds the input and the expected result, and the test
// function makes a single pass from one to the other. The BleOpen tests instead feed one object a
// sequence of events and compare the list of steps it returns after an event; start() begins an
// open, and later answers depend on what was fed before. The metatype declarations let steps and
// characteristics travel through the data columns.
Q_DECLARE_METATYPE(BleOpen::Step)
Q_DECLARE_METATYPE(BtRules::Characteristic)

namespace {

const QBluetoothUuid uart{BtRules::uartServiceText};
// Stands for a service that is not the UART one, to show that finding something else does not lead
// to an open link.
const QBluetoothUuid battery{QBluetoothUuid::BatteryService};

// Builds a characteristic with a UUID of its own: the counter gives 0x6e400001, 0x6e400002 and so
// on, across tests. The flags come in a different order here (cccd, valid) than in the struct
// (valid, cccd), so characteristic(C::Write, false, false) is an invalid one without a CCCD.
BtRules::Characteristic characteristic(QLowEnergyCharacteristic::PropertyTypes properties, bool cccd = false,
                                       bool valid = true)
{
    static int next = 1;
    return {QBluetoothUuid(quint32(0x6e400000 + next++)), properties, valid, cccd};
}

} // namespace

// The tests share nothing but the UUID counter in characteristic(), and they can run alone or in
// another order.
class TestBtRules : public QObject
{
    Q_OBJECT

private slots:
    void offers_data();
    void offers();
    void rawOffers_data();
    void rawOffers();
    void leSightings_data();
    void leSightings();
    void classicTrackers();
    void writePieces_data();
    void writePieces();
    void roles_data();
    void roles();

    void bleOpenUpWithDetails();
    void bleOpenUpWithoutDetails();
    void bleOpenFailures_data();
    void bleOpenFailures();
    void bleOpenReportsOnce();
    void secondOpenLooksAgain();
};

// A raw offer is split at underscores into name, serial, signal and a BLE mark. Two to four parts
// give a display line; one part or five give an empty line. The key is built from the first two
// parts in every case, so "a_b_c_d_e" has no line but the key "a_b".
void TestBtRules::offers_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("BLE") << "Orvik710_40217_-61_(BLE)" << "Orvik710, SN: 40217, RSSI:-61 (BLE)" << "Orvik710_40217";
    QTest::newRow("signal") << "Orvik704_40218_-70" << "Orvik704, SN: 40218, RSSI:-70" << "Orvik704_40218";
    QTest::newRow("no signal") << "Orvik704_40218_N/A" << "Orvik704, SN: 40218, RSSI:N/A" << "Orvik704_40218";
    QTest::newRow("inquiry name") << "Orvik710_40217" << "Orvik710, SN: 40217" << "Orvik710_40217";
    QTest::newRow("no underscore") << "Orvik710" << "" << "Orvik710_";
    QTest::newRow("five parts") << "a_b_c_d_e" << "" << "a_b";
    // The empty part between two underscores counts. If it were dropped, -5 would move into the
    // place of the serial.
    QTest::newRow("empty serial kept") << "Orvik710__-5" << "Orvik710, SN: , RSSI:-5" << "Orvik710_";
}

void TestBtRules::offers()
{
    QFETCH(QString, raw);
    const BtRules::Offer offer = BtRules::offerFromRaw(raw);
    QTEST(offer.line, "line");
    QTEST(offer.key, "key");
}

// Passes a name through rawOffer() and back through offerFromRaw(), so the two must agree on the
// format. Only a negative signal counts as a reading: -61 is shown as it is, while 0 and 4 become
// N/A.
void TestBtRules::rawOffers_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<bool>("leOnly");
    QTest::addColumn<QString>("line");
    QTest::newRow("negative") << -61 << true << "Orvik710, SN: 40217, RSSI:-61 (BLE)";
    QTest::newRow("zero") << 0 << false << "Orvik710, SN: 40217, RSSI:N/A";
    QTest::newRow("positive, BLE") << 4 << true << "Orvik710, SN: 40217, RSSI:N/A (BLE)";
}

void TestBtRules::rawOffers()
{
    QFETCH(int, rssi);
    QFETCH(bool, leOnly);
    QTEST(BtRules::offerFromRaw(BtRules::rawOffer(QStringLiteral("Orvik710_40217"), rssi, leOnly)).line, "line");
}

// An LE-only device becomes a candidate unless its name is on the excluded list; a dual-mode
// device is offered only with telephony. An unknown name or an earlier offer means ignore in both
// cases. So Orvik710 is ignored when seen as LE-only but offered when it is dual with telephony.
void TestBtRules::leSightings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leOnly");
    QTest::addColumn<bool>("telephony");
    QTest::addColumn<bool>("offeredBefore");
    QTest::addColumn<int>("verdict");
    // The verdicts travel as int because the enum is not declared as a metatype in this file; the
    // test casts the result the same way.
    const int ignore = int(BtRules::LeVerdict::Ignore);
    const int candidate = int(BtRules::LeVerdict::Candidate);
    const int offer = int(BtRules::LeVerdict::Offer);
    QTest::newRow("LE-only Brant") << "Brant704_40218" << true << false << false << candidate;
    QTest::newRow("LE-only Orvik704") << "Orvik704_1" << true << false << false << candidate;
    for (const char *excluded : {"Orvik702_1", "Orvik703_40217", "Orvik710_1", "Orvik711_1", "Orvik712_1", "Orvik715_1"})
        QTest::newRow(excluded) << excluded << true << false << false << ignore;
    QTest::newRow("LE-only Orvik713 is not excluded") << "Orvik713_1" << true << false << false << candidate;
    QTest::newRow("dual with telephony") << "Orvik710_2" << false << true << false << offer;
    QTest::newRow("dual without telephony") << "Orvik710_2" << false << false << false << ignore;
    QTest::newRow("already offered") << "Orvik710_2" << false << true << true << ignore;
    QTest::newRow("LE-only already offered") << "Brant704_1" << true << false << true << ignore;
    QTest::newRow("other name") << "Headset" << true << true << false << ignore;
    QTest::newRow("case matters") << "orvik704_1" << true << false << false << ignore;
}

void TestBtRules::leSightings()
{
    QFETCH(QString, name);
    QFETCH(bool, leOnly);
    QFETCH(bool, telephony);
    QFETCH(bool, offeredBefore);
    // The earlier offer holds exactly the name being judged, so these rows check an equal name and
    // not a similar one.
    const QStringList offered = offeredBefore ? QStringList{name} : QStringList{};
    QFETCH(int, verdict);
    QCOMPARE(int(BtRules::judgeSighting({name, leOnly, telephony}, offered)), verdict);
}

// "Orvik" may stand anywhere in the name, but its case must match. Brant704 is refused here
// although the LE rules take it as a candidate, so the two kinds of search accept different names.
void TestBtRules::classicTrackers()
{
    QVERIFY(BtRules::isClassicTracker(QStringLiteral("Orvik710_40217")));
    QVERIFY(BtRules::isClassicTracker(QStringLiteral("My Orvik")));
    QVERIFY(!BtRules::isClassicTracker(QStringLiteral("Brant704_40218")));
    QVERIFY(!BtRules::isClassicTracker(QStringLiteral("orvik710")));
}

// The rows sit on both sides of the 182-byte limit. 183 bytes give 182 and 1, and 364 give two
// full pieces with no empty one after them. Empty input gives no piece at all.
void TestBtRules::writePieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("short") << 5 << QList<int>{5};
    QTest::newRow("182") << 182 << QList<int>{182};
    QTest::newRow("183") << 183 << QList<int>{182, 1};
    QTest::newRow("364") << 364 << QList<int>{182, 182};
    QTest::newRow("365") << 365 << QList<int>{182, 182, 1};
}

void TestBtRules::writePieces()
{
    QFETCH(int, size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    const QList<QByteArray> pieces = BtRules::bleWriteChunks(bytes);
    QList<int> sizes;
    for (const QByteArray &piece : pieces)
        sizes.append(piece.size());
    QTEST(sizes, "pieces");
    QCOMPARE(pieces.isEmpty() ? QByteArray() : QList<QByteArray>(pieces).join(), bytes);
}

// The expected numbers are positions in the list, with -1 for a role nobody fills. Write without
// response is enough for the write role and read is enough for the notify role, but indicate alone
// gives neither.
void TestBtRules::roles_data()
{
    using C = QLowEnergyCharacteristic;
    QTest::addColumn<QList<BtRules::Characteristic>>("characteristics");
    QTest::addColumn<int>("write");
    QTest::addColumn<int>("notify");
    const auto notify = characteristic(C::Notify, true);
    const auto write = characteristic(C::Write);
    QTest::newRow("notify, then write") << QList<BtRules::Characteristic>{notify, write} << 1 << 0;
    QTest::newRow("write, then notify") << QList<BtRules::Characteristic>{write, notify} << 0 << 1;
    QTest::newRow("write without response, read")
        << QList<BtRules::Characteristic>{characteristic(C::WriteNoResponse), characteristic(C::Read)} << 0 << 1;
    QTest::newRow("one for both") << QList<BtRules::Characteristic>{characteristic(C::Write | C::Notify)} << 0 << 0;
    // The third entry can write as well, so the write role moves from position 0 to 2 while notify
    // stays at 1. The row after it has the same kind of late writer marked invalid, and there the
    // role stays where it was.
    QTest::newRow("a later match replaces")
        << QList<BtRules::Characteristic>{write, notify, characteristic(C::Write)} << 2 << 1;
    QTest::newRow("invalid ones skipped")
        << QList<BtRules::Characteristic>{notify, write, characteristic(C::Write, false, false)} << 1 << 0;
    QTest::newRow("neither") << QList<BtRules::Characteristic>{characteristic(C::Indicate)} << -1 << -1;
}

void TestBtRules::roles()
{
    QFETCH(QList<BtRules::Characteristic>, characteristics);
    const BtRules::Roles roles = BtRules::assignRoles(characteristics);
    QTEST(roles.write, "write");
    QTEST(roles.notify, "notify");
}

// Follows an open in which the service's details must be discovered first. Another service is
// passed over without a step, and the UART service leads through creation and details to the
// characteristics.
void TestBtRules::bleOpenUpWithDetails()
{
    BleOpen open;
    open.start();
    QCOMPARE(open.connected(), Steps{Step::DiscoverServices});
    QCOMPARE(open.serviceFound(battery, false), Steps{});
    QCOMPARE(open.serviceFound(uart, false), Steps{Step::CreateService});
    QCOMPARE(open.serviceCreated(true, true), Steps{Step::DiscoverDetails});
    // The scan ends before the details: nothing to report yet.
    QCOMPARE(open.serviceScanDone(false), Steps{});
    QCOMPARE(open.serviceStateChanged(QLowEnergyService::DiscoveringServices), Steps{});
    QCOMPARE(open.serviceStateChanged(QLowEnergyService::ServiceDiscovered), Steps{Step::UpdateCharacteristicsLater});
    const QList<BtRules::Characteristic> chars{characteristic(QLowEnergyCharacteristic::Notify, true),
                                               characteristic(QLowEnergyCharacteristic::Write)};
    // The order of the steps is part of the check: the CCCD is written before the link is reported
    // up, because a BLE peripheral sends notifications only after they are enabled there.
    QCOMPARE(open.characteristicsUpdated(chars, true, true), (Steps{Step::WriteCccd, Step::ReportUp}));
    QCOMPARE(open.state(), BleOpen::State::Up);
    QCOMPARE(open.roles().write, 1);
    QCOMPARE(open.roles().notify, 0);
}

// Here creation leads straight to the characteristics, with no detail discovery. The
// characteristics have no CCCD, so no WriteCccd step appears and ReportUp comes alone.
void TestBtRules::bleOpenUpWithoutDetails()
{
    BleOpen open;
    open.start();
    open.connected();
    open.serviceFound(uart, false);
    QCOMPARE(open.serviceCreated(true, false), Steps{Step::UpdateCharacteristicsLater});
    // Characteristics known before the scan ended: the end of the scan reports up.
    const QList<BtRules::Characteristic> noCccd{characteristic(QLowEnergyCharacteristic::Write |
                                                               QLowEnergyCharacteristic::Notify)};
    QCOMPARE(open.characteristicsUpdated(noCccd, false, true), Steps{});
    QCOMPARE(open.serviceScanDone(true), Steps{Step::ReportUp});
    // A state the service should not reach updates the characteristics at once.
    QCOMPARE(open.serviceStateChanged(QLowEnergyService::InvalidService), Steps{Step::UpdateCharacteristicsNow});
}

// Giving up over the services means disconnecting and then reporting; a controller error or one of
// the listed service errors brings the report alone. A failed descriptor write yields no step, so
// it does not end the open.
void TestBtRules::bleOpenFailures_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<Steps>("steps");
    const Steps disconnectAndFail{Step::Disconnect, Step::ReportFailed};
    QTest::newRow("only another service, at the end of the scan") << "scan done without UART" << disconnectAndFail;
    QTest::newRow("another service after the scan ended") << "late other service" << disconnectAndFail;
    QTest::newRow("service object not made") << "service not created" << disconnectAndFail;
    QTest::newRow("controller error") << "controller error" << Steps{Step::ReportFailed};
    QTest::newRow("operation error") << "operation error" << Steps{Step::ReportFailed};
    QTest::newRow("unknown error") << "unknown error" << Steps{Step::ReportFailed};
    QTest::newRow("descriptor write error: logged only") << "descriptor error" << Steps{};
}

// Brings the object to the connected state, then plays the one event named by the row. The row
// names are matched as text, and the last branch takes whatever is not matched above, so a new
// event needs a branch of its own.
void TestBtRules::bleOpenFailures()
{
    QFETCH(QString, event);
    BleOpen open;
    open.start();
    open.connected();
    Steps steps;
    if (event == QLatin1String("scan done without UART")) {
        open.serviceFound(battery, false);
        steps = open.serviceScanDone(false);
    } else if (event == QLatin1String("late other service")) {
        // The flag tells that the scan is already over. The same call with false gives no steps in
        // bleOpenUpWithDetails, since the UART service may still turn up.
        steps = open.serviceFound(battery, true);
    } else if (event == QLatin1String("service not created")) {
        open.serviceFound(uart, false);
        steps = open.serviceCreated(false, false);
    } else if (event == QLatin1String("controller error")) {
        steps = open.controllerError();
    } else if (event == QLatin1String("operation error")) {
        steps = open.serviceError(QLowEnergyService::OperationError);
    } else if (event == QLatin1String("unknown error")) {
        steps = open.serviceError(QLowEnergyService::UnknownError);
    } else {
        steps = open.serviceError(QLowEnergyService::DescriptorWriteError);
    }
    QTEST(steps, "steps");
}

// A failure is reported once for each start(), whichever event brings it. After the first
// controller error, even the end of a scan without UART, which would otherwise disconnect and
// report, returns nothing.
void TestBtRules::bleOpenReportsOnce()
{
    BleOpen open;
    // Nothing is reported without an open.
    QCOMPARE(open.controllerError(), Steps{});

    open.start();
    QCOMPARE(open.controllerError(), Steps{Step::ReportFailed});
    QCOMPARE(open.controllerError(), Steps{});
    QCOMPARE(open.serviceScanDone(false), Steps{});

    // A link that was up is reported lost once.
    open.start();
    open.serviceFound(uart, false);
    // Flags and characteristics are enough to reach Up here, without a serviceCreated() call, so
    // this shortcut tests the loss of a link and not the way to it.
    open.characteristicsUpdated({characteristic(QLowEnergyCharacteristic::Write)}, true, true);
    QCOMPARE(open.state(), BleOpen::State::Up);
    QCOMPARE(open.serviceError(QLowEnergyService::OperationError), Steps{Step::ReportFailed});
    QCOMPARE(open.serviceError(QLowEnergyService::OperationError), Steps{});
}

// start() must forget the service found by the previous open. If the flag survived, the end of the
// second scan would return no steps, as it does in bleOpenUpWithDetails, and the caller would wait
// for a result that does not come.
void TestBtRules::secondOpenLooksAgain()
{
    BleOpen open;
    open.start();
    open.serviceFound(uart, false);
    QVERIFY(open.uartServiceFound());
    // A device without the UART service opened next is not taken for one with it.
    open.start();
    QVERIFY(!open.uartServiceFound());
    QCOMPARE(open.serviceScanDone(false), (Steps{Step::Disconnect, Step::ReportFailed}));
}

QTEST_GUILESS_MAIN(TestBtRules)
#include "tst_btrules.moc"
