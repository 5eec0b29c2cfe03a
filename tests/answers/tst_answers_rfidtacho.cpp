/*
 * Checks the answers on RFID, 1-Wire, Modbus and tachograph commands along three paths.
 * Configuration answers are compared through the read copy and the step that follows, using the
 * shared columns and checkInjectedAnswer(). Live values are caught from their signals and rendered
 * as compact JSON, so that a row can state the whole record as text. The DDD answers are injected
 * as raw bytes and judged by the device states they cause.
 */
#include "answertables.h"

#include <QJsonArray>

// RFID readers, fixed 1-Wire addresses, the Modbus table and values, the
// tachograph settings and values, driver identification and the DDD fetch.

namespace {

// The order is that of the values in a Modbus answer; modbusTable() pairs name and value by index.
const QStringList modbusFields = {"devAddr", "type", "regAddr", "formula", "description"};

// The read copy after a full Modbus table answer: every row stored, the
// given rows with their values, the others with five empty fields.
QString modbusTable(const QMap<int, QStringList> &rows)
{
    QJsonObject copy;
    for (int r = 0; r < 32; ++r) {
        QJsonObject row;
        // value() gives an empty text for a row that is not in the map and for a field beyond the
        // end of a short row, so all 32 rows get their five keys.
        for (int f = 0; f < modbusFields.size(); ++f)
            row.insert(modbusFields.at(f), rows.value(r).value(f));
        copy.insert(QStringLiteral("mdb_param_%1").arg(r), row);
    }
    return QString::fromUtf8(compact(copy));
}

// JSON keys are text, so the parameter number 12 becomes "12". QJsonObject keeps its keys sorted,
// which makes the compact text independent of the order of arrival.
QJsonObject render(const QMap<int, QString> &values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(QString::number(it.key()), it.value());
    return object;
}

// Empty fields are left out, so an expected record lists just the fields that were filled.
QJsonObject render(const TACHO_VALUES &v)
{
    const QList<QPair<const char *, QString>> fields = {
        {"Mode", v.Mode},   {"Time", v.Time},     {"Flags", v.Flags},   {"Speed", v.Speed},
        {"Dist", v.Dist},   {"Trip", v.Trip},     {"Card1", v.Card1},   {"Card2", v.Card2},
        {"Cnum1", v.Cnum1}, {"Cnum2", v.Cnum2},   {"Ctime1", v.Ctime1}, {"Ctime2", v.Ctime2},
    };
    QJsonObject object;
    for (const auto &field : fields)
        if (!field.second.isEmpty())
            object.insert(QLatin1String(field.first), field.second);
    return object;
}

} // namespace

class TestRfidTachoAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configurationAnswers_data();
    void configurationAnswers() { checkInjectedAnswer(); }
    void liveAnswers_data();
    void liveAnswers();
    void dddFile_data();
    void dddFile();
};

