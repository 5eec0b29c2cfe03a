/*
 * Checks how the answers behind the status pages, the modem and network details and the black box
 * are read. Text is either handed to the LiveValues and ModuleParse functions directly, to look at
 * the parsed fields, or passed through a test rig under a command id, to look at signals, sent
 * commands and the pending command. Rig tests attach their watchers before the answer is given,
 * because the signal comes while the answer is being handled. Other tests cover repeats after a
 * bad answer and the table that assigns command ids to handlers.
 */
#include "answerrig.h"

#include "commands/answerdispatch.h"
#include "commands/livevaluesparse.h"
#include "commands/moduleparse.h"
#include "core/apppaths.h"

#include <QtTest>

// The live values of the status pages, and the modem, network, fuel sensor
// report and black-box answers.
class TestAnswersStatus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so settings saved by one
    // case can't reach the next.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void statusAnswer_data();
    void statusAnswer();
    void statusWithoutIdAskedABoundedNumberOfTimes();
    void statusBatchPartsAreNotAskedAlone();
    void oneWire_data();
    void oneWire();
    void fuel();
    void simpleValues();
    void sats_data();
    void sats();
    void wifi();

    void netmon_data();
    void netmon();
    void gsmStatus();
    void llsReport();
    void serialNumbers_data();
    void serialNumbers();
    void blackBox();
    void history();
    void networkInfo_data();
    void networkInfo();
    void answersWithoutKeywordEmitNothing_data();
    void answersWithoutKeywordEmitNothing();
    void everyIdHasOneHandling();
};

void TestAnswersStatus::statusAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("id"); // empty: no record, the status is asked again

    QTest::newRow("with its keyword") << "STATUS ID=AVL0012345 Soft=2.5.14 GPS=1 Height=156" << "AVL0012345";
    QTest::newRow("without its keyword") << "ID=AVL0012345 Soft=2.5.14" << "AVL0012345";
    // The ID counts only as the first item, with or without the keyword before it; an ID further
    // on is treated like none.
    QTest::newRow("items before the ID") << "Soft=2.5.14 ID=AVL0012345" << "";
    QTest::newRow("keyword, no ID") << "STATUS Soft=2.5.14" << "";
    QTest::newRow("a foreign line") << "OK" << "";
}

void TestAnswersStatus::statusAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, id);

    AnswerRig rig(AnswerRig::Mode::Live);
    // Without a simulated tracker nobody answers the repeated STATUS, so the command stays pending
    // and can be checked below.
    rig.usb->tracker = nullptr;
    QStringList ids;
    QObject::connect(&rig.link, &DeviceInterface::statusReaded, [&](DEVICE_STATUS *s) { ids.append(s->id); });
    rig.answer(CMD_STATUS_READ, false, answer);
    if (id.isEmpty()) {
        QVERIFY(ids.isEmpty());
        QCOMPARE(rig.wire(), QStringList{"STATUS"});
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_STATUS_READ));
    } else {
        QCOMPARE(ids, QStringList{id});
        QCOMPARE(rig.wire(), QStringList());
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
    }
}

// Three bad answers in a row give two repeats, and after the third the poll is given up: nothing
// is pending and DEV_READY is reported. The count then starts afresh, as the fourth bad answer is
// again followed by STATUS.
void TestAnswersStatus::statusWithoutIdAskedABoundedNumberOfTimes()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    rig.usb->tracker = nullptr;
    QSignalSpy status(&rig.link, &DeviceInterface::statusReaded);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QStringList sent;
    for (int i = 0; i < 3; ++i) {
        rig.answer(CMD_STATUS_READ, false, QStringLiteral("STATUS Soft=2.5.14"));
        // Here rig.wire() holds the commands sent for the latest answer: one STATUS, one STATUS,
        // then nothing, which add up to two.
        sent += rig.wire();
    }
    QCOMPARE(sent, (QStringList{"STATUS", "STATUS"}));
    QCOMPARE(status.count(), 0);
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE)); // given up
    // The poll's cycle ends as any other does, so the next one starts.
    QCOMPARE(states.last().at(0).value<DevStates>(), DEV_READY);

    // The next poll is asked again.
    rig.answer(CMD_STATUS_READ, false, QStringLiteral("STATUS Soft=1"));
    QCOMPARE(rig.wire(), QStringList{"STATUS"});
}

