/*
 * Feeds single text answers to the link object of an AnswerRig under a chosen command id and
 * checks the result: groups in the rig's read copy, signals of DeviceInterface or lines on the
 * wire. Where there are many cases, a _data method lists them as rows, and the test of the same
 * name fetches one row, builds a fresh rig and hands the answer in. Spies and lambdas are
 * connected before rig.answer(), because the results are compared as soon as that call returns.
 * The scan record test also calls the CanParse parser directly to look at single fields.
 */
#include "answerrig.h"

#include "commands/canparse.h"
#include "core/apppaths.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

using ValueMap = QMap<int, QString>;
using NamedValues = QMap<QString, QString>;

// Text that is not valid JSON gives a null document, and its object() is empty. A typing error in
// an expected group therefore shows up as a comparison with {} and not as a parse error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// QSignalSpy keeps each emission as a list of QVariant, so the state has to be unpacked from the
// first argument before it can be compared.
DevStates stateOf(const QList<QVariant> &call)
{
    return qvariant_cast<DevStates>(call.at(0));
}

} // namespace

// The CAN answers: configuration groups, the live and current-layer answers,
// the CAN log, the scanner and the CAN base programs.
class TestAnswersCan : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before each test function and again before each data row, so settings
    // written during one row cannot change the next. The result of remove() is ignored because a
    // missing file is fine here.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void configGroups_data();
    void configGroups();
    void unrecognisedConfigAnswer_data();
    void unrecognisedConfigAnswer();

    void autoBaud_data();
    void autoBaud();
    void liveValues();
    void resetOutcome_data();
    void resetOutcome();
    void currentMode_data();
    void currentMode();
    void currentFilters();
    void currentPushers();
    void currentBaseProgram_data();
    void currentBaseProgram();

    void canLog_data();
    void canLog();
    void scanner_data();
    void scanner();
    void scanRecords();

    void baseValues_data();
    void baseValues();
    void baseStates_data();
    void baseStates();
    void extBaseValuesAndMasks();
};

// The expected group is the whole read copy after the answer. The values are stored as text just
// as they arrived, so 500000 is expected as "500000" and not as a number.
void TestAnswersCan::configGroups_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QJsonObject>("group");

    QTest::newRow("CANMODE") << int(CMD_CANMODE_READ) << "CANMODE=1,500000,1"
                             << json(R"({"can":{"can_mode":"1","can_speed":"500000","can_activ":"1"}})");
    // The third value is missing, yet its key has to be there with an empty text. Code that reads
    // the group can count on the same three keys in both cases.
    QTest::newRow("CANMODE with two values") << int(CMD_CANMODE_READ) << "CANMODE=1,250000"
                                             << json(R"({"can":{"can_mode":"1","can_speed":"250000","can_activ":""}})");
    // The keyword is matched without regard to case, and the interface number goes into the group
    // name and into each key: can1, can1_mode and so on.
    QTest::newRow("CANMODE1 echo in lower case") << int(CMD_CANMODE1_WRITE) << "canmode1=0,125000,0"
                                                 << json(R"({"can1":{"can1_mode":"0","can1_speed":"125000","can1_activ":"0"}})");
    QTest::newRow("SETCAN") << int(CMD_SETCAN_READ) << "SETCAN=1,0x1FFFFFFF"
                            << json(R"({"canFilterMask":{"enabled":"1","mask":"0x1FFFFFFF"}})");
    // Six values make one filter, so these twelve values give the groups 0 and 1. The empty value
    // before RPM has to keep its place as an empty formula; if it were skipped, RPM would slide
    // into the formula.
    QTest::newRow("CANFILTERS two filters")
        << int(CMD_CANFILTERS_READ) << "CANFILTERS=0x00000123,0,2,1,x*0.5,Speed,0x0CF00400,3,1,2,,RPM"
        << json(R"({"canFilterParams_0":{"id":"0x00000123","offset":"0","size":"2","type":"1","formula":"x*0.5","description":"Speed"},
                    "canFilterParams_1":{"id":"0x0CF00400","offset":"3","size":"1","type":"2","formula":"","description":"RPM"}})");
    // Nothing after the equals sign means no filters and leaves no group at all, whereas the empty
    // EXBASEMASK answer further down still gives one block.
    QTest::newRow("CANFILTERS without a filter") << int(CMD_CANFILTERS_READ) << "CANFILTERS=" << QJsonObject();
    // A pusher has five leading values and then as many data bytes as the fifth one says. Here the
    // fifth is 2, so 0x01 and 0xA2 belong to pusher 0 and 250 starts pusher 1. The stored data has
    // a comma after each byte, the last included. The comma that ends the answer must not open a
    // third pusher.
    QTest::newRow("CANPUSH with data")
        << int(CMD_CANPUSH_READ) << "CANPUSH=1000,0x18FEF100,1,0,2,0x01,0xA2,250,0x7FF,0,0,0,"
        << json(R"({"can_pusher_0":{"period":"1000","id":"0x18FEF100","ext":"1","rtr":"0","lenght":"2","data":"0x01,0xA2,"},
                    "can_pusher_1":{"period":"250","id":"0x7FF","ext":"0","rtr":"0","lenght":"0","data":""}})");
    QTest::newRow("SETCANLOG") << int(CMD_SETCANLOG_READ) << "SETCANLOG=2,0x0F"
                               << json(R"({"can_log_settings":{"mode":"2","params":"0x0F"}})");
    // The text after the equals sign is one value here, so the comma stays inside can_id instead
    // of separating two fields.
    QTest::newRow("BASECONFIG keeps the whole rest") << int(CMD_BASECONFIG_READ) << "BASECONFIG=12,3"
                                                     << json(R"({"can_base":{"can_id":"12,3"}})");
    QTest::newRow("SETBASE") << int(CMD_SETBASE_READ) << "SETBASE=1,0xFF"
                             << json(R"({"can_base_params":{"enable":"1","mask":"0xFF"}})");
    QTest::newRow("SETEXBASE") << int(CMD_SETEXBASE_READ) << "SETEXBASE=1,1234"
                               << json(R"({"ext_can_base_config":{"enable":"1","config_id":"1234"}})");
    // Each value becomes a group of its own, numbered from 0 in the order of arrival.
    QTest::newRow("EXBASEMASK three blocks")
        << int(CMD_EXBASEMASK_READ) << "EXBASEMASK=0xFF,0x0F,0x00"
        << json(R"({"ext_can_base_params_mask_block_0":{"mask":"0xFF"},"ext_can_base_params_mask_block_1":{"mask":"0x0F"},
                    "ext_can_base_params_mask_block_2":{"mask":"0x00"}})");
    // An empty rest still counts as one value, so block 0 exists with an empty mask.
    QTest::newRow("EXBASEMASK empty") << int(CMD_EXBASEMASK_READ) << "EXBASEMASK="
                                      << json(R"({"ext_can_base_params_mask_block_0":{"mask":""}})");
}

