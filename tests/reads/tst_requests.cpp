/*
 * Checks which line the link puts on the wire for a request and which id it then holds as pending.
 * A test builds a ReadRig, sets the connection and protocol flags, makes the request and compares
 * pendingCommand() and wire() with values written out here. The tables behind the link (fixed
 * requests, read rows, answer handler claims) are also checked for gaps and repeats. One test runs
 * a whole configuration read and compares its batch line with lines gathered from the read table.
 * Flags and scripted answers have to be set before the request is made.
 */
#include "readrig.h"

#include "commands/answerdispatch.h"
#include "commands/requests.h"

#include <QMetaMethod>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>

using Request = std::function<void(DeviceInterface &)>;
// Lets a Request travel through QVariant, which addColumn<Request>() and QFETCH need. The macro
// has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Request)

namespace {

// Compared as a whole with the terminal echo, so the markup, the escaped "<" and the spelling must
// match the link's text character for character.
const QString hiddenEcho = QStringLiteral("<font color=blue>&lt; </font>Hiden or binary command");

// Every request whose line never changes, with the line the tracker's
// protocol gives it. Written out here rather than read from the code's table
// (Requests::fixedRequests()), so that a wrong keyword there fails.
const struct
{
    // The id identifies a row, the line does not: CMD_BBOX_PARAMS_READ and CMD_BBOX_COUNTS_READ
    // both send "BBOX".
    CommandId id;
    const char *line;
} kFixedLines[] = {
    // The requests that send a keyword alone (or with fixed arguments).
    {CMD_BBOX_PUSH_EXEC, "BBOX PUSH=1,1"}, {CMD_SETACC_READ, "SETACC"}, {CMD_ACC_READ, "ACC"},
    {CMD_SETVIB_READ, "SETVIB"}, {CMD_VIB_READ, "VIB"}, {CMD_ACTIVEWIN_READ, "ACTIVEWIN"},
    {CMD_SETAKB_READ, "SETAKB"}, {CMD_AMX_READ, "AMX"}, {CMD_CAMANALOG0_READ, "CAMANALOG0"},
    {CMD_CAMANALOG1_READ, "CAMANALOG1"}, {CMD_INPUTS_READ, "INPUTS"}, {CMD_BASEFIND_GET_READ, "BASEFIND GET"},
    {CMD_BBOX_PARAMS_READ, "BBOX"}, {CMD_BBOX_COUNTS_READ, "BBOX"}, {CMD_SDLOG_READ, "SDLOG"},
    {CMD_BLACKLIST0_READ, "BLACKLIST0"}, {CMD_BLACKLIST1_READ, "BLACKLIST1"}, {CMD_BLEIDBEACON_READ, "BLEIDBEACON"},
    {CMD_BLEIDLISTEN0_READ, "BLEIDLISTEN0"}, {CMD_BLEIDLISTEN1_READ, "BLEIDLISTEN1"},
    {CMD_BLEIDLISTEN2_READ, "BLEIDLISTEN2"}, {CMD_BLEIDLISTEN3_READ, "BLEIDLISTEN3"}, {CMD_BLEID_READ, "BLEID"},
    {CMD_BLEMODE_READ, "BLEMODE"}, {CMD_BLESCAN_STATUS_READ, "BLESCAN STATUS"}, {CMD_BLESENS_READ, "BLESENS"},
    {CMD_UPDATE_BOOT_READ, "UPDATE BOOT"}, {CMD_CAMOVERLAY0_READ, "CAMOVERLAY0"},
    {CMD_CAMOVERLAY1_READ, "CAMOVERLAY1"}, {CMD_CAMCONFIG_READ, "CAMCONFIG"},
    {CMD_CANAUTOBAUD1_READ, "CANAUTOBAUD1"}, {CMD_CANMODE1_READ, "CANMODE1"}, {CMD_CANAUTOBAUD_READ, "CANAUTOBAUD"},
    {CMD_BASECONFIG_READ, "BASECONFIG"}, {CMD_SETBASE_READ, "SETBASE"}, {CMD_BASE_READ, "BASE"},
    {CMD_CANFILTERS_READ, "CANFILTERS"}, {CMD_SETCAN_READ, "SETCAN"}, {CMD_CANLOG_READ, "CANLOG"},
    {CMD_SETCANLOG_READ, "SETCANLOG"}, {CMD_CANMODE_READ, "CANMODE"}, {CMD_CANPUSH_READ, "CANPUSH"},
    {CMD_CANSCAN_STATUS_READ, "CANSCAN STATUS"}, {CMD_CAN_READ, "CAN"}, {CMD_CHARGE_READ, "CHARGE"},
    {CMD_DIALLIST_READ, "DIALLIST"}, {CMD_DISCHARGE_READ, "DISCHARGE"}, {CMD_DRCID_READ, "DRCID"},
    {CMD_ECOCONFIG_READ, "ECOCONFIG"}, {CMD_SETECO_READ, "SETECO"}, {CMD_ECO_READ, "ECO"},
    {CMD_ENABLELEDS_READ, "ENABLELEDS"}, {CMD_SETEXBASE_READ, "SETEXBASE"}, {CMD_EXBASEMASK_READ, "EXBASEMASK"},
    {CMD_EXBASE_READ, "EXBASE"}, {CMD_SETEXT_READ, "SETEXT"}, {CMD_FMS_READ, "FMS"}, {CMD_SETFMS_READ, "SETFMS"},
    {CMD_FUEL_READ, "FUEL"}, {CMD_WHO_READ, "WHO"}, {CMD_SETGEO_READ, "SETGEO"}, {CMD_GEO_READ, "GEO"},
    {CMD_GNSSBROKEN_READ, "GNSSBROKEN"}, {CMD_GNSSHOME_READ, "GNSSHOME"}, {CMD_GNSSLIMITS_READ, "GNSSLIMITS"},
    {CMD_GNSSMODE_READ, "GNSSMODE"}, {CMD_GNSSREPLACE_READ, "GNSSREPLACE"}, {CMD_GNSSROAM_READ, "GNSSROAM"},
    {CMD_SETGPRS0_READ, "SETGPRS0"}, {CMD_SETGPRS1_READ, "SETGPRS1"}, {CMD_GSMBYPASSMODE_READ, "GSMBYPASSMODE"},
    {CMD_HISTORY_HEADER_READ, "HISTORY"}, {CMD_IMEI_READ, "IMEI"}, {CMD_IMEI_STATUS_READ, "IMEI"},
    {CMD_SETINPUTS_READ, "SETINPUTS"}, {CMD_INSOS_READ, "INSOS"}, {CMD_INSTATIC_READ, "INSTATIC"},
    {CMD_TEMP_READ, "TEMP"}, {CMD_SETTEMP_READ, "SETTEMP"}, {CMD_IQFREEZE_READ, "IQFREEZE"},
    {CMD_SETIQFREEZE_READ, "SETIQFREEZE"}, {CMD_NETMON_READ, "NETMON"}, {CMD_SETLBS_READ, "SETLBS"},
    {CMD_LLS485_READ, "LLS485"}, {CMD_LLSBLE_READ, "LLSBLE"}, {CMD_LLSDETECTORS_READ, "LLSDETECTORS"},
    {CMD_LLSFILTERS_READ, "LLSFILTERS"}, {CMD_LLSREPORT_READ, "LLSREPORT"}, {CMD_MAXACC_READ, "MAXACC"},
    {CMD_MAXHDOP_READ, "MAXHDOP"}, {CMD_MDBPARAMS_READ, "MDBPARAMS"}, {CMD_SETMDB_READ, "SETMDB"},
    {CMD_MDB_READ, "MDB"}, {CMD_GSMSTATUS_READ, "GSMSTATUS"}, {CMD_NAME_READ, "NAME"},
    {CMD_NETLIST0_READ, "NETLIST0"}, {CMD_NETLIST1_READ, "NETLIST1"}, {CMD_REGPAUSE_READ, "REGPAUSE"},
    {CMD_NITZMODE_READ, "NITZMODE"}, {CMD_NTPMODE_READ, "NTPMODE"}, {CMD_ODM_READ, "ODM"},
    {CMD_SETODM_READ, "SETODM"}, {CMD_OWSTATUS_READ, "OWSTATUS"}, {CMD_OUTPUT1_STATE_READ, "OUTPUT1"},
    {CMD_OUTPUTS_READ, "OUTPUTS"}, {CMD_OUTPUTS_STATES_READ, "OUTPUTS"}, {CMD_OWIBUTTON_READ, "OWIBUTTON"},
    {CMD_OWFIXED_READ, "OWFIXED"}, {CMD_OWTEMP_READ, "OWTEMP"}, {CMD_PERIOD_READ, "PERIOD"}, {CMD_PIN0_READ, "PIN0"},
    {CMD_PIN1_READ, "PIN1"}, {CMD_SETPOSITION_READ, "SETPOSITION"}, {CMD_CAMPWRCONFIG_READ, "CAMPWRCONFIG"},
    {CMD_POWER_READ, "POWER"}, {CMD_POWERSAVE_READ, "POWERSAVE"}, {CMD_SETPROTOCOL_READ, "SETPROTOCOL"},
    {CMD_PSTATIC_READ, "PSTATIC"}, {CMD_TRACK_READ, "TRACK"}, {CMD_RFID_READ, "RFID"},
    {CMD_RFIDMODE_READ, "RFIDMODE"}, {CMD_SETRFID_READ, "SETRFID"}, {CMD_SETRFIDTEMP_READ, "SETRFIDTEMP"},
    {CMD_RINGS_READ, "RINGS"}, {CMD_ROAMING0_READ, "ROAMING0"}, {CMD_ROAMING1_READ, "ROAMING1"},
    {CMD_UPDATE_STATUS_READ, "UPDATE STATUS"}, {CMD_RS232_READ, "RS232"}, {CMD_RS485_READ, "RS485"},
    {CMD_SETRSSI_READ, "SETRSSI"}, {CMD_SATHDOP_READ, "SATHDOP"}, {CMD_SATS_READ, "SATS"},
    {CMD_SETAMX_READ, "SETAMX"}, {CMD_RUN_STATE_READ, "RUN"}, {CMD_SN_READ, "SN"}, {CMD_SETSERV_READ, "SETSERV"},
    {CMD_SIMPERM0_READ, "SIMPERM0"}, {CMD_SIMPERM1_READ, "SIMPERM1"}, {CMD_SIMMODE_READ, "SIMMODE"},
    {CMD_SETCAM_READ, "SETCAM"}, {CMD_STATMASK_READ, "STATMASK"}, {CMD_TACHOCONFIG_READ, "TACHOCONFIG"},
    {CMD_SETTACHO_READ, "SETTACHO"}, {CMD_TACHO_READ, "TACHO"}, {CMD_TIMEZONE_READ, "TIMEZONE"},
    {CMD_SMOOTH_READ, "SMOOTH"}, {CMD_TRAFFIC_READ, "TRAFFIC"}, {CMD_SERIAL_READ, "SERIAL"},
    {CMD_USEAGNSS_READ, "USEAGNSS"}, {CMD_VOICE_READ, "VOICE"}, {CMD_VOLTSAVE_READ, "VOLTSAVE"},
    {CMD_WHITELIST_READ, "WHITELIST"}, {CMD_BSSID_READ, "BSSID"}, {CMD_WIFIOPEN_READ, "WIFIOPEN"},
    {CMD_SETBSSID_READ, "SETBSSID"}, {CMD_WIFIROLE_READ, "WIFIROLE"}, {CMD_WIFISTATUS_READ, "WIFISTATUS"},
    // The file-system and script reads, and the combined reads.
    {CMD_RDDIR_ROOT_READ, "RdDir /"}, {CMD_RDDIR_UPDATE_FILE_READ, "RdDir /flash/update.bin"},
    {CMD_RDFILE_FW_HEADER_READ, "RdFile /flash/update.bin,0,15"}, {CMD_AUTORUN_READ, "AUTORUN"},
    {CMD_RUN_CHECK_READ, "RUN"}, {CMD_EXTRA_INFO_READ, "NAVMODULE|GSMMODULE|ICCID|IMSI|NETMON|LLSREPORT"},
    {CMD_NETWORK_SIM_INFO_READ, "GSMMODULE|NAVMODULE|ICCID|IMSI|NETWORK|NETMON|UPTIME"},
    // The device actions.
    {CMD_BASEFIND_START_EXEC, "BASEFIND START"}, {CMD_BASEFIND_STOP_EXEC, "BASEFIND STOP"},
    {CMD_BLESCAN_START_EXEC, "BLESCAN START"}, {CMD_BLESCAN_STOP_EXEC, "BLESCAN STOP"},
    {CMD_ECOZERO_EXEC, "ECOZERO"}, {CMD_INCLINEZERO_EXEC, "INCLINEZERO"}, {CMD_CANSCAN_START_EXEC, "CANSCAN START"},
    {CMD_CANSCAN_STOP_EXEC, "CANSCAN STOP"}, {CMD_EXBASELOAD_EXEC, "EXBASELOAD"}, {CMD_RELOAD_EXEC, "RELOAD"},
    {CMD_RESET_EXEC, "RESET"}, {CMD_ABORT_EXEC, "ABORT"},
};

} // namespace

