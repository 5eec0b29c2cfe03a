/*
 * Checks row by row how a configuration answer is parsed into its group of the read copy and which
 * step follows. The four test functions share one check, and their _data partners supply the rows,
 * so another setting needs a row and no new test code. A read that gets an unrelated answer
 * expects "again"; a write without its echo expects "waits" or "writer", depending on the command.
 * Much of the tables pins down what becomes of empty, missing and surplus fields, which differs
 * from one setting to the next.
 */
#include "answertables.h"

#include <QtTest>

// Configuration answers of the communication, time and Wi-Fi, tracking, and
// upload and power settings: one table each. A row is the pending id, the
// request it was read with (empty: a write echo), the answer, the group it
// must leave in the read copy (empty json: absent) and the next step.

class TestSettingsAnswers : public QObject
{
    Q_OBJECT

private slots:
    void communication_data();
    void communication() { checkWalkedAnswer(); }
    void timeAndWifi_data();
    void timeAndWifi() { checkWalkedAnswer(); }
    void tracking_data();
    void tracking() { checkWalkedAnswer(); }
    void uploadAndPower_data();
    void uploadAndPower() { checkWalkedAnswer(); }
};

void TestSettingsAnswers::communication_data()
{
    // Columns first: a row can fill only what has been declared before it.
    addWalkedAnswerColumns();
    // The empty second number is stored as well. Skipping it would move 333 from number_2 to
    // number_1.
    walkedRow("phones", CMD_PHONES_READ, "PHONES 0", "PHONES=111,,333", "phones",
        R"({"number_0":"111","number_1":"","number_2":"333"})", "next");
    // This form counts from 1 and separates with blanks, while the keys count from 0: 1=111
    // becomes number_0 and 2=222 becomes number_1.
    walkedRow("phones older form", CMD_PHONES_READ, "PHONES 0", "PHONES (1=111 2=222)", "phones",
        R"({"number_0":"111","number_1":"222"})", "next");
    // The braces matter: {} expects the group to be present without keys, while an empty string
    // expects no group at all.
    walkedRow("phones none", CMD_PHONES_READ, "PHONES 0", "PHONES", "phones", "{}", "next");
    walkedRow("phones unrelated", CMD_PHONES_READ, "PHONES 0", "ERROR", "phones", "", "again");
    // The keyword matches in lower case, and the plus sign stays part of the number.
    walkedRow("phones echo", CMD_PHONES_WRITE, "", "phones=+79001112233", "phones", R"({"number_0":"+79001112233"})",
        "writer");
    walkedRow("phones echo missing", CMD_PHONES_WRITE, "", "ERROR", "phones", "", "waits");

    // Blanks inside a value are removed, so inter net is stored as internet.
    walkedRow("gprs", CMD_SETGPRS0_READ, "SETGPRS0", "SETGPRS0 APN=inter net,user=u1,pass=p1", "gprs_settings_0",
        R"({"apn":"internet","user":"u1","pass":"p1"})", "next");
    // The keyword may lack its SET and end in a colon, and key names match in either case. Empty
    // values are stored as empty strings, not left out.
    walkedRow("gprs colon form", CMD_SETGPRS1_READ, "SETGPRS1", "GPRS1: apn=a.b,USER=,pass=", "gprs_settings_1",
        R"({"apn":"a.b","user":"","pass":""})", "next");
    // The comma inside the APN makes four parts out of three. Nothing is stored then, but the read
    // goes on with "next" and does not ask again.
    walkedRow("gprs four parts", CMD_SETGPRS0_READ, "SETGPRS0", "SETGPRS0 APN=a,b,user=u,pass=p", "gprs_settings_0", "",
        "next");
    walkedRow("gprs unrelated", CMD_SETGPRS1_READ, "SETGPRS1", "ERROR", "gprs_settings_1", "", "again");
    walkedRow("gprs echo missing", CMD_SETGPRS0_WRITE, "", "ERROR", "gprs_settings_0", "", "waits");

    // With a single address the dn and third keys are left out altogether, not stored empty.
    walkedRow("server one", CMD_SETSERV_READ, "SETSERV", "SETSERV=a:1", "server_params", R"({"ip":"a","port":"1"})",
        "next");
    // There are keys for three addresses, so d:4 is dropped. b.example has no port, which leaves
    // dn_port empty.
    walkedRow("server four", CMD_SETSERV_READ, "SETSERV", "SETSERV=m.example:2000,b.example,c.example:3000,d:4",
        "server_params",
        R"({"ip":"m.example","port":"2000","dn":"b.example","dn_port":"","third_ip":"c.example","third_port":"3000"})",
        "next");
    // SERVER is accepted in place of SETSERV. The trailing comma counts as a second, empty
    // address, so dn and dn_port appear here, unlike in the row with one server.
    walkedRow("server older keyword", CMD_SETSERV_WRITE, "", "SERVER=10.0.0.1:20,", "server_params",
        R"({"ip":"10.0.0.1","port":"20","dn":"","dn_port":""})", "writer");

    // If the empty field were skipped, the 2 would end up in alt and not in third.
    walkedRow("protocol keeps each in its slot", CMD_SETPROTOCOL_READ, "SETPROTOCOL", "SETPROTOCOL=1,,2", "protocol",
        R"({"main":"1","alt":"","third":"2"})", "next");
    walkedRow("protocol echo missing", CMD_SETPROTOCOL_WRITE, "", "ERROR", "protocol", "", "writer");
    walkedRow("sim mode", CMD_SIMMODE_READ, "SIMMODE", "SIMMODE=1,30", "sim_mode", R"({"mode":"1","switch_time":"30"})",
        "next");
    walkedRow("sim mode echo missing", CMD_SIMMODE_WRITE, "", "ERROR", "sim_mode", "", "writer");

    walkedRow("roaming0", CMD_ROAMING0_READ, "ROAMING0", "ROAMING0=1", "roaming_sim0", R"({"param":"1"})", "next");
    // The pending command chooses the group here: the answer names roaming1, but its value goes to
    // roaming_sim0. The Wi-Fi station rows work the other way round.
    walkedRow("roaming1 under roaming0", CMD_ROAMING0_READ, "ROAMING0", "roaming1=0", "roaming_sim0",
        R"({"param":"0"})",
        "next");
    // The rest of the answer is not split at the comma, so 2,3 is one value.
    walkedRow("roaming1 whole rest", CMD_ROAMING1_READ, "ROAMING1", "ROAMING1=2,3", "roaming_sim1",
        R"({"param":"2,3"})",
        "next");
    walkedRow("roaming echo missing", CMD_ROAMING1_WRITE, "", "ERROR", "roaming_sim1", "", "writer");

    // The gap between the commas is stored as an empty keepalive, and 2 stays with max_pack_size.
    walkedRow("traffic", CMD_TRAFFIC_READ, "TRAFFIC", "TRAFFIC=1,,2", "traffic",
        R"({"record_count":"1","keepalive":"","max_pack_size":"2"})", "next");
    walkedRow("traffic echo missing", CMD_TRAFFIC_WRITE, "", "ERROR", "traffic", "", "waits");
    // The pause is also taken whole: 30,5 is stored under time as one string.
    walkedRow("registration pause", CMD_REGPAUSE_READ, "REGPAUSE", "REGPAUSE=30,5", "net_reg_pause",
        R"({"time":"30,5"})",
        "next");

    // An empty net list entry becomes 0, while the black list below keeps the same gap as an empty
    // string. Code shared by the two lists has to keep this difference.
    walkedRow("netlist empty as 0", CMD_NETLIST0_READ, "NETLIST0", "NETLIST0=25001,,25002", "net_list_0",
        R"({"net_0":"25001","net_1":"0","net_2":"25002"})", "next");
    // Nothing after the equals sign still counts as one entry, so the result is net_0 with 0 and
    // not an empty group.
    walkedRow("netlist empty rest", CMD_NETLIST1_READ, "NETLIST1", "NETLIST1=", "net_list_1", R"({"net_0":"0"})",
        "next");
    walkedRow("blacklist keeps empty", CMD_BLACKLIST0_READ, "BLACKLIST0", "BLACKLIST0=25001,,25002", "black_net_list_0",
        R"({"net_0":"25001","net_1":"","net_2":"25002"})", "next");
    // The black list also sees one entry here, but keeps it empty.
    walkedRow("blacklist empty rest", CMD_BLACKLIST1_WRITE, "", "BLACKLIST1=", "black_net_list_1", R"({"net_0":""})",
        "writer");

    walkedRow("gsm bypass", CMD_GSMBYPASSMODE_READ, "GSMBYPASSMODE", "GSMBYPASSMODE=1", "gsm_bypass_mode",
        R"({"enable":"1"})", "next");
    walkedRow("voice", CMD_VOICE_READ, "VOICE", "VOICE=5,7", "voice_param", R"({"loudness":"5","mic_gain":"7"})",
        "next");
    walkedRow("voice echo missing", CMD_VOICE_WRITE, "", "ERROR", "voice_param", "", "writer");
    // The three keys are fixed, so the missing melody is stored as an empty string.
    walkedRow("rings short", CMD_RINGS_READ, "RINGS", "RINGS=1,3", "rings_param",
        R"({"auto_answer":"1","ring_vol":"3","ring_melody":""})", "next");

    // Number keys exist only for numbers that were sent: with the flag alone there is no number_1,
    // not even an empty one.
    walkedRow("white list only enabled", CMD_WHITELIST_READ, "WHITELIST", "WHITELIST=1", "white_list",
        R"({"enabled":"1"})", "next");
    // The flag takes the first position, so the numbers start at number_1. The gap keeps its slot,
    // which puts +7901 in number_3.
    walkedRow("white list numbers", CMD_WHITELIST_READ, "WHITELIST", "WHITELIST=1,+7900,,+7901", "white_list",
        R"({"enabled":"1","number_1":"+7900","number_2":"","number_3":"+7901"})", "next");
    // The dial list has the same layout: flag first, then numbers counted from 1.
    walkedRow("dial list", CMD_DIALLIST_READ, "DIALLIST", "DIALLIST=0,112", "dial_list",
        R"({"enabled":"0","number_1":"112"})", "next");
    walkedRow("dial list echo missing", CMD_DIALLIST_WRITE, "", "ERROR", "dial_list", "", "waits");
    walkedRow("lbs upload", CMD_SETLBS_READ, "SETLBS", "SETLBS=1", "lbs_upload", R"({"param":"1"})", "next");
    walkedRow("lbs echo missing", CMD_SETLBS_WRITE, "", "ERROR", "lbs_upload", "", "writer");
}

