/*
 * Qt tests for buildSetCommand, which turns a configuration group, given by its key and a JSON
 * object, into the text line sent to the tracker. Regular groups come from a fixture table, while
 * groups with their own rules for gaps, trailing commas, indexes or protocol versions are listed
 * in the code. Further tests pin when no line may come out: for keys that are not written, keys
 * with a malformed index, and values that would change the structure of the line. The last one
 * checks the log text, in which secrets are masked. The tests share no state, since every call
 * gets its key, group and context anew.
 */
#include "commands/setcommandbuilder.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that is not valid JSON gives an empty object without an error, so a typo in a table row
// shows up as a group with no fields.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Builds a network list group from index and value pairs: {3, "0"} becomes the field "net_3" with
// the text "0". Indexes that are not given are absent from the group, which is not the same as an
// empty value.
QJsonObject netList(std::initializer_list<std::pair<int, const char *>> entries)
{
    QJsonObject group;
    for (const auto &entry : entries)
        group.insert(QStringLiteral("net_%1").arg(entry.first), QString::fromUtf8(entry.second));
    return group;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with the suffix _data has
// added. A column fetched in the test must therefore have the name and type declared there.
class TestSetCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void plainGroups_data();
    void plainGroups();
    void specialForms_data();
    void specialForms();
    void networkLists_data();
    void networkLists();
    void keysThatAreNotSent();
    void unsafeValuesAreRefused_data();
    void unsafeValuesAreRefused();
    void keysNamingAnotherCommandHaveNoLine_data();
    void keysNamingAnotherCommandHaveNoLine();
    void secretsAreMaskedInTheLogLine();
};

// Groups whose line is the head and the listed fields joined by ",".
void TestSetCommandBuilder::plainGroups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("writeId");

    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/commands/plain_set_commands.tsv"));
    // In text mode a line end of "\r\n" is read as "\n", so a single character has to be cut from
    // each row below.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
        // readLine() keeps the line end, and chopped(1) drops it. The last row of the file must
        // end with a line break as well, or it would lose the last character of its write id.
        const QString row = QString::fromUtf8(file.readLine()).chopped(1);
        if (row.startsWith(QLatin1Char('#')) || row.isEmpty())
            continue;
        const QStringList cells = row.split(QLatin1Char('\t'));
        // The four cells are the key, the group as JSON, the expected line and the name of the
        // write id, separated by tabs. The first cell also serves as the row's name in the test
        // report.
        QCOMPARE(cells.size(), 4);
        QTest::newRow(qPrintable(cells[0]))
            << cells[0] << QJsonDocument::fromJson(cells[1].toUtf8()).object() << cells[2] << cells[3];
    }
}

void TestSetCommandBuilder::plainGroups()
{
    QFETCH(QString, key);
    QFETCH(QJsonObject, group);
    QFETCH(QString, line);
    QFETCH(QString, writeId);

    // The empty context stands for default settings, so the groups in the fixture file must not
    // depend on the protocol, the password or the list size.
    const SetCommand command = buildSetCommand(key, group, {});
    QCOMPARE(command.status, SetCommand::Status::Ready);
    QCOMPARE(command.line, line);
    // The fixture file holds ids as text, so the comparison goes through the id's name and not its
    // number.
    QCOMPARE(CommandIds::name(command.writeId), writeId);

    // A missing field goes out as an empty text in its place.
    const QString firstField = group.keys().first();
    // Removing a field must shorten the line by exactly the length of its value, which proves that
    // its comma stays. With "PERIOD 10,20", leaving out the 20 gives "PERIOD 10,", two characters
    // less. The later fields thus keep their places.
    QJsonObject partial = group;
    partial.remove(firstField);
    const QString partialLine = buildSetCommand(key, partial, {}).line;
    QCOMPARE(partialLine.size(), line.size() - group.value(firstField).toString().size());
}