// Slots whose names end in _data fill the rows for the slot of the same name without the suffix,
// which then runs once per row with a rig of its own.
class TestRequests : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so settings saved by one row cannot change the
    // requests of the next. The result of remove() is ignored because the file may not exist.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void fixedRequests_data();
    void fixedRequests();
    void everyFixedRequestIsWrittenOut();
    void requestWithoutALine_data();
    void requestWithoutALine();
    void requestsWithArguments_data();
    void requestsWithArguments();
    void secretRequestsAreHidden();
    void historyRecordNumbers_data();
    void historyRecordNumbers();

    void readTableShape();
    void everyReadRowHasARequest();
    void noAnswerIdClaimedTwice();
};

// The row name starts with the id because lines repeat: without it the two "BBOX" rows would carry
// the same name and a failure would not tell which request broke.
void TestRequests::fixedRequests_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("line");
    for (const auto &row : kFixedLines) {
        const QString line = QString::fromLatin1(row.line);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(int(row.id)).arg(line))) << int(row.id) << line;
    }
    // Requests without arguments whose line the link makes.
    QTest::newRow("status") << int(CMD_STATUS_READ) << QStringLiteral("STATUS");
    // This line holds only because fixedRequests() switches the new protocol on; the older one
    // asks "REMCFG STATUS", as a row of requestsWithArguments_data() shows.
    QTest::newRow("remote configuration") << int(CMD_REMCFGCONFIG_READ) << QStringLiteral("REMCFGCONFIG");
    // No base id is set in this test, so the request carries 0. After setCanBaseId(12) the same id
    // sends "BASEMASK 12".
    QTest::newRow("can base mask") << int(CMD_BASEMASK_READ) << QStringLiteral("BASEMASK 0");
}