// A STATUS without ID inside a batch isn't repeated on its own, and it doesn't keep TEMP=24 in the
// same answer from being reported.
void TestAnswersStatus::statusBatchPartsAreNotAskedAlone()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    rig.tracker.setAnswer(QStringLiteral("STATUS|TEMP"), QStringLiteral("STATUS Soft=1|TEMP=24"));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy temp(&rig.link, &DeviceInterface::updateInternalTemp);

    rig.link.readMultiStatus({CMD_STATUS_READ, CMD_TEMP_READ});
    QTRY_VERIFY(!states.isEmpty() && qvariant_cast<DevStates>(states.last().at(0)) == DEV_READY);
    QCOMPARE(temp.count(), 1);
    // Leaves time for a late single STATUS to be sent; without the wait the check below could pass
    // too early.
    QTest::qWait(20);
    QCOMPARE(rig.wire(), QStringList{"STATUS|TEMP"});
}

void TestAnswersStatus::oneWire_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("values"); // ow1 ow2 ow3 ow4 ib

    QTest::newRow("all") << "OWSTATUS=ow1=21.5,ow2=-3,ow3=0,ow4=4,ib=00AB" << QStringList{"21.5", "-3", "0", "4", "00AB"};
    // Missing items are shown as "?", not as empty text, and a gap doesn't shift the later ones:
    // ow4 stays 4.
    QTest::newRow("ow3 missing") << "OWSTATUS=ow1=1,ow2=2,ow4=4" << QStringList{"1", "2", "?", "4", "?"};
    QTest::newRow("later item wins") << "OWSTATUS=ow1=1,ow1=2" << QStringList{"2", "?", "?", "?", "?"};
}

void TestAnswersStatus::oneWire()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, values);
    const auto status = LiveValues::oneWire(answer);
    // A failed QVERIFY leaves the function, so the members below aren't read from an empty result.
    QVERIFY(status);
    QCOMPARE((QStringList{status->ow1, status->ow2, status->ow3, status->ow4, status->ib}), values);
}

// One answer is sorted into five groups: F0 and F2 are wired, F7 with battery and signal is BLE,
// F15 and F16 are inputs, F19 and F22 go to fmsCan, and F23 to canBase, which is a single value
// instead of a list. A value that wasn't measured keeps its "?".
void TestAnswersStatus::fuel()
{
    // The five patterns, a sensor that did not answer, and blanks between items.
    const LiveValues::Fuel f = LiveValues::fuel(QStringLiteral(
        "FUEL F0=1200,T0=21; F2=?,T2=?, F7=55,T7=18.5,B7=3.1,S7=-70, F15=300,F16=?, F19=45.5,F22=?, F23=12.5"));
    QCOMPARE(f.wired.size(), 2);
    QCOMPARE((QStringList{f.wired.at(0).number, f.wired.at(0).level, f.wired.at(0).temperature}),
             (QStringList{"0", "1200", "21"}));
    QCOMPARE((QStringList{f.wired.at(1).number, f.wired.at(1).level, f.wired.at(1).temperature}),
             (QStringList{"2", "?", "?"}));
    QCOMPARE(f.ble.size(), 1);
    QCOMPARE((QStringList{f.ble.at(0).number, f.ble.at(0).level, f.ble.at(0).temperature, f.ble.at(0).battery,
                          f.ble.at(0).signal}),
             (QStringList{"7", "55", "18.5", "3.1", "-70"}));
    QCOMPARE(f.inputs.size(), 2);
    QCOMPARE(f.inputs.at(1).level, QStringLiteral("?"));
    QCOMPARE(f.fmsCan.size(), 2);
    QCOMPARE(f.fmsCan.at(0).level, QStringLiteral("45.5"));
    QCOMPARE(f.canBase.number, QStringLiteral("23"));
    QCOMPARE(f.canBase.level, QStringLiteral("12.5"));

    // A wired sensor with battery and signal parts counts as both kinds.
    const LiveValues::Fuel both = LiveValues::fuel(QStringLiteral("FUEL F1=10,T1=5,B1=3.0,S1=-60"));
    // F7 above carries the same four parts yet isn't among the wired ones, so the letters alone
    // don't settle the kind.
    QCOMPARE(both.wired.size(), 1);
    QCOMPARE(both.ble.size(), 1);

    AnswerRig rig(AnswerRig::Mode::Live);
    QSignalSpy spy(&rig.link, &DeviceInterface::fuelParams);
    rig.answer(CMD_FUEL_READ, false, QStringLiteral("garbage"));
    QCOMPARE(spy.count(), 1); // emitted also when all is empty
}