// A row gives the id, the mode, the answer, the read copy before and after it, and the step that
// follows. "again:" is followed by the request that is sent once more.
void TestRfidTachoAnswers::configurationAnswers_data()
{
    addInjectedAnswerColumns();
    const bool read = false;
    const bool write = true;

    // A dash stands for no reader and is stored as one empty address, not as the text "-".
    QTest::newRow("setrfid none") << int(CMD_SETRFID_READ) << read << "SETRFID=-" << ""
                                  << R"({"rfid":{"rfid_adr0":""}})" << "next";
    // The new group replaces the old one as a whole. With two readers in the answer, rfid_adr2
    // from before must be gone and not keep its 7.
    QTest::newRow("setrfid two readers") << int(CMD_SETRFID_READ) << read << "SETRFID=1,2"
                                         << R"({"rfid":{"rfid_adr0":"7","rfid_adr1":"7","rfid_adr2":"7"}})"
                                         << R"({"rfid":{"rfid_adr0":"1","rfid_adr1":"2"}})" << "next";
    QTest::newRow("setrfid echo missing") << int(CMD_SETRFID_WRITE) << write << "OK" << "" << "{}" << "wait";
    QTest::newRow("setrfid unrelated") << int(CMD_SETRFID_READ) << read << "RFID=1" << "" << "{}"
                                       << "again:SETRFID";
    // Three values arrive and the fourth mode is filled with an empty text, so the group has its
    // four keys.
    QTest::newRow("rfidmode short") << int(CMD_RFIDMODE_READ) << read << "RFIDMODE=1,0,2" << ""
                                    << R"({"rfid_mode":{"rfid0":"1","rfid1":"0","rfid2":"2","rfid3":""}})"
                                    << "next";
    QTest::newRow("rfidmode echo missing") << int(CMD_RFIDMODE_WRITE) << write << "OK" << "" << "{}" << "wait";
    QTest::newRow("owfixed") << int(CMD_OWFIXED_READ) << read << "owfixed=28FF01,28FF02,,"
                             << "" << R"({"ow_adr_settings":{"ow_adr0":"28FF01","ow_adr1":"28FF02","ow_adr2":"","ow_adr3":""}})"
                             << "next";
    // A missing echo lets the writer go on here, while the other write commands in this table
    // wait.
    QTest::newRow("owfixed echo missing") << int(CMD_OWFIXED_WRITE) << write << "OK" << "" << "{}" << "go on";

    QTest::newRow("mdbparams one row") << int(CMD_MDBPARAMS_READ) << read << "MDBPARAMS=1,3,100,x*2,Temp" << ""
                                       << modbusTable({{0, {"1", "3", "100", "x*2", "Temp"}}}) << "next";
    // Five values make a row, so ten values fill the rows 0 and 1. The answer must be cut at its
    // first equals sign only, or "x=2" and "a=b" would be torn apart.
    QTest::newRow("mdbparams keeps = in values")
        << int(CMD_MDBPARAMS_READ) << read << "MDBPARAMS=1,3,100,x=2,a=b,2,4,7,,Hum" << ""
        << modbusTable({{0, {"1", "3", "100", "x=2", "a=b"}}, {1, {"2", "4", "7", "", "Hum"}}}) << "next";
    // The number in the keyword selects the row. Row 12 is replaced and row 0 keeps its old
    // address 9.
    QTest::newRow("mdbparam echo of row 12 replaces that row")
        << int(CMD_MDBPARAM_WRITE) << write << "MDBPARAM12=2,1,40,x,Press"
        << R"({"mdb_param_0":{"devAddr":"9"},"mdb_param_12":{"devAddr":"8"}})"
        << R"({"mdb_param_0":{"devAddr":"9"},)"
           R"("mdb_param_12":{"devAddr":"2","type":"1","regAddr":"40","formula":"x","description":"Press"}})"
        << "next";
    QTest::newRow("mdbparam echo of row 3")
        << int(CMD_MDBPARAM_WRITE) << write << "MDBPARAM3=2,1,40" << ""
        << R"({"mdb_param_3":{"devAddr":"2","type":"1","regAddr":"40","formula":"","description":""}})" << "next";
    // The table has the rows 0 to 31, so row 40 must not be added. The echo still counts as
    // received and the writer takes its next step.
    QTest::newRow("mdbparam echo of no row") << int(CMD_MDBPARAM_WRITE) << write << "MDBPARAM40=2,1,40"
                                             << R"({"mdb_param_0":{"devAddr":"9"}})"
                                             << R"({"mdb_param_0":{"devAddr":"9"}})" << "next";
    // This keyword is case-sensitive, unlike owfixed above, so the request is sent again.
    QTest::newRow("mdbparams in lower case") << int(CMD_MDBPARAMS_READ) << read << "mdbparams=1,2" << "" << "{}"
                                             << "again:MDBPARAMS";
    QTest::newRow("mdbparam echo missing") << int(CMD_MDBPARAM_WRITE) << write << "OK" << "" << "{}" << "wait";

    QTest::newRow("setmdb") << int(CMD_SETMDB_READ) << read << "SETMDB=1,FF" << ""
                            << R"({"mdb_send_params":{"enable":"1","mask":"FF"}})" << "next";
    QTest::newRow("setmdb echo missing") << int(CMD_SETMDB_WRITE) << write << "OK" << "" << "{}" << "wait";
    QTest::newRow("settacho") << int(CMD_SETTACHO_WRITE) << write << "SETTACHO=1,3" << ""
                              << R"({"tacho_send_params":{"enable":"1","mask":"3"}})" << "next";
    QTest::newRow("settacho echo missing") << int(CMD_SETTACHO_WRITE) << write << "OK" << "" << "{}" << "wait";
    // The closing equals sign is part of the key and has to survive the split.
    QTest::newRow("tachoconfig key kept whole")
        << int(CMD_TACHOCONFIG_READ) << read << "TACHOCONFIG=2,42,a2V5=" << ""
        << R"({"tacho_config":{"type":"2","user_id":"42","auth_key":"a2V5="}})" << "next";
    QTest::newRow("tachoconfig echo missing") << int(CMD_TACHOCONFIG_WRITE) << write << "OK" << "" << "{}"
                                              << "wait";
    QTest::newRow("drcid whole rest") << int(CMD_DRCID_READ) << read << "DRCID=12,34" << ""
                                      << R"({"drc_id":{"user_id":"12,34"}})" << "next";
    QTest::newRow("drcid echo missing") << int(CMD_DRCID_WRITE) << write << "OK" << "" << "{}" << "wait";
}

