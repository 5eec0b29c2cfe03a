/*
 * Binds the CAN request codes to the handlers of their answers, which fall into three kinds.
 * Configuration handlers store groups and tell the context whether the answer was recognised,
 * which decides how the sequence goes on. Handlers for live values and for the current
 * configuration emit signals of the device and store nothing. Command handlers report an outcome
 * code. Most parsers return an optional, and an empty one means that the answer could not be read
 * as the expected one.
 */
#include "commands/answerdispatch.h"
#include "commands/canparse.h"

#include "commands/deviceinterface.h"

// The CAN answers: both interfaces, filters and their mask, the pusher, live
// values, the current (layer 1) configuration edited on the CAN page, the CAN
// log, the scanner and the CAN base programs. The parsing is in canparse.h.

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

// Only adds the groups; the caller still has to call recognised() afterwards, or the sequence is
// not told that the answer has been dealt with.
void storeGroups(Ctx &ctx, const QList<CanParse::Group> &groups)
{
    for (const CanParse::Group &group : groups)
        ctx.addElement(group.name, group.fields);
}

ConfigGroup plainGroup(const char *keyword, const char *group, const QStringList &fields, Unrecognised inWriteMode)
{
    // The label to strip is the keyword with an equals sign: "SETCAN" is looked for as a word and
    // "SETCAN=" is the prefix.
    const QString word = QString::fromLatin1(keyword);
    ConfigGroup row{word, word + QLatin1Char('='), QString::fromLatin1(group), fields, inWriteMode};
    row.stripFieldNames = false; // the values come bare
    return row;
}

// A list answer ("CANFILTERS=", "CANPUSH="): one group per item, then the next step.
AnswerHandler groupWalk(const char *keyword, QList<CanParse::Group> (*groups)(const QString &),
                        Unrecognised inWriteMode)
{
    // Converted once, when the table is built. The handler keeps its own copy, as the parameters
    // are gone by the time an answer arrives.
    const QString word = QString::fromLatin1(keyword);
    return [=](Ctx &ctx) {
        if (!AnswerText::contains(ctx.answer(), word)) {
            ctx.notRecognised(inWriteMode);
            return;
        }
        // The groups are stored before recognised() lets the sequence go on. An answer with the
        // keyword but no items stores nothing and still counts as recognised.
        storeGroups(ctx, groups(ctx.answer()));
        ctx.recognised();
    };
}

// The two member pointers choose the interface, so one handler body serves both: the CANAUTOBAUD
// row passes the setCanBaud pair, the CANAUTOBAUD1 row the setCan1Baud pair.
AnswerHandler autoBaud(const char *keyword, void (DeviceInterface::*baud)(QString),
                       void (DeviceInterface::*error)())
{
    const QString word = QString::fromLatin1(keyword);
    return [=](Ctx &ctx) {
        const auto result = CanParse::autoBaud(ctx.answer(), word);
        // No result means that neither signal goes out; the error signal is kept for an answer
        // that was read and says the detection failed.
        if (!result)
            return;
        // The parentheses round the member pointer expression are required, because a call binds
        // tighter than `.*`.
        if (result->ok)
            emit(ctx.device().*baud)(result->baud);
        else
            emit(ctx.device().*error)();
    };
}

void liveValues(Ctx &ctx)
{
    if (AnswerText::contains(ctx.answer(), QStringLiteral("CAN")))
        emit ctx.device().updateCanValues(CanParse::liveValues(ctx.answer()));
}

void resetAll(Ctx &ctx)
{
    // The value (1 = done) is not reported; the sequence goes on either way.
    if (AnswerText::contains(ctx.answer(), QStringLiteral("CANRESET")))
        ctx.recognised();
    else
        ctx.notRecognised(Unrecognised::GoesOnAtOnce);
}

// The signal goes out for whatever answer arrives, with the result of resetDone() as its argument,
// so the page hears of a reset that was not done as well.
AnswerHandler resetCurrent(void (DeviceInterface::*outcome)(bool))
{
    return [=](Ctx &ctx) { emit(ctx.device().*outcome)(CanParse::resetDone(ctx.answer())); };
}

AnswerHandler currentMode(bool secondInterface)
{
    // The flag is used twice, to tell the parser which interface to read and to choose the signal.
    // When nothing could be read, the signal carries false and a default can_params_t, so a
    // receiver must look at the flag before the values.
    return [=](Ctx &ctx) {
        const auto params = CanParse::currentMode(ctx.answer(), secondInterface);
        DeviceInterface &dev = ctx.device();
        if (secondInterface)
            emit dev.can1CurrentParamsSet(params.has_value(), params.value_or(can_params_t{}));
        else
            emit dev.can0CurrentParamsSet(params.has_value(), params.value_or(can_params_t{}));
    };
}

void currentFilters(Ctx &ctx)
{
    emit ctx.device().currentCanFilterUpdated(true, CanParse::currentFilters(ctx.answer()));
}