void TestAnswersStatus::simpleValues()
{
    // The temperature takes an equals sign or a blank after its keyword but wants capitals,
    // whereas RFID and VIB below are also read in lower case.
    QCOMPARE(LiveValues::internalTemp(QStringLiteral("TEMP=23")), std::optional<QString>(QStringLiteral("23")));
    QCOMPARE(LiveValues::internalTemp(QStringLiteral("TEMP 23")), std::optional<QString>(QStringLiteral("23")));
    QVERIFY(!LiveValues::internalTemp(QStringLiteral("temp=23")));

    const auto acc = LiveValues::acc(QStringLiteral("ACC X=1, Y=-2, Z=980"));
    QVERIFY(acc);
    QCOMPARE((QStringList{acc->X, acc->Y, acc->Z}), (QStringList{"1", "-2", "980"}));
    QCOMPARE(LiveValues::acc(QStringLiteral("ACC X=1"))->Z, QString());

    QVERIFY(LiveValues::rfid(QStringLiteral("RFID=")).isEmpty());
    // Semicolons separate the keys, and a comma sets off an optional label: 00AB12 has none,
    // 00CD34 has Driver 2.
    const QList<RFID_PARAMS> keys = LiveValues::rfid(QStringLiteral("rfid=00AB12;00CD34,Driver 2"));
    QCOMPARE(keys.size(), 2);
    QCOMPARE(keys.at(0).keyCode, QStringLiteral("00AB12"));
    QCOMPARE(keys.at(0).label, QString());
    QCOMPARE(keys.at(1).label, QStringLiteral("Driver 2"));

    QCOMPARE(LiveValues::odometer(QStringLiteral("ODM=12345")), QStringLiteral("12345"));
    QCOMPARE(LiveValues::vibration(QStringLiteral("vib=7")), QStringLiteral("7"));
    const POWER_PARAMS power = LiveValues::power(QStringLiteral("POWER=12.6"));
    QCOMPARE(power.powerVoltage, QStringLiteral("12.6"));
    QCOMPARE(power.akbVoltage, QString());
    const auto geo = LiveValues::geofence(QStringLiteral("GEO=3,Depot"));
    QVERIFY(geo);
    QCOMPARE(geo->first, QStringLiteral("3"));
    QCOMPARE(geo->second, QStringLiteral("Depot"));
}

void TestAnswersStatus::sats_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("sats"); // "system number elevation azimuth level"

    QTest::newRow("one") << "SATS=V,3,45,120,38" << QStringList{"V 3 45 120 38"};
    // Each satellite takes five values: system, number, elevation, azimuth and level. Fifteen
    // values make three groups, and the one with system X is dropped.
    QTest::newRow("several with blank prefix") << "SATS A,1,10,20,30,N,2,11,21,31,X,1,1,1,1"
                                               << QStringList{"A 1 10 20 30", "N 2 11 21 31"};
    QTest::newRow("none") << "SATS=" << QStringList();
}