// request(id) sends the line of the id and stores the id as the pending request.
void TestRequests::fixedRequests()
{
    QFETCH(int, id);
    QFETCH(QString, line);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setNewProtocol(true);
    rig.link.request(quint16(id));
    QCOMPARE(int(rig.link.pendingCommand()), id);
    // The whole list is compared, so a second line sent along with the expected one fails too.
    QCOMPARE(rig.wire(), QStringList{line});
}

// The code's table holds no request the list above lacks, so none goes
// out unchecked.
void TestRequests::everyFixedRequestIsWrittenOut()
{
    for (const Requests::FixedRequest &row : Requests::fixedRequests()) {
        // Both the id and the text must agree. A table row with a known id but a changed keyword
        // therefore counts as not listed, and the message below prints the table's version of it.
        const bool listed = std::any_of(std::begin(kFixedLines), std::end(kFixedLines), [&row](const auto &fixed) {
            return fixed.id == row.id && qstrcmp(fixed.line, row.line) == 0;
        });
        QVERIFY2(listed, qPrintable(QStringLiteral("%1 \"%2\"").arg(int(row.id)).arg(QLatin1String(row.line))));
    }
    // The loop only looks from the table to the list. A row dropped from the table would pass it,
    // and the differing sizes catch that case.
    QCOMPARE(Requests::fixedRequests().size(), int(std::size(kFixedLines)));
}

