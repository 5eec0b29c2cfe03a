/*
 * Decides which status commands a poll cycle asks for. Each table row pairs a command id with a
 * predicate over PollConditions, so the page and the running activities choose the commands, while
 * the list given to StatusWalk sets their order. A cycle runs either as repeated nextSingle()
 * calls or as one batch(); both look the ids up through pollRow() and test the same predicates.
 * The walk keeps its place in `position`, which setCommands() or restart() must put back before a
 * new cycle of single requests.
 */
#include "monitor/polltable.h"

#include "commands/commandid.h"

#include <algorithm>

namespace {

using C = const PollConditions &;

bool onStatusPage(C c) { return c.page == QLatin1String("statusPage"); }
// The page plays no part here, so the command stays due on every page once the flag is set.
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
// Each activity has its own second-sensor flag: useFls2 counts only during tank calibration,
// useFls2Spill only for the control spill and its page. With tankCalibration and useFls2Spill set
// but nothing else, the result is false.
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
// This and autodetectDue split the CAN base page between them: canAutodetect decides which one of
// the two is due there, never both.
bool canBaseMaskDue(C c) { return c.page == QLatin1String("canBasePage") && !c.canAutodetect; }
bool autodetectDue(C c) { return c.page == QLatin1String("canBasePage") && c.canAutodetect; }
bool extBaseDue(C c) { return c.page == QLatin1String("extCanBasePage") || c.canBaseTableOpen; }

// Makes one plain function per page name, which fits the captureless function pointer in
// PollRow::Due. The name is a template argument, and a string literal can't be one, hence the
// named constexpr arrays below.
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

} // namespace

const QVector<PollRow> &pollTable()
{
    // Built once, on the first call. Row order doesn't affect the poll, since the walk follows its
    // own id list; pollRow() takes the first match, so a second row with the same id would never
    // be reached. The rows marked false are left out of single requests and go out only in a
    // batch.
    static const QVector<PollRow> table = {
        {CMD_OWSTATUS_READ, onStatusPage, true},
        {CMD_INPUTS_READ, inputsDue, true},
        {CMD_FUEL_READ, anyPageSupported, true},
        {CMD_TEMP_READ, onStatusPage, true},
        {CMD_ACC_READ, accDue, true},
        {CMD_CANLOG_READ, onPage<canLog>, true},
        {CMD_RFID_READ, onStatusPage, true},
        {CMD_ODM_READ, onStatusPage, true},
        {CMD_IMEI_STATUS_READ, onStatusPage, true},
        {CMD_IQFREEZE_READ, onPage<iqFreeze>, true},
        {CMD_VIB_READ, onStatusPage, true},
        {CMD_POWER_READ, onStatusPage, true},
        {CMD_FMS_READ, onPage<canPage>, true},
        {CMD_SATS_READ, onPage<gnss>, true},
        {CMD_NETMON_READ, netmonDue, true},
        {CMD_BLESCAN_STATUS_READ, bleScanDue, true},
        {CMD_CAN_READ, onPage<canFilter>, true},
        {CMD_GSMSTATUS_READ, onStatusPage, true},
        {CMD_BLESENS_READ, onPage<bleFls>, true},
        {CMD_AMX_READ, onPage<script>, true},
        {CMD_S485_CALIB1_READ, calib1Due, false},
        {CMD_S485_CALIB2_READ, calib2Due, false},
        {CMD_CANSCAN_STATUS_READ, canScanDue, true},
        {CMD_BBOX_PUSH_EXEC, extraPacketDue, false},
        {CMD_BBOX_COUNTS_READ, bboxDue, true},
        {CMD_MDB_READ, onPage<modbus>, true},
        {CMD_TACHO_READ, onPage<tacho>, true},
        {CMD_BLEID_READ, onStatusPage, true},
        {CMD_RUN_STATE_READ, onPage<script>, true},
        {CMD_OUTPUT1_STATE_READ, onStatusPage, true},
        {CMD_BASE_READ, onPage<canBase>, true},
        {CMD_BASEMASK_READ, canBaseMaskDue, true},
        {CMD_ECO_READ, onPage<eco>, true},
        {CMD_ECOCONFIG_READ, onPage<eco>, true},
        {CMD_GEO_READ, onPage<geofence>, true},
        {CMD_BASEFIND_GET_READ, autodetectDue, true},
        {CMD_OUTPUTS_STATES_READ, onStatusPage, true},
        {CMD_BSSID_READ, onPage<wifi>, true},
        {CMD_WIFISTATUS_READ, onStatusPage, true},
        {CMD_EXBASE_READ, extBaseDue, true},
    };
    return table;
}

const PollRow *pollRow(int id)
{
    const QVector<PollRow> &table = pollTable();
    const auto it = std::find_if(table.cbegin(), table.cend(), [id](const PollRow &row) { return row.id == id; });
    // The pointer refers into the static constant table, so callers may keep it and must not
    // delete it. Null means that the id has no row.
    return it == table.cend() ? nullptr : &*it;
}

void StatusWalk::setCommands(const QList<int> &commandIds)
{
    // A position left over from the old list could lie beyond the end of a shorter new one, so the
    // walk restarts with the list.
    ids = commandIds;
    restart();
}

const PollRow *StatusWalk::nextSingle(const PollConditions &conditions)
{
    // The position is lowered before use, so it starts one past the end: with three ids it goes 3,
    // then visits 2, 1 and 0. It stays on the row returned, and the next call goes on below it.
    // Conditions are tested at each call, so a page change in mid-cycle affects the commands still
    // to come.
    while (--position >= 0) {
        const PollRow *row = pollRow(ids.at(position));
        if (row && row->askedAlone && row->due(conditions))
            return row;
    }
    // A call after the end has already lowered the position to -2; putting it back to -1 keeps
    // repeated calls from running it further down.
    position = -1;
    return nullptr;
}

QList<int> StatusWalk::batch(const PollConditions &conditions)
{
    // The status command leads whether or not the list holds it. It has no row in the table, so an
    // entry for it in the list is skipped below and it isn't queued twice.
    QList<int> queue = {CMD_STATUS_READ};
    for (int i = ids.size() - 1; i >= 0; --i) {
        const PollRow *row = pollRow(ids.at(i));
        if (row && row->due(conditions))
            queue.append(row->id);
    }
    // The batch covers the whole cycle, so nextSingle() returns null until restart() or
    // setCommands().
    position = -1;
    return queue;
}