void TestSettingsAnswers::timeAndWifi_data()
{
    addWalkedAnswerColumns();
    // Values are stored as strings, so the minus sign arrives unchanged.
    walkedRow("time zone", CMD_TIMEZONE_READ, "TIMEZONE", "TIMEZONE=-3", "time_zone", R"({"value":"-3"})", "next");
    walkedRow("time zone unrelated", CMD_TIMEZONE_READ, "TIMEZONE", "ERROR", "time_zone", "", "again");
    walkedRow("nitz", CMD_NITZMODE_READ, "NITZMODE", "NITZMODE=1", "nitz_mode", R"({"enable":"1"})", "next");
    // Three of six values are given. The other two servers and the mask are stored as empty
    // strings, so the group has its full set of keys.
    walkedRow("ntp short", CMD_NTPMODE_READ, "NTPMODE", "NTPMODE=1,pool.ntp.org,time.example", "ntp_mode",
        R"({"enable":"1","ntp_serv_0":"pool.ntp.org","ntp_serv_1":"time.example","ntp_serv_2":"","ntp_serv_3":"","ntp_serv_mask":""})",
        "next");
    walkedRow("ntp echo missing", CMD_NTPMODE_WRITE, "", "ERROR", "ntp_mode", "", "waits");
    walkedRow("wifi role", CMD_WIFIROLE_READ, "WIFIROLE", "WIFIROLE=2", "wifi_role", R"({"param":"2"})", "next");
    walkedRow("station 2", CMD_WIFISSID2_READ, "WIFISSID2", "WIFISSID2=Home,secret", "wifi_sta_2",
        R"({"ssid":"Home","pass":"secret"})", "next");
    walkedRow("station name with comma", CMD_WIFISSID2_READ, "WIFISSID2", "WIFISSID2=My,Net,pw", "wifi_sta_2",
        R"({"ssid":"My","pass":"Net"})", "next");
    // The answer chooses the group: station 0 was asked, but WIFISSID3 fills wifi_sta_3. The
    // missing password is stored empty.
    walkedRow("station named by the answer", CMD_WIFISSID0_READ, "WIFISSID0", "WIFISSID3=Cafe", "wifi_sta_3",
        R"({"ssid":"Cafe","pass":""})", "next");
    walkedRow("station unrelated", CMD_WIFISSID1_READ, "WIFISSID1", "ERROR", "wifi_sta_1", "", "again");
    // One write command serves the stations, so the number in the echo tells which group to fill:
    // WIFISSID1 goes to wifi_sta_1.
    walkedRow("station echo", CMD_WIFISSID_WRITE, "", "WIFISSID1=Van,pw", "wifi_sta_1", R"({"ssid":"Van","pass":"pw"})",
        "writer");
    walkedRow("station echo missing", CMD_WIFISSID_WRITE, "", "ERROR", "wifi_sta_0", "", "writer");
    walkedRow("wifi open", CMD_WIFIOPEN_READ, "WIFIOPEN", "WIFIOPEN=0", "wifi_open", R"({"enable":"0"})", "next");
    // The four values are matched by position alone, so the order of the keys follows the order in
    // the answer.
    walkedRow("wifi positioning", CMD_SETBSSID_READ, "SETBSSID", "SETBSSID=10,1,0,1", "wifi_positioning",
        R"({"max_send_point":"10","write_event_point":"1","send_local_mac":"0","send_broadcast_mac":"1"})", "next");
    // A lower case keyword is accepted for this setting too.
    walkedRow("agnss", CMD_USEAGNSS_READ, "USEAGNSS", "useagnss=1", "use_agnss", R"({"enable":"1"})", "next");
}