// Three ways to have no line: a read that needs a number (the host read is sent as "SETHOST3" for
// host 3), a write that needs values, and a number that is no command at all. 9999 still fits the
// quint16 that request() takes.
void TestRequests::requestWithoutALine_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("a read with an argument") << int(CMD_SETHOST_READ);
    QTest::newRow("a set command") << int(CMD_PERIOD_WRITE);
    QTest::newRow("no command") << 9999;
}

// An id without a line of its own is refused with a logged error: nothing is
// sent and the pending request stays.
void TestRequests::requestWithoutALine()
{
    QFETCH(int, id);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    // A known pending id is planted first; otherwise "stays as it was" could not be told from "was
    // never set".
    rig.link.setPendingCommand(CMD_NAME_READ);
    // Must be registered before the request. Qt Test also fails the row if the announced warning
    // never comes, so this line checks the logging as well as silencing it. The pattern is
    // anchored only at the start, which leaves the rest of the message free.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Request %1 not sent").arg(id)));
    rig.link.request(quint16(id));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_NAME_READ));
    QVERIFY(rig.wire().isEmpty());
}

// Each row holds a call on the link with its arguments bound in a lambda, and what must follow
// from it: the pending id, the lines sent and the write mode. An empty wire list means that
// nothing may be sent.
void TestRequests::requestsWithArguments_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("newProtocol");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<bool>("writeMode");

    // Takes its arguments in another order than the columns: the protocol and write mode come last
    // so that most rows can leave them out. The stream below puts them back into column order, and
    // has to be changed together with the columns.
    auto row = [](const char *name, Request request, int id, QStringList wire, bool newProtocol = true,
                  bool writeMode = false) {
        QTest::newRow(name) << request << newProtocol << id << wire << writeMode;
    };
    // The id becomes pending even though no line goes out, so a pending id alone does not show
    // that something was sent. Other rows with an empty wire list expect the same.
    row("input limit 5 sends nothing", [](DeviceInterface &d) { d.getAnalogInputLimitIn(5); }, 5, {});
    row("input limit 1", [](DeviceInterface &d) { d.getAnalogInputLimitIn(CMD_SETLIM1_READ); }, CMD_SETLIM1_READ,
        {"SETLIM1"});
    row("input limit 2", [](DeviceInterface &d) { d.getAnalogInputLimitIn(CMD_SETLIM2_READ); }, CMD_SETLIM2_READ,
        {"SETLIM2"});
    row("bounce 4", [](DeviceInterface &d) { d.getBounceIn(CMD_SETBOUNCE4_READ); }, CMD_SETBOUNCE4_READ,
        {"SETBOUNCE4"});
    // A valid id of another family is turned down here: the fuel limit ids belong to
    // getIoFuelLim().
    row("bounce of a fuel id", [](DeviceInterface &d) { d.getBounceIn(CMD_IOFUELLIM0_READ); }, CMD_IOFUELLIM0_READ,
        {});
    row("fuel limit 4", [](DeviceInterface &d) { d.getIoFuelLim(CMD_IOFUELLIM4_READ); }, CMD_IOFUELLIM4_READ,
        {"IOFUELLIM4"});
    row("scenario 3", [](DeviceInterface &d) { d.getOutScenairo(CMD_OUTSCENARIO3_READ); }, CMD_OUTSCENARIO3_READ,
        {"OUTSCENARIO3"});
    row("wifi station 0", [](DeviceInterface &d) { d.getWiFiSta(CMD_WIFISSID0_READ); }, CMD_WIFISSID0_READ,
        {"WIFISSID0"});
    // -1 means no destination and leaves the second field out, whereas 0 in the next row is a real
    // value and gives "2,0". A test for "greater than zero" would lose it.
    row("ddd without destination", [](DeviceInterface &d) { d.getDddFile(2, -1); }, CMD_TACHOGETDDD_EXEC,
        {"TACHOGETDDD 2"});
    row("ddd with destination 0", [](DeviceInterface &d) { d.getDddFile(2, 0); }, CMD_TACHOGETDDD_EXEC,
        {"TACHOGETDDD 2,0"});
    // Three records down from 1 would be 1, 0 and -1. The last is left out, and the other two go
    // out as one line joined by "|".
    row("history down, negative left out", [](DeviceInterface &d) { d.getHistoryRecord(1, 0, 3); },
        CMD_HISTORY_RECORD_READ, {"HISTORY 1|HISTORY 0"});
    row("history up", [](DeviceInterface &d) { d.getHistoryRecord(5, 1, 3); }, CMD_HISTORY_RECORD_READ,
        {"HISTORY 5|HISTORY 6|HISTORY 7"});
    // Direction 0 counts down and 1 counts up; 2 is neither, so there are no numbers and no line.
    row("history, unknown direction", [](DeviceInterface &d) { d.getHistoryRecord(5, 2, 3); },
        CMD_HISTORY_RECORD_READ, {});
    // The state comes first and the output number second, while the line has them the other way
    // round: (false, 2) becomes "OUTPUT2 0".
    row("output off", [](DeviceInterface &d) { d.changeOutputState(false, 2); }, CMD_OUTPUT_WRITE, {"OUTPUT2 0"});
    row("output on", [](DeviceInterface &d) { d.changeOutputState(true, 0); }, CMD_OUTPUT_WRITE, {"OUTPUT0 1"});
    row("output 0 read", [](DeviceInterface &d) { d.getOutput(0); }, CMD_OUTPUT_READ, {"OUTPUT0"});
    // Output 1 is read under an id of its own, although its line is built like that of output 0.
    row("output 1 read", [](DeviceInterface &d) { d.getOutput(1); }, CMD_OUTPUT1_READ, {"OUTPUT1"});
    row("remote config, newer firmware", [](DeviceInterface &d) { d.getRemConfig(); }, CMD_REMCFGCONFIG_READ,
        {"REMCFGCONFIG"});
    // The trailing false turns the new protocol off. The pending id is the same as in the row
    // above and only the line differs.
    row("remote config, older firmware", [](DeviceInterface &d) { d.getRemConfig(); }, CMD_REMCFGCONFIG_READ,
        {"REMCFG STATUS"}, false);
    row("host", [](DeviceInterface &d) { d.getHostIp(3); }, CMD_SETHOST_READ, {"SETHOST3"});
    row("ble record", [](DeviceInterface &d) { d.getBleScanRecord(4); }, CMD_BLESCAN_GET_READ, {"BLESCAN GET=4"});
    row("can scan record", [](DeviceInterface &d) { d.getCanScanRecord(10, 5); }, CMD_CANSCAN_GET_READ,
        {"CANSCAN GET=10,5"});
    row("snapshot", [](DeviceInterface &d) { d.getSnapShot(1, 2); }, CMD_CAMSNAPSHOT_EXEC, {"CAMSNAPSHOT 1,2"});
    row("can base mask", [](DeviceInterface &d) { d.setCanBaseId(12); d.getCanBaseMaskParams(); }, CMD_BASEMASK_READ,
        {"BASEMASK 12"});
    row("directory", [](DeviceInterface &d) { d.getDirectoryList(QStringLiteral("/sdcard/camera")); },
        CMD_RDDIR_LIST_READ, {"RDDIR /sdcard/camera"});
    // "|" separates commands within one line, so this path would have sent "RDDIR /a" and then
    // RESET. The request is dropped whole, not cut at the separator.
    row("directory with a second command", [](DeviceInterface &d) { d.getDirectoryList(QStringLiteral("/a|RESET")); },
        CMD_RDDIR_LIST_READ, {});
    // The last two values are the new protocol and the write mode: switching the PIN off counts as
    // a write, unlike the reads above.
    row("pin off", [](DeviceInterface &d) { d.desablePin(1); }, CMD_PIN_DISABLE_WRITE, {"PIN1 -"}, true, true);
    row("erase", [](DeviceInterface &d) { d.eraseMemory(QStringLiteral("BBOX")); }, CMD_ERASE_EXEC, {"ERASE BBOX"},
        true, true);
    // Refused like the directory above. The id is pending, but the write mode stays off, in
    // contrast to the accepted erase.
    row("erase with a second command", [](DeviceInterface &d) { d.eraseMemory(QStringLiteral("ALL|RELOAD")); },
        CMD_ERASE_EXEC, {});
    row("status", [](DeviceInterface &d) { d.getStatus(); }, CMD_STATUS_READ, {"STATUS"});
}

