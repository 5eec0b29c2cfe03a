#include "requests.h"

#include "commands/deviceinterface.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

namespace Requests {

namespace {

const QVector<FixedRequest> fixedTable = {
    {"extraSendPack", CMD_BBOX_PUSH_EXEC, "BBOX PUSH=1,1"},
    {"getAccUpload", CMD_SETACC_READ, "SETACC"},
    {"getAccValues", CMD_ACC_READ, "ACC"},
    {"getAccVibUpload", CMD_SETVIB_READ, "SETVIB"},
    {"getAccVibValue", CMD_VIB_READ, "VIB"},
    {"getActiveWin", CMD_ACTIVEWIN_READ, "ACTIVEWIN"},
    {"getAkbVoltageUpload", CMD_SETAKB_READ, "SETAKB"},
    {"getAmxValues", CMD_AMX_READ, "AMX"},
    {"getAnalogCam0Config", CMD_CAMANALOG0_READ, "CAMANALOG0"},
    {"getAnalogCam1Config", CMD_CAMANALOG1_READ, "CAMANALOG1"},
    {"getAnalogInput", CMD_INPUTS_READ, "INPUTS"},
    {"getAutodetectCan", CMD_BASEFIND_GET_READ, "BASEFIND GET"},
    {"getBboxParams", CMD_BBOX_PARAMS_READ, "BBOX"},
    {"getBboxRecCount", CMD_BBOX_COUNTS_READ, "BBOX"},
    {"getBboxStorge", CMD_SDLOG_READ, "SDLOG"},
    {"getBlackNetList0", CMD_BLACKLIST0_READ, "BLACKLIST0"},
    {"getBlackNetList1", CMD_BLACKLIST1_READ, "BLACKLIST1"},
    {"getBleIdBeacon", CMD_BLEIDBEACON_READ, "BLEIDBEACON"},
    {"getBleIdListen0", CMD_BLEIDLISTEN0_READ, "BLEIDLISTEN0"},
    {"getBleIdListen1", CMD_BLEIDLISTEN1_READ, "BLEIDLISTEN1"},
    {"getBleIdListen2", CMD_BLEIDLISTEN2_READ, "BLEIDLISTEN2"},
    {"getBleIdListen3", CMD_BLEIDLISTEN3_READ, "BLEIDLISTEN3"},
    {"getBleIdValues", CMD_BLEID_READ, "BLEID"},
    {"getBleMode", CMD_BLEMODE_READ, "BLEMODE"},
    {"getBleScanStatus", CMD_BLESCAN_STATUS_READ, "BLESCAN STATUS"},
    {"getBleSensors", CMD_BLESENS_READ, "BLESENS"},
    {"getBootVer", CMD_UPDATE_BOOT_READ, "UPDATE BOOT"},
    {"getCam0Overlay", CMD_CAMOVERLAY0_READ, "CAMOVERLAY0"},
    {"getCam1Overlay", CMD_CAMOVERLAY1_READ, "CAMOVERLAY1"},
    {"getCamConfig", CMD_CAMCONFIG_READ, "CAMCONFIG"},
    {"getCan1AutoBaud", CMD_CANAUTOBAUD1_READ, "CANAUTOBAUD1"},
    {"getCan1Mode", CMD_CANMODE1_READ, "CANMODE1"},
    {"getCanAutoBaud", CMD_CANAUTOBAUD_READ, "CANAUTOBAUD"},
    {"getCanBaseConfig", CMD_BASECONFIG_READ, "BASECONFIG"},
    {"getCanBaseParams", CMD_SETBASE_READ, "SETBASE"},
    {"getCanBaseValues", CMD_BASE_READ, "BASE"},
    {"getCanFilters", CMD_CANFILTERS_READ, "CANFILTERS"},
    {"getCanFiltersMask", CMD_SETCAN_READ, "SETCAN"},
    {"getCanLogData", CMD_CANLOG_READ, "CANLOG"},
    {"getCanLogSettings", CMD_SETCANLOG_READ, "SETCANLOG"},
    {"getCanMode", CMD_CANMODE_READ, "CANMODE"},
    {"getCanPusher", CMD_CANPUSH_READ, "CANPUSH"},
    {"getCanScanStatus", CMD_CANSCAN_STATUS_READ, "CANSCAN STATUS"},
    {"getCanValues", CMD_CAN_READ, "CAN"},
    {"getChargeSettings", CMD_CHARGE_READ, "CHARGE"},
    {"getDialTelList", CMD_DIALLIST_READ, "DIALLIST"},
    {"getDischargeSettings", CMD_DISCHARGE_READ, "DISCHARGE"},
    {"getDrcId", CMD_DRCID_READ, "DRCID"},
    {"getEcoConfig", CMD_ECOCONFIG_READ, "ECOCONFIG"},
    {"getEcoSendParam", CMD_SETECO_READ, "SETECO"},
    {"getEcoValues", CMD_ECO_READ, "ECO"},
    {"getEnableLeds", CMD_ENABLELEDS_READ, "ENABLELEDS"},
    {"getExtCanBaseConfig", CMD_SETEXBASE_READ, "SETEXBASE"},
    {"getExtCanBaseParamsMask", CMD_EXBASEMASK_READ, "EXBASEMASK"},
    {"getExtCanBaseValues", CMD_EXBASE_READ, "EXBASE"},
    {"getExtVoltageUpload", CMD_SETEXT_READ, "SETEXT"},
    {"getFmsData", CMD_FMS_READ, "FMS"},
    {"getFmsSettings", CMD_SETFMS_READ, "SETFMS"},
    {"getFuel", CMD_FUEL_READ, "FUEL"},
    {"getFwVer", CMD_WHO_READ, "WHO"},
    {"getGeoConfig", CMD_SETGEO_READ, "SETGEO"},
    {"getGeoValues", CMD_GEO_READ, "GEO"},
    {"getGnssBroken", CMD_GNSSBROKEN_READ, "GNSSBROKEN"},
    {"getGnssHome", CMD_GNSSHOME_READ, "GNSSHOME"},
    {"getGnssLimits", CMD_GNSSLIMITS_READ, "GNSSLIMITS"},
    {"getGnssMode", CMD_GNSSMODE_READ, "GNSSMODE"},
    {"getGnssReplace", CMD_GNSSREPLACE_READ, "GNSSREPLACE"},
    {"getGnssRoaming", CMD_GNSSROAM_READ, "GNSSROAM"},
    {"getGprsConfigSim0", CMD_SETGPRS0_READ, "SETGPRS0"},
    {"getGprsConfigSim1", CMD_SETGPRS1_READ, "SETGPRS1"},
    {"getGsmBypassMode", CMD_GSMBYPASSMODE_READ, "GSMBYPASSMODE"},
    {"getHistoryColumnHeader", CMD_HISTORY_HEADER_READ, "HISTORY"},
    {"getIQFreezeSettings", CMD_SETIQFREEZE_READ, "SETIQFREEZE"},
    {"getImei", CMD_IMEI_READ, "IMEI"},
    {"getImeiStatus", CMD_IMEI_STATUS_READ, "IMEI"},
    {"getInSos", CMD_INSOS_READ, "INSOS"},
    {"getInStatic", CMD_INSTATIC_READ, "INSTATIC"},
    {"getInputsMode", CMD_SETINPUTS_READ, "SETINPUTS"},
    {"getIntTempUpload", CMD_SETTEMP_READ, "SETTEMP"},
    {"getInternalTemp", CMD_TEMP_READ, "TEMP"},
    {"getIqfreezeParams", CMD_IQFREEZE_READ, "IQFREEZE"},
    {"getLbsParams", CMD_NETMON_READ, "NETMON"},
    {"getLbsUpload", CMD_SETLBS_READ, "SETLBS"},
    {"getLls", CMD_LLS485_READ, "LLS485"},
    {"getLlsBle", CMD_LLSBLE_READ, "LLSBLE"},
    {"getLlsDetectors", CMD_LLSDETECTORS_READ, "LLSDETECTORS"},
    {"getLlsFilters", CMD_LLSFILTERS_READ, "LLSFILTERS"},
    {"getLlsReport", CMD_LLSREPORT_READ, "LLSREPORT"},
    {"getMaxAcc", CMD_MAXACC_READ, "MAXACC"},
    {"getMaxhdop", CMD_MAXHDOP_READ, "MAXHDOP"},
    {"getModbusParams", CMD_MDBPARAMS_READ, "MDBPARAMS"},
    {"getModbusSendParams", CMD_SETMDB_READ, "SETMDB"},
    {"getModbusValues", CMD_MDB_READ, "MDB"},
    {"getModemStatus", CMD_GSMSTATUS_READ, "GSMSTATUS"},
    {"getName", CMD_NAME_READ, "NAME"},
    {"getNetList0", CMD_NETLIST0_READ, "NETLIST0"},
    {"getNetList1", CMD_NETLIST1_READ, "NETLIST1"},
    {"getNetRegPause", CMD_REGPAUSE_READ, "REGPAUSE"},
    {"getNitzMode", CMD_NITZMODE_READ, "NITZMODE"},
    {"getNtpMode", CMD_NTPMODE_READ, "NTPMODE"},
    {"getOdom", CMD_ODM_READ, "ODM"},
    {"getOdomSettings", CMD_SETODM_READ, "SETODM"},
    {"getOneWireStatus", CMD_OWSTATUS_READ, "OWSTATUS"},
    {"getOut1State", CMD_OUTPUT1_STATE_READ, "OUTPUT1"},
    {"getOutputs", CMD_OUTPUTS_READ, "OUTPUTS"},
    {"getOutputsStates", CMD_OUTPUTS_STATES_READ, "OUTPUTS"},
    {"getOwBtnUpload", CMD_OWIBUTTON_READ, "OWIBUTTON"},
    {"getOwFixed", CMD_OWFIXED_READ, "OWFIXED"},
    {"getOwTempUpload", CMD_OWTEMP_READ, "OWTEMP"},
    {"getPeriod", CMD_PERIOD_READ, "PERIOD"},
    {"getPinStatusSim0", CMD_PIN0_READ, "PIN0"},
    {"getPinStatusSim1", CMD_PIN1_READ, "PIN1"},
    {"getPosService", CMD_SETPOSITION_READ, "SETPOSITION"},
    {"getPowerCamConfig", CMD_CAMPWRCONFIG_READ, "CAMPWRCONFIG"},
    {"getPowerParams", CMD_POWER_READ, "POWER"},
    {"getPowerSaveSettings", CMD_POWERSAVE_READ, "POWERSAVE"},
    {"getProto", CMD_SETPROTOCOL_READ, "SETPROTOCOL"},
    {"getPstatic", CMD_PSTATIC_READ, "PSTATIC"},
    {"getQualityTrack", CMD_TRACK_READ, "TRACK"},
    {"getRfid", CMD_RFID_READ, "RFID"},
    {"getRfidMode", CMD_RFIDMODE_READ, "RFIDMODE"},
    {"getRfidSettings", CMD_SETRFID_READ, "SETRFID"},
    {"getRfidTemp", CMD_SETRFIDTEMP_READ, "SETRFIDTEMP"},
    {"getRingsSettings", CMD_RINGS_READ, "RINGS"},
    {"getRoamingSim0", CMD_ROAMING0_READ, "ROAMING0"},
    {"getRoamingSim1", CMD_ROAMING1_READ, "ROAMING1"},
    {"getRoamingUpdStat", CMD_UPDATE_STATUS_READ, "UPDATE STATUS"},
    {"getRs232Interface", CMD_RS232_READ, "RS232"},
    {"getRs485Interface", CMD_RS485_READ, "RS485"},
    {"getRssiUpload", CMD_SETRSSI_READ, "SETRSSI"},
    {"getSathdop", CMD_SATHDOP_READ, "SATHDOP"},
    {"getSats", CMD_SATS_READ, "SATS"},
    {"getScriptParams", CMD_SETAMX_READ, "SETAMX"},
    {"getScriptState", CMD_RUN_STATE_READ, "RUN"},
    {"getSerialNumber", CMD_SN_READ, "SN"},
    {"getServ", CMD_SETSERV_READ, "SETSERV"},
    {"getSim0Perm", CMD_SIMPERM0_READ, "SIMPERM0"},
    {"getSim1Perm", CMD_SIMPERM1_READ, "SIMPERM1"},
    {"getSimMode", CMD_SIMMODE_READ, "SIMMODE"},
    {"getSnapshotSendLastTime", CMD_SETCAM_READ, "SETCAM"},
    {"getStatusMask", CMD_STATMASK_READ, "STATMASK"},
    {"getTachoConfig", CMD_TACHOCONFIG_READ, "TACHOCONFIG"},
    {"getTachoSendParams", CMD_SETTACHO_READ, "SETTACHO"},
    {"getTachoValues", CMD_TACHO_READ, "TACHO"},
    {"getTimeZone", CMD_TIMEZONE_READ, "TIMEZONE"},
    {"getTrackSmooth", CMD_SMOOTH_READ, "SMOOTH"},
    {"getTraffic", CMD_TRAFFIC_READ, "TRAFFIC"},
    {"getUploadMode", CMD_SERIAL_READ, "SERIAL"},
    {"getUseAgnss", CMD_USEAGNSS_READ, "USEAGNSS"},
    {"getVoiceSettings", CMD_VOICE_READ, "VOICE"},
    {"getVoltsave", CMD_VOLTSAVE_READ, "VOLTSAVE"},
    {"getWhiteTelList", CMD_WHITELIST_READ, "WHITELIST"},
    {"getWiFiRole", CMD_WIFIROLE_READ, "WIFIROLE"},
    {"getWifiBssidList", CMD_BSSID_READ, "BSSID"},
    {"getWifiOpen", CMD_WIFIOPEN_READ, "WIFIOPEN"},
    {"getWifiPositioning", CMD_SETBSSID_READ, "SETBSSID"},
    {"getWifiStatus", CMD_WIFISTATUS_READ, "WIFISTATUS"},
    {"checkScriptAutoRun", CMD_AUTORUN_READ, "AUTORUN"},
    {"checkScriptIsRun", CMD_RUN_CHECK_READ, "RUN"},
    {"getRootDirectories", CMD_RDDIR_ROOT_READ, "RdDir /"},
    {"checkUpdateFile", CMD_RDDIR_UPDATE_FILE_READ, "RdDir /flash/update.bin"},
    {"getFwHeader", CMD_RDFILE_FW_HEADER_READ, "RdFile /flash/update.bin,0,15"},
    {"getExtraInfo", CMD_EXTRA_INFO_READ, "NAVMODULE|GSMMODULE|ICCID|IMSI|NETMON|LLSREPORT"},
    {"getNetworkAndSimInfo", CMD_NETWORK_SIM_INFO_READ, "GSMMODULE|NAVMODULE|ICCID|IMSI|NETWORK|NETMON|UPTIME"},
    // Device actions and scans (commands/deviceinterface_actions.cpp).
    {"reloadDevice", CMD_RELOAD_EXEC, "RELOAD"},
    {"resetDevice", CMD_RESET_EXEC, "RESET"},
    {"stopScript", CMD_ABORT_EXEC, "ABORT"},
    {"startBleScan", CMD_BLESCAN_START_EXEC, "BLESCAN START"},
    {"stopBleScan", CMD_BLESCAN_STOP_EXEC, "BLESCAN STOP"},
    {"startCanScan", CMD_CANSCAN_START_EXEC, "CANSCAN START"},
    {"stopCanScan", CMD_CANSCAN_STOP_EXEC, "CANSCAN STOP"},
    {"startAutodetectCan", CMD_BASEFIND_START_EXEC, "BASEFIND START"},
    {"stopAutodetectCan", CMD_BASEFIND_STOP_EXEC, "BASEFIND STOP"},
    {"startCalibrationPosition", CMD_ECOZERO_EXEC, "ECOZERO"},
    {"startCalibrationIncl", CMD_INCLINEZERO_EXEC, "INCLINEZERO"},
    {"startExtCanBaseLoad", CMD_EXBASELOAD_EXEC, "EXBASELOAD"},
};

template<typename Row>
QHash<quint16, const Row *> indexById(const QVector<Row> &rows)
{
    QHash<quint16, const Row *> index;
    for (const Row &row : rows)
        index.insert(row.id, &row);
    return index;
}

using R = ReadCall;

ReadRow numbered(CommandId id, void (DeviceInterface::*read)(int))
{
    ReadRow row{id, ReadCall::WithId};
    row.numbered = read;
    return row;
}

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

const QVector<CommandId> analogInputLimitIds = {CMD_SETLIM0_READ, CMD_SETLIM1_READ, CMD_SETLIM2_READ};
const QVector<CommandId> bounceInIds = {CMD_SETBOUNCE2_READ, CMD_SETBOUNCE3_READ, CMD_SETBOUNCE4_READ,
                                        CMD_SETBOUNCE5_READ};
const QVector<CommandId> ioFuelLimIds = {CMD_IOFUELLIM0_READ, CMD_IOFUELLIM1_READ, CMD_IOFUELLIM2_READ,
                                         CMD_IOFUELLIM3_READ, CMD_IOFUELLIM4_READ};
const QVector<CommandId> outScenarioIds = {CMD_OUTSCENARIO0_READ, CMD_OUTSCENARIO1_READ,
                                           CMD_OUTSCENARIO2_READ, CMD_OUTSCENARIO3_READ};
const QVector<CommandId> wifiStaIds = {CMD_WIFISSID0_READ, CMD_WIFISSID1_READ, CMD_WIFISSID2_READ,
                                       CMD_WIFISSID3_READ};

const QVector<FixedRequest> &fixedRequests()
{
    return fixedTable;
}

const FixedRequest *fixedRequest(quint16 id)
{
    static const QHash<quint16, const FixedRequest *> index = indexById(fixedTable);
    return index.value(id, nullptr);
}

const QVector<ReadRow> &readTable()
{
    return readRows;
}

const ReadRow *readRow(quint16 id)
{
    static const QHash<quint16, const ReadRow *> index = indexById(readRows);
    return index.value(id, nullptr);
}

const QVector<RepeatRow> &repeatTable()
{
    return repeatRows;
}

QVector<qint64> historyRecordNumbers(qint64 first, int direction, int maxCount)
{
    QVector<qint64> numbers;
    if (direction != 0 && direction != 1)
        return numbers;
    const int step = direction == 0 ? -1 : 1;
    for (int i = 0; i < maxCount; ++i) {
        const qint64 number = first + i * step;
        if (number >= 0)
            numbers.append(number);
    }
    return numbers;
}

} // namespace Requests

using namespace Requests;

bool Requests::unsafeValue(const QString &value, bool oneField)
{
    return value.contains(QLatin1Char('|')) || value.contains(QLatin1Char('\r'))
           || value.contains(QLatin1Char('\n')) || (oneField && value.contains(QLatin1Char(',')));
}

namespace {

QString keywordOf(quint16 id)
{
    const CommandInfo *info = CommandIds::find(id);
    return info ? QString::fromLatin1(info->keyword) : QString();
}

} // namespace

void DeviceInterface::sendRequest(quint16 id, const QString &line, bool secret)
{
    core->setPending(id);
    if (secret)
        writeSecretCommand(line);
    else
        writeCommand(line);
}

void DeviceInterface::sendFixedRequest(quint16 id)
{
    const FixedRequest *request = fixedRequest(id);
    core->setPending(id);
    if (request)
        writeCommand(QString::fromLatin1(request->line));
}

// Fixed lines.
void DeviceInterface::extraSendPack() { sendFixedRequest(CMD_BBOX_PUSH_EXEC); }
void DeviceInterface::getAccUpload() { sendFixedRequest(CMD_SETACC_READ); }
void DeviceInterface::getAccValues() { sendFixedRequest(CMD_ACC_READ); }
void DeviceInterface::getAccVibUpload() { sendFixedRequest(CMD_SETVIB_READ); }
void DeviceInterface::getAccVibValue() { sendFixedRequest(CMD_VIB_READ); }
void DeviceInterface::getActiveWin() { sendFixedRequest(CMD_ACTIVEWIN_READ); }
void DeviceInterface::getAkbVoltageUpload() { sendFixedRequest(CMD_SETAKB_READ); }
void DeviceInterface::getAmxValues() { sendFixedRequest(CMD_AMX_READ); }
void DeviceInterface::getAnalogCam0Config() { sendFixedRequest(CMD_CAMANALOG0_READ); }
void DeviceInterface::getAnalogCam1Config() { sendFixedRequest(CMD_CAMANALOG1_READ); }
void DeviceInterface::getAnalogInput() { sendFixedRequest(CMD_INPUTS_READ); }
void DeviceInterface::getAutodetectCan() { sendFixedRequest(CMD_BASEFIND_GET_READ); }
void DeviceInterface::getBboxParams() { sendFixedRequest(CMD_BBOX_PARAMS_READ); }
void DeviceInterface::getBboxRecCount() { sendFixedRequest(CMD_BBOX_COUNTS_READ); }
void DeviceInterface::getBboxStorge() { sendFixedRequest(CMD_SDLOG_READ); }
void DeviceInterface::getBlackNetList0() { sendFixedRequest(CMD_BLACKLIST0_READ); }
void DeviceInterface::getBlackNetList1() { sendFixedRequest(CMD_BLACKLIST1_READ); }
void DeviceInterface::getBleIdBeacon() { sendFixedRequest(CMD_BLEIDBEACON_READ); }
void DeviceInterface::getBleIdListen0() { sendFixedRequest(CMD_BLEIDLISTEN0_READ); }
void DeviceInterface::getBleIdListen1() { sendFixedRequest(CMD_BLEIDLISTEN1_READ); }
void DeviceInterface::getBleIdListen2() { sendFixedRequest(CMD_BLEIDLISTEN2_READ); }
void DeviceInterface::getBleIdListen3() { sendFixedRequest(CMD_BLEIDLISTEN3_READ); }
void DeviceInterface::getBleIdValues() { sendFixedRequest(CMD_BLEID_READ); }
void DeviceInterface::getBleMode() { sendFixedRequest(CMD_BLEMODE_READ); }
void DeviceInterface::getBleScanStatus() { sendFixedRequest(CMD_BLESCAN_STATUS_READ); }
void DeviceInterface::getBleSensors() { sendFixedRequest(CMD_BLESENS_READ); }
void DeviceInterface::getBootVer() { sendFixedRequest(CMD_UPDATE_BOOT_READ); }
void DeviceInterface::getCam0Overlay() { sendFixedRequest(CMD_CAMOVERLAY0_READ); }
void DeviceInterface::getCam1Overlay() { sendFixedRequest(CMD_CAMOVERLAY1_READ); }
void DeviceInterface::getCamConfig() { sendFixedRequest(CMD_CAMCONFIG_READ); }
void DeviceInterface::getCan1AutoBaud() { sendFixedRequest(CMD_CANAUTOBAUD1_READ); }
void DeviceInterface::getCan1Mode() { sendFixedRequest(CMD_CANMODE1_READ); }
void DeviceInterface::getCanAutoBaud() { sendFixedRequest(CMD_CANAUTOBAUD_READ); }
void DeviceInterface::getCanBaseConfig() { sendFixedRequest(CMD_BASECONFIG_READ); }
void DeviceInterface::getCanBaseParams() { sendFixedRequest(CMD_SETBASE_READ); }
void DeviceInterface::getCanBaseValues() { sendFixedRequest(CMD_BASE_READ); }
void DeviceInterface::getCanFilters() { sendFixedRequest(CMD_CANFILTERS_READ); }
void DeviceInterface::getCanFiltersMask() { sendFixedRequest(CMD_SETCAN_READ); }
void DeviceInterface::getCanLogData() { sendFixedRequest(CMD_CANLOG_READ); }
void DeviceInterface::getCanLogSettings() { sendFixedRequest(CMD_SETCANLOG_READ); }
void DeviceInterface::getCanMode() { sendFixedRequest(CMD_CANMODE_READ); }
void DeviceInterface::getCanPusher() { sendFixedRequest(CMD_CANPUSH_READ); }
void DeviceInterface::getCanScanStatus() { sendFixedRequest(CMD_CANSCAN_STATUS_READ); }
void DeviceInterface::getCanValues() { sendFixedRequest(CMD_CAN_READ); }
void DeviceInterface::getChargeSettings() { sendFixedRequest(CMD_CHARGE_READ); }
void DeviceInterface::getDialTelList() { sendFixedRequest(CMD_DIALLIST_READ); }
void DeviceInterface::getDischargeSettings() { sendFixedRequest(CMD_DISCHARGE_READ); }
void DeviceInterface::getDrcId() { sendFixedRequest(CMD_DRCID_READ); }
void DeviceInterface::getEcoConfig() { sendFixedRequest(CMD_ECOCONFIG_READ); }
void DeviceInterface::getEcoSendParam() { sendFixedRequest(CMD_SETECO_READ); }
void DeviceInterface::getEcoValues() { sendFixedRequest(CMD_ECO_READ); }
void DeviceInterface::getEnableLeds() { sendFixedRequest(CMD_ENABLELEDS_READ); }
void DeviceInterface::getExtCanBaseConfig() { sendFixedRequest(CMD_SETEXBASE_READ); }
void DeviceInterface::getExtCanBaseParamsMask() { sendFixedRequest(CMD_EXBASEMASK_READ); }
void DeviceInterface::getExtCanBaseValues() { sendFixedRequest(CMD_EXBASE_READ); }
void DeviceInterface::getExtVoltageUpload() { sendFixedRequest(CMD_SETEXT_READ); }
void DeviceInterface::getFmsData() { sendFixedRequest(CMD_FMS_READ); }
void DeviceInterface::getFmsSettings() { sendFixedRequest(CMD_SETFMS_READ); }
void DeviceInterface::getFuel() { sendFixedRequest(CMD_FUEL_READ); }
void DeviceInterface::getFwVer() { sendFixedRequest(CMD_WHO_READ); }
void DeviceInterface::getGeoConfig() { sendFixedRequest(CMD_SETGEO_READ); }
void DeviceInterface::getGeoValues() { sendFixedRequest(CMD_GEO_READ); }
void DeviceInterface::getGnssBroken() { sendFixedRequest(CMD_GNSSBROKEN_READ); }
void DeviceInterface::getGnssHome() { sendFixedRequest(CMD_GNSSHOME_READ); }
void DeviceInterface::getGnssLimits() { sendFixedRequest(CMD_GNSSLIMITS_READ); }
void DeviceInterface::getGnssMode() { sendFixedRequest(CMD_GNSSMODE_READ); }
void DeviceInterface::getGnssReplace() { sendFixedRequest(CMD_GNSSREPLACE_READ); }
void DeviceInterface::getGnssRoaming() { sendFixedRequest(CMD_GNSSROAM_READ); }
void DeviceInterface::getGprsConfigSim0() { sendFixedRequest(CMD_SETGPRS0_READ); }
void DeviceInterface::getGprsConfigSim1() { sendFixedRequest(CMD_SETGPRS1_READ); }
void DeviceInterface::getGsmBypassMode() { sendFixedRequest(CMD_GSMBYPASSMODE_READ); }
void DeviceInterface::getHistoryColumnHeader() { sendFixedRequest(CMD_HISTORY_HEADER_READ); }
void DeviceInterface::getIQFreezeSettings() { sendFixedRequest(CMD_SETIQFREEZE_READ); }
void DeviceInterface::getImei() { sendFixedRequest(CMD_IMEI_READ); }
void DeviceInterface::getImeiStatus() { sendFixedRequest(CMD_IMEI_STATUS_READ); }
void DeviceInterface::getInSos() { sendFixedRequest(CMD_INSOS_READ); }
void DeviceInterface::getInStatic() { sendFixedRequest(CMD_INSTATIC_READ); }
void DeviceInterface::getInputsMode() { sendFixedRequest(CMD_SETINPUTS_READ); }
void DeviceInterface::getIntTempUpload() { sendFixedRequest(CMD_SETTEMP_READ); }
void DeviceInterface::getInternalTemp() { sendFixedRequest(CMD_TEMP_READ); }
void DeviceInterface::getIqfreezeParams() { sendFixedRequest(CMD_IQFREEZE_READ); }
void DeviceInterface::getLbsParams() { sendFixedRequest(CMD_NETMON_READ); }
void DeviceInterface::getLbsUpload() { sendFixedRequest(CMD_SETLBS_READ); }
void DeviceInterface::getLls() { sendFixedRequest(CMD_LLS485_READ); }
void DeviceInterface::getLlsBle() { sendFixedRequest(CMD_LLSBLE_READ); }
void DeviceInterface::getLlsDetectors() { sendFixedRequest(CMD_LLSDETECTORS_READ); }
void DeviceInterface::getLlsFilters() { sendFixedRequest(CMD_LLSFILTERS_READ); }
void DeviceInterface::getLlsReport() { sendFixedRequest(CMD_LLSREPORT_READ); }
void DeviceInterface::getMaxAcc() { sendFixedRequest(CMD_MAXACC_READ); }
void DeviceInterface::getMaxhdop() { sendFixedRequest(CMD_MAXHDOP_READ); }
void DeviceInterface::getModbusParams() { sendFixedRequest(CMD_MDBPARAMS_READ); }
void DeviceInterface::getModbusSendParams() { sendFixedRequest(CMD_SETMDB_READ); }
void DeviceInterface::getModbusValues() { sendFixedRequest(CMD_MDB_READ); }
void DeviceInterface::getModemStatus() { sendFixedRequest(CMD_GSMSTATUS_READ); }
void DeviceInterface::getName() { sendFixedRequest(CMD_NAME_READ); }
void DeviceInterface::getNetList0() { sendFixedRequest(CMD_NETLIST0_READ); }
void DeviceInterface::getNetList1() { sendFixedRequest(CMD_NETLIST1_READ); }
void DeviceInterface::getNetRegPause() { sendFixedRequest(CMD_REGPAUSE_READ); }
void DeviceInterface::getNitzMode() { sendFixedRequest(CMD_NITZMODE_READ); }
void DeviceInterface::getNtpMode() { sendFixedRequest(CMD_NTPMODE_READ); }
void DeviceInterface::getOdom() { sendFixedRequest(CMD_ODM_READ); }
void DeviceInterface::getOdomSettings() { sendFixedRequest(CMD_SETODM_READ); }
void DeviceInterface::getOneWireStatus() { sendFixedRequest(CMD_OWSTATUS_READ); }
void DeviceInterface::getOut1State() { sendFixedRequest(CMD_OUTPUT1_STATE_READ); }
void DeviceInterface::getOutputs() { sendFixedRequest(CMD_OUTPUTS_READ); }
void DeviceInterface::getOutputsStates() { sendFixedRequest(CMD_OUTPUTS_STATES_READ); }
void DeviceInterface::getOwBtnUpload() { sendFixedRequest(CMD_OWIBUTTON_READ); }
void DeviceInterface::getOwFixed() { sendFixedRequest(CMD_OWFIXED_READ); }
void DeviceInterface::getOwTempUpload() { sendFixedRequest(CMD_OWTEMP_READ); }
void DeviceInterface::getPeriod() { sendFixedRequest(CMD_PERIOD_READ); }
void DeviceInterface::getPinStatusSim0() { sendFixedRequest(CMD_PIN0_READ); }
void DeviceInterface::getPinStatusSim1() { sendFixedRequest(CMD_PIN1_READ); }
void DeviceInterface::getPosService() { sendFixedRequest(CMD_SETPOSITION_READ); }
void DeviceInterface::getPowerCamConfig() { sendFixedRequest(CMD_CAMPWRCONFIG_READ); }
void DeviceInterface::getPowerParams() { sendFixedRequest(CMD_POWER_READ); }
void DeviceInterface::getPowerSaveSettings() { sendFixedRequest(CMD_POWERSAVE_READ); }
void DeviceInterface::getProto() { sendFixedRequest(CMD_SETPROTOCOL_READ); }
void DeviceInterface::getPstatic() { sendFixedRequest(CMD_PSTATIC_READ); }
void DeviceInterface::getQualityTrack() { sendFixedRequest(CMD_TRACK_READ); }
void DeviceInterface::getRfid() { sendFixedRequest(CMD_RFID_READ); }
void DeviceInterface::getRfidMode() { sendFixedRequest(CMD_RFIDMODE_READ); }
void DeviceInterface::getRfidSettings() { sendFixedRequest(CMD_SETRFID_READ); }
void DeviceInterface::getRfidTemp() { sendFixedRequest(CMD_SETRFIDTEMP_READ); }
void DeviceInterface::getRingsSettings() { sendFixedRequest(CMD_RINGS_READ); }
void DeviceInterface::getRoamingSim0() { sendFixedRequest(CMD_ROAMING0_READ); }
void DeviceInterface::getRoamingSim1() { sendFixedRequest(CMD_ROAMING1_READ); }
void DeviceInterface::getRoamingUpdStat() { sendFixedRequest(CMD_UPDATE_STATUS_READ); }
void DeviceInterface::getRs232Interface() { sendFixedRequest(CMD_RS232_READ); }
void DeviceInterface::getRs485Interface() { sendFixedRequest(CMD_RS485_READ); }
void DeviceInterface::getRssiUpload() { sendFixedRequest(CMD_SETRSSI_READ); }
void DeviceInterface::getSathdop() { sendFixedRequest(CMD_SATHDOP_READ); }
void DeviceInterface::getSats() { sendFixedRequest(CMD_SATS_READ); }
void DeviceInterface::getScriptParams() { sendFixedRequest(CMD_SETAMX_READ); }
void DeviceInterface::getScriptState() { sendFixedRequest(CMD_RUN_STATE_READ); }
void DeviceInterface::getSerialNumber() { sendFixedRequest(CMD_SN_READ); }
void DeviceInterface::getServ() { sendFixedRequest(CMD_SETSERV_READ); }
void DeviceInterface::getSim0Perm() { sendFixedRequest(CMD_SIMPERM0_READ); }
void DeviceInterface::getSim1Perm() { sendFixedRequest(CMD_SIMPERM1_READ); }
void DeviceInterface::getSimMode() { sendFixedRequest(CMD_SIMMODE_READ); }
void DeviceInterface::getSnapshotSendLastTime() { sendFixedRequest(CMD_SETCAM_READ); }
void DeviceInterface::getStatusMask() { sendFixedRequest(CMD_STATMASK_READ); }
void DeviceInterface::getTachoConfig() { sendFixedRequest(CMD_TACHOCONFIG_READ); }
void DeviceInterface::getTachoSendParams() { sendFixedRequest(CMD_SETTACHO_READ); }
void DeviceInterface::getTachoValues() { sendFixedRequest(CMD_TACHO_READ); }
void DeviceInterface::getTimeZone() { sendFixedRequest(CMD_TIMEZONE_READ); }
void DeviceInterface::getTrackSmooth() { sendFixedRequest(CMD_SMOOTH_READ); }
void DeviceInterface::getTraffic() { sendFixedRequest(CMD_TRAFFIC_READ); }
void DeviceInterface::getUploadMode() { sendFixedRequest(CMD_SERIAL_READ); }
void DeviceInterface::getUseAgnss() { sendFixedRequest(CMD_USEAGNSS_READ); }
void DeviceInterface::getVoiceSettings() { sendFixedRequest(CMD_VOICE_READ); }
void DeviceInterface::getVoltsave() { sendFixedRequest(CMD_VOLTSAVE_READ); }
void DeviceInterface::getWhiteTelList() { sendFixedRequest(CMD_WHITELIST_READ); }
void DeviceInterface::getWiFiRole() { sendFixedRequest(CMD_WIFIROLE_READ); }
void DeviceInterface::getWifiBssidList() { sendFixedRequest(CMD_BSSID_READ); }
void DeviceInterface::getWifiOpen() { sendFixedRequest(CMD_WIFIOPEN_READ); }
void DeviceInterface::getWifiPositioning() { sendFixedRequest(CMD_SETBSSID_READ); }
void DeviceInterface::getWifiStatus() { sendFixedRequest(CMD_WIFISTATUS_READ); }
void DeviceInterface::checkScriptAutoRun() { sendFixedRequest(CMD_AUTORUN_READ); }
void DeviceInterface::checkScriptIsRun() { sendFixedRequest(CMD_RUN_CHECK_READ); }
void DeviceInterface::getRootDirectories() { sendFixedRequest(CMD_RDDIR_ROOT_READ); }
void DeviceInterface::checkUpdateFile() { sendFixedRequest(CMD_RDDIR_UPDATE_FILE_READ); }
void DeviceInterface::getFwHeader() { sendFixedRequest(CMD_RDFILE_FW_HEADER_READ); }
void DeviceInterface::getExtraInfo() { sendFixedRequest(CMD_EXTRA_INFO_READ); }
void DeviceInterface::getNetworkAndSimInfo() { sendFixedRequest(CMD_NETWORK_SIM_INFO_READ); }

// Requests with arguments or a line that depends on the tracker.

void DeviceInterface::getStatus()
{
    emit changeDeviceStatus(DEV_READ_STATUS);
    sendRequest(CMD_STATUS_READ, QStringLiteral("STATUS"));
}

void DeviceInterface::getRemConfig()
{
    sendRequest(CMD_REMCFGCONFIG_READ,
                newProtocolForms ? QStringLiteral("REMCFGCONFIG") : QStringLiteral("REMCFG STATUS"));
}

void DeviceInterface::changeOutputState(bool state, int outNum)
{
    sendRequest(CMD_OUTPUT_WRITE, QStringLiteral("OUTPUT%1 %2").arg(outNum).arg(state ? 1 : 0));
}

void DeviceInterface::changePass(QString newPass)
{
    core->setPending(CMD_PASS_WRITE);
    if (newPass.isEmpty() || unsafeValue(newPass, true)) {
        qWarning().noquote() << "Password change refused: the new password holds a separator/C:12";
        emit changeDeviceStatus(DEV_PASS_CHANGE_ERROR);
        return;
    }
    requestedPassword = newPass;
    sendRequest(CMD_PASS_WRITE, QStringLiteral("PASS ") + core->password() + QLatin1Char(',') + newPass, true);
}

void DeviceInterface::clearTamperState()
{
    sendRequest(CMD_TAMPER_CLEAR_EXEC, QStringLiteral("TAMPER ") + core->password(), true);
}

void DeviceInterface::desablePin(uchar simNum)
{
    core->setWriteMode(true);
    sendRequest(CMD_PIN_DISABLE_WRITE, QStringLiteral("PIN%1 -").arg(simNum));
}

void DeviceInterface::eraseMemory(QString param)
{
    core->setPending(CMD_ERASE_EXEC);
    if (unsafeValue(param, false)) {
        qWarning().noquote() << "Erase refused: the memory name holds a separator/C:12";
        return;
    }
    core->setWriteMode(true);
    sendRequest(CMD_ERASE_EXEC, QStringLiteral("ERASE ") + param);
}

void DeviceInterface::getHostIp(uchar ipID)
{
    hostId = ipID;
    sendRequest(CMD_SETHOST_READ, QStringLiteral("SETHOST%1").arg(ipID));
}

void DeviceInterface::getOutput(int outNum)
{
    // Output 1 has an id of its own; every other output shares the id of output 0.
    const quint16 id = outNum == 1 ? CMD_OUTPUT1_READ : CMD_OUTPUT_READ;
    sendRequest(id, QStringLiteral("OUTPUT%1").arg(outNum));
}

void DeviceInterface::getAnalogInputLimitIn(int inLimNum)
{
    core->setPending(quint16(inLimNum));
    if (analogInputLimitIds.contains(CommandId(inLimNum)))
        writeCommand(keywordOf(quint16(inLimNum)));
}

void DeviceInterface::getBounceIn(int bounceIn)
{
    core->setPending(quint16(bounceIn));
    if (bounceInIds.contains(CommandId(bounceIn)))
        writeCommand(keywordOf(quint16(bounceIn)));
}

void DeviceInterface::getIoFuelLim(int inFuelLimNum)
{
    core->setPending(quint16(inFuelLimNum));
    if (ioFuelLimIds.contains(CommandId(inFuelLimNum)))
        writeCommand(keywordOf(quint16(inFuelLimNum)));
}

void DeviceInterface::getOutScenairo(int outNum)
{
    core->setPending(quint16(outNum));
    if (outScenarioIds.contains(CommandId(outNum)))
        writeCommand(keywordOf(quint16(outNum)));
}

void DeviceInterface::getWiFiSta(int staNum)
{
    core->setPending(quint16(staNum));
    if (wifiStaIds.contains(CommandId(staNum)))
        writeCommand(keywordOf(quint16(staNum)));
}

void DeviceInterface::getBleScanRecord(int recNum)
{
    sendRequest(CMD_BLESCAN_GET_READ, QStringLiteral("BLESCAN GET=%1").arg(recNum));
}

void DeviceInterface::getCanBaseMaskParams()
{
    sendRequest(CMD_BASEMASK_READ, QStringLiteral("BASEMASK %1").arg(canBaseProgramme));
}

void DeviceInterface::getCanScanRecord(int offset, int count)
{
    sendRequest(CMD_CANSCAN_GET_READ, QStringLiteral("CANSCAN GET=%1,%2").arg(offset).arg(count));
}

void DeviceInterface::getDddFile(int slotNum, int destanation)
{
    QString line = QStringLiteral("TACHOGETDDD %1").arg(slotNum);
    if (destanation >= 0)
        line += QStringLiteral(",%1").arg(destanation);
    sendRequest(CMD_TACHOGETDDD_EXEC, line);
}

void DeviceInterface::getSnapShot(int destanation, int chanel)
{
    sendRequest(CMD_CAMSNAPSHOT_EXEC, QStringLiteral("CAMSNAPSHOT %1,%2").arg(destanation).arg(chanel));
}

void DeviceInterface::getHistoryRecord(qint64 recordNum, int direction, int maxRecCount)
{
    core->setPending(CMD_HISTORY_RECORD_READ);
    const QVector<qint64> numbers = historyRecordNumbers(recordNum, direction, maxRecCount);
    if (numbers.isEmpty()) {
        qWarning().noquote() << QStringLiteral("History read not sent: no record in direction %1/C:12")
                                    .arg(direction);
        return;
    }
    QStringList commands;
    for (qint64 number : numbers)
        commands.append(QStringLiteral("HISTORY %1").arg(number));
    writeCommand(commands.join(QLatin1Char('|')));
}

void DeviceInterface::getDirectoryList(QString dirPath)
{
    core->setPending(CMD_RDDIR_LIST_READ);
    if (unsafeValue(dirPath, false)) {
        qWarning().noquote() << "Directory read refused: the path holds a separator/C:12";
        return;
    }
    writeCommand(QStringLiteral("RDDIR ") + dirPath);
}

// The read walk and the resend after a silence ask through the read table.

bool DeviceInterface::requestRead(quint16 id)
{
    const ReadRow *row = readRow(id);
    if (!row)
        return false;
    switch (row->call) {
    case ReadCall::Fixed:
        sendFixedRequest(id);
        return true;
    case ReadCall::Line:
        sendRequest(id, QString::fromLatin1(row->text));
        return true;
    case ReadCall::WithId:
        (this->*row->numbered)(id);
        return true;
    case ReadCall::Status:
        getStatus();
        return true;
    case ReadCall::RemoteConfig:
        getRemConfig();
        return true;
    case ReadCall::Phones:
        viewAuthPhones();
        return true;
    case ReadCall::Tamper:
        clearTamperState();
        return true;
    case ReadCall::CanBaseMask:
        getCanBaseMaskParams();
        return true;
    case ReadCall::FuelSensorLevel:
        // Refused while a sensor write waits for its pause: the walk goes on.
        return requestCalibrationLevel(id);
    }
    return false;
}

bool DeviceInterface::repeatRequest(quint16 id)
{
    if (const ReadRow *row = readRow(id))
        return row->repeatedAfterSilence && requestRead(id);
    const auto &repeats = repeatTable();
    const auto it = std::find_if(repeats.cbegin(), repeats.cend(),
                                 [id](const RepeatRow &row) { return row.id == id; });
    if (it == repeats.cend())
        return false;
    if (it->line) {
        sendRequest(id, QString::fromLatin1(it->line));
    } else if (id == CMD_AUTH_EXEC) {
        authenticationDevice(core->password());
    } else {
        sendRequest(CMD_SETHOST_READ, QStringLiteral("SETHOST%1").arg(hostId));
    }
    return true;
}