// Each row states the whole line, because the groups differ in what happens to empty fields: some
// keep the comma, some drop the tail, some always end with a comma. The write id is stored as an
// int to fit its column.
void TestSetCommandBuilder::specialForms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<bool>("newProtocol");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("writeId");
    QTest::addColumn<bool>("needsSupport");

    QTest::newRow("name") << "device_name" << object(R"({"name":"Truck 7"})") << true
                          << "NAME Truck 7" << int(CMD_NAME_WRITE) << false;
    // An empty name is sent as a pair of quotes, so the command still carries a value.
    QTest::newRow("empty name") << "device_name" << object(R"({"name":""})") << true
                                << "NAME \"\"" << int(CMD_NAME_WRITE) << false;
    QTest::newRow("server, spaces in host and port")
        << "server_params"
        << object(R"({"ip":" 10.0. 0.1 ","port":"20 01","dn":"host","dn_port":"","third_ip":"t h","third_port":"3"})")
        << true << "SETSERV 10.0.0.1:20 01,host:,th:3" << int(CMD_SETSERV_WRITE) << false;
    QTest::newRow("server with both extra hosts")
        << "server_params"
        << object(R"({"ip":"a","port":"1","dn":"b","dn_port":"2","third_ip":"c","third_port":"3"})")
        << true << "SETSERV a:1,b:2,c:3" << int(CMD_SETSERV_WRITE) << false;
    // The empty fifth value keeps its comma because a sixth follows. In the next row the values
    // after the fourth are all empty, and the line ends there without commas.
    QTest::newRow("track, a gap before a value keeps the slots")
        << "quality_track"
        << object(R"({"speed_min":"1","angle":"2","distance":"3","speed_change":"4","min_diastance_between_points":"","threshold_speed":"6"})")
        << true << "TRACK 1,2,3,4,,6" << int(CMD_TRACK_WRITE) << false;
    QTest::newRow("track, four fields")
        << "quality_track"
        << object(R"({"speed_min":"1","angle":"2","distance":"3","speed_change":"4","min_diastance_between_points":"","threshold_speed":"","additional_points":""})")
        << true << "TRACK 1,2,3,4" << int(CMD_TRACK_WRITE) << false;
    QTest::newRow("track, five fields")
        << "quality_track"
        << object(R"({"speed_min":"1","angle":"2","distance":"3","speed_change":"4","min_diastance_between_points":"5","threshold_speed":""})")
        << true << "TRACK 1,2,3,4,5" << int(CMD_TRACK_WRITE) << false;
    QTest::newRow("server, a host without its port keeps its slot")
        << "server_params" << object(R"({"ip":"a","port":"1","dn":"b","dn_port":"","third_ip":"","third_port":""})")
        << true << "SETSERV a:1,b:" << int(CMD_SETSERV_WRITE) << false;
    QTest::newRow("server, the second alone")
        << "server_params" << object(R"({"ip":"a","port":"1","dn":"b","dn_port":"2","third_ip":"","third_port":""})")
        << true << "SETSERV a:1,b:2" << int(CMD_SETSERV_WRITE) << false;
    // The missing second host leaves an empty slot, without a colon, so that the third host is not
    // taken for the second. In the row before, where nothing follows the second host, no comma is
    // left behind.
    QTest::newRow("server, no second before the third")
        << "server_params" << object(R"({"ip":"a","port":"1","dn":"","dn_port":"","third_ip":"c","third_port":"3"})")
        << true << "SETSERV a:1,,c:3" << int(CMD_SETSERV_WRITE) << false;
    QTest::newRow("track, seven fields")
        << "quality_track"
        << object(R"({"speed_min":"1","angle":"2","distance":"3","speed_change":"4","min_diastance_between_points":"5","threshold_speed":"6","additional_points":"7"})")
        << true << "TRACK 1,2,3,4,5,6,7" << int(CMD_TRACK_WRITE) << false;
    const QJsonObject phones = object(R"({"number_0":"+1","number_1":"+2","number_2":"","number_3":"+4","number_4":"+5"})");
    // The password comes first, then the five numbers by position. The empty third number leaves
    // two commas in a row.
    QTest::newRow("phones, new protocol") << "phones" << phones << true
                                          << "PHONES 1234,+1,+2,,+4,+5" << int(CMD_PHONES_WRITE) << false;
    // The old form labels each slot from 0, so an empty number is written as "(2)=" with nothing
    // after it.
    QTest::newRow("phones, old protocol") << "phones" << phones << false
                                          << "PHONES 1234 (0)=+1 (1)=+2 (2)= (3)=+4 (4)=+5"
                                          << int(CMD_PHONES_WRITE) << false;
    // A dash as the first address stands for the whole list: the 5 in the second slot is not sent.
    QTest::newRow("lls dash") << "lls_adreses" << object(R"({"lls_adr0":"-","lls_adr1":"5"})") << true
                              << "LLS485 -" << int(CMD_LLS485_WRITE) << false;
    // Each slot up to the last filled one is followed by a comma, so a lone second address gives
    // ",5,".
    QTest::newRow("lls one address") << "lls_adreses" << object(R"({"lls_adr1":"5"})") << true
                                     << "LLS485 ,5," << int(CMD_LLS485_WRITE) << false;
    QTest::newRow("lls addresses from the first") << "lls_adreses" << object(R"({"lls_adr0":"5","lls_adr1":"6","lls_adr2":""})")
                                                  << true << "LLS485 5,6," << int(CMD_LLS485_WRITE) << false;
    // The seventh address is the exception to the trailing comma: the line ends with the bare 7.
    QTest::newRow("lls last address bare")
        << "lls_adreses" << object(R"({"lls_adr0":"1","lls_adr3":"4","lls_adr6":"7"})") << true
        << "LLS485 1,,,4,,,7" << int(CMD_LLS485_WRITE) << false;
    // From this row to the end of the table needsSupport is true. Here the gap of four empty
    // inputs is kept as commas, but unlike the LLS485 list the line has no comma after its last
    // value.
    QTest::newRow("inputs mode") << "inputs_mode"
                                 << object(R"({"input0_mode":"1","input1_mode":"","input5_mode":"3"})")
                                 << true << "SETINPUTS 1,,,,,3" << int(CMD_SETINPUTS_WRITE) << true;
    QTest::newRow("inputs mode without a gap") << "inputs_mode"
                                               << object(R"({"input0_mode":"1","input1_mode":"2","input2_mode":""})")
                                               << true << "SETINPUTS 1,2" << int(CMD_SETINPUTS_WRITE) << true;
    // With no values at all the keyword and its blank still go out, and the command counts as
    // ready.
    QTest::newRow("inputs mode empty") << "inputs_mode" << QJsonObject() << true << "SETINPUTS "
                                       << int(CMD_SETINPUTS_WRITE) << true;
    // The index at the end of the key moves into the command's head, while the write id is the
    // same for the numbered commands of this kind.
    QTest::newRow("input limits") << "input_limits_3" << object(R"({"log0":"10","log1":"20"})") << true
                                  << "SETLIM3 10,20" << int(CMD_SETLIM_WRITE) << true;
    QTest::newRow("max acc without count") << "max_acc"
                                           << object(R"({"sensitivity":"1","delay":"2","operation_count":""})")
                                           << true << "MAXACC 1,2" << int(CMD_MAXACC_WRITE) << true;
    QTest::newRow("max acc with count") << "max_acc"
                                        << object(R"({"sensitivity":"1","delay":"2","operation_count":"3"})")
                                        << true << "MAXACC 1,2,3" << int(CMD_MAXACC_WRITE) << true;
    // The third value is tied to its position, so an empty second one is kept as ",,". If the
    // third is empty too, as in the next row, both commas disappear.
    QTest::newRow("protocol, third without alt") << "protocol" << object(R"({"main":"1","alt":"","third":"3"})")
                                                 << true << "SETPROTOCOL 1,,3" << int(CMD_SETPROTOCOL_WRITE) << true;
    QTest::newRow("protocol, main alone") << "protocol" << object(R"({"main":"1","alt":"","third":""})")
                                          << true << "SETPROTOCOL 1" << int(CMD_SETPROTOCOL_WRITE) << true;
    QTest::newRow("protocol, all three") << "protocol" << object(R"({"main":"1","alt":"2","third":"3"})")
                                         << true << "SETPROTOCOL 1,2,3" << int(CMD_SETPROTOCOL_WRITE) << true;
    QTest::newRow("ibutton with always") << "owbtn_upload" << object(R"({"param":"1","always_transmit":"0"})")
                                         << true << "OWIBUTTON 1,0" << int(CMD_OWIBUTTON_WRITE) << true;
    QTest::newRow("status mask without priority") << "statusMask" << object(R"({"param":"FF","priority":""})")
                                                   << true << "STATMASK FF" << int(CMD_STATMASK_WRITE) << true;
    // As with the LLS485 list, a leading dash replaces the list, and the 9 in the fourth slot is
    // dropped.
    QTest::newRow("rfid dash") << "rfid" << object(R"({"rfid_adr0":"-","rfid_adr3":"9"})") << true
                               << "SETRFID -" << int(CMD_SETRFID_WRITE) << true;
    QTest::newRow("rfid list") << "rfid" << object(R"({"rfid_adr1":"2","rfid_adr3":"9"})") << true
                               << "SETRFID ,2,,9" << int(CMD_SETRFID_WRITE) << true;
    QTest::newRow("1-wire fixed, all empty") << "ow_adr_settings" << QJsonObject() << true << "OWFIXED "
                                             << int(CMD_OWFIXED_WRITE) << true;
    // This list ends with a comma after its last value, which the SETRFID list above does not.
    QTest::newRow("rfid temp") << "rfid_temp" << object(R"({"rfid_0_temp_param":"a","rfid_2_temp_param":"c"})")
                               << true << "SETRFIDTEMP a,,c," << int(CMD_SETRFIDTEMP_WRITE) << true;
    QTest::newRow("lls ble") << "llsble_2" << object(R"({"type":"1","mac":"AABB"})") << true
                             << "LLSBLE2 1,AABB" << int(CMD_LLSBLE_WRITE) << true;
    const QJsonObject filter = object(R"({"id":"1","offset":"2","size":"3","type":"4","formula":"x","description":"d"})");
    // The index is read as a number, so "07" in the key becomes 7 in the command.
    QTest::newRow("can filter, leading zero") << "canFilterParams_07" << filter << true
                                              << "CANFILTER7 1,2,3,4,x,d," << int(CMD_CANFILTER_WRITE) << true;
    // For this group an index that is no number falls back to 0 and a line is still built. The
    // groups in keysNamingAnotherCommandHaveNoLine() get no line in that case.
    QTest::newRow("can filter, not a number") << "canFilterParams_x" << filter << true
                                              << "CANFILTER0 1,2,3,4,x,d," << int(CMD_CANFILTER_WRITE) << true;
    QTest::newRow("fuel limits") << "iofuellim1" << object(R"({"min":"0","max":"9"})") << true
                                 << "IOFUELLIM1 0,9" << int(CMD_IOFUELLIM_WRITE) << true;
    QTest::newRow("lls filter") << "llsFilters_05" << object(R"({"mode":"1","level":"2","step":"3"})") << true
                                << "LLSFILTER5 1,2,3" << int(CMD_LLSFILTER_WRITE) << true;
    QTest::newRow("lls detector") << "llsDetector_2" << object(R"({"refuel":"1","drain":"2"})") << true
                                  << "LLSDETECTOR2 1,2" << int(CMD_LLSDETECTOR_WRITE) << true;
    // A missing argument and an empty one are different here: without the field the line ends
    // after the path, while an empty field in the next row adds a comma.
    QTest::newRow("autorun without arg") << "script_autorun" << object(R"({"mode":"1","path":"/a.amx"})")
                                         << true << "AUTORUN 1,/a.amx" << int(CMD_AUTORUN_WRITE) << true;
    QTest::newRow("autorun with empty arg") << "script_autorun"
                                            << object(R"({"mode":"1","path":"/a.amx","arg":""})") << true
                                            << "AUTORUN 1,/a.amx," << int(CMD_AUTORUN_WRITE) << true;
    const QJsonObject listen = object(R"({"mode":"1","maxdist":"2","defen":"3","eventen":"4","uuid":"u","major":"6","minor":"7"})");
    // These commands have a write id for each index, as the ids of the two rows show, unlike
    // SETLIM or LLSBLE with one shared id.
    QTest::newRow("ble listen 0") << "ble_id_listen_0" << listen << true << "BLEIDLISTEN0 1,2,3,4,u,6,7"
                                  << int(CMD_BLEIDLISTEN0_WRITE) << true;
    QTest::newRow("ble listen 3") << "ble_id_listen_3" << listen << true << "BLEIDLISTEN3 1,2,3,4,u,6,7"
                                  << int(CMD_BLEIDLISTEN3_WRITE) << true;
    QTest::newRow("can pusher") << "can_pusher_03"
                                << object(R"({"period":"1","id":"2","ext":"3","rtr":"4","lenght":"5","data":"6"})")
                                << true << "CANPUSH3 1,2,3,4,5,6" << int(CMD_CANPUSH_WRITE) << true;
    // The line ends with a comma after the description, so the description is not the last field.
    // That matters for which characters it may contain.
    QTest::newRow("modbus parameter") << "mdb_param_12"
                                      << object(R"({"devAddr":"1","type":"2","regAddr":"3","formula":"f","description":"d"})")
                                      << true << "MDBPARAM12 1,2,3,f,d," << int(CMD_MDBPARAM_WRITE) << true;
    QTest::newRow("tacho config") << "tacho_config" << object(R"({"type":"1","user_id":"2","auth_key":"k"})")
                                  << true << "TACHOCONFIG 1,2,k," << int(CMD_TACHOCONFIG_WRITE) << true;
    QTest::newRow("bounce") << "bounce_in2" << object(R"({"value":"50"})") << true << "SETBOUNCE2 50"
                            << int(CMD_SETBOUNCE_WRITE) << true;
    QTest::newRow("output scenario") << "out_scenario_1" << object(R"({"scenario":"2","param":"3"})") << true
                                     << "OUTSCENARIO1 2,3" << int(CMD_OUTSCENARIO_WRITE) << true;
    QTest::newRow("wifi station") << "wifi_sta_2" << object(R"({"ssid":"net","pass":"secret"})") << true
                                  << "WIFISSID2 net,secret" << int(CMD_WIFISSID_WRITE) << true;
    // The value is compared as text: "1" gives NotRoaming and "01" gives Roaming, although both
    // are the number 1. Parsing it as a number would make the two cases the same.
    QTest::newRow("not roaming") << "roaming_upd_stat" << object(R"({"enable":"1"})") << true
                                 << "UPDATE NotRoaming" << int(CMD_UPDATE_STATUS_WRITE) << true;
    QTest::newRow("roaming") << "roaming_upd_stat" << object(R"({"enable":"01"})") << true
                             << "UPDATE Roaming" << int(CMD_UPDATE_STATUS_WRITE) << true;
    QTest::newRow("ext base mask") << "ext_can_base_params_mask_block_4" << object(R"({"mask":"FF"})") << true
                                   << "EXBASEMASK4 FF" << int(CMD_EXBASEMASK_WRITE) << true;
}

