/*
 * Binds the BLE request codes to the handlers of their answers. Settings go through configGroup()
 * with a keyword, a group name and field names. The scan, sensor and beacon handlers first cut the
 * answer down with takeRest(), have BleParse read the rest, and pass the result on as a report or
 * a signal of the device. They keep no state of their own.
 */
#include "commands/answerdispatch.h"
#include "commands/bleparse.h"
#include "commands/plaingroups.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// The tracker's own BLE radio: its mode, its beacon settings, the four beacons
// it listens for, its scan of the air (driven by the BLE scan page) and the
// live BLE sensor and beacon readings.

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

// Scan, sensor and beacon answers: the rest behind the prefix, or nothing
// (the answer is dropped) when the keyword is missing.
bool takeRest(Ctx &ctx, const char *keyword, QString &rest)
{
    // `rest` is written only when the result is true, so a caller has to test the result before
    // using it.
    const QString word = QLatin1String(keyword);
    if (!AnswerText::contains(ctx.answer(), word)) {
        qDebug().noquote() << QStringLiteral("Answer without \"%1\" dropped").arg(word);
        return false;
    }
    rest = restAfter(ctx.answer(), word);
    return true;
}

// The four scan handlers share the keyword BLESCAN, so the text does not tell them apart; the
// request code in the table does. An answer with the keyword that scanStarted() turns down is
// reported as an error, while one without it reports nothing.
void scanStart(Ctx &ctx)
{
    QString rest;
    if (takeRest(ctx, "BLESCAN", rest))
        ctx.report(BleParse::scanStarted(rest) ? DEV_BLE_SCAN_STARTED : DEV_BLE_SCAN_START_ERROR);
}

void scanStop(Ctx &ctx)
{
    QString rest;
    if (takeRest(ctx, "BLESCAN", rest))
        ctx.report(BleParse::scanStopped(rest) ? DEV_BLE_SCAN_STOPPED : DEV_BLE_SCAN_STOP_ERROR);
}

void scanStatus(Ctx &ctx)
{
    QString rest;
    if (takeRest(ctx, "BLESCAN", rest))
        emit ctx.device().answerGetBleScanStatus(BleParse::scanDeviceCount(rest));
}

void scanRecord(Ctx &ctx)
{
    QString rest;
    if (takeRest(ctx, "BLESCAN", rest))
        emit ctx.device().answerGetBleScanRecord(BleParse::scanRecord(rest));
}

// Fuels, temperatures and parameters leave in one signal, so a receiver gets the three from the
// same answer.
void sensors(Ctx &ctx)
{
    QString rest;
    if (!takeRest(ctx, "BLESENS", rest))
        return;
    const BleParse::BleSensors found = BleParse::sensors(rest);
    emit ctx.device().updateBleSensors(found.fuels, found.temperatures, found.parameters);
}

void beaconValues(Ctx &ctx)
{
    QString rest;
    if (takeRest(ctx, "BLEID", rest))
        emit ctx.device().updateBleIdValues(BleParse::beaconValues(rest));
}

// The number goes into both the keyword and the group, which keeps the four beacons apart: n = 2
// gives BLEIDLISTEN2 and ble_id_listen_2.
AnswerHandler listenedBeacon(int n)
{
    return configGroup(plainGroup(QStringLiteral("BLEIDLISTEN%1").arg(n), QStringLiteral("ble_id_listen_%1").arg(n),
                                  fieldNames({"mode", "maxdist", "defen", "eventen", "uuid", "major", "minor"}),
                                  Unrecognised::Waits));
}

} // namespace

const AnswerHandlerTable &bleAnswerHandlers()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A row with two codes reads the answer to a read and to a write with the same
    // handler.
    static const AnswerHandlerTable table = {
        {{CMD_BLEMODE_READ, CMD_BLEMODE_WRITE},
         configGroup(plainGroup(QStringLiteral("BLEMODE"), QStringLiteral("ble_mode"), fieldNames({"param"}),
                                Unrecognised::GoesOnAtOnce))},
        {{CMD_BLEIDBEACON_READ, CMD_BLEIDBEACON_WRITE},
         configGroup(plainGroup(QStringLiteral("BLEIDBEACON"), QStringLiteral("ble_id_beacon"),
                                fieldNames({"mode", "uuid", "major", "minor", "onepwr"}), Unrecognised::Waits))},
        {{CMD_BLEIDLISTEN0_READ, CMD_BLEIDLISTEN0_WRITE}, listenedBeacon(0)},
        {{CMD_BLEIDLISTEN1_READ, CMD_BLEIDLISTEN1_WRITE}, listenedBeacon(1)},
        {{CMD_BLEIDLISTEN2_READ, CMD_BLEIDLISTEN2_WRITE}, listenedBeacon(2)},
        {{CMD_BLEIDLISTEN3_READ, CMD_BLEIDLISTEN3_WRITE}, listenedBeacon(3)},

        {{CMD_BLESCAN_START_EXEC}, scanStart},
        {{CMD_BLESCAN_STOP_EXEC}, scanStop},
        {{CMD_BLESCAN_STATUS_READ}, scanStatus},
        {{CMD_BLESCAN_GET_READ}, scanRecord},
        {{CMD_BLESENS_READ}, sensors},
        {{CMD_BLEID_READ}, beaconValues},
    };
    return table;
}