void TestSettingsAnswers::tracking_data()
{
    addWalkedAnswerColumns();
    // These values carry names, and the blank after the comma does not become part of the second
    // name.
    walkedRow("period", CMD_PERIOD_READ, "PERIOD", "PERIOD min=10, max=120", "period", R"({"min":"10","max":"120"})",
        "next");
    // A missing max is left out of the group here, whereas settings with fixed positions, such as
    // the GNSS limits, store an empty string.
    walkedRow("period one value", CMD_PERIOD_READ, "PERIOD", "PERIOD min=10", "period", R"({"min":"10"})", "next");
    walkedRow("period unrelated", CMD_PERIOD_READ, "PERIOD", "ERROR", "period", "", "again");
    walkedRow("period echo", CMD_PERIOD_WRITE, "", "PERIOD min=5, max=60", "period", R"({"min":"5","max":"60"})",
        "writer");
    // The expected keys must match the stored ones letter for letter, min_diastance_between_points
    // included.
    walkedRow("track seven", CMD_TRACK_READ, "TRACK", "TRACK=5,10,100,15,20,30,1", "quality_track",
        R"({"speed_min":"5","angle":"10","distance":"100","speed_change":"15","min_diastance_between_points":"20","threshold_speed":"30","additional_points":"1"})",
        "next");
    // A blank may stand in for the equals sign. With four values the last three keys are left out,
    // not stored empty.
    walkedRow("track four", CMD_TRACK_READ, "TRACK", "TRACK 5,10,100,15", "quality_track",
        R"({"speed_min":"5","angle":"10","distance":"100","speed_change":"15"})", "next");
    // A missing track echo expects "waits", while the acceleration setting below expects "writer".
    walkedRow("track echo missing", CMD_TRACK_WRITE, "", "ERROR", "quality_track", "", "waits");
    walkedRow("max acc", CMD_MAXACC_READ, "MAXACC", "MAXACC=3,10,2", "max_acc",
        R"({"sensitivity":"3","delay":"10","operation_count":"2"})", "next");
    walkedRow("max acc echo missing", CMD_MAXACC_WRITE, "", "ERROR", "max_acc", "", "writer");
    // The blank inside the number is removed, so 2. 5 is stored as 2.5.
    walkedRow("maxhdop blanks", CMD_MAXHDOP_READ, "MAXHDOP", "MAXHDOP=2. 5", "maxhdop", R"({"param":"2.5"})", "next");
    // Blanks after the equals sign and after the comma are removed as well.
    walkedRow("sathdop blanks", CMD_SATHDOP_READ, "SATHDOP", "SATHDOP= 4, 2.5", "sathdop",
        R"({"satellites":"4","coordinates":"2.5"})", "next");
    walkedRow("pstatic", CMD_PSTATIC_READ, "PSTATIC", "PSTATIC=1", "pstatic", R"({"param":"1"})", "next");
    walkedRow("gnss mode", CMD_GNSSMODE_READ, "GNSSMODE", "GNSSMODE=3", "gnss_mode", R"({"param":"3"})", "next");
    walkedRow("gnss mode echo missing", CMD_GNSSMODE_WRITE, "", "ERROR", "gnss_mode", "", "waits");
    // The negative height is kept as sent, and the missing third value becomes an empty string.
    walkedRow("gnss limits short", CMD_GNSSLIMITS_READ, "GNSSLIMITS", "GNSSLIMITS=200,-100", "gnss_limits",
        R"({"max_valid_speed":"200","min_valid_height":"-100","max_valid_height":""})", "next");
    walkedRow("gnss broken", CMD_GNSSBROKEN_READ, "GNSSBROKEN", "GNSSBROKEN=3,10,50", "gnss_broken",
        R"({"count_defect_points":"3","max_accelerate_sec":"10","max_move_2sec":"50"})", "next");
    // The coordinates stay text, so their digits are not changed by a conversion to floating
    // point.
    walkedRow("gnss replace", CMD_GNSSREPLACE_READ, "GNSSREPLACE", "GNSSREPLACE=1,55.75,37.61", "gnss_replace",
        R"({"mode":"1","lat":"55.75","lon":"37.61"})", "next");
    walkedRow("gnss home lower case prefix", CMD_GNSSHOME_READ, "GNSSHOME", "gnsshome=1,20,300,10,60,600",
        "home_quality_track",
        R"({"use":"gnsshome=1","angle":"20","distance":"300","speed_change":"10","period_motion":"60","period_static":"600"})",
        "next");
    walkedRow("gnss roam", CMD_GNSSROAM_READ, "GNSSROAM", "GNSSROAM=0,30,500,20,120,1200", "roaming_quality_track",
        R"({"use":"0","angle":"30","distance":"500","speed_change":"20","period_motion":"120","period_static":"1200"})",
        "next");
    // The token ends in equals signs of its own. The keyword therefore has to end at the first
    // one; cutting at the last or splitting at each would damage the token.
    walkedRow("position token keeps =", CMD_SETPOSITION_READ, "SETPOSITION", "SETPOSITION=1,60,YWJj==", "pos_service",
        R"({"mode":"1","period":"60","token":"YWJj=="})", "next");
    walkedRow("geo", CMD_SETGEO_READ, "SETGEO", "SETGEO=1,0,1,zones", "geo_config",
        R"({"enable":"1","extra_point":"0","priority_point":"1","name":"zones"})", "next");
    // The comma is the separator here and the colon is part of the time, unlike in server
    // addresses, where a colon sets off the port.
    walkedRow("active window", CMD_ACTIVEWIN_READ, "ACTIVEWIN", "ACTIVEWIN=08:00,600", "activewin",
        R"({"start_win_time":"08:00","duration_time":"600"})", "next");
    walkedRow("active window echo missing", CMD_ACTIVEWIN_WRITE, "", "ERROR", "activewin", "", "writer");
    // The decimal voltages are stored as sent, as strings.
    walkedRow("volt save", CMD_VOLTSAVE_READ, "VOLTSAVE", "VOLTSAVE=2,11.5,12.2", "voltsave",
        R"({"in_num":"2","standby_voltage":"11.5","idle_voltage":"12.2"})", "next");
    walkedRow("volt save echo missing", CMD_VOLTSAVE_WRITE, "", "ERROR", "voltsave", "", "writer");
    walkedRow("sos input", CMD_INSOS_READ, "INSOS", "INSOS=3", "insos", R"({"in_num":"3"})", "next");
}