// The answer is handed in with write mode off for each row, also for the CANMODE1 row that uses a
// write id.
void TestAnswersCan::configGroups()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QJsonObject, group);

    AnswerRig rig(AnswerRig::Mode::Live);
    rig.answer(quint16(id), false, answer);
    // The complete copy is compared, so a stray extra group fails the row just as a wrong value
    // does.
    QCOMPARE(rig.readCopy, group);
    QCOMPARE(rig.wire(), QStringList()); // recognised: nothing asked again
}

// The rows use "ERROR", which carries no keyword. A read is expected to send its request once
// more. A write sends nothing, and the command decides whether the writer moves on or keeps
// waiting.
void TestAnswersCan::unrecognisedConfigAnswer_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("goesOn"); // in write mode: the writer takes its next step at once

    QTest::newRow("CANMODE read asked again") << int(CMD_CANMODE_READ) << false << QStringList{"CANMODE"} << false;
    QTest::newRow("CANPUSH read asked again") << int(CMD_CANPUSH_READ) << false << QStringList{"CANPUSH"} << false;
    QTest::newRow("EXBASEMASK read asked again") << int(CMD_EXBASEMASK_READ) << false << QStringList{"EXBASEMASK"}
                                                 << false;
    // For the filter and CANMODE1 writes a missing echo does not hold up the writer, while the
    // CANPUSH and BASECONFIG writes below stay pending.
    QTest::newRow("CANFILTERS write goes on") << int(CMD_CANFILTER_WRITE) << true << QStringList() << true;
    QTest::newRow("CANMODE1 write goes on") << int(CMD_CANMODE1_WRITE) << true << QStringList() << true;
    QTest::newRow("CANPUSH write waits") << int(CMD_CANPUSH_WRITE) << true << QStringList() << false;
    QTest::newRow("BASECONFIG write waits") << int(CMD_BASECONFIG_WRITE) << true << QStringList() << false;
}

void TestAnswersCan::unrecognisedConfigAnswer()
{
    QFETCH(int, id);
    QFETCH(bool, writeMode);
    QFETCH(QStringList, sent);
    QFETCH(bool, goesOn);

    AnswerRig rig(AnswerRig::Mode::Live);
    rig.usb->tracker = nullptr; // nothing answers the repeated read
    rig.answer(quint16(id), writeMode, QStringLiteral("ERROR"));
    // An answer that is not recognised must leave the read copy untouched, in read mode as well as
    // in write mode.
    QCOMPARE(rig.readCopy, QJsonObject());
    QCOMPARE(rig.wire(), sent);
    // CMD_NONE means that no command is waiting for an answer any more. The CANFILTERS row has to
    // reach that state, and in the CANPUSH row a command must still be pending. For the read rows
    // the goesOn value is not looked at.
    if (writeMode)
        QCOMPARE(rig.link.pendingCommand() == CMD_NONE, goesOn);
}

