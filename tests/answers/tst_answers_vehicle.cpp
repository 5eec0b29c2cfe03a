/*
 * Checks how the link turns a vehicle unit's text answers into settings JSON, records and device
 * states. Each test has a _data function that lists rows, and Qt Test runs the test body once per
 * row. The live test connects lambdas to the link's signals, feeds one answer to an injected rig
 * and compares what was emitted, kept as text lines, with the row's list. Records become text
 * through render(), which walks a table of key names and member pointers, while normalised()
 * brings the expected lines into the same key order.
 */
#include "answertables.h"

// Eco-driving, refrigerator unit and FMS answers.

namespace {

// Pairs a JSON key with the QString member it is read from, so one render() serves all the record
// types. A member of another type, such as the numeric mode of ECO_CONFIG, does not fit the table
// and is written out by the caller.
template <typename Record>
using Fields = QList<QPair<const char *, QString Record::*>>;

// A record as JSON: the fields that are not empty.
template <typename Record>
QByteArray render(const Record &record, const Fields<Record> &fields)
{
    // An empty member leaves its key out: "t3=" and a missing t3 both render without t3, and a
    // record with nothing filled in becomes {}.
    QJsonObject object;
    for (const auto &field : fields)
        if (!(record.*field.second).isEmpty())
            object.insert(QLatin1String(field.first), record.*field.second);
    return compact(object);
}

// A member that is not in its table is invisible to the tests, so a field added to a record needs
// an entry here too. The order of entries has no effect, as QJsonObject sorts its keys.
const Fields<ECO_VALUES> ecoFields = {
    {"MaxAcc", &ECO_VALUES::MaxAcc}, {"MaxBrk", &ECO_VALUES::MaxBrk},
    {"MaxCrn", &ECO_VALUES::MaxCrn}, {"MaxVrt", &ECO_VALUES::MaxVrt}};

const Fields<ECO_CONFIG> ecoConfigFields = {{"W", &ECO_CONFIG::W}, {"X", &ECO_CONFIG::X}, {"Y", &ECO_CONFIG::Y},
                                            {"Z", &ECO_CONFIG::Z}, {"G", &ECO_CONFIG::G}};

using IQ = IQFREEZE_PARAMS;
const Fields<IQ> iqFields = {
    {"flags", &IQ::flags}, {"t1", &IQ::t1},   {"t2", &IQ::t2},   {"t3", &IQ::t3},   {"sp1", &IQ::sp1},
    {"sp2", &IQ::sp2},     {"sp3", &IQ::sp3}, {"amb", &IQ::amb}, {"afz", &IQ::afz}, {"rpm", &IQ::rpm},
    {"cnf1", &IQ::cnf1},   {"st1", &IQ::st1}, {"st2", &IQ::st2}, {"st3", &IQ::st3}, {"btv", &IQ::btv},
    {"bta", &IQ::bta},     {"ad1", &IQ::ad1}, {"ad2", &IQ::ad2}, {"ad3", &IQ::ad3}, {"ad4", &IQ::ad4},
    {"ad5", &IQ::ad5},     {"ad6", &IQ::ad6}, {"hm", &IQ::hm},   {"hme", &IQ::hme}, {"hmt", &IQ::hmt},
    {"ut", &IQ::ut},       {"t", &IQ::t},     {"rtm", &IQ::rtm}, {"alc", &IQ::alc}};

const Fields<FMS_DATA> fmsFields = {
    {"TFU", &FMS_DATA::TFU},     {"FL", &FMS_DATA::FL},       {"ECT", &FMS_DATA::ECT},   {"ES", &FMS_DATA::ES},
    {"ETH", &FMS_DATA::ETH},     {"HRTVD", &FMS_DATA::HRTVD}, {"EPL", &FMS_DATA::EPL},   {"APP", &FMS_DATA::APP},
    {"AW1", &FMS_DATA::AW1},     {"AW2", &FMS_DATA::AW2},     {"AW3", &FMS_DATA::AW3},   {"AW4", &FMS_DATA::AW4},
    {"AW5", &FMS_DATA::AW5},     {"HRLFC", &FMS_DATA::HRLFC}, {"FL2", &FMS_DATA::FL2},   {"VS", &FMS_DATA::VS},
    {"EOP", &FMS_DATA::EOP},     {"EOT", &FMS_DATA::EOT},     {"EOL", &FMS_DATA::EOL},   {"BPP", &FMS_DATA::BPP},
    {"ARPT", &FMS_DATA::ARPT},   {"AEPT", &FMS_DATA::AEPT},   {"CG", &FMS_DATA::CG},     {"GCVW", &FMS_DATA::GCVW},
    {"SBAPC1", &FMS_DATA::SBAPC1}, {"SBAPC2", &FMS_DATA::SBAPC2}, {"FR", &FMS_DATA::FR}, {"ADEFL", &FMS_DATA::ADEFL}};

// "name {json}" with the JSON keys in the order QJsonObject keeps them.
QString normalised(const QString &line)
{
    // For "ecoconfig 3 {...}" the brace is at index 12: the first 12 characters are kept as they
    // are and the rest is parsed and written again. A line such as "state 5" has no brace and is
    // returned unchanged.
    const int brace = line.indexOf(QLatin1Char('{'));
    if (brace < 0)
        return line;
    return line.left(brace) + QString::fromUtf8(compact(AnswerRig::json(line.mid(brace))));
}

} // namespace

class TestVehicleAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configurationAnswers_data();
    void configurationAnswers() { checkInjectedAnswer(); }
    void liveAnswers_data();
    void liveAnswers();
};

void TestVehicleAnswers::configurationAnswers_data()
{
    addInjectedAnswerColumns();
    const bool read = false;
    const bool write = true;

    // The cells are the command id, the write flag, the answer, a text that is empty in these
    // rows, the expected JSON and what the link does next. They must follow the order in which the
    // columns were added.
    QTest::newRow("seteco whole rest") << int(CMD_SETECO_READ) << read << "SETECO=1,2" << ""
                                       << R"({"eco_send_param":{"enable":"1,2"}})" << "next";
    QTest::newRow("seteco echo missing") << int(CMD_SETECO_WRITE) << write << "OK" << "" << "{}" << "wait";
    QTest::newRow("setiqfreeze") << int(CMD_SETIQFREEZE_READ) << read << "SETIQFREEZE=1,0F" << ""
                                 << R"({"iqfreeze_settings":{"mode":"1","params":"0F"}})" << "next";
    // A missing echo is handled per command: the seteco write above goes on waiting, while
    // setiqfreeze and setfms move on.
    QTest::newRow("setiqfreeze echo missing") << int(CMD_SETIQFREEZE_WRITE) << write << "OK" << "" << "{}"
                                              << "go on";
    QTest::newRow("setfms lower case") << int(CMD_SETFMS_WRITE) << write << "setfms=1,FFFF" << ""
                                       << R"({"fms_settings":{"mode":"1","params":"FFFF"}})" << "next";
    QTest::newRow("setfms unrelated") << int(CMD_SETFMS_READ) << read << "FMS=1" << "" << "{}" << "again:SETFMS";
    QTest::newRow("setfms echo missing") << int(CMD_SETFMS_WRITE) << write << "OK" << "" << "{}" << "go on";
}

