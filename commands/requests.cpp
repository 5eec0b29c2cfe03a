/*
 * Keeps the constant tables that tie command ids to request texts, and two helpers for building
 * requests. fixedTable gives an id its complete text, readRows names the way an id is read, and
 * repeatRows lists further ids with a text or a null. fixedRequest and readRow find a row by id
 * through hashes of pointers into the first two tables, which works because those tables never
 * change after they are built. historyRecordNumbers lists the record numbers to ask for, and
 * unsafeValue detects characters that would break a value out of its place in a request line.
 */
#include "requests.h"

#include "commands/deviceinterface.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

namespace Requests {

namespace {

// Rows are found by id and not by text, since several ids share one text: "BBOX" belongs to
// CMD_BBOX_PARAMS_READ and CMD_BBOX_COUNTS_READ, and "IMEI", "OUTPUTS" and "RUN" have two ids
// each. The id is what tells such requests apart. A text with "|" asks for several answers in one
// line; the words of CMD_NETWORK_SIM_INFO_READ stand in the order given for
// ModuleParse::networkInfo, so change the two together. An id should have one row only, because
// the index keeps just the last row of a repeated id.
const QVector<FixedRequest> fixedTable = {
    {CMD_BBOX_PUSH_EXEC, "BBOX PUSH=1,1"},
    {CMD_SETACC_READ, "SETACC"},
    {CMD_ACC_READ, "ACC"},
    {CMD_SETVIB_READ, "SETVIB"},
    {CMD_VIB_READ, "VIB"},
    {CMD_ACTIVEWIN_READ, "ACTIVEWIN"},
    {CMD_SETAKB_READ, "SETAKB"},
    {CMD_AMX_READ, "AMX"},
    {CMD_CAMANALOG0_READ, "CAMANALOG0"},
    {CMD_CAMANALOG1_READ, "CAMANALOG1"},
    {CMD_INPUTS_READ, "INPUTS"},
    {CMD_BASEFIND_GET_READ, "BASEFIND GET"},
    {CMD_BBOX_PARAMS_READ, "BBOX"},
    {CMD_BBOX_COUNTS_READ, "BBOX"},
    {CMD_SDLOG_READ, "SDLOG"},
    {CMD_BLACKLIST0_READ, "BLACKLIST0"},
    {CMD_BLACKLIST1_READ, "BLACKLIST1"},
    {CMD_BLEIDBEACON_READ, "BLEIDBEACON"},
    {CMD_BLEIDLISTEN0_READ, "BLEIDLISTEN0"},
    {CMD_BLEIDLISTEN1_READ, "BLEIDLISTEN1"},
    {CMD_BLEIDLISTEN2_READ, "BLEIDLISTEN2"},
    {CMD_BLEIDLISTEN3_READ, "BLEIDLISTEN3"},
    {CMD_BLEID_READ, "BLEID"},
    {CMD_BLEMODE_READ, "BLEMODE"},
    {CMD_BLESCAN_STATUS_READ, "BLESCAN STATUS"},
    {CMD_BLESENS_READ, "BLESENS"},
    {CMD_UPDATE_BOOT_READ, "UPDATE BOOT"},
    {CMD_CAMOVERLAY0_READ, "CAMOVERLAY0"},
    {CMD_CAMOVERLAY1_READ, "CAMOVERLAY1"},
    {CMD_CAMCONFIG_READ, "CAMCONFIG"},
    {CMD_CANAUTOBAUD1_READ, "CANAUTOBAUD1"},
    {CMD_CANMODE1_READ, "CANMODE1"},
    {CMD_CANAUTOBAUD_READ, "CANAUTOBAUD"},
    {CMD_BASECONFIG_READ, "BASECONFIG"},
    {CMD_SETBASE_READ, "SETBASE"},
    {CMD_BASE_READ, "BASE"},
    {CMD_CANFILTERS_READ, "CANFILTERS"},
    {CMD_SETCAN_READ, "SETCAN"},
    {CMD_CANLOG_READ, "CANLOG"},
    {CMD_SETCANLOG_READ, "SETCANLOG"},
    {CMD_CANMODE_READ, "CANMODE"},
    {CMD_CANPUSH_READ, "CANPUSH"},
    {CMD_CANSCAN_STATUS_READ, "CANSCAN STATUS"},
    {CMD_CAN_READ, "CAN"},
    {CMD_CHARGE_READ, "CHARGE"},
    {CMD_DIALLIST_READ, "DIALLIST"},
    {CMD_DISCHARGE_READ, "DISCHARGE"},
    {CMD_DRCID_READ, "DRCID"},
    {CMD_ECOCONFIG_READ, "ECOCONFIG"},
    {CMD_SETECO_READ, "SETECO"},
    {CMD_ECO_READ, "ECO"},
    {CMD_ENABLELEDS_READ, "ENABLELEDS"},
    {CMD_SETEXBASE_READ, "SETEXBASE"},
    {CMD_EXBASEMASK_READ, "EXBASEMASK"},
    {CMD_EXBASE_READ, "EXBASE"},
    {CMD_SETEXT_READ, "SETEXT"},
    {CMD_FMS_READ, "FMS"},
    {CMD_SETFMS_READ, "SETFMS"},
    {CMD_FUEL_READ, "FUEL"},
    {CMD_WHO_READ, "WHO"},
    {CMD_SETGEO_READ, "SETGEO"},
    {CMD_GEO_READ, "GEO"},
    {CMD_GNSSBROKEN_READ, "GNSSBROKEN"},
    {CMD_GNSSHOME_READ, "GNSSHOME"},
    {CMD_GNSSLIMITS_READ, "GNSSLIMITS"},
    {CMD_GNSSMODE_READ, "GNSSMODE"},
    {CMD_GNSSREPLACE_READ, "GNSSREPLACE"},
    {CMD_GNSSROAM_READ, "GNSSROAM"},
    {CMD_SETGPRS0_READ, "SETGPRS0"},
    {CMD_SETGPRS1_READ, "SETGPRS1"},
    {CMD_GSMBYPASSMODE_READ, "GSMBYPASSMODE"},
    {CMD_HISTORY_HEADER_READ, "HISTORY"},
    {CMD_SETIQFREEZE_READ, "SETIQFREEZE"},
    {CMD_IMEI_READ, "IMEI"},
    {CMD_IMEI_STATUS_READ, "IMEI"},
    {CMD_INSOS_READ, "INSOS"},
    {CMD_INSTATIC_READ, "INSTATIC"},
    {CMD_SETINPUTS_READ, "SETINPUTS"},
    {CMD_SETTEMP_READ, "SETTEMP"},
    {CMD_TEMP_READ, "TEMP"},
    {CMD_IQFREEZE_READ, "IQFREEZE"},
    {CMD_NETMON_READ, "NETMON"},
    {CMD_SETLBS_READ, "SETLBS"},
    {CMD_LLS485_READ, "LLS485"},
    {CMD_LLSBLE_READ, "LLSBLE"},
    {CMD_LLSDETECTORS_READ, "LLSDETECTORS"},
    {CMD_LLSFILTERS_READ, "LLSFILTERS"},
    {CMD_LLSREPORT_READ, "LLSREPORT"},
    {CMD_MAXACC_READ, "MAXACC"},
    {CMD_MAXHDOP_READ, "MAXHDOP"},
    {CMD_MDBPARAMS_READ, "MDBPARAMS"},
    {CMD_SETMDB_READ, "SETMDB"},
    {CMD_MDB_READ, "MDB"},
    {CMD_GSMSTATUS_READ, "GSMSTATUS"},
    {CMD_NAME_READ, "NAME"},
    {CMD_NETLIST0_READ, "NETLIST0"},
    {CMD_NETLIST1_READ, "NETLIST1"},
    {CMD_REGPAUSE_READ, "REGPAUSE"},
    {CMD_NITZMODE_READ, "NITZMODE"},
    {CMD_NTPMODE_READ, "NTPMODE"},
    {CMD_ODM_READ, "ODM"},
    {CMD_SETODM_READ, "SETODM"},
    {CMD_OWSTATUS_READ, "OWSTATUS"},
    {CMD_OUTPUT1_STATE_READ, "OUTPUT1"},
    {CMD_OUTPUTS_READ, "OUTPUTS"},
    {CMD_OUTPUTS_STATES_READ, "OUTPUTS"},
    {CMD_OWIBUTTON_READ, "OWIBUTTON"},
    {CMD_OWFIXED_READ, "OWFIXED"},
    {CMD_OWTEMP_READ, "OWTEMP"},
    {CMD_PERIOD_READ, "PERIOD"},
    {CMD_PIN0_READ, "PIN0"},
    {CMD_PIN1_READ, "PIN1"},
    {CMD_SETPOSITION_READ, "SETPOSITION"},
    {CMD_CAMPWRCONFIG_READ, "CAMPWRCONFIG"},
    {CMD_POWER_READ, "POWER"},
    {CMD_POWERSAVE_READ, "POWERSAVE"},
    {CMD_SETPROTOCOL_READ, "SETPROTOCOL"},
    {CMD_PSTATIC_READ, "PSTATIC"},
    {CMD_TRACK_READ, "TRACK"},
    {CMD_RFID_READ, "RFID"},
    {CMD_RFIDMODE_READ, "RFIDMODE"},
    {CMD_SETRFID_READ, "SETRFID"},
    {CMD_SETRFIDTEMP_READ, "SETRFIDTEMP"},
    {CMD_RINGS_READ, "RINGS"},
    {CMD_ROAMING0_READ, "ROAMING0"},
    {CMD_ROAMING1_READ, "ROAMING1"},
    {CMD_UPDATE_STATUS_READ, "UPDATE STATUS"},
    {CMD_RS232_READ, "RS232"},
    {CMD_RS485_READ, "RS485"},
    {CMD_SETRSSI_READ, "SETRSSI"},
    {CMD_SATHDOP_READ, "SATHDOP"},
    {CMD_SATS_READ, "SATS"},
    {CMD_SETAMX_READ, "SETAMX"},
    {CMD_RUN_STATE_READ, "RUN"},
    {CMD_SN_READ, "SN"},
    {CMD_SETSERV_READ, "SETSERV"},
    {CMD_SIMPERM0_READ, "SIMPERM0"},
    {CMD_SIMPERM1_READ, "SIMPERM1"},
    {CMD_SIMMODE_READ, "SIMMODE"},
    {CMD_SETCAM_READ, "SETCAM"},
    {CMD_STATMASK_READ, "STATMASK"},
    {CMD_TACHOCONFIG_READ, "TACHOCONFIG"},
    {CMD_SETTACHO_READ, "SETTACHO"},
    {CMD_TACHO_READ, "TACHO"},
    {CMD_TIMEZONE_READ, "TIMEZONE"},
    {CMD_SMOOTH_READ, "SMOOTH"},
    {CMD_TRAFFIC_READ, "TRAFFIC"},
    {CMD_SERIAL_READ, "SERIAL"},
    {CMD_USEAGNSS_READ, "USEAGNSS"},
    {CMD_VOICE_READ, "VOICE"},
    {CMD_VOLTSAVE_READ, "VOLTSAVE"},
    {CMD_WHITELIST_READ, "WHITELIST"},
    {CMD_WIFIROLE_READ, "WIFIROLE"},
    {CMD_BSSID_READ, "BSSID"},
    {CMD_WIFIOPEN_READ, "WIFIOPEN"},
    {CMD_SETBSSID_READ, "SETBSSID"},
    {CMD_WIFISTATUS_READ, "WIFISTATUS"},
    {CMD_AUTORUN_READ, "AUTORUN"},
    {CMD_RUN_CHECK_READ, "RUN"},
    {CMD_RDDIR_ROOT_READ, "RdDir /"},
    {CMD_RDDIR_UPDATE_FILE_READ, "RdDir /flash/update.bin"},
    {CMD_RDFILE_FW_HEADER_READ, "RdFile /flash/update.bin,0,15"},
    {CMD_EXTRA_INFO_READ, "NAVMODULE|GSMMODULE|ICCID|IMSI|NETMON|LLSREPORT"},
    {CMD_NETWORK_SIM_INFO_READ, "GSMMODULE|NAVMODULE|ICCID|IMSI|NETWORK|NETMON|UPTIME"},
    // Device actions and scans (commands/deviceinterface_requests.cpp).
    {CMD_RELOAD_EXEC, "RELOAD"},
    {CMD_RESET_EXEC, "RESET"},
    {CMD_ABORT_EXEC, "ABORT"},
    {CMD_BLESCAN_START_EXEC, "BLESCAN START"},
    {CMD_BLESCAN_STOP_EXEC, "BLESCAN STOP"},
    {CMD_CANSCAN_START_EXEC, "CANSCAN START"},
    {CMD_CANSCAN_STOP_EXEC, "CANSCAN STOP"},
    {CMD_BASEFIND_START_EXEC, "BASEFIND START"},
    {CMD_BASEFIND_STOP_EXEC, "BASEFIND STOP"},
    {CMD_ECOZERO_EXEC, "ECOZERO"},
    {CMD_INCLINEZERO_EXEC, "INCLINEZERO"},
    {CMD_EXBASELOAD_EXEC, "EXBASELOAD"},
};

// Maps each row's id to the address of that row, so a lookup needs no walk through the table and
// copies no row. The hash owns nothing: `rows` has to outlive it and must not be changed
// afterwards, as growing or detaching the vector would move the rows away from the stored
// addresses. Passing a temporary vector would leave every pointer dangling.
template<typename Row>
QHash<quint16, const Row *> indexById(const QVector<Row> &rows)
{
    QHash<quint16, const Row *> index;
    // Taken by reference on purpose: with a copy as the loop variable, `&row` would be the address
    // of a local that is gone after each turn. For a repeated id, insert replaces the earlier
    // pointer, so the later row wins.
    for (const Row &row : rows)
        index.insert(row.id, &row);
    return index;
}

using R = ReadCall;

// Makes a row for an id that is read through a DeviceInterface method taking a number, such as
// getBounceIn. Several ids can share one method, so the number has to select which of them is
// meant.
ReadRow numbered(CommandId id, void (DeviceInterface::*read)(int))
{
    // The method is set by name after the braces, because the third place in a row's braces takes
    // a text, as the R::Line rows show.
    ReadRow row{id, ReadCall::WithId};
    row.numbered = read;
    return row;
}

// An R::Fixed row carries no text; the text stands in fixedTable under the same id, so a new
// R::Fixed row needs a row there as well. R::Line rows bring their own text, such as "OUTPUT0" for
// CMD_OUTPUT_READ. CMD_VIB_READ is one of these although fixedTable also holds "VIB" for it, so a
// change of that text concerns both places. Not every row is a plain read: CMD_BBOX_PUSH_EXEC,
// CMD_TAMPER_CLEAR_EXEC and CMD_CANRESET_ALL_EXEC are listed too, so walking the whole table would
// include these actions.
const QVector<ReadRow> readRows = {
    {CMD_OWSTATUS_READ, R::Fixed},
    {CMD_STATUS_READ, R::Status},
    {CMD_IMEI_READ, R::Fixed},
    {CMD_INPUTS_READ, R::Fixed},
    {CMD_FUEL_READ, R::Fixed},
    numbered(CMD_SETLIM0_READ, &DeviceInterface::getAnalogInputLimitIn),
    {CMD_INSTATIC_READ, R::Fixed},
    {CMD_NAME_READ, R::Fixed},
    {CMD_PHONES_READ, R::Phones},
    {CMD_SETGPRS0_READ, R::Fixed},
    {CMD_SETSERV_READ, R::Fixed},
    {CMD_PERIOD_READ, R::Fixed},
    {CMD_SETINPUTS_READ, R::Fixed},
    {CMD_SETPROTOCOL_READ, R::Fixed},
    {CMD_MAXACC_READ, R::Fixed},
    {CMD_TRACK_READ, R::Fixed},
    {CMD_OUTPUT_READ, R::Line, "OUTPUT0"},
    {CMD_PSTATIC_READ, R::Fixed},
    {CMD_LLS485_READ, R::Fixed},
    {CMD_PIN0_READ, R::Fixed},
    {CMD_SIMMODE_READ, R::Fixed},
    {CMD_SN_READ, R::Fixed},
    {CMD_ROAMING0_READ, R::Fixed},
    {CMD_TEMP_READ, R::Fixed},
    {CMD_ACC_READ, R::Fixed},
    {CMD_SERIAL_READ, R::Fixed},
    {CMD_OWTEMP_READ, R::Fixed},
    {CMD_OWIBUTTON_READ, R::Fixed},
    {CMD_SETTEMP_READ, R::Fixed},
    {CMD_SETACC_READ, R::Fixed},
    {CMD_RS485_READ, R::Fixed},
    {CMD_RS232_READ, R::Fixed},
    {CMD_CANLOG_READ, R::Fixed},
    {CMD_SETCANLOG_READ, R::Fixed},
    {CMD_STATMASK_READ, R::Fixed},
    {CMD_SETRSSI_READ, R::Fixed},
    {CMD_VOICE_READ, R::Fixed},
    {CMD_RINGS_READ, R::Fixed},
    {CMD_WHITELIST_READ, R::Fixed},
    {CMD_DIALLIST_READ, R::Fixed},
    {CMD_TRAFFIC_READ, R::Fixed},
    {CMD_MAXHDOP_READ, R::Fixed},
    {CMD_SATHDOP_READ, R::Fixed},
    {CMD_SETRFID_READ, R::Fixed},
    {CMD_RFID_READ, R::Fixed},
    {CMD_SETODM_READ, R::Fixed},
    {CMD_ODM_READ, R::Fixed},
    {CMD_IMEI_STATUS_READ, R::Fixed},
    {CMD_SETEXT_READ, R::Fixed},
    {CMD_SETAKB_READ, R::Fixed},
    {CMD_CHARGE_READ, R::Fixed},
    {CMD_DISCHARGE_READ, R::Fixed},
    {CMD_POWERSAVE_READ, R::Fixed},
    {CMD_ENABLELEDS_READ, R::Fixed},
    {CMD_SDLOG_READ, R::Fixed},
    {CMD_REMCFGCONFIG_READ, R::RemoteConfig},
    {CMD_OWFIXED_READ, R::Fixed},
    {CMD_SETIQFREEZE_READ, R::Fixed},
    {CMD_IQFREEZE_READ, R::Fixed},
    {CMD_SETGPRS1_READ, R::Fixed},
    {CMD_PIN1_READ, R::Fixed},
    {CMD_ROAMING1_READ, R::Fixed},
    numbered(CMD_SETLIM1_READ, &DeviceInterface::getAnalogInputLimitIn),
    {CMD_SETRFIDTEMP_READ, R::Fixed},
    {CMD_SETLBS_READ, R::Fixed},
    {CMD_SETVIB_READ, R::Fixed},
    {CMD_VIB_READ, R::Line, "VIB", false},
    {CMD_POWER_READ, R::Fixed},
    {CMD_BLEMODE_READ, R::Fixed},
    {CMD_VOLTSAVE_READ, R::Fixed},
    {CMD_ACTIVEWIN_READ, R::Fixed},
    {CMD_CANMODE_READ, R::Fixed},
    {CMD_SETFMS_READ, R::Fixed},
    {CMD_FMS_READ, R::Fixed},
    {CMD_SMOOTH_READ, R::Fixed},
    {CMD_SETAMX_READ, R::Fixed},
    {CMD_RUN_CHECK_READ, R::Fixed},
    {CMD_AUTORUN_READ, R::Fixed},
    {CMD_SATS_READ, R::Fixed},
    {CMD_NETMON_READ, R::Fixed},
    {CMD_BLESCAN_STATUS_READ, R::Fixed},
    {CMD_LLSBLE_READ, R::Fixed},
    {CMD_CANAUTOBAUD_READ, R::Fixed},
    {CMD_CANFILTERS_READ, R::Fixed},
    {CMD_CAN_READ, R::Fixed},
    {CMD_SETCAN_READ, R::Fixed},
    numbered(CMD_IOFUELLIM0_READ, &DeviceInterface::getIoFuelLim),
    numbered(CMD_IOFUELLIM1_READ, &DeviceInterface::getIoFuelLim),
    numbered(CMD_IOFUELLIM2_READ, &DeviceInterface::getIoFuelLim),
    numbered(CMD_IOFUELLIM3_READ, &DeviceInterface::getIoFuelLim),
    {CMD_LLSFILTERS_READ, R::Fixed},
    {CMD_GSMSTATUS_READ, R::Fixed},
    {CMD_BLESENS_READ, R::Fixed},
    {CMD_LLSDETECTORS_READ, R::Fixed},
    {CMD_AMX_READ, R::Fixed},
    {CMD_S485_CALIB1_READ, R::FuelSensorLevel, nullptr, false},
    {CMD_S485_CALIB2_READ, R::FuelSensorLevel, nullptr, false},
    {CMD_CANSCAN_STATUS_READ, R::Fixed},
    {CMD_BBOX_PUSH_EXEC, R::Fixed},
    {CMD_BBOX_COUNTS_READ, R::Fixed},
    {CMD_RFIDMODE_READ, R::Fixed},
    {CMD_BLEIDBEACON_READ, R::Fixed},
    {CMD_BLEIDLISTEN0_READ, R::Fixed},
    {CMD_BLEIDLISTEN1_READ, R::Fixed},
    {CMD_BLEIDLISTEN2_READ, R::Fixed},
    {CMD_CANPUSH_READ, R::Fixed},
    {CMD_MDBPARAMS_READ, R::Fixed},
    {CMD_SETMDB_READ, R::Fixed},
    {CMD_MDB_READ, R::Fixed},
    {CMD_SETTACHO_READ, R::Fixed},
    {CMD_TACHOCONFIG_READ, R::Fixed},
    {CMD_TACHO_READ, R::Fixed},
    {CMD_BLEIDLISTEN3_READ, R::Fixed},
    {CMD_BLEID_READ, R::Fixed},
    numbered(CMD_SETBOUNCE2_READ, &DeviceInterface::getBounceIn),
    numbered(CMD_SETBOUNCE3_READ, &DeviceInterface::getBounceIn),
    {CMD_CAMCONFIG_READ, R::Fixed},
    {CMD_RUN_STATE_READ, R::Fixed},
    {CMD_UPDATE_BOOT_READ, R::Fixed},
    {CMD_OUTPUT1_READ, R::Line, "OUTPUT1"},
    {CMD_OUTPUT1_STATE_READ, R::Fixed},
    {CMD_CANMODE1_READ, R::Fixed},
    {CMD_CANAUTOBAUD1_READ, R::Fixed},
    {CMD_SIMPERM0_READ, R::Fixed},
    {CMD_SIMPERM1_READ, R::Fixed},
    {CMD_SETCAM_READ, R::Fixed},
    {CMD_DRCID_READ, R::Fixed},
    {CMD_BASECONFIG_READ, R::Fixed},
    {CMD_BASE_READ, R::Fixed},
    {CMD_SETBASE_READ, R::Fixed},
    {CMD_BASEMASK_READ, R::CanBaseMask},
    {CMD_SETECO_READ, R::Fixed},
    {CMD_ECO_READ, R::Fixed},
    {CMD_ECOCONFIG_READ, R::Fixed},
    {CMD_GEO_READ, R::Fixed},
    {CMD_CAMANALOG0_READ, R::Fixed},
    {CMD_CAMANALOG1_READ, R::Fixed},
    {CMD_CAMOVERLAY0_READ, R::Fixed},
    {CMD_CAMOVERLAY1_READ, R::Fixed},
    {CMD_CAMPWRCONFIG_READ, R::Fixed},
    {CMD_SETGEO_READ, R::Fixed},
    {CMD_GNSSMODE_READ, R::Fixed},
    {CMD_NETLIST0_READ, R::Fixed},
    {CMD_NETLIST1_READ, R::Fixed},
    {CMD_BASEFIND_GET_READ, R::Fixed},
    numbered(CMD_SETBOUNCE4_READ, &DeviceInterface::getBounceIn),
    numbered(CMD_SETBOUNCE5_READ, &DeviceInterface::getBounceIn),
    numbered(CMD_IOFUELLIM4_READ, &DeviceInterface::getIoFuelLim),
    {CMD_OUTPUTS_STATES_READ, R::Fixed},
    numbered(CMD_SETLIM2_READ, &DeviceInterface::getAnalogInputLimitIn),
    {CMD_OUTPUTS_READ, R::Fixed},
    {CMD_TAMPER_CLEAR_EXEC, R::Tamper},
    {CMD_TIMEZONE_READ, R::Fixed},
    {CMD_SETBSSID_READ, R::Fixed},
    {CMD_BSSID_READ, R::Fixed},
    {CMD_GNSSLIMITS_READ, R::Fixed},
    {CMD_GNSSBROKEN_READ, R::Fixed},
    {CMD_INSOS_READ, R::Fixed},
    {CMD_SETPOSITION_READ, R::Fixed},
    {CMD_CANRESET_ALL_EXEC, R::Line, "CANRESET ALL", false},
    numbered(CMD_OUTSCENARIO0_READ, &DeviceInterface::getOutScenairo),
    numbered(CMD_OUTSCENARIO1_READ, &DeviceInterface::getOutScenairo),
    numbered(CMD_OUTSCENARIO2_READ, &DeviceInterface::getOutScenairo),
    numbered(CMD_OUTSCENARIO3_READ, &DeviceInterface::getOutScenairo),
    {CMD_BLACKLIST0_READ, R::Fixed},
    {CMD_BLACKLIST1_READ, R::Fixed},
    {CMD_GNSSREPLACE_READ, R::Fixed},
    {CMD_REGPAUSE_READ, R::Fixed},
    {CMD_GSMBYPASSMODE_READ, R::Fixed},
    {CMD_WIFIROLE_READ, R::Fixed},
    numbered(CMD_WIFISSID0_READ, &DeviceInterface::getWiFiSta),
    numbered(CMD_WIFISSID1_READ, &DeviceInterface::getWiFiSta),
    numbered(CMD_WIFISSID2_READ, &DeviceInterface::getWiFiSta),
    numbered(CMD_WIFISSID3_READ, &DeviceInterface::getWiFiSta),
    {CMD_WIFISTATUS_READ, R::Fixed},
    {CMD_USEAGNSS_READ, R::Fixed},
    {CMD_GNSSHOME_READ, R::Fixed},
    {CMD_GNSSROAM_READ, R::Fixed},
    {CMD_WIFIOPEN_READ, R::Fixed},
    {CMD_NITZMODE_READ, R::Fixed},
    {CMD_NTPMODE_READ, R::Fixed},
    {CMD_UPDATE_STATUS_READ, R::Fixed},
    {CMD_EXBASE_READ, R::Fixed},
    {CMD_SETEXBASE_READ, R::Fixed},
    {CMD_EXBASEMASK_READ, R::Fixed},
};

// None of these ids has a row in readRows. Where a text is given, it equals the one in fixedTable
// for the same id, for example "HISTORY" for CMD_HISTORY_HEADER_READ, so both have to be changed
// together. The two ids with a null have no row in fixedTable either; code that walks this table
// must test for null before it uses the text.
const QVector<RepeatRow> repeatRows = {
    {CMD_AUTH_EXEC, nullptr},
    {CMD_SETHOST_READ, nullptr},
    {CMD_WHO_READ, "WHO"},
    {CMD_BBOX_PARAMS_READ, "BBOX"},
    {CMD_HISTORY_HEADER_READ, "HISTORY"},
    {CMD_LLSREPORT_READ, "LLSREPORT"},
    {CMD_BLESCAN_START_EXEC, "BLESCAN START"},
    {CMD_BLESCAN_STOP_EXEC, "BLESCAN STOP"},
    {CMD_CANSCAN_START_EXEC, "CANSCAN START"},
    {CMD_CANSCAN_STOP_EXEC, "CANSCAN STOP"},
    {CMD_ECOZERO_EXEC, "ECOZERO"},
    {CMD_INCLINEZERO_EXEC, "INCLINEZERO"},
    {CMD_BASEFIND_START_EXEC, "BASEFIND START"},
    {CMD_BASEFIND_STOP_EXEC, "BASEFIND STOP"},
};

} // namespace

// In this list the position equals the digit in the id's name: position 1 is CMD_SETLIM1_READ.
// Each id in it also has a numbered() row in readRows, so a new input needs an entry in both, and
// reordering would change which id a position selects.
const QVector<CommandId> analogInputLimitIds = {CMD_SETLIM0_READ, CMD_SETLIM1_READ, CMD_SETLIM2_READ};
// Unlike the other lists, this one starts at 2: position 0 is CMD_SETBOUNCE2_READ and position 3
// is CMD_SETBOUNCE5_READ, so the digit in the name is the position plus 2. An input number used
// directly as the position would pick the wrong id.
const QVector<CommandId> bounceInIds = {CMD_SETBOUNCE2_READ, CMD_SETBOUNCE3_READ, CMD_SETBOUNCE4_READ,
                                        CMD_SETBOUNCE5_READ};
// Positions 0 to 4 match the digits in the names, though the last id stands apart from the first
// four in readRows; the order here does not come from that table.
const QVector<CommandId> ioFuelLimIds = {CMD_IOFUELLIM0_READ, CMD_IOFUELLIM1_READ, CMD_IOFUELLIM2_READ,
                                         CMD_IOFUELLIM3_READ, CMD_IOFUELLIM4_READ};
const QVector<CommandId> outScenarioIds = {CMD_OUTSCENARIO0_READ, CMD_OUTSCENARIO1_READ,
                                           CMD_OUTSCENARIO2_READ, CMD_OUTSCENARIO3_READ};
// Four entries, as many as WIFI_STA_COUNT in commands/records.h; the two should change together.
const QVector<CommandId> wifiStaIds = {CMD_WIFISSID0_READ, CMD_WIFISSID1_READ, CMD_WIFISSID2_READ,
                                       CMD_WIFISSID3_READ};

// Hands out the table itself by reference, for callers that walk all rows; nothing is copied.
const QVector<FixedRequest> &fixedRequests()
{
    return fixedTable;
}

// Returns the row for `id`, or nullptr when the id has no fixed text, as with CMD_STATUS_READ;
// callers have to test for that. The row belongs to fixedTable, so it must not be deleted, and it
// stays valid for as long as the table does.
const FixedRequest *fixedRequest(quint16 id)
{
    // Built once, at the first call, and kept for later ones; C++ guards this initialisation
    // against concurrent first calls. The first call has to come after fixedTable is constructed:
    // one made from another file's static initialiser could index a table that is still empty, and
    // that result would be kept.
    static const QHash<quint16, const FixedRequest *> index = indexById(fixedTable);
    return index.value(id, nullptr);
}

const QVector<ReadRow> &readTable()
{
    return readRows;
}

// Works like fixedRequest but over readRows, with the same null result and the same ownership. An
// id may be found by one and not the other: CMD_PHONES_READ has a row only here, CMD_RELOAD_EXEC
// only in fixedTable.
const ReadRow *readRow(quint16 id)
{
    static const QHash<quint16, const ReadRow *> index = indexById(readRows);
    return index.value(id, nullptr);
}

// There is no index for this table, so finding an id in it means walking the rows.
const QVector<RepeatRow> &repeatTable()
{
    return repeatRows;
}

// Lists up to `maxCount` record numbers starting with `first` itself, downwards for direction 0
// and upwards for direction 1. Negative numbers are left out, so the result may be shorter than
// `maxCount`: first 2, direction 0 and maxCount 5 run through 2, 1, 0, -1, -2 and give 2, 1, 0. A
// `maxCount` of zero or less gives an empty list.
QVector<qint64> historyRecordNumbers(qint64 first, int direction, int maxCount)
{
    QVector<qint64> numbers;
    // Another direction gives an empty list; without this test the next step would treat it as
    // upwards.
    if (direction != 0 && direction != 1)
        return numbers;
    const int step = direction == 0 ? -1 : 1;
    for (int i = 0; i < maxCount; ++i) {
        // The sum is made in 64 bits because `first` is a qint64, so record numbers beyond the int
        // range keep their value.
        const qint64 number = first + i * step;
        // Skips and does not stop, because an upward run may start below zero and still reach
        // valid numbers: first -2, direction 1 and maxCount 4 give 0 and 1.
        if (number >= 0)
            numbers.append(number);
    }
    return numbers;
}

} // namespace Requests

// True when `value` holds a character that has a meaning of its own in a request line. "|"
// separates the requests of a batch, as in the batch rows of fixedTable, and a carriage return or
// line feed could end the line early. With `oneField` a comma counts too, since it would split the
// value into two fields: "a,b" gives true with `oneField` and false without it. An empty value
// gives false.
bool Requests::unsafeValue(const QString &value, bool oneField)
{
    return value.contains(QLatin1Char('|')) || value.contains(QLatin1Char('\r'))
           || value.contains(QLatin1Char('\n')) || (oneField && value.contains(QLatin1Char(',')));
}