// The column emitted counts the good signal and the error signal together. A value that is zero,
// negative or not a number gives one error, while an answer without the keyword gives no signal at
// all.
void TestAnswersCan::autoBaud_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("baud"); // empty: the error signal
    QTest::addColumn<int>("emitted");

    QTest::newRow("speed") << int(CMD_CANAUTOBAUD_READ) << "CANAUTOBAUD=500000" << "500000" << 1;
    QTest::newRow("zero") << int(CMD_CANAUTOBAUD_READ) << "CANAUTOBAUD=0" << "" << 1;
    QTest::newRow("negative") << int(CMD_CANAUTOBAUD_READ) << "CANAUTOBAUD=-1" << "" << 1;
    QTest::newRow("letters") << int(CMD_CANAUTOBAUD_READ) << "CANAUTOBAUD=abc" << "" << 1;
    QTest::newRow("no keyword") << int(CMD_CANAUTOBAUD_READ) << "ERROR" << "" << 0;
    QTest::newRow("second interface") << int(CMD_CANAUTOBAUD1_READ) << "CANAUTOBAUD1=250000" << "250000" << 1;
    QTest::newRow("second interface error") << int(CMD_CANAUTOBAUD1_READ) << "CANAUTOBAUD1=0" << "" << 1;
}

void TestAnswersCan::autoBaud()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QString, baud);
    QFETCH(int, emitted);

    AnswerRig rig(AnswerRig::Mode::Live);
    // The two interfaces have separate pairs of signals, so the command id picks which pair is
    // watched.
    const bool second = id == CMD_CANAUTOBAUD1_READ;
    QSignalSpy ok(&rig.link, second ? &DeviceInterface::setCan1Baud : &DeviceInterface::setCanBaud);
    QSignalSpy error(&rig.link, second ? &DeviceInterface::setCan1BaudError : &DeviceInterface::setCanBaudError);
    rig.answer(quint16(id), false, answer);
    // The sum shows that nothing fired twice and that the two signals did not both fire. For
    // "CANAUTOBAUD=500000" the sum is 1 and ok.count() is 1, which leaves no room for an error
    // signal.
    QCOMPARE(ok.count() + error.count(), emitted);
    if (!baud.isEmpty()) {
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).toString(), baud);
    }
    QCOMPARE(rig.wire(), QStringList()); // no retry, no next command
}

// All answers go to the same rig, so the size of got grows over the test and tells whether the
// latest answer emitted anything.
void TestAnswersCan::liveValues()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    QList<ValueMap> got;
    QObject::connect(&rig.link, &DeviceInterface::updateCanValues, [&](ValueMap values) { got.append(values); });
    // F1 comes twice and the later 13 replaces 12.5. F2 has no value and is left out, F13 keeps
    // its minus sign, and F100 is not taken. What remains is {1: 13, 13: -3}.
    rig.answer(CMD_CAN_READ, false, QStringLiteral("CAN F1=12.5,F2=,F13=-3,F100=5,F1=13"));
    QCOMPARE(got.size(), 1);
    const ValueMap expected{{1, "13"}, {13, "-3"}};
    QCOMPARE(got.at(0), expected);

    rig.answer(CMD_CAN_READ, false, QStringLiteral("can"));
    QCOMPARE(got.size(), 2); // emitted also when empty
    QVERIFY(got.at(1).isEmpty());
    // Without the keyword there is no emission, so the count stays at 2. An empty map and no map
    // are different results for a receiver.
    rig.answer(CMD_CAN_READ, false, QStringLiteral("ERROR"));
    QCOMPARE(got.size(), 2);
}

// The status is true for the value 1 behind the keyword. The other answers here, a 2, a bare "1"
// and a letter, still have to be reported, with false, so that whoever waits for the reset hears
// of the failure.
void TestAnswersCan::resetOutcome_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("status");

    QTest::newRow("interface 0 done") << int(CMD_CANRESET_CAN0_EXEC) << "CANRESET=1" << true;
    QTest::newRow("interface 1 done, lower case") << int(CMD_CANRESET_CAN1_EXEC) << "canreset=1" << true;
    QTest::newRow("filters value 2") << int(CMD_CANRESET_FILTER_EXEC) << "CANRESET=2" << false;
    QTest::newRow("pusher without keyword") << int(CMD_CANRESET_PUSHER_EXEC) << "1" << false;
    QTest::newRow("base program garbled") << int(CMD_CANRESET_BASE_EXEC) << "CANRESET=x" << false;
}

