/*
 * Feeds BLE answer lines to a device link through AnswerRig and compares what the link stores,
 * emits and does next with table rows. Configuration answers are judged by the JSON read copy and
 * the outcome text, using the shared check for injected answers. Live answers are judged by the
 * signals they cause, which the render() overloads turn into text lines so that one string list
 * can hold them all in order. A separate test covers two missing echoes in a row, which a
 * single-answer row cannot express.
 */
#include "answertables.h"

#include <QJsonArray>

// The tracker's BLE radio: its settings, its scan of the air, and the live
// sensor and beacon readings.

namespace {

// QJsonObject sorts its keys as text, not as numbers: keys 3 and 12 come out as "12" before "3",
// and the expected rows must be written in that order.
QString render(const QMap<int, QString> &values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(QString::number(it.key()), it.value());
    return QString::fromUtf8(compact(object));
}

QString render(const BLE_DEV_PARAMS &d)
{
    // The three texts are filled in by one arg() call, so a percent sign with a digit inside a
    // device name is not taken for a placeholder. The brackets make an empty name visible as [].
    return QStringLiteral("record %1 %2 %3 %4 [%5]").arg(d.DevsCount).arg(d.CurID).arg(d.DevMac, d.DevRssi, d.DevName);
}

// Each beacon becomes number:id:distance, joined by spaces in list order, so a change of order
// fails the comparison too.
QString render(const QList<BLE_ID_VALUE> &values)
{
    QStringList items;
    for (const BLE_ID_VALUE &v : values)
        items.append(v.num + QLatin1Char(':') + v.beaconId + QLatin1Char(':') + v.distance);
    return QStringLiteral("beacons [") + items.join(QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace

// Qt Test runs the private slots as tests and calls the slot with the _data suffix first to fill
// the table of its namesake.
class TestBleAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configurationAnswers_data();
    void configurationAnswers() { checkInjectedAnswer(); }
    void beaconEchoMissingTwiceLetsTheWriterGoOn();
    void liveAnswers_data();
    void liveAnswers();
};

void TestBleAnswers::configurationAnswers_data()
{
    addInjectedAnswerColumns();
    // Names for the table's bool column, so that a row shows whether the answer meets a read or a
    // write.
    const bool read = false;
    const bool write = true;

    // Two values arrive, but the stored group has just the first one, "1".
    QTest::newRow("blemode") << int(CMD_BLEMODE_READ) << read << "BLEMODE=1,2" << ""
                             << R"({"ble_mode":{"param":"1"}})" << "next";
    // A missing BLEMODE echo is expected to end in "go on", whereas the beacon and listen writes
    // below expect "wait".
    QTest::newRow("blemode echo missing") << int(CMD_BLEMODE_WRITE) << write << "OK" << "" << "{}" << "go on";
    QTest::newRow("bleidbeacon")
        << int(CMD_BLEIDBEACON_READ) << read << "BLEIDBEACON=1,E2C56DB5-DFFB-48D2-B060-D0F5A71096E0,1,2,-59" << ""
        << R"({"ble_id_beacon":{"mode":"1","uuid":"E2C56DB5-DFFB-48D2-B060-D0F5A71096E0","major":"1","minor":"2","onepwr":"-59"}})"
        << "next";
    // Parts are stored by position and not parsed as key=value: "mode=1" lands whole in mode, "u"
    // in uuid, and the three absent parts become empty strings.
    QTest::newRow("bleidbeacon parts kept unchanged")
        << int(CMD_BLEIDBEACON_WRITE) << write << "BLEIDBEACON=mode=1,u" << ""
        << R"({"ble_id_beacon":{"mode":"mode=1","uuid":"u","major":"","minor":"","onepwr":""}})" << "next";
    QTest::newRow("bleidbeacon echo missing") << int(CMD_BLEIDBEACON_WRITE) << write << "OK" << "" << "{}"
                                              << "wait";
    // The seven parts fill mode, maxdist, defen, eventen, uuid, major and minor in that order. The
    // two raw strings are joined by the compiler into one JSON text.
    QTest::newRow("bleidlisten0") << int(CMD_BLEIDLISTEN0_READ) << read << "BLEIDLISTEN0=1,5,0,1,U0,7,8" << ""
                                  << R"({"ble_id_listen_0":{"mode":"1","maxdist":"5","defen":"0","eventen":"1",)"
                                     R"("uuid":"U0","major":"7","minor":"8"}})"
                                  << "next";
    QTest::newRow("bleidlisten2 four parts")
        << int(CMD_BLEIDLISTEN2_READ) << read << "BLEIDLISTEN2=1,10,1,0" << ""
        << R"({"ble_id_listen_2":{"mode":"1","maxdist":"10","defen":"1","eventen":"0","uuid":"","major":"","minor":""}})"
        << "next";
    // The answer's prefix is matched without regard to case, and a single part still yields a
    // group with all seven keys.
    QTest::newRow("bleidlisten3 lower case")
        << int(CMD_BLEIDLISTEN3_WRITE) << write << "bleidlisten3=0" << ""
        << R"({"ble_id_listen_3":{"mode":"0","maxdist":"","defen":"","eventen":"","uuid":"","major":"","minor":""}})"
        << "next";
    // An answer for another listen slot must not be stored under either slot; the read that is
    // pending is sent again instead.
    QTest::newRow("bleidlisten1 answered for 0") << int(CMD_BLEIDLISTEN1_READ) << read << "BLEIDLISTEN0=1" << ""
                                                 << "{}" << "again:BLEIDLISTEN1";
    QTest::newRow("bleidlisten1 echo missing") << int(CMD_BLEIDLISTEN1_WRITE) << write << "OK" << "" << "{}"
                                               << "wait";
}

void TestBleAnswers::beaconEchoMissingTwiceLetsTheWriterGoOn()
{
    AnswerRig rig(AnswerRig::Mode::Injected);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.answer(CMD_BLEIDBEACON_WRITE, true, QStringLiteral("OK"));
    QCOMPARE(rig.outcome(states), QStringLiteral("wait"));
    // The second OK goes straight to the port, without handing over the id and mode again, so it
    // meets the wait that the first one left behind.
    rig.usb->inject("OK\r\n");
    // The second miss ends the wait. The checks after it make sure that the write was not repeated
    // and that nothing was stored from the two OK lines.
    QCOMPARE(rig.outcome(states), QStringLiteral("next"));
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(rig.readCopy.isEmpty());
}

void TestBleAnswers::liveAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("emitted");

    // Must give the same text as the changeDeviceStatus handler in liveAnswers(), which also
    // prints the state as its number.
    const auto state = [](DevStates s) { return QStringLiteral("state %1").arg(int(s)); };

    // The second part decides: 0 means started, while the 3 in the next row gives the start error.
    QTest::newRow("scan started") << int(CMD_BLESCAN_START_EXEC) << "BLESCAN=1,0"
                                  << QStringList{state(DEV_BLE_SCAN_STARTED)};
    QTest::newRow("scan not started") << int(CMD_BLESCAN_START_EXEC) << "BLESCAN=1,3"
                                      << QStringList{state(DEV_BLE_SCAN_START_ERROR)};
    QTest::newRow("scan start dropped") << int(CMD_BLESCAN_START_EXEC) << "ERROR" << QStringList{};
    QTest::newRow("scan stopped") << int(CMD_BLESCAN_STOP_EXEC) << "blescan=0,0"
                                  << QStringList{state(DEV_BLE_SCAN_STOPPED)};
    // Without a second part the stop cannot be confirmed, so the error state is expected.
    QTest::newRow("scan stop one part") << int(CMD_BLESCAN_STOP_EXEC) << "BLESCAN=0"
                                        << QStringList{state(DEV_BLE_SCAN_STOP_ERROR)};
    QTest::newRow("scan status") << int(CMD_BLESCAN_STATUS_READ) << "BLESCAN=1,7" << QStringList{"count 7"};
    // A count that is not a number is still reported, as 0; an unrelated line such as ERROR
    // reports nothing at all.
    QTest::newRow("scan status not a number") << int(CMD_BLESCAN_STATUS_READ) << "BLESCAN=1,x"
                                              << QStringList{"count 0"};
    QTest::newRow("scan status dropped") << int(CMD_BLESCAN_STATUS_READ) << "ERROR" << QStringList{};
    // The leading 1 is not part of the record: 7 is the device count and 3 the current id. The
    // quotes around the name are removed.
    QTest::newRow("scan record") << int(CMD_BLESCAN_GET_READ) << R"(BLESCAN=1,7,3,AA:BB:CC:DD:EE:FF,-70,"Sensor 1")"
                                 << QStringList{"record 7 3 AA:BB:CC:DD:EE:FF -70 [Sensor 1]"};
    // The unreadable id "x" becomes 0, and the absent sixth part leaves the name empty.
    QTest::newRow("scan record five parts") << int(CMD_BLESCAN_GET_READ) << "BLESCAN=1,7,x,AA,-70"
                                            << QStringList{"record 7 0 AA -70 []"};

    // The three maps hold the F, T and P values by number. F0 comes twice and the later 101
    // replaces 100; F9 and T1 leave no entry.
    QTest::newRow("sensors") << int(CMD_BLESENS_READ) << "BLESENS=F0=100,F9=5,T1=25,T2=-3.5,P12=7.25,P3=-1,F0=101"
                             << QStringList{R"(sensors {"0":"101"} {"2":"-3.5"} {"12":"7.25","3":"-1"})"};
    // An empty list still emits the signal, with three empty maps, unlike the dropped line in the
    // next row.
    QTest::newRow("sensors none") << int(CMD_BLESENS_READ) << "BLESENS=" << QStringList{"sensors {} {} {}"};
    QTest::newRow("sensors dropped") << int(CMD_BLESENS_READ) << "ERROR" << QStringList{};

    // IDn and DSTn are paired by their number: ID0=123 with DST0=5 gives 0:123:5.
    QTest::newRow("beacons") << int(CMD_BLEID_READ) << "BLEID=ID0=123,DST0=5,ID1=456,DST1=10"
                             << QStringList{"beacons [0:123:5 1:456:10]"};
    QTest::newRow("beacons none") << int(CMD_BLEID_READ) << "BLEID=" << QStringList{"beacons []"};
    QTest::newRow("beacons dropped") << int(CMD_BLEID_READ) << "ERROR" << QStringList{};
}

void TestBleAnswers::liveAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QStringList, emitted);

    AnswerRig rig(AnswerRig::Mode::Injected);
    QStringList seen;
    QObject::connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link,
                     [&seen](DevStates s) { seen.append(QStringLiteral("state %1").arg(int(s))); });
    QObject::connect(&rig.link, &DeviceInterface::answerGetBleScanStatus, &rig.link,
                     [&seen](int count) { seen.append(QStringLiteral("count %1").arg(count)); });
    QObject::connect(&rig.link, &DeviceInterface::answerGetBleScanRecord, &rig.link,
                     [&seen](const BLE_DEV_PARAMS &d) { seen.append(render(d)); });
    QObject::connect(&rig.link, &DeviceInterface::updateBleSensors, &rig.link,
                     [&seen](const QMap<int, QString> &f, const QMap<int, QString> &t, const QMap<int, QString> &p) {
                         seen.append(QStringLiteral("sensors ") + render(f) + QLatin1Char(' ') + render(t)
                                     + QLatin1Char(' ') + render(p));
                     });
    QObject::connect(&rig.link, &DeviceInterface::updateBleIdValues, &rig.link,
                     [&seen](const QList<BLE_ID_VALUE> &values) { seen.append(render(values)); });

    // The handlers above must be connected before this call, as they record what the answer emits.
    // Comparing the whole list also catches a surplus signal.
    rig.answer(quint16(id), false, answer);
    QCOMPARE(seen, emitted);
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(rig.readCopy.isEmpty());
}

// The test class is declared in this source file, so the moc output has to be included here for
// its Q_OBJECT code to be built.
QTEST_MAIN(TestBleAnswers)
#include "tst_answers_ble.moc"
