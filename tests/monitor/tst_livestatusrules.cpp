// The pure rules of the live status displays: which status commands a cycle
// asks, the status bar's icons, the GSM level, the reading and decoding of
// status codes, the mask group and where fuel samples go.
#include "commands/commandid.h"
#include "services/fuelsamples.h"
#include "monitor/polltable.h"
#include "monitor/statuscode.h"
#include "monitor/statusicons.h"
#include "services/statusmask.h"
#include "monitor/statuspagetext.h"

#include <QtTest>

// Both structs travel through QTest::addColumn and QFETCH, which store values as QVariant and so
// need the types declared.
Q_DECLARE_METATYPE(PollConditions)
Q_DECLARE_METATYPE(FuelSampleChoice)

namespace {

// Collects one whole cycle of single questions. It restarts the walk first, so the result does not
// depend on where an earlier cycle stopped, and a null row marks the end.
QList<int> singleCycle(StatusWalk &walk, const PollConditions &conditions)
{
    QList<int> asked;
    walk.restart();
    while (const PollRow *row = walk.nextSingle(conditions))
        asked.append(row->id);
    return asked;
}

// Sets only the page and the firmware flag. The tests count on the other conditions being off by
// default, and switch on the one they are about.
PollConditions onPage(const char *page, bool fwSupported = true)
{
    PollConditions c;
    c.page = QLatin1String(page);
    c.fwSupported = fwSupported;
    return c;
}

// Builds a catalogue row whose rowIndex equals its bit number. The flags hasIcon and boldWhenSet
// are the words "true" and "false", not booleans, and hasIcon follows from whether an icon label
// is given.
STATUS_STRUCT bitRow(int bit, const char *name, const char *clear, const char *set, const char *icon = "",
                     const char *bold = "false")
{
    STATUS_STRUCT row;
    row.bitNumber = bit;
    row.bitName = QString::fromUtf8(name);
    row.textClear = QString::fromUtf8(clear);
    row.textSet = QString::fromUtf8(set);
    row.hasIcon = QString::fromUtf8(*icon ? "true" : "false");
    row.iconLabel = QString::fromUtf8(icon);
    row.boldWhenSet = QString::fromUtf8(bold);
    row.rowIndex = bit;
    return row;
}

} // namespace

class TestLiveStatusRules : public QObject
{
    Q_OBJECT

private slots:
    // ---- The poll's table and walk ----

    void cycleAsksWhatThePageNeeds_data()
    {
        QTest::addColumn<PollConditions>("conditions");
        QTest::addColumn<QList<int>>("asked");
        QTest::newRow("status page") << onPage("statusPage")
                                     << QList<int>{CMD_BBOX_COUNTS_READ, CMD_FUEL_READ, CMD_INPUTS_READ,
                                                   CMD_OWSTATUS_READ};
        QTest::newRow("another page: fuel and queue only")
            << onPage("gpsPage") << QList<int>{CMD_BBOX_COUNTS_READ, CMD_FUEL_READ};
        // Only the fuel question hangs on the firmware flag; the other three of the status page
        // stay.
        QTest::newRow("firmware not supported: no fuel")
            << onPage("statusPage", false) << QList<int>{CMD_BBOX_COUNTS_READ, CMD_INPUTS_READ, CMD_OWSTATUS_READ};
        PollConditions calibrating = onPage("statusPage");
        // Calibration takes away the queue and the inputs but leaves fuel, which the calibration
        // itself needs for its samples.
        calibrating.tankCalibration = true;
        QTest::newRow("calibration: no inputs, no queue") << calibrating
                                                          << QList<int>{CMD_FUEL_READ, CMD_OWSTATUS_READ};
    }

    void cycleAsksWhatThePageNeeds()
    {
        QFETCH(PollConditions, conditions);
        QFETCH(QList<int>, asked);
        StatusWalk walk;
        // The walk goes from the last entry to the first, so this list is the expected order
        // written backwards: the queue command stands last and is asked first.
        walk.setCommands({CMD_OWSTATUS_READ, CMD_INPUTS_READ, CMD_FUEL_READ, CMD_BBOX_COUNTS_READ});
        QCOMPARE(singleCycle(walk, conditions), asked);
    }