void TestAnswersCan::resetOutcome()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(bool, status);

    AnswerRig rig(AnswerRig::Mode::Live);
    using Signal = void (DeviceInterface::*)(bool);
    // All five signals share the signature void(bool), which lets one map hold them. An id without
    // an entry would yield a null signal pointer, so a row for another command also needs an entry
    // here.
    const QMap<int, Signal> signalOf = {
        {CMD_CANRESET_CAN0_EXEC, &DeviceInterface::can0CurrentParamsReset},
        {CMD_CANRESET_CAN1_EXEC, &DeviceInterface::can1CurrentParamsReset},
        {CMD_CANRESET_FILTER_EXEC, &DeviceInterface::currentCanFilterDiscart},
        {CMD_CANRESET_PUSHER_EXEC, &DeviceInterface::currentCanPusherDiscart},
        {CMD_CANRESET_BASE_EXEC, &DeviceInterface::currentCanBaseProgDiscart},
    };
    QSignalSpy outcome(&rig.link, signalOf.value(id));
    rig.answer(quint16(id), false, answer);
    // One emission is expected whatever the outcome; the status alone tells success from failure.
    QCOMPARE(outcome.count(), 1);
    QCOMPARE(outcome.at(0).at(0).toBool(), status);
}

// The answer lists layer, mode, baud and active in that order, but params lists active, mode and
// baud. "L:1,2,500000,1" therefore becomes {"1", "2", "500000"}. When the status is false, the
// three fields are expected to be empty.
void TestAnswersCan::currentMode_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("status");
    QTest::addColumn<QStringList>("params"); // active, mode, baud

    QTest::newRow("layer 1") << int(CMD_CANMODE_CURRENT_WRITE) << "CANMODE=L:1,2,500000,1" << true
                             << QStringList{"1", "2", "500000"};
    // Extra zeros after the keyword are accepted for the first interface. The last value 0 means
    // that active is "0"; the status is still true, because it tells whether the answer was taken
    // and not whether the interface is on.
    QTest::newRow("several zeros") << int(CMD_CANMODE_CURRENT_WRITE) << "CANMODE000=L:1,0,125000,0" << true
                                   << QStringList{"0", "0", "125000"};
    QTest::newRow("layer 0") << int(CMD_CANMODE_CURRENT_WRITE) << "CANMODE=L:0,2,500000,1" << false
                             << QStringList{"", "", ""};
    // 5000 has four digits and the whole answer is refused, so mode and active stay empty too and
    // no half-filled record gets out.
    QTest::newRow("baud too short") << int(CMD_CANMODE_CURRENT_WRITE) << "CANMODE=L:1,2,5000,1" << false
                                    << QStringList{"", "", ""};
    // Text in front of the keyword is tolerated, and a baud of seven digits is accepted.
    QTest::newRow("second interface") << int(CMD_CANMODE1_CURRENT_WRITE) << "OK CANMODE1=L:1,1,1000000,1" << true
                                      << QStringList{"1", "1", "1000000"};
    QTest::newRow("second interface, layer 0") << int(CMD_CANMODE1_CURRENT_WRITE) << "CANMODE1=L:0,1,250000,1"
                                               << false << QStringList{"", "", ""};
}

void TestAnswersCan::currentMode()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(bool, status);
    QFETCH(QStringList, params);

    AnswerRig rig(AnswerRig::Mode::Live);
    can_params_t got;
    int calls = 0;
    bool gotStatus = false;
    // Counting the calls lets the test tell one emission from several, since got and gotStatus
    // hold the last one only.
    auto record = [&](bool s, can_params_t p) {
        ++calls;
        gotStatus = s;
        got = p;
    };
    if (id == CMD_CANMODE1_CURRENT_WRITE)
        QObject::connect(&rig.link, &DeviceInterface::can1CurrentParamsSet, record);
    else
        QObject::connect(&rig.link, &DeviceInterface::can0CurrentParamsSet, record);
    rig.answer(quint16(id), true, answer);
    QCOMPARE(calls, 1);
    QCOMPARE(gotStatus, status);
    // The extra parentheses keep the commas inside the braces from being read by the preprocessor
    // as further macro arguments.
    QCOMPARE((QStringList{got.active, got.mode, got.baud}), params);
}