void currentPushers(Ctx &ctx)
{
    emit ctx.device().currentCanPusherUpdated(true, CanParse::currentPushers(ctx.answer()));
}

void currentBaseProgram(Ctx &ctx)
{
    const auto program = CanParse::currentBaseProgram(ctx.answer());
    // The 0 only fills the argument when no program was read; the flag, not the number, tells the
    // two cases apart.
    emit ctx.device().currentCanBaseProgUpdated(program.has_value(), program.value_or(0));
}

void canLog(Ctx &ctx)
{
    emit ctx.device().updateCanLogData(CanParse::canLog(ctx.answer()));
}

// "CANSCAN START" and "CANSCAN STOP" both answer with the scanner's state.
void scanStartStop(Ctx &ctx)
{
    // The state in the answer decides, not the command that was sent: "1" reports a started scan
    // and any other state a stopped one, so a STOP answered with "1" is reported as started.
    if (const auto parts = CanParse::scanState(ctx.answer()))
        ctx.report(AnswerText::part(*parts, 0) == QLatin1String("1") ? DEV_CAN_SCAN_STARTED : DEV_CAN_SCAN_STOPPED);
}

void scanStatus(Ctx &ctx)
{
    // The second value is the number of identifiers found; text that is no number is sent as 0.
    if (const auto parts = CanParse::scanState(ctx.answer()))
        emit ctx.device().updateCanIdCount(AnswerText::part(*parts, 1).toInt());
}

void scanGet(Ctx &ctx)
{
    const auto parts = CanParse::scanState(ctx.answer());
    if (!parts)
        return;
    // Records are read only while the scanner says it is running. In any other state the stop is
    // reported instead, and records in that answer are not passed on.
    if (AnswerText::part(*parts, 0) == QLatin1String("1"))
        emit ctx.device().addCanScanParams(CanParse::scanRecords(ctx.answer()));
    else
        ctx.report(DEV_CAN_SCAN_STOPPED);
}

// "BASECONFIG=12" is stored in the group can_base as can_id "12".
void baseConfig(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("BASECONFIG"))) {
        ctx.notRecognised();
        return;
    }
    // The whole rest is the program id.
    ctx.storeGroup(QStringLiteral("can_base"),
                   {QStringLiteral("can_id"), AnswerText::removeText(ctx.answer(), QStringLiteral("BASECONFIG="))});
}

void baseMask(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("BASEMASK")))
        return;
    const QStringList parts = AnswerText::values(AnswerText::removeText(ctx.answer(), QStringLiteral("BASEMASK=")));
    // Just the second value goes out; the first one is passed over.
    emit ctx.device().updateCanBaseParamMask(AnswerText::part(parts, 1));
}

void baseValues(Ctx &ctx)
{
    if (const auto values = CanParse::baseValues(ctx.answer()))
        emit ctx.device().updateCanBaseValues(*values);
}

void baseFindStart(Ctx &ctx)
{
    // The test of `parts` comes first, so an unreadable answer is never dereferenced. Unlike
    // scanStartStop(), a state other than "1" is not reported here, and baseFindStop() likewise
    // reports on "0" alone.
    if (const auto parts = CanParse::baseFindState(ctx.answer()); parts && AnswerText::part(*parts, 0) == "1")
        ctx.report(DEV_CAN_AUTODETECT_STARTED);
}

void baseFindStop(Ctx &ctx)
{
    if (const auto parts = CanParse::baseFindState(ctx.answer()); parts && AnswerText::part(*parts, 0) == "0")
        ctx.report(DEV_CAN_AUTODETECT_STOPPED);
}

void baseFindGet(Ctx &ctx)
{
    const auto parts = CanParse::baseFindState(ctx.answer());
    if (!parts)
        return;
    // A missing second value is treated as "0", which stands for no vehicle detected yet. A second
    // value of "57" emits detectCanBaseTs("57"), while "0" or none emits nothing.
    const QString vehicle = parts->size() > 1 ? parts->at(1) : QStringLiteral("0");
    if (vehicle != QLatin1String("0"))
        emit ctx.device().detectCanBaseTs(vehicle);
}

void extBaseLoad(Ctx &ctx)
{
    // Two questions are asked here: the optional says whether the answer was readable, the value
    // inside whether the load succeeded. Testing the optional alone would report a failed load as
    // a success.
    if (const auto loaded = CanParse::extBaseLoaded(ctx.answer()))
        ctx.report(*loaded ? DEV_CAN_BASE_LOAD_OK : DEV_CAN_BASE_LOAD_ERROR);
}

void extBaseMask(Ctx &ctx)
{
    // The parser decides whether the answer is recognised, so there is no keyword test here as in
    // groupWalk(). An empty optional means not recognised; an empty list inside it would still let
    // the sequence go on.
    const auto groups = CanParse::extBaseMaskGroups(ctx.answer());
    if (!groups) {
        ctx.notRecognised();
        return;
    }
    storeGroups(ctx, *groups);
    ctx.recognised();
}