    void activitiesAddTheirCommands_data()
    {
        QTest::addColumn<PollConditions>("conditions");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("due");
        // One variable serves many rows. Each row stores a copy at the moment it is added, so
        // later changes do not reach earlier rows, but a flag stays set until c is assigned
        // afresh.
        PollConditions c = onPage("bleScanPage");
        QTest::newRow("ble scan page without a scan") << c << int(CMD_BLESCAN_STATUS_READ) << false;
        c.bleScan = true;
        QTest::newRow("ble scan page with a scan") << c << int(CMD_BLESCAN_STATUS_READ) << true;
        c = onPage("canBasePage");
        QTest::newRow("can base mask") << c << int(CMD_BASEMASK_READ) << true;
        // Detection swaps the questions on this page: the mask stops being due and the detection
        // result takes its place.
        c.canAutodetect = true;
        QTest::newRow("no mask while detecting") << c << int(CMD_BASEMASK_READ) << false;
        QTest::newRow("detection result") << c << int(CMD_BASEFIND_GET_READ) << true;
        c = onPage("gpsPage");
        // The page is a different one here, so the open table alone must make the command due.
        c.canBaseTableOpen = true;
        QTest::newRow("detached can base table") << c << int(CMD_EXBASE_READ) << true;
        c = onPage("gpsPage");
        // The spill control alone brings in the first sensor; the second also needs useFls2Spill,
        // as the three rows show by adding one flag at a time.
        c.controlSpill = true;
        QTest::newRow("spill: first sensor") << c << int(CMD_S485_CALIB1_READ) << true;
        QTest::newRow("spill: no second sensor") << c << int(CMD_S485_CALIB2_READ) << false;
        c.useFls2Spill = true;
        QTest::newRow("spill: second sensor") << c << int(CMD_S485_CALIB2_READ) << true;
        QTest::newRow("extra packet on the check page")
            << onPage("checkCalibrationSpillPage") << int(CMD_BBOX_PUSH_EXEC) << true;
        QTest::newRow("accelerometer on the gnss page") << onPage("gnssMonitorPage") << int(CMD_ACC_READ) << true;
        QTest::newRow("cell data on the tank page") << onPage("tankAndFlsPage") << int(CMD_NETMON_READ) << true;
    }

    // Tests a row's due() rule directly, not the walk. A batch-only command such as
    // CMD_S485_CALIB1_READ can therefore be due here although the single form never asks it.
    void activitiesAddTheirCommands()
    {
        QFETCH(PollConditions, conditions);
        QFETCH(int, id);
        QFETCH(bool, due);
        const PollRow *row = pollRow(id);
        // Stops the test on an id without a row, before the pointer is used.
        QVERIFY(row);
        QCOMPARE(row->due(conditions), due);
    }

    // Every status command of the catalogue's list has its row; the batch-only
    // ones are not asked alone.
    void tableHoldsEveryStatusCommandOnce()
    {
        // The size is fixed on purpose: adding or removing a row of the poll table means changing
        // this number too.
        QCOMPARE(pollTable().size(), 40);
        QSet<int> ids;
        for (const PollRow &row : pollTable()) {
            QVERIFY(!ids.contains(row.id));
            ids.insert(row.id);
            const bool batchOnly =
                row.id == CMD_S485_CALIB1_READ || row.id == CMD_S485_CALIB2_READ || row.id == CMD_BBOX_PUSH_EXEC;
            // Compares in both directions: the three named commands must be batch-only, and no
            // other row may be.
            QCOMPARE(!row.askedAlone, batchOnly);
        }
        // CMD_STATUS_READ has no row because it is not chosen by conditions; the batch puts it in
        // front by itself.
        QVERIFY(!pollRow(CMD_STATUS_READ));
    }