void TestAnswersStatus::sats()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, sats);

    AnswerRig rig(AnswerRig::Mode::Live);
    QStringList got;
    int calls = 0;
    QObject::connect(&rig.link, &DeviceInterface::updateSats, [&](QList<SAT_PARAMS> *list) {
        ++calls;
        for (const SAT_PARAMS &s : *list)
            got.append(QStringLiteral("%1 %2 %3 %4 %5").arg(s.navSystem).arg(s.satNumber).arg(s.elevation)
                           .arg(s.azimuth).arg(s.snr));
    });
    rig.answer(CMD_SATS_READ, false, answer);
    // There is one signal per answer even when the list is empty, so a receiver is also told that
    // there are no satellites.
    QCOMPARE(calls, 1);
    QCOMPARE(got, sats);
}

// The number in bssid1 and rssi1 joins the two items and becomes the index. The address keeps the
// case in which it was sent.
void TestAnswersStatus::wifi()
{
    const auto list = LiveValues::bssids(
        QStringLiteral("BSSID=bssid0=AA:BB:CC:DD:EE:01,rssi0=-50,bssid1=aa:bb:cc:dd:ee:02,rssi1=-71"));
    QVERIFY(list);
    QCOMPARE(list->size(), 2);
    QCOMPARE((QStringList{list->at(1).index, list->at(1).bssid, list->at(1).rssi}),
             (QStringList{"1", "aa:bb:cc:dd:ee:02", "-71"}));

    const auto status = LiveValues::wifiStatus(QStringLiteral("WIFISTATUS=2,State=CONNECTED_"));
    QVERIFY(status);
    QCOMPARE(status->statusCode, 2);
    QCOMPARE(status->State, QStringLiteral("CONNECTED_"));
    // The code is taken only along with a State. WIFISTATUS=2 alone gives -1 instead of 2, though
    // a result is still returned.
    QCOMPARE(LiveValues::wifiStatus(QStringLiteral("WIFISTATUS=2"))->statusCode, -1);
}

void TestAnswersStatus::netmon_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("values"); // Mcc Mnc Lac Cid RSSI Net

    QTest::newRow("registered") << "NETMON=Mcc=250,Mnc=1,Lac=7A2,Cid=1F3C,RSSI=-75,Net=LTE" << true
                                << QStringList{"250", "1", "7A2", "1F3C", "-75", "LTE"};
    QTest::newRow("without Net") << "netmon=Mcc=250,Mnc=2,Lac=1,Cid=2,RSSI=-90" << true
                                 << QStringList{"250", "2", "1", "2", "-90", ""};
    // NETMON=0 is a proper answer without registration: the signal still comes, with valid false,
    // "0" in the cell and RSSI fields, and an empty Net.
    QTest::newRow("not registered") << "NETMON=0" << false << QStringList{"0", "0", "0", "0", "0", ""};
}

void TestAnswersStatus::netmon()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QStringList, values);

    AnswerRig rig(AnswerRig::Mode::Live);
    QList<LBS_PARAMS> got;
    QObject::connect(&rig.link, &DeviceInterface::updateLbsParams, [&](LBS_PARAMS p) { got.append(p); });
    rig.answer(CMD_NETMON_READ, false, answer);
    QCOMPARE(got.size(), 1);
    const LBS_PARAMS &p = got.first();
    QCOMPARE(p.valid, valid);
    QCOMPARE((QStringList{p.Mcc, p.Mnc, p.Lac, p.Cid, p.RSSI, p.Net}), values);
}

// A modem without SIM and an unreadable answer both give the code -1, so the code alone can't tell
// them apart.
void TestAnswersStatus::gsmStatus()
{
    const auto status =
        ModuleParse::gsmStatus(QStringLiteral("GSMSTATUS=-1,State=NOSIM_____,CMEErr=10,CMSErr=-1"));
    QVERIFY(status);
    QCOMPARE(status->statusCode, -1);
    QCOMPARE(status->State, QStringLiteral("NOSIM_____"));
    QCOMPARE(status->CMEErr, QStringLiteral("10"));
    QCOMPARE(status->CMSErr, QStringLiteral("-1"));
    QCOMPARE(ModuleParse::gsmStatus(QStringLiteral("GSMSTATUS=garbled"))->statusCode, -1);
}

