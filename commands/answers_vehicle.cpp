/*
 * Routes vehicle answers three ways: settings are stored through the shared group handlers, live
 * values are parsed by VehicleParse and emitted on the device, and calibration results are
 * reported as a state. The eco and calibration handlers pass hasKeyword() first, which drops and
 * logs a foreign answer. The command id alone selects the handler.
 */
#include "commands/answerdispatch.h"
#include "commands/plaingroups.h"
#include "commands/vehicleparse.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// Eco-driving (sending switch, live peak values, calibration state, position
// and inclinometer calibration), the refrigerator unit ("SETIQFREEZE",
// "IQFREEZE") and the vehicle's FMS interface ("SETFMS", "FMS").

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

// Ignores case and writes the log line itself, so callers simply return on false.
bool hasKeyword(Ctx &ctx, const char *keyword)
{
    if (AnswerText::contains(ctx.answer(), QLatin1String(keyword)))
        return true;
    qDebug().noquote() << QStringLiteral("Answer without \"%1\" dropped").arg(QLatin1String(keyword));
    return false;
}

void ecoValues(Ctx &ctx)
{
    // "ECO" is also found in "ECOCONFIG" and "ECOZERO"; this test does not tell them apart, the
    // command id does.
    if (!hasKeyword(ctx, "ECO"))
        return;
    const QString rest = AnswerText::removeText(ctx.answer(), QStringLiteral("ECO "));
    emit ctx.device().updateEcoValues(VehicleParse::ecoValues(rest));
}

void ecoConfig(Ctx &ctx)
{
    if (!hasKeyword(ctx, "ECOCONFIG"))
        return;
    emit ctx.device().updateEcoConfig(VehicleParse::ecoConfig(restAfter(ctx.answer(), QStringLiteral("ECOCONFIG"))));
}

void positionCalibration(Ctx &ctx)
{
    // The keyword alone counts as success here; no result is read, unlike the inclinometer
    // calibration below.
    if (hasKeyword(ctx, "ECOZERO"))
        ctx.report(DEV_POSITION_CALIB_DONE);
}

void inclineCalibration(Ctx &ctx)
{
    if (!hasKeyword(ctx, "INCLINEZERO"))
        return;
    // Compared as text, not as a number: a rest of "01" or an empty one is reported as an error.
    const bool done = restAfter(ctx.answer(), QStringLiteral("INCLINEZERO")) == QLatin1String("1");
    ctx.report(done ? DEV_INCLINE_CALIB_OK : DEV_INCLINE_CALIB_ERROR);
}

// The refrigerator and FMS values are always emitted: an answer without its
// keyword (with case) is walked all the same and gives an empty record.
QString withoutLeader(const QString &answer, const QString &leader)
{
    // Copies first, since remove() works in place. It minds case here, unlike
    // AnswerText::removeText(), and takes out each occurrence of the leader.
    return QString(answer).remove(leader);
}

void iqfreezeValues(Ctx &ctx)
{
    const QString text = withoutLeader(ctx.answer(), QStringLiteral("IQFREEZE "));
    emit ctx.device().updateIQFreezeParams(VehicleParse::iqfreezeParams(text));
}

void fmsValues(Ctx &ctx)
{
    const QString text = withoutLeader(ctx.answer(), QStringLiteral("FMS "));
    emit ctx.device().updateFmsData(VehicleParse::fmsData(text));
}

} // namespace

const AnswerHandlerTable &vehicleAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_SETECO_READ, CMD_SETECO_WRITE},
         wholeRestGroup(QStringLiteral("SETECO"), QStringLiteral("eco_send_param"), QStringLiteral("enable"),
                        Unrecognised::Waits)},
        {{CMD_SETIQFREEZE_READ, CMD_SETIQFREEZE_WRITE},
         configGroup(plainGroup(QStringLiteral("SETIQFREEZE"), QStringLiteral("iqfreeze_settings"),
                                fieldNames({"mode", "params"}), Unrecognised::GoesOnAtOnce))},
        {{CMD_SETFMS_READ, CMD_SETFMS_WRITE},
         configGroup(plainGroup(QStringLiteral("SETFMS"), QStringLiteral("fms_settings"),
                                fieldNames({"mode", "params"}), Unrecognised::GoesOnAtOnce))},

        {{CMD_ECO_READ}, ecoValues},
        {{CMD_ECOCONFIG_READ}, ecoConfig},
        {{CMD_ECOZERO_EXEC}, positionCalibration},
        {{CMD_INCLINEZERO_EXEC}, inclineCalibration},
        {{CMD_IQFREEZE_READ}, iqfreezeValues},
        {{CMD_FMS_READ}, fmsValues},
    };
    return table;
}