void extBaseValues(Ctx &ctx)
{
    if (const auto values = CanParse::extBaseValues(ctx.answer()))
        emit ctx.device().updateExtCanBaseValues(*values);
}

} // namespace

const AnswerHandlerTable &canAnswerHandlers()
{
    // The rows of the current configuration use handlers that emit signals and never store a
    // group, so their answers leave the groups kept by the CANMODE, CANFILTERS and CANPUSH rows
    // alone.
    static const AnswerHandlerTable table = {
        // Interfaces, filters, pusher and live values.
        {{CMD_CANMODE_READ, CMD_CANMODE_WRITE},
         configGroup(plainGroup("CANMODE", "can", {"can_mode", "can_speed", "can_activ"}, Unrecognised::GoesOnAtOnce))},
        {{CMD_CANMODE1_READ, CMD_CANMODE1_WRITE},
         configGroup(plainGroup("CANMODE1", "can1", {"can1_mode", "can1_speed", "can1_activ"},
                                Unrecognised::GoesOnAtOnce))},
        {{CMD_CANAUTOBAUD_READ}, autoBaud("CANAUTOBAUD", &DeviceInterface::setCanBaud, &DeviceInterface::setCanBaudError)},
        {{CMD_CANAUTOBAUD1_READ},
         autoBaud("CANAUTOBAUD1", &DeviceInterface::setCan1Baud, &DeviceInterface::setCan1BaudError)},
        {{CMD_CANFILTERS_READ, CMD_CANFILTER_WRITE},
         groupWalk("CANFILTERS", &CanParse::filterGroups, Unrecognised::GoesOnAtOnce)},
        {{CMD_SETCAN_READ, CMD_SETCAN_WRITE},
         configGroup(plainGroup("SETCAN", "canFilterMask", {"enabled", "mask"}, Unrecognised::GoesOnAtOnce))},
        {{CMD_CANPUSH_READ, CMD_CANPUSH_WRITE}, groupWalk("CANPUSH", &CanParse::pusherGroups, Unrecognised::Waits)},
        {{CMD_CAN_READ}, liveValues},
        {{CMD_CANRESET_ALL_EXEC}, resetAll},

        // The current (layer 1) configuration of the CAN page.
        {{CMD_CANRESET_CAN0_EXEC}, resetCurrent(&DeviceInterface::can0CurrentParamsReset)},
        {{CMD_CANRESET_CAN1_EXEC}, resetCurrent(&DeviceInterface::can1CurrentParamsReset)},
        {{CMD_CANRESET_FILTER_EXEC}, resetCurrent(&DeviceInterface::currentCanFilterDiscart)},
        {{CMD_CANRESET_PUSHER_EXEC}, resetCurrent(&DeviceInterface::currentCanPusherDiscart)},
        {{CMD_CANRESET_BASE_EXEC}, resetCurrent(&DeviceInterface::currentCanBaseProgDiscart)},
        {{CMD_CANMODE_CURRENT_WRITE}, currentMode(false)},
        {{CMD_CANMODE1_CURRENT_WRITE}, currentMode(true)},
        {{CMD_CANFILTER_CURRENT_WRITE}, currentFilters},
        {{CMD_CANPUSH_CURRENT_WRITE}, currentPushers},
        {{CMD_BASECONFIG_CURRENT_WRITE}, currentBaseProgram},

        // CAN log and scanner.
        {{CMD_CANLOG_READ}, canLog},
        {{CMD_SETCANLOG_READ, CMD_SETCANLOG_WRITE},
         configGroup(plainGroup("SETCANLOG", "can_log_settings", {"mode", "params"}, Unrecognised::GoesOnAtOnce))},
        {{CMD_CANSCAN_START_EXEC, CMD_CANSCAN_STOP_EXEC}, scanStartStop},
        {{CMD_CANSCAN_STATUS_READ}, scanStatus},
        {{CMD_CANSCAN_GET_READ}, scanGet},

        // CAN base programs.
        {{CMD_BASECONFIG_READ, CMD_BASECONFIG_WRITE}, baseConfig},
        {{CMD_SETBASE_READ, CMD_SETBASE_WRITE},
         configGroup(plainGroup("SETBASE", "can_base_params", {"enable", "mask"}, Unrecognised::Waits))},
        {{CMD_BASEMASK_READ}, baseMask},
        {{CMD_BASE_READ}, baseValues},
        {{CMD_BASEFIND_START_EXEC}, baseFindStart},
        {{CMD_BASEFIND_STOP_EXEC}, baseFindStop},
        {{CMD_BASEFIND_GET_READ}, baseFindGet},
        {{CMD_EXBASELOAD_EXEC}, extBaseLoad},
        {{CMD_SETEXBASE_READ, CMD_SETEXBASE_WRITE},
         configGroup(plainGroup("SETEXBASE", "ext_can_base_config", {"enable", "config_id"}, Unrecognised::Waits))},
        {{CMD_EXBASEMASK_READ, CMD_EXBASEMASK_WRITE}, extBaseMask},
        {{CMD_EXBASE_READ}, extBaseValues},
    };
    return table;
}