// Items belong to a sensor by the number at the end of their names, wherever they stand: Lo3=5
// comes last and still lands in the entry of Addr3. The entries come out in ascending order,
// although sensor 3 is sent first. Parts not sent, such as Fw3 and Hi3, stay empty.
void TestAnswersStatus::llsReport()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    QList<LLS_REPORT> got;
    int calls = 0;
    QObject::connect(&rig.link, &DeviceInterface::updateLlsReport, [&](QList<LLS_REPORT> *list) {
        ++calls;
        got = *list; // the list lives for the call only
    });
    rig.answer(CMD_LLSREPORT_READ, false,
               QStringLiteral("LLSREPORT Addr3=3,Type3=1,Sn3=0,Level3=800, Addr0=1,Type0=2,Sn0=42,Fw0=1.2,"
                              "Mode0=0,Level0=1500,Lo0=0,Hi0=4095,Lo3=5"));
    QCOMPARE(calls, 1);
    QCOMPARE(got.size(), 2);
    const LLS_REPORT &first = got.at(0);
    QCOMPARE((QStringList{first.addr, first.type, first.sn, first.fw, first.mode, first.level, first.lo, first.hi}),
             (QStringList{"1", "2", "000042", "1.2", "0", "1500", "0", "4095"}));
    const LLS_REPORT &second = got.at(1);
    QCOMPARE((QStringList{second.addr, second.sn, second.fw, second.level, second.lo, second.hi}),
             (QStringList{"3", "0", "", "800", "5", ""}));

    // The bare keyword gives a signal with an empty list; a line without the keyword, checked in
    // the table further down, gives no signal.
    rig.answer(CMD_LLSREPORT_READ, false, QStringLiteral("LLSREPORT"));
    QCOMPARE(calls, 2);
    QVERIFY(got.isEmpty());
}

// Serial numbers are padded with zeros to six digits: 42 becomes 000042, while 12345678 is already
// longer and is kept. "0" and empty text are exceptions left as they are, yet unreadable AB
// becomes 000000.
void TestAnswersStatus::serialNumbers_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short") << "42" << "000042";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("long kept") << "12345678" << "12345678";
    QTest::newRow("leading zeros") << "0042" << "000042";
    QTest::newRow("unreadable") << "AB" << "000000";
}

void TestAnswersStatus::serialNumbers()
{
    QFETCH(QString, serial);
    QFETCH(QString, shown);
    QCOMPARE(ModuleParse::normalisedSerial(serial), shown);
}