void TestSettingsAnswers::uploadAndPower_data()
{
    addWalkedAnswerColumns();
    walkedRow("serial", CMD_SERIAL_READ, "SERIAL", "SERIAL=1", "upload_mode", R"({"param":"1"})", "next");
    walkedRow("serial echo missing", CMD_SERIAL_WRITE, "", "ERROR", "upload_mode", "", "writer");
    walkedRow("ow temp", CMD_OWTEMP_READ, "OWTEMP", "OWTEMP=1", "owtemp_upload", R"({"param":"1"})", "next");
    // One value still produces both keys, with always_transmit empty.
    walkedRow("ow button one value", CMD_OWIBUTTON_READ, "OWIBUTTON", "OWIBUTTON=1", "owbtn_upload",
        R"({"param":"1","always_transmit":""})", "next");
    walkedRow("internal temperature", CMD_SETTEMP_READ, "SETTEMP", "SETTEMP=0", "inttemp_upload", R"({"param":"0"})",
        "next");
    walkedRow("acc", CMD_SETACC_READ, "SETACC", "SETACC=1", "acc_upload", R"({"param":"1"})", "next");
    walkedRow("rssi", CMD_SETRSSI_READ, "SETRSSI", "SETRSSI=1", "rssi_upload", R"({"param":"1"})", "next");
    walkedRow("ext voltage", CMD_SETEXT_READ, "SETEXT", "SETEXT=1", "ext_voltage_upload", R"({"param":"1"})", "next");
    walkedRow("battery voltage", CMD_SETAKB_READ, "SETAKB", "SETAKB=0", "akb_voltage_upload", R"({"param":"0"})",
        "next");
    walkedRow("vibration", CMD_SETVIB_READ, "SETVIB", "SETVIB=1", "accvib_upload", R"({"param":"1"})", "next");
    // The gap belongs to the second sensor, so 3 stays with rfid_2_temp_param.
    walkedRow("rfid temperatures", CMD_SETRFIDTEMP_READ, "SETRFIDTEMP", "SETRFIDTEMP=1,,3", "rfid_temp",
        R"({"rfid_0_temp_param":"1","rfid_1_temp_param":"","rfid_2_temp_param":"3"})", "next");
    // The third value, 9, has no key and is dropped. FF stays text and is not converted to a
    // number.
    walkedRow("status mask three", CMD_STATMASK_READ, "STATMASK", "STATMASK=FF,1,9", "statusMask",
        R"({"param":"FF","priority":"1"})", "next");
    walkedRow("charge", CMD_CHARGE_READ, "CHARGE", "CHARGE=1,2000", "charge_settings",
        R"({"enabled":"1","capasity":"2000"})", "next");
    walkedRow("charge unrelated", CMD_CHARGE_READ, "CHARGE", "ERROR", "charge_settings", "", "again");
    // Without a comma the whole rest is the first value, and idleBat is stored empty.
    walkedRow("discharge no comma", CMD_DISCHARGE_READ, "DISCHARGE", "DISCHARGE=1", "discharge_settings",
        R"({"shutdown":"1","idleBat":""})", "next");
    walkedRow("power save", CMD_POWERSAVE_READ, "POWERSAVE", "POWERSAVE=60,600", "powersave_settings",
        R"({"standbyTime":"60","idleTime":"600"})", "next");
    walkedRow("leds", CMD_ENABLELEDS_READ, "ENABLELEDS", "ENABLELEDS=1", "leds_settings", R"({"param":"1"})", "next");
    walkedRow("black box storage", CMD_SDLOG_READ, "SDLOG", "SDLOG=2", "storge_settings", R"({"param":"2"})", "next");
    // The reading is kept as a string, so the fraction survives unrounded.
    walkedRow("odometer", CMD_SETODM_READ, "SETODM", "SETODM=12345.6", "odometr", R"({"param":"12345.6"})", "next");
    // A missing odometer echo expects "waits", while the serial setting at the top of this table
    // expects "writer".
    walkedRow("odometer echo missing", CMD_SETODM_WRITE, "", "ERROR", "odometr", "", "waits");
    // Zero is a real value here: it has to be stored as 0 and not be treated as a missing one.
    walkedRow("odometer echo", CMD_SETODM_WRITE, "", "SETODM=0", "odometr", R"({"param":"0"})", "writer");
}

// This file has a main of its own, like the other two, so the three tests are built as separate
// programs.
QTEST_MAIN(TestSettingsAnswers)
#include "tst_settingsanswers.moc"