void TestSetCommandBuilder::specialForms()
{
    QFETCH(QString, key);
    QFETCH(QJsonObject, group);
    QFETCH(bool, newProtocol);
    QFETCH(QString, line);
    QFETCH(int, writeId);
    QFETCH(bool, needsSupport);

    SetCommandContext context;
    context.newProtocol = newProtocol;
    // The password is set for every row but shows up in the phone lines alone, so a line that
    // wrongly included it would fail the comparison.
    context.devPassword = QStringLiteral("1234");
    const SetCommand command = buildSetCommand(key, group, context);
    QCOMPARE(command.status, SetCommand::Status::Ready);
    QCOMPARE(command.line, line);
    QCOMPARE(int(command.writeId), writeId);
    QCOMPARE(command.needsSupport, needsSupport);
    // The phone line carries the tracker's password in plain text, so it is the one marked as
    // secret among these rows.
    QCOMPARE(command.secret, writeId == CMD_PHONES_WRITE);
}

void TestSetCommandBuilder::networkLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("writeId");

    // The three entries cover the cases that differ: a normal code, a "0" and an empty value, with
    // gaps between the indexes. Absent indexes produce no command.
    const QJsonObject withZero = netList({{0, "25001"}, {3, "0"}, {5, ""}});
    // With a list size of 64 the "0" is not sent as such: the entry becomes "3,," with one comma
    // more than the empty entry "5,". Each entry is a command of its own, joined to the next by
    // "|".
    QTest::newRow("64 entries, zero sent empty") << "net_list_0" << 64 << withZero
                                                 << "NETLIST0 0,25001|NETLIST0 3,,|NETLIST0 5,"
                                                 << int(CMD_NETLIST0_WRITE);
    QTest::newRow("100 entries, zero sent") << "net_list_1" << 100 << withZero
                                            << "NETLIST1 0,25001|NETLIST1 3,0|NETLIST1 5,"
                                            << int(CMD_NETLIST1_WRITE);
    QTest::newRow("black list keeps zero") << "black_net_list_0" << 64 << withZero
                                           << "BLACKLIST0 0,25001|BLACKLIST0 3,0|BLACKLIST0 5,"
                                           << int(CMD_BLACKLIST0_WRITE);
    // Indexes run from 0 to the list size less one, so with 64 entries index 63 is sent and 64 is
    // left out.
    QTest::newRow("entry past the list size") << "black_net_list_1" << 64
                                              << netList({{63, "1"}, {64, "2"}})
                                              << "BLACKLIST1 63,1" << int(CMD_BLACKLIST1_WRITE);
    QTest::newRow("last of 100") << "net_list_0" << 100 << netList({{99, "7"}}) << "NETLIST0 99,7"
                                 << int(CMD_NETLIST0_WRITE);
    // A list without entries gives an empty line, yet the write id is still set.
    QTest::newRow("no entries") << "net_list_0" << 64 << QJsonObject() << "" << int(CMD_NETLIST0_WRITE);
}