// Both parsers read the same kind of line but different places. The first takes the leading two
// numbers, 120 and 4000; the second starts at the third, so 120,4000,7 gives 7 and zeros for the
// two counts not sent.
void TestAnswersStatus::blackBox()
{
    const auto params = ModuleParse::bboxParams(QStringLiteral("bbox=120,4000,1,2,3"));
    QVERIFY(params);
    QCOMPARE(params->recordCount, 120);
    QCOMPARE(params->allRecords, 4000);
    const auto counts = ModuleParse::bboxCounts(QStringLiteral("BBOX=120,4000,7"));
    QVERIFY(counts);
    QCOMPARE((QList<int>{counts->mainCount, counts->altCount, counts->thirdCount}), (QList<int>{7, 0, 0}));

    AnswerRig rig(AnswerRig::Mode::Live);
    QSignalSpy state(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.answer(CMD_BBOX_PUSH_EXEC, false, QStringLiteral("anything"));
    QCOMPARE(state.count(), 1);
    QCOMPARE(qvariant_cast<DevStates>(state.at(0).at(0)), DEV_EXTRA_PACK_SENT);
}

void TestAnswersStatus::history()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    rig.usb->tracker = nullptr;
    QSignalSpy header(&rig.link, &DeviceInterface::setHistoryColumnHeader);
    QSignalSpy records(&rig.link, &DeviceInterface::setRecordParams);

    // The empty column name between Lat and Lon is kept, so the columns after it stay in place.
    rig.answer(CMD_HISTORY_HEADER_READ, false, QStringLiteral("HISTORY=Time,Lat,,Lon"));
    QCOMPARE(header.count(), 1);
    QCOMPARE(header.at(0).at(0).toStringList(), (QStringList{"Time", "Lat", "", "Lon"}));

    // A header answer of the wrong kind is asked again, but not for ever.
    QStringList sent;
    for (int i = 0; i < 3; ++i) {
        rig.answer(CMD_HISTORY_HEADER_READ, false, QStringLiteral("ERROR"));
        sent += rig.wire();
    }
    QCOMPARE(sent, (QStringList{"HISTORY", "HISTORY"}));

    // Records are split at the bar and otherwise left whole, keyword included. The bar at the end
    // gives one more, empty entry, which a receiver has to allow for.
    rig.answer(CMD_HISTORY_RECORD_READ, false, QStringLiteral("HISTORY 5=a,b|HISTORY 4=c,d|"));
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.at(0).at(0).toStringList(), (QStringList{"HISTORY 5=a,b", "HISTORY 4=c,d", ""}));
}

// One answer joins seven replies with bars. The quotes are taken off, and the run of F at the end
// of the ICCID is cut: 8970199FFFFF becomes 8970199. The expected list follows the comparison
// below, with the uptime before RSSI and Net although it comes last in the answer.
void TestAnswersStatus::networkInfo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("info");

    QTest::newRow("registered")
        << "GSMMODULE=\"SIM800\"|NAVMODULE=\"L76-LB\"|ICCID=8970199FFFFF|IMSI=250011234567890|"
           "NETWORK=\"MTS RUS\"|NETMON=1,Mcc=250,Mnc=1,Lac=1954,Cid=7996,RSSI=-75,Net=LTE|UPTIME=3600"
        << QStringList{"SIM800", "L76-LB", "8970199", "250011234567890", "MTS RUS", "1", "250", "1", "1954", "7996",
                       "3600", "-75", "LTE"};
    // With NETMON=0 the cell fields become "0" but RSSI and Net stay empty, unlike the NETMON
    // answer on its own, where RSSI is "0" too.
    QTest::newRow("NETMON 0")
        << "GSMMODULE=\"SIM800\"|NAVMODULE=\"L76\"|ICCID=89701F|IMSI=25001|NETWORK=\"X\"|NETMON=0|UPTIME=5"
        << QStringList{"SIM800", "L76", "89701", "25001", "X", "0", "0", "0", "0", "0", "5", "", ""};
    QTest::newRow("garbled") << "Not supported!" << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", ""};
}

void TestAnswersStatus::networkInfo()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, info);

    AnswerRig rig(AnswerRig::Mode::Live);
    QList<NET_INFO> got;
    QObject::connect(&rig.link, &DeviceInterface::answerNetInfo, [&](NET_INFO i) { got.append(i); });
    rig.answer(CMD_NETWORK_SIM_INFO_READ, false, answer);
    QCOMPARE(got.size(), 1);
    const NET_INFO &i = got.first();
    QCOMPARE((QStringList{i.gsmModule, i.navModule, i.iccid, i.imsi, i.network, i.netmon, i.mcc, i.mnc, i.lac, i.cid,
                          i.uptime, i.rssi, i.net}),
             info);
}