// One answer may carry several filters, separated by "|". The layer decides which of them are
// changes: entries of layer 1 go into the map under the number that follows the keyword, and
// entries of layer 0 are left out.
void TestAnswersCan::currentFilters()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    QMap<quint32, can_flt_t> got;
    QList<bool> statuses;
    QObject::connect(&rig.link, &DeviceInterface::currentCanFilterUpdated,
                     [&](bool status, QMap<quint32, can_flt_t> changes) {
                         statuses.append(status);
                         got = changes;
                     });

    // Every line of layer 0: success with nothing changed.
    rig.answer(CMD_CANFILTER_CURRENT_WRITE, true,
               QStringLiteral("CANFILTER0=L:0,0x00000123,0,2,1,x*2,Speed|CANFILTER1=L:0,0x00000124,1,1,0,,Gear"));
    QCOMPARE(statuses, QList<bool>{true});
    QVERIFY(got.isEmpty());

    // The empty part and "garbage" are skipped without spoiling the status. Filter 12 has no
    // offset, size, formula or name and is still a valid entry, so the map ends up with the keys 3
    // and 12.
    rig.answer(CMD_CANFILTER_CURRENT_WRITE, true,
               QStringLiteral("CANFILTER3=L:1,0x0CF00400,3,2,1,x/8,RPM||garbage|CANFILTER12=L:1,0x00000001,,,0,,"));
    QCOMPARE(statuses, (QList<bool>{true, true}));
    // QMap returns its keys in ascending order, so the list can be compared directly.
    QCOMPARE(got.keys(), (QList<quint32>{3, 12}));
    const can_flt_t rpm = got.value(3);
    QCOMPARE((QStringList{rpm.id, rpm.offset, rpm.size, rpm.type, rpm.formula, rpm.name}),
             (QStringList{"0x0CF00400", "3", "2", "1", "x/8", "RPM"}));
    // A null and an empty QString compare as equal, so this holds for either of them.
    QCOMPARE(got.value(12).offset, QString());
}

// The values of a pusher are layer, period, id, ext, rtr and dlc, followed by the data bytes.
void TestAnswersCan::currentPushers()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    QMap<quint32, can_push_t> got;
    QObject::connect(&rig.link, &DeviceInterface::currentCanPusherUpdated,
                     [&](bool, QMap<quint32, can_push_t> changes) { got = changes; });

    // Nine data items: only bytes 0 to 7 are filled.
    rig.answer(CMD_CANPUSH_CURRENT_WRITE,
               true,
               QStringLiteral("CANPUSH2=L:1,100,0x18FEF100,1,0,8,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09"
                              "|CANPUSH4=L:0,100,0x1,0,0,1,0x01|CANPUSH5=L:1,50,0x7FF,0,1,2,0xA,0xBB"));
    // Pusher 4 is of layer 0 and is therefore missing, while its neighbours in the same answer are
    // kept.
    QCOMPARE(got.keys(), (QList<quint32>{2, 5}));
    const can_push_t full = got.value(2);
    QCOMPARE((QStringList{full.period, full.id, full.ext, full.rtr, full.dlc}),
             (QStringList{"100", "0x18FEF100", "1", "0", "8"}));
    QStringList bytes;
    // The loop walks each slot of the array, so the comparison below also shows that there are
    // eight slots and that the ninth item 0x09 is in none of them.
    for (const QString &b : full.bytes)
        bytes.append(b);
    QCOMPARE(bytes, (QStringList{"0x01", "0x02", "0x03", "0x04", "0x05", "0x06", "0x07", "0x08"}));
    // Pusher 5 sends two bytes. They fill the slots 0 and 1, and slot 2 has to stay empty.
    QCOMPARE(got.value(5).bytes[1], QStringLiteral("0xBB"));
    QCOMPARE(got.value(5).bytes[2], QString());
}

// The program number counts for layer 1 alone. With layer 0, or with no number after the comma,
// the signal still comes, but as false with program 0.
void TestAnswersCan::currentBaseProgram_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("status");
    QTest::addColumn<uint>("program");

    QTest::newRow("layer 1") << "BASECONFIG=L:1,1234" << true << 1234u;
    QTest::newRow("layer 0") << "BASECONFIG=L:0,1234" << false << 0u;
    QTest::newRow("garbled") << "BASECONFIG=L:1," << false << 0u;
}

void TestAnswersCan::currentBaseProgram()
{
    QFETCH(QString, answer);
    QFETCH(bool, status);
    QFETCH(uint, program);

    AnswerRig rig(AnswerRig::Mode::Live);
    QList<QPair<bool, uint>> got;
    QObject::connect(&rig.link, &DeviceInterface::currentCanBaseProgUpdated,
                     [&](bool s, uint p) { got.append({s, p}); });
    rig.answer(CMD_BASECONFIG_CURRENT_WRITE, true, answer);
    // Comparing with a list of one pair checks the number of emissions, the status and the program
    // in a single step.
    QCOMPARE(got, (QList<QPair<bool, uint>>{{status, program}}));
}