void TestRequests::requestsWithArguments()
{
    QFETCH(Request, request);
    QFETCH(bool, newProtocol);
    QFETCH(int, id);
    QFETCH(QStringList, wire);
    QFETCH(bool, writeMode);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setNewProtocol(newProtocol);
    request(rig.link);
    QCOMPARE(int(rig.link.pendingCommand()), id);
    QCOMPARE(rig.wire(), wire);
    QCOMPARE(rig.link.isWriteMode(), writeMode);
}

// The wire must carry the passwords in full while the terminal shows only the fixed replacement
// text. Each pending id is checked before answered() is called, and the next request is made after
// it.
void TestRequests::secretRequestsAreHidden()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    // changePass() and clearTamperState() take the current password from here; only
    // authenticationDevice() is handed one.
    rig.link.setDevPassword(QStringLiteral("4321"));
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);

    rig.link.changePass(QStringLiteral("9999"));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_PASS_WRITE));
    rig.answered();
    rig.link.clearTamperState();
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_TAMPER_CLEAR_EXEC));
    rig.answered();
    rig.link.authenticationDevice(QStringLiteral("4321"));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_AUTH_EXEC));

    QCOMPARE(rig.wire(), (QStringList{"PASS 4321,9999", "TAMPER 4321", "USB 4321"}));
    // One echo for each request, so none goes out without a trace in the terminal and none is
    // echoed twice.
    QCOMPARE(terminal.count(), 3);
    for (const QList<QVariant> &echo : terminal)
        QCOMPARE(echo.at(0).toString(), hiddenEcho);

    // A new password that would add a field or a command is refused.
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    // With "1,2" the PASS line would get three fields instead of two. The wire keeps its three
    // earlier lines, and the one state change reported is the password error.
    rig.answered();
    rig.link.changePass(QStringLiteral("1,2"));
    QCOMPARE(rig.wire().size(), 3);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_PASS_CHANGE_ERROR);
}