// Signals are held as text because their argument types differ, so one test body serves them all.
// FUEL and the network information aren't listed, since they emit their signal even for a garbled
// answer.
void TestAnswersStatus::answersWithoutKeywordEmitNothing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("OWSTATUS") << int(CMD_OWSTATUS_READ) << QByteArray(SIGNAL(oneWireStatus(ONEWIRE_STATUS)));
    QTest::newRow("TEMP") << int(CMD_TEMP_READ) << QByteArray(SIGNAL(updateInternalTemp(QString)));
    QTest::newRow("ACC") << int(CMD_ACC_READ) << QByteArray(SIGNAL(updateAccValues(ACC_VALUES)));
    QTest::newRow("SATS") << int(CMD_SATS_READ) << QByteArray(SIGNAL(updateSats(QList<SAT_PARAMS>*)));
    QTest::newRow("GEO") << int(CMD_GEO_READ) << QByteArray(SIGNAL(updateGeoValues(QString,QString)));
    QTest::newRow("BSSID") << int(CMD_BSSID_READ) << QByteArray(SIGNAL(updateWifiBssidList(QList<WIFI_BSSID_PARAMS>)));
    QTest::newRow("WIFISTATUS") << int(CMD_WIFISTATUS_READ) << QByteArray(SIGNAL(updateWifiStatus(WIFI_STATUS)));
    QTest::newRow("NETMON") << int(CMD_NETMON_READ) << QByteArray(SIGNAL(updateLbsParams(LBS_PARAMS)));
    QTest::newRow("GSMSTATUS") << int(CMD_GSMSTATUS_READ) << QByteArray(SIGNAL(updateModemStatus(MODEM_STATUS)));
    QTest::newRow("LLSREPORT") << int(CMD_LLSREPORT_READ) << QByteArray(SIGNAL(updateLlsReport(QList<LLS_REPORT>*)));
    QTest::newRow("BBOX") << int(CMD_BBOX_PARAMS_READ) << QByteArray(SIGNAL(answerBboxParams(BBOX_PARAMS)));
    QTest::newRow("BBOX counts") << int(CMD_BBOX_COUNTS_READ) << QByteArray(SIGNAL(updateBboxRecords(BBOX_REC_COUNTS)));
    QTest::newRow("HISTORY records") << int(CMD_HISTORY_RECORD_READ) << QByteArray(SIGNAL(setRecordParams(QStringList)));
}

void TestAnswersStatus::answersWithoutKeywordEmitNothing()
{
    QFETCH(int, id);
    QFETCH(QByteArray, signal);

    AnswerRig rig(AnswerRig::Mode::Live);
    QSignalSpy spy(&rig.link, signal.constData());
    // An invalid spy counts nothing, so a misspelt signature would let the zero check below pass.
    QVERIFY(spy.isValid());
    rig.answer(quint16(id), false, QStringLiteral("Not supported!"));
    QCOMPARE(spy.count(), 0);
    // These answers aren't asked for again either, unlike STATUS and the history header.
    QCOMPARE(rig.wire(), QStringList());
}

// The map gives, for a command id, the number of handlers that claim it. The loop finds ids
// claimed twice but says nothing about ids that are absent, and would pass on an empty map; the
// contains() checks after it cover that for a sample of ids.
void TestAnswersStatus::everyIdHasOneHandling()
{
    const QMap<quint16, int> claims = answerHandlerClaims();
    for (auto it = claims.cbegin(); it != claims.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("id %1 has %2 handlings").arg(it.key()).arg(it.value())));
    // The file system, the CAN answers and the readings of these areas are all there.
    for (quint16 id : {CMD_RDDIR_ROOT_READ, CMD_RDFILE_FW_HEADER_READ, CMD_WRFILE_WRITE, CMD_CANMODE_READ,
                       CMD_EXBASEMASK_WRITE, CMD_CANSCAN_GET_READ, CMD_STATUS_READ, CMD_NETWORK_SIM_INFO_READ})
        QVERIFY(claims.contains(id));
    QVERIFY(!claims.contains(CMD_EXTRA_INFO_READ)); // its answer is dropped
}

QTEST_MAIN(TestAnswersStatus)
#include "tst_answers_status.moc"