void TestSetCommandBuilder::networkLists()
{
    QFETCH(QString, key);
    QFETCH(int, maxCount);
    QFETCH(QJsonObject, group);
    QFETCH(QString, line);
    QFETCH(int, writeId);

    SetCommandContext context;
    // The list size does two things: it bounds the indexes, and for the net lists it decides how a
    // "0" is written.
    context.netListMaxCount = maxCount;
    const SetCommand command = buildSetCommand(key, group, context);
    QCOMPARE(command.line, line);
    QCOMPARE(int(command.writeId), writeId);
    QVERIFY(command.needsSupport);
}

void TestSetCommandBuilder::keysThatAreNotSent()
{
    // These keys belong to the configuration but have no set command. They must be told apart from
    // an unknown key, which is why the status is NeverWritten and not Unknown.
    for (const char *key : {"imei", "dev_info", "serial_number", "fw_ver", "pin0", "pin1",
                            "remote_config", "script_file", "ext_can_prog_file"}) {
        QCOMPARE(buildSetCommand(QString::fromLatin1(key), {}, {}).status,
                 SetCommand::Status::NeverWritten);
    }
    QCOMPARE(buildSetCommand(QStringLiteral("output_3"), {}, {}).status, SetCommand::Status::Unknown);
    // Without a main host there is nothing to write, even though a port is given. The result is
    // Skipped with an empty line, not a refusal.
    const SetCommand noHost = buildSetCommand(QStringLiteral("server_params"),
                                              object(R"({"ip":"","port":"1"})"), {});
    QCOMPARE(noHost.status, SetCommand::Status::Skipped);
    QVERIFY(noHost.line.isEmpty());
}

