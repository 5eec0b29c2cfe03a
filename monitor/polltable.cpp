#include "monitor/polltable.h"

#include "commands/commandid.h"
#include "monitor/statuspollcontroller.h"

#include <algorithm>

namespace {

using C = const PollConditions &;

bool onStatusPage(C c) { return c.page == QLatin1String("statusPage"); }
bool anyPageSupported(C c) { return c.fwSupported; }
bool inputsDue(C c) { return onStatusPage(c) && !c.tankCalibration; }
bool accDue(C c)
{
    return onStatusPage(c) || c.page == QLatin1String("gnssMonitorPage") || c.page == QLatin1String("systemInfoPage");
}
bool netmonDue(C c)
{
    static const QStringList pages = {QStringLiteral("tankAndFlsPage"), QStringLiteral("tankCalibrationPage"),
                                      QStringLiteral("checkCalibrationFlsPage"),
                                      QStringLiteral("checkCalibrationSpillPage")};
    return pages.contains(c.page);
}
bool calib1Due(C c) { return c.tankCalibration || c.controlSpill || c.page == QLatin1String("flsLevelSpillPage"); }
bool calib2Due(C c)
{
    return (c.tankCalibration && c.useFls2) || (c.controlSpill && c.useFls2Spill)
           || (c.page == QLatin1String("flsLevelSpillPage") && c.useFls2Spill);
}
bool extraPacketDue(C c)
{
    return c.page == QLatin1String("checkCalibrationFlsPage") || c.page == QLatin1String("checkCalibrationSpillPage");
}
bool bboxDue(C c) { return !c.tankCalibration; }
bool bleScanDue(C c) { return c.page == QLatin1String("bleScanPage") && c.bleScan; }
bool canScanDue(C c) { return c.page == QLatin1String("canScanPage") && c.canScan; }
bool canBaseMaskDue(C c) { return c.page == QLatin1String("canBasePage") && !c.canAutodetect; }
bool autodetectDue(C c) { return c.page == QLatin1String("canBasePage") && c.canAutodetect; }
bool extBaseDue(C c) { return c.page == QLatin1String("extCanBasePage") || c.canBaseTableOpen; }

template<const char *Page>
bool onPage(C c)
{
    return c.page == QLatin1String(Page);
}

constexpr char gnss[] = "gnssMonitorPage";
constexpr char canLog[] = "canLogPage";
constexpr char iqFreeze[] = "iQFreezePage";
constexpr char canPage[] = "canPage";
constexpr char canFilter[] = "canFilterPage";
constexpr char bleFls[] = "bleFlsPage";
constexpr char script[] = "scriptPage";
constexpr char modbus[] = "modbusPage";
constexpr char tacho[] = "tachoPage";
constexpr char canBase[] = "canBasePage";
constexpr char eco[] = "ecoDrivePage";
constexpr char geofence[] = "geofencePage";
constexpr char wifi[] = "wifiPage";

using P = StatusPollController;

} // namespace

const QVector<PollRow> &pollTable()
{
    static const QVector<PollRow> table = {
        {CMD_OWSTATUS_READ, onStatusPage, &P::getOWStatus},
        {CMD_INPUTS_READ, inputsDue, &P::getAnalogInput},
        {CMD_FUEL_READ, anyPageSupported, &P::getFuel},
        {CMD_TEMP_READ, onStatusPage, &P::getInternalTemp},
        {CMD_ACC_READ, accDue, &P::getAccValues},
        {CMD_CANLOG_READ, onPage<canLog>, &P::getCanLogData},
        {CMD_RFID_READ, onStatusPage, &P::getRfid},
        {CMD_ODM_READ, onStatusPage, &P::getOdometr},
        {CMD_IMEI_STATUS_READ, onStatusPage, &P::getImeiStatus},
        {CMD_IQFREEZE_READ, onPage<iqFreeze>, &P::getIqfreezeParams},
        {CMD_VIB_READ, onStatusPage, &P::getAccVibValue},
        {CMD_POWER_READ, onStatusPage, &P::getPowerParams},
        {CMD_FMS_READ, onPage<canPage>, &P::getFmsData},
        {CMD_SATS_READ, onPage<gnss>, &P::getSats},
        {CMD_NETMON_READ, netmonDue, &P::getLbsParams},
        {CMD_BLESCAN_STATUS_READ, bleScanDue, &P::getBleScanStatus},
        {CMD_CAN_READ, onPage<canFilter>, &P::getCanValues},
        {CMD_GSMSTATUS_READ, onStatusPage, &P::getModemStatus},
        {CMD_BLESENS_READ, onPage<bleFls>, &P::getBleSensorns},
        {CMD_AMX_READ, onPage<script>, &P::getAmxValues},
        {CMD_S485_CALIB1_READ, calib1Due, nullptr},
        {CMD_S485_CALIB2_READ, calib2Due, nullptr},
        {CMD_CANSCAN_STATUS_READ, canScanDue, &P::getCanScanStatus},
        {CMD_BBOX_PUSH_EXEC, extraPacketDue, nullptr},
        {CMD_BBOX_COUNTS_READ, bboxDue, &P::getBboxRecCount},
        {CMD_MDB_READ, onPage<modbus>, &P::getModbusValues},
        {CMD_TACHO_READ, onPage<tacho>, &P::getTachoValues},
        {CMD_BLEID_READ, onStatusPage, &P::getBleIdValues},
        {CMD_RUN_STATE_READ, onPage<script>, &P::getScriptState},
        {CMD_OUTPUT1_STATE_READ, onStatusPage, &P::getOut1State},
        {CMD_BASE_READ, onPage<canBase>, &P::getCanBaseValues},
        {CMD_BASEMASK_READ, canBaseMaskDue, &P::getCanBaseMaskParams},
        {CMD_ECO_READ, onPage<eco>, &P::getEcoValues},
        {CMD_ECOCONFIG_READ, onPage<eco>, &P::getEcoConfig},
        {CMD_GEO_READ, onPage<geofence>, &P::getGeoValues},
        {CMD_BASEFIND_GET_READ, autodetectDue, &P::getAutodetectCan},
        {CMD_OUTPUTS_STATES_READ, onStatusPage, &P::getOutputsStates},
        {CMD_BSSID_READ, onPage<wifi>, &P::getWifiBssidList},
        {CMD_WIFISTATUS_READ, onStatusPage, &P::getWifiStatus},
        {CMD_EXBASE_READ, extBaseDue, &P::getExtCanBaseValues},
    };
    return table;
}

const PollRow *pollRow(int id)
{
    const QVector<PollRow> &table = pollTable();
    const auto it = std::find_if(table.cbegin(), table.cend(), [id](const PollRow &row) { return row.id == id; });
    return it == table.cend() ? nullptr : &*it;
}

void StatusWalk::setCommands(const QList<int> &commandIds)
{
    ids = commandIds;
    restart();
}

const PollRow *StatusWalk::nextSingle(const PollConditions &conditions)
{
    while (--position >= 0) {
        const PollRow *row = pollRow(ids.at(position));
        if (row && row->request && row->due(conditions))
            return row;
    }
    position = -1;
    return nullptr;
}

QList<int> StatusWalk::batch(const PollConditions &conditions)
{
    QList<int> queue = {CMD_STATUS_READ};
    for (int i = ids.size() - 1; i >= 0; --i) {
        const PollRow *row = pollRow(ids.at(i));
        if (row && row->due(conditions))
            queue.append(row->id);
    }
    position = -1;
    return queue;
}