void TestRequests::historyRecordNumbers_data()
{
    // 64 bits wide because record numbers go beyond 2147483647, the largest value of a signed
    // 32-bit int.
    QTest::addColumn<qint64>("first");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<qint64>>("numbers");
    QTest::newRow("down") << qint64(10) << 0 << 3 << QVector<qint64>{10, 9, 8};
    // Counting down ends at 0, so fewer numbers than asked for come back: 1 and 0 for a count of
    // 3.
    QTest::newRow("down past zero") << qint64(1) << 0 << 3 << QVector<qint64>{1, 0};
    QTest::newRow("up") << qint64(0) << 1 << 2 << QVector<qint64>{0, 1};
    QTest::newRow("none asked") << qint64(4) << 1 << 0 << QVector<qint64>{};
    QTest::newRow("other direction") << qint64(4) << -1 << 3 << QVector<qint64>{};
    // The step from 2147483647 to 2147483648 is where a 32-bit sum would overflow.
    QTest::newRow("past 32 bits, up") << qint64(2147483647) << 1 << 2 << QVector<qint64>{2147483647, 2147483648};
    // Here the first number is already out of range: squeezed into a signed 32-bit int it would be
    // -1999967297 and be left out as negative.
    QTest::newRow("past 32 bits, down") << qint64(2294999999) << 0 << 2 << QVector<qint64>{2294999999, 2294999998};
}