void TestRfidTachoAnswers::liveAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("emitted"); // the record as JSON, "none" when nothing is emitted

    QTest::newRow("mdb values") << int(CMD_MDB_READ) << "MDB P1=12.5,P12=-3" << R"({"1":"12.5","12":"-3"})";
    // P1=12 is cut at the blank and later replaced by 7. The b after P2=a has no key and is
    // dropped.
    QTest::newRow("mdb value ends at a blank or comma")
        << int(CMD_MDB_READ) << "MDB P1=12 5,P2=a,b,P1=7" << R"({"1":"7","2":"a"})";
    // P100 is not taken, but the keyword was there, so an empty record is emitted. "none" in the
    // last Modbus row means no signal at all.
    QTest::newRow("mdb three digits") << int(CMD_MDB_READ) << "MDB P100=5" << "{}";
    QTest::newRow("mdb lower case") << int(CMD_MDB_READ) << "mdb p1=5" << "{}";
    QTest::newRow("mdb dropped") << int(CMD_MDB_READ) << "ERROR" << "none";

    QTest::newRow("tacho without trip")
        << int(CMD_TACHO_READ)
        << "TACHO=Mode=1,Time=1700000000,Flags=3,Speed=80,Dist=1200,Card1=2,Card2=0,Cnum1=DRV1,Cnum2=,"
           "Ctime1=60,Ctime2=0"
        << R"({"Mode":"1","Time":"1700000000","Flags":"3","Speed":"80","Dist":"1200","Card1":"2","Card2":"0",)"
           R"("Cnum1":"DRV1","Ctime1":"60","Ctime2":"0"})";
    // Xtime must not be taken for Time. The second Time replaces the first, and time=3 is ignored
    // because the keys are case-sensitive, although the keyword is not.
    QTest::newRow("tacho unknown item and repeat")
        << int(CMD_TACHO_READ) << "tacho=Xtime=5,Time=1,Time=2,time=3" << R"({"Time":"2"})";
    QTest::newRow("tacho dropped") << int(CMD_TACHO_READ) << "ERROR" << "none";
}

void TestRfidTachoAnswers::liveAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QString, emitted);

    AnswerRig rig(AnswerRig::Mode::Injected);
    // Both signals write to the same list, so an answer that reaches the wrong signal, or both, is
    // noticed.
    QStringList seen;
    QObject::connect(&rig.link, &DeviceInterface::updateModbusValues, &rig.link,
                     [&seen](const QMap<int, QString> &values) { seen.append(compact(render(values))); });
    QObject::connect(&rig.link, &DeviceInterface::updateTachoValues, &rig.link,
                     [&seen](const TACHO_VALUES &values) { seen.append(compact(render(values))); });

    rig.answer(quint16(id), false, answer);
    if (emitted == QLatin1String("none"))
        QCOMPARE(seen, QStringList());
    else
        QCOMPARE(seen, QStringList{QString::fromUtf8(compact(AnswerRig::json(emitted)))});
    // Live values neither ask again nor move a read on.
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(rig.readCopy.isEmpty());
}

// The value 1 alone means that the file was sent. Other values, and the keyword in lower case, are
// reported as an error, whereas an unrelated line causes no state.
void TestRfidTachoAnswers::dddFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("states");

    QTest::newRow("sent") << "TACHOGETDDD=1" << QList<int>{DEV_DDD_OK};
    QTest::newRow("zero") << "TACHOGETDDD=0" << QList<int>{DEV_DDD_ERROR};
    QTest::newRow("two") << "TACHOGETDDD=2" << QList<int>{DEV_DDD_ERROR};
    QTest::newRow("empty rest") << "TACHOGETDDD=" << QList<int>{DEV_DDD_ERROR};
    QTest::newRow("lower case prefix stays") << "tachogetddd=1" << QList<int>{DEV_DDD_ERROR};
    QTest::newRow("unrelated dropped") << "ERROR" << QList<int>{};
}

void TestRfidTachoAnswers::dddFile()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, states);

    AnswerRig rig(AnswerRig::Mode::Injected);
    QList<int> seen;
    QObject::connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link,
                     [&seen](DevStates state) { seen.append(int(state)); });
    // inject() takes bare bytes without a command id, so the command has to be pending before the
    // line arrives. The line end is added here because the rows hold the text alone.
    rig.link.setPendingCommand(CMD_TACHOGETDDD_EXEC);
    rig.usb->inject(answer.toUtf8() + "\r\n");
    QCOMPARE(seen, states);
    QVERIFY(rig.wire().isEmpty());
}

QTEST_MAIN(TestRfidTachoAnswers)
#include "tst_answers_rfidtacho.moc"