// Each letter key belongs to a fixed slot of the record, and some slots can be filled by more than
// one key. The rows name the filled slots; all others are expected to be empty.
void TestAnswersCan::canLog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<ValueMap>("filled"); // the slots that are not empty

    // E and F share slot 0 and the first one in the answer wins, so 10 is kept and E=20 is
    // ignored. The next row has them the other way round.
    QTest::newRow("F before E decides slot 0") << "CANLOG F=10,E=20,H=1" << ValueMap{{0, "10"}, {1, "1"}};
    QTest::newRow("E before F") << "CANLOG E=7,F=8" << ValueMap{{0, "7"}};
    // The values of S, P, WA are stored without their 0x, so 0x1F becomes "1F". Plain values such
    // as WB=7 are stored as they came.
    QTest::newRow("flag words lose 0x")
        << "CANLOG S=0x1F,P=0xAB,WA=0x0C,WB=7,XB=2,J=9"
        << ValueMap{{6, "1F"}, {7, "AB"}, {17, "0C"}, {13, "7"}, {18, "2"}, {20, "9"}};
    // Without 0x the whole item is stored, key included: slot 6 holds "S=12" and not "12".
    QTest::newRow("flag word without 0x kept whole") << "CANLOG S=12" << ValueMap{{6, "S=12"}};
    // Keys are case-sensitive: h=2 does not fill slot 1, which the first row fills through H.
    QTest::newRow("lower-case key not taken") << "CANLOG e=5,h=2,I=3" << ValueMap{{2, "3"}};
    // The values are read even when the keyword is missing. U fills slot 19, and V=5 goes to no
    // slot.
    QTest::newRow("without the word CANLOG") << "H=3,U=4,V=5" << ValueMap{{1, "3"}, {19, "4"}};
    QTest::newRow("alternatives") << "CANLOG B=1,C=2,R=3" << ValueMap{{3, "1"}, {4, "2"}, {5, "3"}};
    // A record is still emitted when no key was found, with each slot empty.
    QTest::newRow("nothing known") << "CANLOG" << ValueMap{};
}

void TestAnswersCan::canLog()
{
    QFETCH(QString, answer);
    // The alias is needed because the comma in QMap<int, QString> would split the macro's
    // arguments.
    QFETCH(ValueMap, filled);

    AnswerRig rig(AnswerRig::Mode::Live);
    QList<CANLOG_DATA> got;
    QObject::connect(&rig.link, &DeviceInterface::updateCanLogData, [&](CANLOG_DATA d) { got.append(d); });
    rig.answer(CMD_CANLOG_READ, false, answer);
    QCOMPARE(got.size(), 1);
    // value() gives an empty text for a slot the row does not name, so a slot filled by mistake
    // fails too.
    for (int slot = 0; slot < CANLOG_DATA::count; ++slot)
        QCOMPARE(got.first().values[slot], filled.value(slot));
}

// The three signals are independent, and a row says for each one how often it is expected. An
// idCount of -1 stands for no emission, because 0 is a real result.
void TestAnswersCan::scanner_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("idCount"); // -1: not emitted
    QTest::addColumn<int>("recordLists");

    using L = QList<int>;
    QTest::newRow("start, running") << int(CMD_CANSCAN_START_EXEC) << "CANSCAN=1" << L{DEV_CAN_SCAN_STARTED} << -1 << 0;
    // The state follows the value in the answer and not the command that was sent: a start
    // answered with 0 reports stopped, and the stop answered with 1 below reports started.
    QTest::newRow("start answered 0") << int(CMD_CANSCAN_START_EXEC) << "CANSCAN=0,0" << L{DEV_CAN_SCAN_STOPPED} << -1
                                      << 0;
    QTest::newRow("stop, still running") << int(CMD_CANSCAN_STOP_EXEC) << "canscan=1" << L{DEV_CAN_SCAN_STARTED} << -1
                                         << 0;
    QTest::newRow("stop") << int(CMD_CANSCAN_STOP_EXEC) << "CANSCAN=0" << L{DEV_CAN_SCAN_STOPPED} << -1 << 0;
    QTest::newRow("no keyword") << int(CMD_CANSCAN_START_EXEC) << "OK" << L{} << -1 << 0;
    // For the status request the second value is the number of ids, here 42, and no state is
    // reported. If that value is missing, as in the next row, 0 is emitted.
    QTest::newRow("status") << int(CMD_CANSCAN_STATUS_READ) << "CANSCAN=1,42" << L{} << 42 << 0;
    QTest::newRow("status unreadable") << int(CMD_CANSCAN_STATUS_READ) << "CANSCAN=1" << L{} << 0 << 0;
    // A running scanner delivers a list of records and no state. With a leading 0 the same record
    // is dropped and the stopped state is reported instead.
    QTest::newRow("get, running") << int(CMD_CANSCAN_GET_READ) << "CANSCAN=1,5,0x123,1,0x01" << L{} << -1 << 1;
    QTest::newRow("get, state 0 discarded") << int(CMD_CANSCAN_GET_READ) << "CANSCAN=0,5,0x123,1,0x01"
                                            << L{DEV_CAN_SCAN_STOPPED} << -1 << 0;
}