void TestSetCommandBuilder::unsafeValuesAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("password"); // the tracker password the phone list's line carries

    // The bar separates commands within a line, as in the network lists, so the text after it
    // would be carried out as a second command.
    QTest::newRow("pipe adds a command") << "device_name" << object(R"({"name":"x|ERASE"})") << "name" << "";
    QTest::newRow("line break") << "period" << object(R"({"min":"1\r\nRELOAD","max":"2"})") << "min" << "";
    // The line would become "SETGPRS0 a,b,u,p", in which b takes the user's place and each later
    // value moves one on.
    QTest::newRow("comma shifts fields") << "gprs_settings_0" << object(R"({"apn":"a,b","user":"u","pass":"p"})")
                                         << "apn" << "";
    // The description is free text, but a comma follows it in the line, so a comma inside it would
    // look like the end of the field.
    QTest::newRow("comma in a free text") << "mdb_param_1"
                                          << object(R"({"devAddr":"1","type":"2","regAddr":"3","formula":"f","description":"a,b"})")
                                          << "description" << "";
    QTest::newRow("pipe in a network entry") << "net_list_0" << netList({{1, "250|RELOAD"}}) << "net_1" << "";
    QTest::newRow("comma in a list member") << "lls_adreses" << object(R"({"lls_adr0":"1,2"})") << "lls_adr0" << "";
    // The password goes first in the line: a comma in it would move every number one place on.
    const QJsonObject phones = object(R"({"number_0":"+1","number_1":"+2","number_2":"","number_3":"","number_4":""})");
    // The password comes from the context and not from the group, so the refusal names it through
    // the constant kPasswordField.
    QTest::newRow("comma in the password") << "phones" << phones << kPasswordField << "p,w";
    QTest::newRow("pipe in the password") << "phones" << phones << kPasswordField << "p|RELOAD";
    QTest::newRow("line break in the password") << "phones" << phones << kPasswordField << "p\nRELOAD";
    // No control character is text the tracker takes, whichever field ends the line.
    for (const ushort control : {0x00, 0x01, 0x09, 0x10, 0x1B, 0x1F, 0x7F}) {
        // The character is added as a QChar because a QString keeps its length: even the code 0x00
        // stays inside the text and does not end it.
        const QString value = QStringLiteral("Tr") + QChar(control) + QStringLiteral("uck");
        // The code is written with two hexadecimal digits, so 0x09 appears as "09" and the rows
        // have distinct names.
        QTest::newRow(qPrintable(QStringLiteral("control %1 in the last field").arg(control, 2, 16, QLatin1Char('0'))))
            << "device_name" << QJsonObject{{"name", value}} << "name" << "";
        // The same value now sits beside two ordinary fields, and the refusal has to name the
        // field that holds it.
        QTest::newRow(qPrintable(QStringLiteral("control %1 in a field").arg(control, 2, 16, QLatin1Char('0'))))
            << "traffic" << QJsonObject{{"record_count", value}, {"keepalive", "1"}, {"max_pack_size", "536"}}
            << "record_count" << "";
    }
}