    // Batch-only, unknown and "STATUS" ids are passed over in the single form;
    // the batch holds "STATUS" first and the due ids in reverse list order.
    void walkPassesOverWhatItCannotAskAlone()
    {
        PollConditions spill = onPage("statusPage");
        // Makes CMD_S485_CALIB1_READ due, so that its absence from the single cycle comes from
        // being batch-only and not from the conditions.
        spill.controlSpill = true;
        StatusWalk walk;
        // From the end: fuel is asked, CMD_STATUS_READ and 9999 give nothing, the calibration row
        // appears in the batch only, and CMD_OWSTATUS_READ is asked last.
        walk.setCommands({CMD_OWSTATUS_READ, CMD_S485_CALIB1_READ, 9999, CMD_STATUS_READ, CMD_FUEL_READ});
        QCOMPARE(singleCycle(walk, spill), (QList<int>{CMD_FUEL_READ, CMD_OWSTATUS_READ}));
        // The single walk has just run to its end, yet the batch is complete, so it does not
        // depend on the walk's position. CMD_STATUS_READ is also in the list but must appear once.
        QCOMPARE(walk.batch(spill), (QList<int>{CMD_STATUS_READ, CMD_FUEL_READ, CMD_S485_CALIB1_READ,
                                                CMD_OWSTATUS_READ}));
        walk.setCommands({});
        QCOMPARE(singleCycle(walk, spill), QList<int>{});
        // Even an empty command list yields a batch that asks for the status.
        QCOMPARE(walk.batch(spill), QList<int>{CMD_STATUS_READ});
    }

    // A cycle abandoned half-way (a silence) does not shorten the next one.
    void everyCycleStartsFromTheEnd()
    {
        StatusWalk walk;
        walk.setCommands({CMD_OWSTATUS_READ, CMD_INPUTS_READ, CMD_FUEL_READ});
        const PollConditions page = onPage("statusPage");
        QCOMPARE(walk.nextSingle(page)->id, int(CMD_FUEL_READ));
        QCOMPARE(walk.nextSingle(page)->id, int(CMD_INPUTS_READ));
        // Two of three commands are already used up. Without the restart inside singleCycle() only
        // CMD_OWSTATUS_READ would be left.
        QCOMPARE(singleCycle(walk, page), (QList<int>{CMD_FUEL_READ, CMD_INPUTS_READ, CMD_OWSTATUS_READ}));
    }

    // ---- The status bar's icons ----