void TestAnswersCan::scanner()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QList<int>, states);
    QFETCH(int, idCount);
    QFETCH(int, recordLists);

    AnswerRig rig(AnswerRig::Mode::Live);
    QSignalSpy stateSpy(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy countSpy(&rig.link, &DeviceInterface::updateCanIdCount);
    QSignalSpy recordSpy(&rig.link, &DeviceInterface::addCanScanParams);
    rig.answer(quint16(id), false, answer);
    QList<int> got;
    for (const QList<QVariant> &call : stateSpy)
        got.append(stateOf(call));
    QCOMPARE(got, states);
    QCOMPARE(countSpy.count(), idCount < 0 ? 0 : 1);
    if (idCount >= 0)
        QCOMPARE(countSpy.at(0).at(0).toInt(), idCount);
    QCOMPARE(recordSpy.count(), recordLists);
}

void TestAnswersCan::scanRecords()
{
    // After the state 1, a record is a message count, an id, a byte count and the bytes. The first
    // record has nine bytes although it announces 8: 0x09 must neither join the data nor be taken
    // for the next message count, so the second record starts at 6.
    const QList<CAN_SCAN_PARAMS> records = CanParse::scanRecords(
        QStringLiteral("CANSCAN=1,5,0x123,8,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,6,0x456,2,0x0A,0x0B"));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).msgCount, QStringLiteral("5"));
    QCOMPARE(records.at(0).msgId, QStringLiteral("0x123"));
    QCOMPARE(records.at(0).byteCount, 8);
    QCOMPARE(records.at(0).data, QStringLiteral("0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08"));
    QCOMPARE(records.at(1).msgCount, QStringLiteral("6"));
    QCOMPARE(records.at(1).data, QStringLiteral("0x0A,0x0B"));

    // The state alone contains no record. The link part below needs this case, since there the
    // empty list is still passed on.
    QVERIFY(CanParse::scanRecords(QStringLiteral("CANSCAN=1")).isEmpty());

    AnswerRig rig(AnswerRig::Mode::Live);
    QSignalSpy recordSpy(&rig.link, &DeviceInterface::addCanScanParams);
    rig.answer(CMD_CANSCAN_GET_READ, false, QStringLiteral("CANSCAN=1"));
    QCOMPARE(recordSpy.count(), 1); // an empty list when the scanner runs without records
    QVERIFY(recordSpy.at(0).at(0).value<QList<CAN_SCAN_PARAMS>>().isEmpty());
}

// Fields are found by key, so their order in the answer does not matter. The list of values
// follows the order in the column comment, with empty text for a key that did not come.
void TestAnswersCan::baseValues_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QStringList>("values"); // HOUR VDHR LFC LFE FL RPM ET VS FLAGS

    QTest::newRow("any order") << "BASE RPM=800,HOUR=12,VS=60,FLAGS=0x3" << true
                               << QStringList{"12", "", "", "", "", "800", "", "60", "0x3"};
    // An empty FL= leaves the field empty, and fl=5 does not fill it, since the keys are
    // case-sensitive. The next row shows that the keyword BASE itself may be in lower case.
    QTest::newRow("empty value and lower case") << "BASE FL=,fl=5,ET=90" << true
                                                << QStringList{"", "", "", "", "", "", "90", "", ""};
    QTest::newRow("last of a key wins") << "base LFC=1,LFC=2" << true
                                        << QStringList{"", "", "2", "", "", "", "", "", ""};
    // BASE must not be found inside the longer word EXBASE, which belongs to another command.
    QTest::newRow("EXBASE is not BASE") << "EXBASE HOUR=1" << false << QStringList();
}

void TestAnswersCan::baseValues()
{
    QFETCH(QString, answer);
    QFETCH(bool, emitted);
    QFETCH(QStringList, values);

    AnswerRig rig(AnswerRig::Mode::Live);
    QList<CAN_BASE_VALUES> got;
    QObject::connect(&rig.link, &DeviceInterface::updateCanBaseValues, [&](CAN_BASE_VALUES v) { got.append(v); });
    rig.answer(CMD_BASE_READ, false, answer);
    QCOMPARE(got.size(), emitted ? 1 : 0);
    // Leaving here protects got.first(), which must not be called on an empty list.
    if (!emitted)
        return;
    const CAN_BASE_VALUES &v = got.first();
    QCOMPARE((QStringList{v.HOUR, v.VDHR, v.LFC, v.LFE, v.FL, v.RPM, v.ET, v.VS, v.FLAGS}), values);
}