// A numbered group's index goes into its command's head: a key whose index
// is no number would make the line another command than the group's own.
void TestSetCommandBuilder::keysNamingAnotherCommandHaveNoLine_data()
{
    QTest::addColumn<QString>("key");
    // Taken over as it stands, the index "0|RESET" would give the head "SETLIM0|RESET", which is
    // two commands.
    QTest::newRow("a command behind a bar") << "input_limits_0|RESET";
    QTest::newRow("a blank and more") << "llsble_1 2";
    QTest::newRow("a line break") << "bounce_in2\rRELOAD";
    QTest::newRow("letters") << "out_scenario_x";
    // A missing index is treated like a malformed one. It must not silently become index 0.
    QTest::newRow("no index") << "iofuellim";
    QTest::newRow("a comma") << "wifi_sta_0,1";
    // The key has to begin with the group's prefix. The number at its end is valid, so a search
    // for the prefix anywhere in the key would let it through.
    QTest::newRow("text before the prefix") << "xext_can_base_params_mask_block_1";
}

void TestSetCommandBuilder::keysNamingAnotherCommandHaveNoLine()
{
    QFETCH(QString, key);
    // The object has the fields of several of the groups tested, so for those an empty line can be
    // blamed on the key and not on missing values.
    const QJsonObject group{{"log0", "1"}, {"log1", "2"}, {"value", "5"}, {"type", "1"}, {"mac", "AA"}};
    const SetCommand command = buildSetCommand(key, group, {});
    // A bad index makes the key unknown. Refused is kept for bad values, where a field can be
    // named.
    QCOMPARE(command.status, SetCommand::Status::Unknown);
    QVERIFY(command.line.isEmpty());
    // Its own keys still have their lines.
    QCOMPARE(buildSetCommand(QStringLiteral("input_limits_0"), group, {}).line, QStringLiteral("SETLIM0 1,2"));
}

