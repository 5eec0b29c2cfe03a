#include "commands/answerdispatch.h"
#include "commands/livevaluesparse.h"
#include "commands/statusparser.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// The live values of the status pages: the status word, 1-Wire, fuel levels,
// temperature, accelerometer, RFID keys, odometer, vibration, voltages,
// satellites, geofence and Wi-Fi. Each answer becomes one signal; none stores
// anything or takes a next step (the status poll decides what comes next).

namespace {

using Ctx = AnswerContext;

void status(Ctx &ctx)
{
    if (const auto items = LiveValues::statusItems(ctx.answer())) {
        ctx.setPending(CMD_NONE);
        DEVICE_STATUS record = parseStatusAnswer(*items);
        emit ctx.device().statusReaded(&record);
        return;
    }
    // Anything but a status is asked again, but not for ever, and never alone
    // in the middle of a batch (whose end reports the link ready).
    if (!ctx.inBatchHandOver() && ctx.askAgainBounded())
        return;
    qWarning().noquote() << QStringLiteral("E::Status answer without ID, given up: ") + ctx.answer();
    if (ctx.readListPosition() >= 0 && !ctx.inBatchHandOver())
        return; // a configuration read goes on with its next command
    ctx.setPending(CMD_NONE);
    if (!ctx.inBatchHandOver())
        ctx.report(DEV_READY); // the poll ends here and starts again, as after any cycle
}

void oneWire(Ctx &ctx)
{
    if (const auto status = LiveValues::oneWire(ctx.answer()))
        emit ctx.device().oneWireStatus(*status);
}

void fuel(Ctx &ctx)
{
    const LiveValues::Fuel levels = LiveValues::fuel(ctx.answer());
    emit ctx.device().fuelParams(levels.wired, levels.ble, levels.inputs, levels.fmsCan, levels.canBase);
}

void internalTemp(Ctx &ctx)
{
    if (const auto temp = LiveValues::internalTemp(ctx.answer()))
        emit ctx.device().updateInternalTemp(*temp);
}

void acc(Ctx &ctx)
{
    if (const auto values = LiveValues::acc(ctx.answer()))
        emit ctx.device().updateAccValues(*values);
}

void rfid(Ctx &ctx)
{
    emit ctx.device().updateRfid(LiveValues::rfid(ctx.answer()));
}

void odometer(Ctx &ctx)
{
    emit ctx.device().updateOdometr(LiveValues::odometer(ctx.answer()));
}

void vibration(Ctx &ctx)
{
    emit ctx.device().updateAccVibValue(LiveValues::vibration(ctx.answer()));
}

void power(Ctx &ctx)
{
    emit ctx.device().updatePowerParams(LiveValues::power(ctx.answer()));
}

void sats(Ctx &ctx)
{
    if (auto list = LiveValues::sats(ctx.answer()))
        emit ctx.device().updateSats(&*list); // lives for the call only
}

void geofence(Ctx &ctx)
{
    if (const auto values = LiveValues::geofence(ctx.answer()))
        emit ctx.device().updateGeoValues(values->first, values->second);
}

void bssids(Ctx &ctx)
{
    if (const auto list = LiveValues::bssids(ctx.answer()))
        emit ctx.device().updateWifiBssidList(*list);
}

void wifiStatus(Ctx &ctx)
{
    if (const auto status = LiveValues::wifiStatus(ctx.answer()))
        emit ctx.device().updateWifiStatus(*status);
}

} // namespace

const AnswerHandlerTable &liveValueAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_STATUS_READ}, status},
        {{CMD_OWSTATUS_READ}, oneWire},
        {{CMD_FUEL_READ}, fuel},
        {{CMD_TEMP_READ}, internalTemp},
        {{CMD_ACC_READ}, acc},
        {{CMD_RFID_READ}, rfid},
        {{CMD_ODM_READ}, odometer},
        {{CMD_VIB_READ}, vibration},
        {{CMD_POWER_READ}, power},
        {{CMD_SATS_READ}, sats},
        {{CMD_GEO_READ}, geofence},
        {{CMD_BSSID_READ}, bssids},
        {{CMD_WIFISTATUS_READ}, wifiStatus},
    };
    return table;
}