// A search start is confirmed by 1 and a search stop by 0. The opposite value reports no state,
// unlike the scanner above, where it reports the other state.
void TestAnswersCan::baseStates_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("detected"); // empty: detectCanBaseTs not emitted

    using L = QList<int>;
    QTest::newRow("find start") << int(CMD_BASEFIND_START_EXEC) << "BASEFIND=1" << L{DEV_CAN_AUTODETECT_STARTED} << "";
    QTest::newRow("find start refused") << int(CMD_BASEFIND_START_EXEC) << "BASEFIND=0" << L{} << "";
    QTest::newRow("find stop") << int(CMD_BASEFIND_STOP_EXEC) << "basefind=0" << L{DEV_CAN_AUTODETECT_STOPPED} << "";
    QTest::newRow("find stop refused") << int(CMD_BASEFIND_STOP_EXEC) << "BASEFIND=1" << L{} << "";
    // The get request reports a find through its second value. It is passed on when it is there
    // and not 0, so "1" and "1,0" stay silent, and "0,345" gives "345" although the first value is
    // 0.
    QTest::newRow("find get, single value") << int(CMD_BASEFIND_GET_READ) << "BASEFIND=1" << L{} << "";
    QTest::newRow("find get, nothing yet") << int(CMD_BASEFIND_GET_READ) << "BASEFIND=1,0" << L{} << "";
    QTest::newRow("find get, found") << int(CMD_BASEFIND_GET_READ) << "BASEFIND=0,345" << L{} << "345";
    QTest::newRow("load done") << int(CMD_EXBASELOAD_EXEC) << "EXBASELOAD=1" << L{DEV_CAN_BASE_LOAD_OK} << "";
    // A load that is not confirmed by 1 is reported as an error, be the value 0 or a letter. With
    // text in front of the keyword the line is not taken as an answer to the load, and no state
    // comes.
    QTest::newRow("load failed") << int(CMD_EXBASELOAD_EXEC) << "EXBASELOAD=0" << L{DEV_CAN_BASE_LOAD_ERROR} << "";
    QTest::newRow("load garbled") << int(CMD_EXBASELOAD_EXEC) << "exbaseload=x" << L{DEV_CAN_BASE_LOAD_ERROR} << "";
    QTest::newRow("load, other line") << int(CMD_EXBASELOAD_EXEC) << "OK EXBASELOAD=1" << L{} << "";
}

void TestAnswersCan::baseStates()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QList<int>, states);
    QFETCH(QString, detected);

    AnswerRig rig(AnswerRig::Mode::Live);
    QSignalSpy stateSpy(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy detectSpy(&rig.link, &DeviceInterface::detectCanBaseTs);
    rig.answer(quint16(id), false, answer);
    QList<int> got;
    for (const QList<QVariant> &call : stateSpy)
        got.append(stateOf(call));
    QCOMPARE(got, states);
    QCOMPARE(detectSpy.count(), detected.isEmpty() ? 0 : 1);
    if (!detected.isEmpty())
        QCOMPARE(detectSpy.at(0).at(0).toString(), detected);
}

void TestAnswersCan::extBaseValuesAndMasks()
{
    AnswerRig rig(AnswerRig::Mode::Live);
    QList<NamedValues> values;
    QObject::connect(&rig.link, &DeviceInterface::updateExtCanBaseValues, [&](NamedValues v) { values.append(v); });
    QSignalSpy mask(&rig.link, &DeviceInterface::updateCanBaseParamMask);

    // Speed comes twice and the later 61 wins. Door has no equals sign and is kept with an empty
    // value, so a name without a value is not lost.
    rig.answer(CMD_EXBASE_READ, false, QStringLiteral("EXBASE Speed=60,Door,Fuel=12.5,Speed=61"));
    QCOMPARE(values.size(), 1);
    const NamedValues expected{{"Speed", "61"}, {"Door", ""}, {"Fuel", "12.5"}};
    QCOMPARE(values.at(0), expected);
    // EXBASEMASK begins with the same letters as EXBASE but is another answer, so the count has to
    // stay at 1.
    rig.answer(CMD_EXBASE_READ, false, QStringLiteral("EXBASEMASK=1"));
    QCOMPARE(values.size(), 1);

    // The signal carries the second value, the mask, and not the leading 1. The "ERROR" that
    // follows must not emit an old or empty mask.
    rig.answer(CMD_BASEMASK_READ, false, QStringLiteral("BASEMASK=1,0xFF00"));
    QCOMPARE(mask.count(), 1);
    QCOMPARE(mask.at(0).at(0).toString(), QStringLiteral("0xFF00"));
    rig.answer(CMD_BASEMASK_READ, false, QStringLiteral("ERROR"));
    QCOMPARE(mask.count(), 1);
}

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code has
// to be included after it.
QTEST_MAIN(TestAnswersCan)
#include "tst_answers_can.moc"