void TestSetCommandBuilder::unsafeValuesAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QJsonObject, group);
    QFETCH(QString, field);
    QFETCH(QString, password);

    SetCommandContext context;
    // The password is empty in the rows that test a group's own field, so there the refusal can
    // come from the group alone.
    context.devPassword = password;
    const SetCommand command = buildSetCommand(key, group, context);
    QCOMPARE(command.status, SetCommand::Status::Refused);
    QCOMPARE(command.refusedField, field);
    // A refused command must not leave a partly built line that a caller could send by mistake.
    QVERIFY(command.line.isEmpty());
}

void TestSetCommandBuilder::secretsAreMaskedInTheLogLine()
{
    // A comma inside the last field shifts nothing and is kept.
    const SetCommand canLog = buildSetCommand(QStringLiteral("can_log_settings"),
                                              object(R"({"mode":"1","params":"1,2,3"})"), {});
    // The parameters are the last field, so "1,2,3" follows the mode unchanged and the line reads
    // "1,1,2,3". The same comma in a field that others follow would be refused.
    QCOMPARE(canLog.line, QStringLiteral("SETCANLOG 1,1,2,3"));

    // The secret is replaced by three stars whatever its length, and the rest of the line stays
    // readable. In the TACHOCONFIG case the comma after the key is kept behind the stars.
    const struct { const char *key; const char *json; const char *logLine; } cases[] = {
        {"gprs_settings_1", R"({"apn":"internet","user":"u","pass":"apnSecret"})", "SETGPRS1 internet,u,***"},
        {"wifi_sta_0", R"({"ssid":"net","pass":"wifiSecret"})", "WIFISSID0 net,***"},
        {"tacho_config", R"({"type":"1","user_id":"2","auth_key":"tachoKey"})", "TACHOCONFIG 1,2,***,"},
        {"pos_service", R"({"mode":"1","period":"2","token":"tokenValue"})", "SETPOSITION 1,2,***"},
    };
    for (const auto &c : cases) {
        const SetCommand command = buildSetCommand(QString::fromLatin1(c.key), object(c.json), {});
        QCOMPARE(command.status, SetCommand::Status::Ready);
        QCOMPARE(command.logLine, QString::fromLatin1(c.logLine));
        // Masking a value in the log text does not set the secret flag, so code that handles
        // logging must not take a false flag to mean that the line holds no secret.
        QVERIFY(!command.secret);
    }
}

// No GUI is needed. The moc include that follows is required because the class with Q_OBJECT is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSetCommandBuilder)
#include "tst_setcommandbuilder.moc"