    void iconsStandWhereTheModelWantsThem_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<bool>("keySupport");
        QTest::addColumn<QList<int>>("xs");
        // The gap depends on the icon before: 32 after power (8 to 40), 40 after the battery (40
        // to 80). The next row shows the same 40 after a battery that starts at 0.
        QTest::newRow("power first") << QStringList{"powerStatusLabel", "batStatusLabel", "simStatusLabel"} << false
                                     << QList<int>{8, 40, 80};
        QTest::newRow("battery first at 0") << QStringList{"batStatusLabel", "simStatusLabel"} << false
                                            << QList<int>{0, 40};
        QTest::newRow("roaming first at 8") << QStringList{"roamingStatusLabel", "fixStatusLabel"} << false
                                            << QList<int>{8, 40};
        // Wanting the icon is not enough: without key support no place is given at all, not even a
        // hidden one.
        QTest::newRow("tamper needs key support") << QStringList{"tamperStatusLabel"} << false << QList<int>{};
        QTest::newRow("tamper with key support") << QStringList{"tamperStatusLabel"} << true << QList<int>{8};
    }

    // Only x is compared, in the order places() returns them, so a changed order fails as well as
    // a changed offset.
    void iconsStandWhereTheModelWantsThem()
    {
        QFETCH(QStringList, wanted);
        QFETCH(bool, keySupport);
        QFETCH(QList<int>, xs);
        QList<int> placed;
        for (const StatusIcons::Place &place : StatusIcons::places(wanted, keySupport))
            placed.append(place.x);
        QCOMPARE(placed, xs);
    }

    void catalogueRowsAskForIcons()
    {
        // The map key is the catalogue position and the row carries the bit number; the two differ
        // here on purpose (position 0 holds bit 1, position 1 holds bit 4).
        QMap<int, STATUS_STRUCT> rows;
        rows.insert(0, bitRow(1, "SIM", "SIM0", "SIM1", "simStatusLabel"));
        rows.insert(1, bitRow(4, "АКБ", "Норма", "Разряжен", "batStatusLabel"));
        rows.insert(40, bitRow(2, "Сервер", "", "", "mainServerStatusLabel")); // position beyond 31: never visited
        QCOMPARE(StatusIcons::wantedLabels(rows, 0xFFFFFFFF), (QStringList{"simStatusLabel", "batStatusLabel"}));
        // The mask is tested against the bit number, not the position: bit 4 selects the battery
        // row at position 1. Testing positions would find nothing.
        QCOMPARE(StatusIcons::wantedLabels(rows, 1u << 4), QStringList{"batStatusLabel"});
        QCOMPARE(StatusIcons::wantedLabels(rows, 0), QStringList{});
    }

    void iconLooks_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<quint32>("status");
        // A voltage of -1 stands for a battery voltage that is not known.
        QTest::addColumn<double>("voltage");
        QTest::addColumn<int>("queue");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("toolTip");
        using I = StatusIcons;
        const quint32 bit4 = 1u << 4;
        // Without a voltage, status bit 4 decides between low and full. The 4.1 in the tooltips is
        // the fixed battery text that iconLooks() passes in, not the voltage of the row.
        QTest::newRow("battery unknown, bit 4 set") << int(I::Battery) << bit4 << -1.0 << 0 << "a" << "battery_low" << "АКБ: Разряжен (4.1 В)";
        QTest::newRow("battery unknown, bit 4 clear") << int(I::Battery) << 0u << -1.0 << 0 << "a" << "battery_full" << "АКБ: Норма (4.1 В)";
        // Once a voltage is known it decides alone. The 4.05 row has bit 4 set and still shows a
        // normal battery, while 3.5 with the bit clear shows an empty one.
        QTest::newRow("battery 0") << int(I::Battery) << bit4 << 0.0 << 0 << "a" << "battery_empty" << "АКБ: АКБ разряжен (4.1 В)";
        QTest::newRow("battery 3.5") << int(I::Battery) << 0u << 3.5 << 0 << "a" << "battery_empty" << "АКБ: АКБ разряжен (4.1 В)";
        QTest::newRow("battery 3.6") << int(I::Battery) << 0u << 3.6 << 0 << "a" << "battery_low" << "АКБ: Очень низкое (4.1 В)";
        QTest::newRow("battery 3.8") << int(I::Battery) << 0u << 3.8 << 0 << "a" << "battery_weak" << "АКБ: Низкое (4.1 В)";
        QTest::newRow("battery 4.05") << int(I::Battery) << bit4 << 4.05 << 0 << "a" << "battery_normal" << "АКБ: Норма (4.1 В)";
        QTest::newRow("battery 4.2") << int(I::Battery) << 0u << 4.2 << 0 << "a" << "battery_full" << "АКБ: АКБ заряжен (4.1 В)";
        // Bits 7 (low) and 11 (high) are both set, and low must be looked at first.
        QTest::newRow("power low wins") << int(I::Power) << ((1u << 7) | (1u << 11)) << -1.0 << 0 << "a" << "power_low" << "Напряжение питания: Низкое (12.6 В)";
        QTest::newRow("power high") << int(I::Power) << (1u << 11) << -1.0 << 0 << "a" << "power_high" << "Напряжение питания: Высокое (12.6 В)";
        QTest::newRow("power normal") << int(I::Power) << 0u << -1.0 << 0 << "a" << "power_norma" << "Напряжение питания: Норма (12.6 В)";
        // The colour changes at exactly 100: 99 is green and 100 yellow. At 500 it is blue.
        QTest::newRow("queue 99 green") << int(I::MainServer) << 0u << -1.0 << 99 << "a" << "server_main_green" << "Основной сервер: Установлено\nКоличество точек в очереди: 99";
        QTest::newRow("queue 100 yellow") << int(I::MainServer) << 0u << -1.0 << 100 << "a" << "server_main_yellow" << "Основной сервер: Установлено\nКоличество точек в очереди: 100";
        QTest::newRow("queue 500 blue") << int(I::MainServer) << 0u << -1.0 << 500 << "a" << "server_main_blue" << "Основной сервер: Установлено\nКоличество точек в очереди: 500";
        // Bit 2 set means no connection. With an address that is an error and the queue is still
        // told; with an empty address, as in the next row, the server counts as not set up and the
        // queue line is dropped.
        QTest::newRow("bit 2 with address: error") << int(I::MainServer) << (1u << 2) << -1.0 << 3 << "a" << "server_main_error" << "Основной сервер: Не установлено\nКоличество точек в очереди: 3";
        QTest::newRow("bit 2, empty ip") << int(I::MainServer) << (1u << 2) << -1.0 << 0 << "" << "server_main_noactive" << "Основной сервер: Не задано";
        // The server is shown as inactive although its address is filled in and no status bit is
        // set. The tooltip starts with a bare colon because the rows passed in hold no name for
        // this server.
        QTest::newRow("alt server the model lacks") << int(I::AltServer) << 0u << -1.0 << 0 << "a" << "server_alt_noactive" << ": Не задано";
        QTest::newRow("config server bit 16 without 20") << int(I::Remote) << (1u << 16) << -1.0 << 0 << "a" << "server_config_noactive" << ": ";
        // Bit 6 alone would speak for parking, but invalid coordinates (bit 5) take precedence
        // over it.
        QTest::newRow("fix bits 5 and 6") << int(I::Fix) << ((1u << 5) | (1u << 6)) << -1.0 << 0 << "a" << "route no valid" << "Координаты: Недостоверны";
        QTest::newRow("sim 1") << int(I::Sim) << (1u << 1) << -1.0 << 0 << "a" << "sim1" << "SIM: SIM1";
    }

    void iconLooks()
    {
        QFETCH(int, icon);
        QFETCH(quint32, status);
        QFETCH(double, voltage);
        QFETCH(int, queue);
        QFETCH(QString, address);
        QFETCH(QString, picture);
        QFETCH(QString, toolTip);
        StatusIcons::Inputs in;
        in.status = status;
        // All bits are supported except 19, which makes the alternative server one that the model
        // lacks.
        in.supportedBits = 0xFFFFFFFF & ~(1u << 19);
        in.batteryVoltage = voltage;
        in.powerText = QStringLiteral("12.6 В");
        in.batteryText = QStringLiteral("4.1 В");
        // All three servers get the same address and queue, so a row fits whichever server its
        // icon stands for; a mix-up between servers would not show here.
        in.serverAddress = {address, address, address};
        in.queue = {queue, queue, queue};
        // These rows are keyed by bit number, unlike the maps keyed by catalogue position in the
        // other tests. Bits 7 and 11 are named "Питание", yet the power tooltip must say
        // "Напряжение питания", so that caption does not come from the rows.
        for (const STATUS_STRUCT &row : {bitRow(1, "SIM", "SIM0", "SIM1"), bitRow(2, "Основной сервер", "Установлено", "Не установлено"),
                                         bitRow(4, "АКБ", "Норма", "Разряжен"), bitRow(5, "Координаты", "Достоверны", "Недостоверны"),
                                         bitRow(6, "Стоянка", "", "Стоянка"), bitRow(7, "Питание", "", "Низкое"),
                                         bitRow(11, "Питание", "Норма", "Высокое")})
            in.bits.insert(row.bitNumber, row);
        const StatusIcons::Look look = StatusIcons::look(StatusIcons::Icon(icon), in);
        QCOMPARE(look.picture, QStringLiteral(":/pict/svg/") + picture + QStringLiteral(".svg"));
        QCOMPARE(look.toolTip, toolTip);
    }

    void gsmLevelPictures_data()
    {
        QTest::addColumn<int>("dbm");
        QTest::addColumn<QString>("picture");
        // The pairs -111/-110 and -76/-75 pin two limits exactly: -110 already has a level, and
        // -75 already has the full picture. The other values lie inside their steps.
        const QPair<int, const char *> rows[] = {{-113, "network_dead"}, {-111, "network_dead"}, {-110, "network_0"},
                                                 {-105, "network_1"},   {-95, "network_2"},     {-85, "network_3"},
                                                 {-76, "network_3"},    {-75, "network"},       {0, "network"}};
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << QString::fromLatin1(row.second);
    }

    void gsmLevelPictures()
    {
        QFETCH(int, dbm);
        QFETCH(QString, picture);
        QCOMPARE(StatusIcons::gsmPicture(dbm), QStringLiteral(":pict/svg/") + picture + QStringLiteral(".svg"));
    }

    // ---- Status codes ----

    void codesReadAsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<quint32>("word");
        QTest::newRow("hex with 0x") << "0x0000000F" << true << 15u;
        QTest::newRow("hex without 0x") << "0002A004" << true << 0x2A004u;
        // The value decides, not the number of digits: ten digits with two leading zeros still fit
        // into 32 bits.
        QTest::newRow("ten digits, two zeros") << "00FFFFFFFF" << true << 0xFFFFFFFFu;
        // Too large a number gives 0 and is not cut down to its low 32 bits, which would be
        // 0xFFFFFFFF. An unreadable code also gives 0, so the result cannot tell it from a real
        // zero.
        QTest::newRow("ten digits above 32 bits") << "1FFFFFFFFF" << true << 0u;
        QTest::newRow("not hex") << "<b>1</b>" << true << 0u;
        QTest::newRow("decimal") << "4294967295" << false << 0xFFFFFFFFu;
        // One more than the row above, 2 to the power of 32, and so the first value that no longer
        // fits.
        QTest::newRow("decimal above 32 bits") << "4294967296" << false << 0u;
    }

    void codesReadAsWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, hex);
        QFETCH(quint32, word);
        QCOMPARE(hex ? StatusCode::fromHex(text) : StatusCode::fromDecimal(text), word);
    }

    void hexUnderDecimalIsRewritten()
    {
        QCOMPARE(StatusCode::hexToDecimalText(QStringLiteral("0xFFFFFFFF")), QStringLiteral("4294967295"));
        // The top bit is set, so a signed conversion would give a negative number here.
        QCOMPARE(StatusCode::hexToDecimalText(QStringLiteral("0x80000000")), QStringLiteral("2147483648"));
        // Only text with the 0x prefix is converted. Read as hex, 1234 would become 4660.
        QCOMPARE(StatusCode::hexToDecimalText(QStringLiteral("1234")), QStringLiteral("1234"));
    }

    void terminalRowsFollowTheServerRules_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::addColumn<bool>("mainEmpty");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("bold");
        // The word 4 is bit 2, the main server's. An empty address outweighs the bit both ways:
        // set or clear, the text is "Не задано" and not bold.
        QTest::newRow("set, address set") << 4u << false << "Не установлено" << true;
        QTest::newRow("set, no address") << 4u << true << "Не задано" << false;
        QTest::newRow("clear, no address") << 0u << true << "Не задано" << false;
        QTest::newRow("clear, address set") << 0u << false << "Установлено" << false;
    }

    void terminalRowsFollowTheServerRules()
    {
        QFETCH(quint32, word);
        QFETCH(bool, mainEmpty);
        QFETCH(QString, value);
        QFETCH(bool, bold);
        QMap<int, STATUS_STRUCT> rows;
        // The catalogue says "Ошибка" and not bold for the set bit, while the test expects "Не
        // установлено" in bold. This shows that the server rule replaces both the text and the
        // weight.
        rows.insert(0, bitRow(2, "Основной сервер", "Установлено", "Ошибка", "", "false"));
        StatusCode::Servers servers;
        servers.mainEmpty = mainEmpty;
        const auto decoded = StatusCode::terminalRows(word, rows, 1u << 2, servers);
        QCOMPARE(decoded.size(), 1);
        QCOMPARE(decoded.first().value, value);
        QCOMPARE(decoded.first().bold, bold);
    }

    // Rows follow the catalogue positions; unsupported bits and positions the
    // catalogue lacks give no row.
    void terminalRowsKeepCatalogueOrder()
    {
        QMap<int, STATUS_STRUCT> rows;
        // Position 0 holds bit 9 and position 1 holds bit 0, so sorting by bit number would turn
        // the rows round. Position 2 is left out to make a gap.
        rows.insert(0, bitRow(9, "Глушение", "Нет", "Есть", "", "true"));
        rows.insert(1, bitRow(0, "Движение", "Нет", "Да"));
        rows.insert(3, bitRow(3, "Сеть", "Есть", "Нет"));
        // All bits are set but only 9 and 0 are supported, so bit 3 at position 3 gives no row and
        // two remain.
        const auto decoded = StatusCode::terminalRows(0xFFFFFFFF, rows, (1u << 9) | (1u << 0), StatusCode::Servers());
        QCOMPARE(decoded.size(), 2);
        QCOMPARE(decoded.at(0).name, QStringLiteral("Глушение"));
        // Both bits are set, yet only the first is bold, because only its row has boldWhenSet as
        // "true".
        QVERIFY(decoded.at(0).bold);
        QCOMPARE(decoded.at(1).value, QStringLiteral("Да"));
        QVERIFY(!decoded.at(1).bold);
        QVERIFY(StatusCode::terminalRows(0xFFFFFFFF, rows, 0, StatusCode::Servers()).isEmpty());
    }

    void modemAndWifiCodesListTheirSetBits()
    {
        const QMap<int, QString> texts = {{0, "Регистрация"}, {3, ""}, {11, "Роуминг"}, {31, "Ошибка"}};
        // Of the four set bits, 3 has an empty text and 5 has none, so both are left out. Bit 11
        // has a text but is not set. The order is by rising bit number.
        QCOMPARE(StatusCode::setBitTexts((1u << 0) | (1u << 3) | (1u << 31) | (1u << 5), texts),
                 (QStringList{"Регистрация", "Ошибка"}));
        QCOMPARE(StatusCode::setBitTexts(0, texts), QStringList{});
        QCOMPARE(StatusCode::rowColour(StatusCode::Modem, 30), QColor(255, 0, 0, 128));
        QCOMPARE(StatusCode::rowColour(StatusCode::Modem, 31), QColor(255, 0, 0, 128));
        // The same bit number means different things for the two codes: 30 is red for the modem
        // and has no colour for Wi-Fi, which is told by an invalid QColor.
        QVERIFY(!StatusCode::rowColour(StatusCode::Wifi, 30).isValid());
        QCOMPARE(StatusCode::rowColour(StatusCode::Wifi, 12), QColor(0, 255, 0, 128));
    }

    // ---- The mask texts ----

    void maskTexts()
    {
        // Writing gives eight lower-case digits after 0x; reading takes upper case as well. Empty
        // or unreadable text reads as 0, a mask with no bit set.
        QCOMPARE(StatusMask::toText(0xAB), QStringLiteral("0x000000ab"));
        QCOMPARE(StatusMask::fromText(QStringLiteral("0x000000AB")), 0xABu);
        QCOMPARE(StatusMask::fromText(QString()), 0u);
        QCOMPARE(StatusMask::fromText(QStringLiteral("zz")), 0u);
    }

    // ---- The status page's texts ----

    void statusPageTexts()
    {
        // The sign is part of the expected text and goes into the caption as it stands. An offset
        // without one, such as "3", gives no captions, so a caller must test the result before
        // using it.
        QCOMPARE(StatusPageText::zoneCaptions(QStringLiteral("+3"))->time, QStringLiteral("Время UTC+3:"));
        QCOMPARE(StatusPageText::zoneCaptions(QStringLiteral("-10"))->date, QStringLiteral("Дата UTC-10:"));
        QVERIFY(!StatusPageText::zoneCaptions(QStringLiteral("3")));
        QVERIFY(!StatusPageText::zoneCaptions(QString()));
        // The plus signs become slashes, and the tooltip depends on how many counts there are: two
        // counts name two systems, three give the longer list.
        QCOMPARE(StatusPageText::satellites(QStringLiteral("12+8+3")).text, QStringLiteral("12/8/3"));
        QCOMPARE(StatusPageText::satellites(QStringLiteral("12+8+3")).toolTip,
                 QStringLiteral("GPS/ГЛОНАСС/GALILLEO/BeiDou"));
        QCOMPARE(StatusPageText::satellites(QStringLiteral("12+8")).toolTip, QStringLiteral("GPS/ГЛОНАСС"));
        // On the same device an empty network type gives the GSM caption while "?" does not, so a
        // question mark counts as a type that was given.
        QCOMPARE(StatusPageText::networkCaption(QString(), QStringLiteral("Orvik710")), QStringLiteral("Сеть GSM:"));
        QCOMPARE(StatusPageText::networkCaption(QStringLiteral("?"), QStringLiteral("Orvik710")), QStringLiteral("Сеть:"));
        QCOMPARE(StatusPageText::networkCaption(QStringLiteral("LTE"), QStringLiteral("Orvik714")), QStringLiteral("Сеть:"));
        // The code goes both into a quoted attribute and into the visible text, and is escaped in
        // both. A bare apostrophe would end the HREF early.
        QCOMPARE(StatusPageText::codeLink(QStringLiteral("<b>1</b>'")),
                 QStringLiteral("<A HREF='&lt;b&gt;1&lt;/b&gt;&#39;'>&lt;b&gt;1&lt;/b&gt;&#39;</A>"));
    }

    // ---- Fuel samples ----

    void fuelSamplesGoWhereTheCalibrationWantsThem_data()
    {
        QTest::addColumn<FuelSampleChoice>("choice");
        QTest::addColumn<int>("route");
        // For both levels -1 stands for no value, since the sample holds them as optionals.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        using R = FuelSample::Route;
        // The choice is built up step by step, and each row keeps its own copy: the flags set for
        // one row still hold in the next unless they are changed back.
        FuelSampleChoice c;
        c.tankCalibration = true;
        c.fls1Position = 0;
        c.fls2Position = 1;
        QTest::newRow("dialog closed: shown") << c << int(R::Display) << -1 << -1;
        // Only an open dialog waiting for a sample draws it away from the display. Position 0 then
        // picks the first wired sensor, with level 512.
        c.waitingForSample = true;
        QTest::newRow("one tank") << c << int(R::Tank1) << 512 << -1;
        c.tank2TabCurrent = true;
        // Position 1 is the sensor whose level reads "?". The route is still Tank2, but without a
        // number, and the first sensor's 512 must not slip in.
        QTest::newRow("tank 2 tab: its sensor, no level") << c << int(R::Tank2) << -1 << -1;
        c.tank2TabCurrent = false;
        c.useFls2 = true;
        QTest::newRow("one tank, two sensors") << c << int(R::Both) << 512 << -1;
        // The list has three sensors, so position 5 must give no second level instead of reading
        // past the end. The route and the first level do not change.
        c.fls2Position = 5;
        QTest::newRow("position outside the list") << c << int(R::Both) << 512 << -1;
        FuelSampleChoice spill;
        spill.controlSpill = true;
        spill.waitingForSample = true;
        // In spill control the position comes from this field: position 2 is the sensor with level
        // 40.
        spill.fls1SpillPosition = 2;
        QTest::newRow("spill") << spill << int(R::Tank1) << 40 << -1;
    }

    void fuelSamplesGoWhereTheCalibrationWantsThem()
    {
        QFETCH(FuelSampleChoice, choice);
        QFETCH(int, route);
        QFETCH(int, first);
        QFETCH(int, second);
        // The level is the second field of each entry, sent as text. The middle sensor answers "?"
        // to cover a level that is not a number.
        const QList<FUEL_PARAMS> wired = {{"0", "512", "21"}, {"1", "?", "?"}, {"2", "40", "19"}};
        const FuelSample sample = FuelLevels::route(wired, choice);
        QCOMPARE(int(sample.route), route);
        QCOMPARE(sample.first ? int(*sample.first) : -1, first);
        QCOMPARE(sample.second ? int(*sample.second) : -1, second);
        // Without wired sensors the answer is always shown.
        QCOMPARE(int(FuelLevels::route({}, choice).route), int(FuelSample::Route::Display));
    }

    void fuelRowsOfSourceNumbers()
    {
        using K = FuelLevels::Kind;
        // The source number is turned into a row within its own kind: 9, 17 and 21 all give row 2,
        // which fits kinds that begin at 7, 15 and 19.
        QCOMPARE(FuelLevels::rowOf(K::Ble, QStringLiteral("9")), 2);
        QCOMPARE(FuelLevels::rowOf(K::Input, QStringLiteral("17")), 2);
        QCOMPARE(FuelLevels::rowOf(K::FmsCan, QStringLiteral("21")), 2);
        QCOMPARE(FuelLevels::rowOf(K::Wired, QStringLiteral("6")), 6);
        // Wired sources end at 6, so 7 is refused with -1 and not carried over to the next kind.
        // Text that is not a number also gives -1.
        QCOMPARE(FuelLevels::rowOf(K::Wired, QStringLiteral("7")), -1);
        QCOMPARE(FuelLevels::rowOf(K::Ble, QStringLiteral("x")), -1);
    }
};

QTEST_MAIN(TestLiveStatusRules)
#include "tst_livestatusrules.moc"