void TestVehicleAnswers::liveAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("emitted");

    // Builds the expected line in the format the status lambda of liveAnswers() uses; the two must
    // stay alike.
    const auto state = [](DevStates s) { return QStringLiteral("state %1").arg(int(s)); };

    QTest::newRow("eco") << int(CMD_ECO_READ) << "ECO MaxAcc=1.2,MaxBrk=0.8,MaxCrn=0.5,MaxVrt=0.3"
                         << QStringList{R"(eco {"MaxAcc":"1.2","MaxBrk":"0.8","MaxCrn":"0.5","MaxVrt":"0.3"})"};
    // Two rules in one answer: a repeated key takes its last value, and a key has to match from
    // its start, so XMaxBrk=3 does not fill MaxBrk.
    QTest::newRow("eco later item wins") << int(CMD_ECO_READ) << "ECO MaxAcc=1,MaxAcc=2,XMaxBrk=3"
                                         << QStringList{R"(eco {"MaxAcc":"2"})"};
    // The keyword is accepted in lower case but the keys are not, which gives an empty record
    // instead of no signal.
    QTest::newRow("eco keys with case") << int(CMD_ECO_READ) << "eco maxacc=1" << QStringList{"eco {}"};
    QTest::newRow("eco dropped") << int(CMD_ECO_READ) << "ERROR" << QStringList{};

    QTest::newRow("ecoconfig") << int(CMD_ECOCONFIG_READ) << "ECOCONFIG=3,1,2,3,4,5"
                               << QStringList{R"(ecoconfig 3 {"W":"1","X":"2","Y":"3","Z":"4","G":"5"})"};
    // A mode that is not a number becomes 0, and the missing Y, Z and G stay empty rather than
    // making the answer invalid.
    QTest::newRow("ecoconfig mode not a number") << int(CMD_ECOCONFIG_READ) << "ecoconfig=x,1,2"
                                                 << QStringList{R"(ecoconfig 0 {"W":"1","X":"2"})"};
    QTest::newRow("ecoconfig dropped") << int(CMD_ECOCONFIG_READ) << "ECO=1" << QStringList{};

    QTest::newRow("ecozero any rest") << int(CMD_ECOZERO_EXEC) << "ECOZERO=0"
                                      << QStringList{state(DEV_POSITION_CALIB_DONE)};
    QTest::newRow("ecozero dropped") << int(CMD_ECOZERO_EXEC) << "ERROR" << QStringList{};
    QTest::newRow("inclinezero done") << int(CMD_INCLINEZERO_EXEC) << "INCLINEZERO=1"
                                      << QStringList{state(DEV_INCLINE_CALIB_OK)};
    QTest::newRow("inclinezero failed") << int(CMD_INCLINEZERO_EXEC) << "INCLINEZERO=0"
                                        << QStringList{state(DEV_INCLINE_CALIB_ERROR)};
    QTest::newRow("inclinezero dropped") << int(CMD_INCLINEZERO_EXEC) << "ERROR" << QStringList{};

    // The empty item between the two commas is skipped, and t3 has no value, so it is absent from
    // the result. The items come in a different order than the record's fields, which must not
    // matter.
    QTest::newRow("iqfreeze")
        << int(CMD_IQFREEZE_READ) << "IQFREEZE flags=1,t1=-18.5,t2=-20,t3=,st1=5,st2=1,,st3=0,ut=7,t=3,hme=12,hm=40"
        << QStringList{R"(iqfreeze {"flags":"1","t1":"-18.5","t2":"-20","st1":"5","st2":"1","st3":"0",)"
                       R"("hm":"40","hme":"12","ut":"7","t":"3"})"};
    // "st1=5" is the state, never the temperature t1, wherever t1 stands.
    QTest::newRow("iqfreeze st1 without t1") << int(CMD_IQFREEZE_READ) << "IQFREEZE st1=5"
                                             << QStringList{R"(iqfreeze {"st1":"5"})"};
    QTest::newRow("iqfreeze st1 ahead of t1") << int(CMD_IQFREEZE_READ) << "IQFREEZE st1=5,t1=-3"
                                              << QStringList{R"(iqfreeze {"t1":"-3","st1":"5"})"};
    // Neither item may fill t: "T=3" has the wrong case, and the "t=7" inside "ut=7" is not at the
    // start of the item.
    QTest::newRow("iqfreeze t only as t=") << int(CMD_IQFREEZE_READ) << "IQFREEZE T=3,ut=7"
                                           << QStringList{R"(iqfreeze {"ut":"7"})"};
    // The item is found without regard to case, but the prefix is cut off only in lower case, so
    // the whole "UT=7" ends up as the value.
    QTest::newRow("iqfreeze key in upper case") << int(CMD_IQFREEZE_READ) << "IQFREEZE UT=7"
                                                << QStringList{R"(iqfreeze {"ut":"UT=7"})"};
    // The opposite of the eco answer, where the last of two equal keys counts.
    QTest::newRow("iqfreeze earliest item wins") << int(CMD_IQFREEZE_READ) << "IQFREEZE amb=1,amb=2"
                                                 << QStringList{R"(iqfreeze {"amb":"1"})"};
    QTest::newRow("iqfreeze always emitted") << int(CMD_IQFREEZE_READ) << "ERROR" << QStringList{"iqfreeze {}"};

    QTest::newRow("fms") << int(CMD_FMS_READ) << "FMS FL=50,FL2=40,,TFU=1000,ADEFL=80"
                         << QStringList{R"(fms {"TFU":"1000","FL":"50","FL2":"40","ADEFL":"80"})"};
    QTest::newRow("fms earliest item wins") << int(CMD_FMS_READ) << "FMS FL=50,FL=60"
                                            << QStringList{R"(fms {"FL":"50"})"};
    QTest::newRow("fms lower case emits an empty record") << int(CMD_FMS_READ) << "fms fl=50,tfu=3"
                                                          << QStringList{"fms {}"};
}

void TestVehicleAnswers::liveAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QStringList, emitted);

    AnswerRig rig(AnswerRig::Mode::Injected);
    QStringList seen;
    // Appends to the one list shared by all the lambdas, so the comparison also covers the order
    // of signals and any signal the row did not expect.
    const auto record = [&seen](const char *name, const QByteArray &json) {
        seen.append(QLatin1String(name) + QLatin1Char(' ') + QString::fromUtf8(json));
    };
    QObject::connect(&rig.link, &DeviceInterface::updateEcoValues, &rig.link,
                     [&](const ECO_VALUES &v) { record("eco", render(v, ecoFields)); });
    QObject::connect(&rig.link, &DeviceInterface::updateEcoConfig, &rig.link, [&](const ECO_CONFIG &c) {
        record("ecoconfig", QByteArray::number(c.mode) + ' ' + render(c, ecoConfigFields));
    });
    QObject::connect(&rig.link, &DeviceInterface::updateIQFreezeParams, &rig.link,
                     [&](const IQFREEZE_PARAMS &p) { record("iqfreeze", render(p, iqFields)); });
    QObject::connect(&rig.link, &DeviceInterface::updateFmsData, &rig.link,
                     [&](const FMS_DATA &d) { record("fms", render(d, fmsFields)); });
    QObject::connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link,
                     [&seen](DevStates s) { seen.append(QStringLiteral("state %1").arg(int(s))); });

    rig.answer(quint16(id), false, answer);
    // Changes the local copy made by QFETCH. The seen lines need no such step, since render() has
    // already passed them through QJsonObject.
    for (QString &line : emitted)
        line = normalised(line);
    QCOMPARE(seen, emitted);
    // A live answer must neither send a further command nor leave anything in the rig's copy of
    // read settings.
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(rig.readCopy.isEmpty());
}

QTEST_MAIN(TestVehicleAnswers)
#include "tst_answers_vehicle.moc"