void TestRequests::historyRecordNumbers()
{
    QFETCH(qint64, first);
    QFETCH(int, direction);
    QFETCH(int, count);
    QFETCH(QVector<qint64>, numbers);
    QCOMPARE(Requests::historyRecordNumbers(first, direction, count), numbers);
}

void TestRequests::readTableShape()
{
    const QVector<Requests::ReadRow> &table = Requests::readTable();
    // The size is pinned on purpose of this check: whoever adds or removes a read row has to
    // change the number here too.
    QCOMPARE(table.size(), 185);
    QSet<int> ids;
    for (const Requests::ReadRow &row : table) {
        QVERIFY2(row.id >= 2 && row.id <= 519, qPrintable(CommandIds::name(row.id)));
        // Looked up before the insert below, so the first row with an id passes and a second one
        // fails under the command's name.
        QVERIFY2(!ids.contains(row.id), qPrintable(CommandIds::name(row.id)));
        ids.insert(row.id);
    }
    // Not resent after a silence.
    for (CommandId id : {CMD_VIB_READ, CMD_S485_CALIB1_READ, CMD_S485_CALIB2_READ, CMD_CANRESET_ALL_EXEC})
        QVERIFY(!Requests::readRow(id)->repeatedAfterSilence);
}

// First looks at the rows alone: a Fixed row needs an entry among the fixed requests, and a WithId
// row must be marked as numbered. Then the whole table goes through the link, which also covers
// the kinds that the first loop lets pass.
void TestRequests::everyReadRowHasARequest()
{
    for (const Requests::ReadRow &row : Requests::readTable()) {
        const QString name = CommandIds::name(row.id);
        switch (row.call) {
        case Requests::ReadCall::Fixed:
            QVERIFY2(Requests::fixedRequest(row.id), qPrintable(name));
            break;
        case Requests::ReadCall::WithId:
            QVERIFY2(row.numbered, qPrintable(name));
            break;
        default:
            break;
        }
    }

    // Through the link: a batch read of the whole table asks every row once.
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setNewProtocol(true);
    // Set before the read starts, since the two S485 lines expected below are for these sensors.
    rig.link.fuelSensors().setCalibrationFls(1, 2);
    rig.batches = true;
    // A set, because two ids may share one line and the order of the batch is not under test here.
    QSet<QString> expected;
    for (const Requests::ReadRow &row : Requests::readTable()) {
        rig.readList.append(row.id);
        switch (row.call) {
        case Requests::ReadCall::Fixed:
            expected.insert(QString::fromLatin1(Requests::fixedRequest(row.id)->line));
            break;
        case Requests::ReadCall::Line:
            expected.insert(QString::fromLatin1(row.text));
            break;
        case Requests::ReadCall::WithId:
            expected.insert(QString::fromLatin1(CommandIds::find(row.id)->keyword));
            break;
        // Rows of the remaining kinds carry no line that could be taken from a table; theirs are
        // added by hand after the loop. A new row of such a kind needs its line there.
        default:
            break;
        }
    }
    // The calibration reads ask the settings of the sensors at addresses 1 and 2.
    expected.unite({QStringLiteral("STATUS"), QStringLiteral("REMCFGCONFIG"), QStringLiteral("PHONES"),
                    QStringLiteral("TAMPER 0"), QStringLiteral("BASEMASK 0"),
                    QStringLiteral("S485 4:64:1500:19200:3101F0C5"), QStringLiteral("S485 4:64:1500:19200:3102F090")});
    rig.tracker.setAnswer(QStringLiteral("WHO"), QStringLiteral("WHO: Orvik710 FW: 2.5.14 SN: AVL1 OPT: CAN IMEI: 1"));
    rig.usb->latencyMs = 0;
    rig.link.readConfiguration();
    // The batch is the third line on the wire, after two others. Waiting for three lines also
    // keeps at(2) within the list.
    QTRY_VERIFY(rig.wire().size() >= 3);
    const QStringList batch = rig.wire().at(2).split(QLatin1Char('|'));
    const QSet<QString> sent(batch.cbegin(), batch.cend());
    QCOMPARE(sent, expected);
}

void TestRequests::noAnswerIdClaimedTwice()
{
    const QMap<quint16, int> claims = answerHandlerClaims();
    // An empty map would let the loop below pass without checking anything.
    QVERIFY(!claims.isEmpty());
    for (auto it = claims.cbegin(); it != claims.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(CommandIds::name(it.key())));
    // The batch ids never select a handling.
    QVERIFY(!findAnswerHandler(CMD_BATCH_CONFIG_READ));
    QVERIFY(!findAnswerHandler(CMD_BATCH_STATUS_READ));
    // An ordinary request may have no handler here either: the host read is expected to find none.
    QVERIFY(!findAnswerHandler(CMD_SETHOST_READ));
}

// Runs with a QCoreApplication: there is an event loop for the batch read, but no GUI.
QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
