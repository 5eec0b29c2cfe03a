#include "commands/answerdispatch.h"
#include "commands/moduleparse.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// The modem and network, the fuel sensor report, the black box and history,
// and the module and SIM lines of the system report. Each answer becomes one
// signal or state; none stores anything or takes a next step.

namespace {

using Ctx = AnswerContext;

void netmon(Ctx &ctx)
{
    if (const auto params = ModuleParse::netmon(ctx.answer()))
        emit ctx.device().updateLbsParams(*params);
}

void gsmStatus(Ctx &ctx)
{
    if (const auto status = ModuleParse::gsmStatus(ctx.answer()))
        emit ctx.device().updateModemStatus(*status);
}

void llsReport(Ctx &ctx)
{
    if (auto report = ModuleParse::llsReport(ctx.answer()))
        emit ctx.device().updateLlsReport(&*report); // lives for the call only
}

void bboxParams(Ctx &ctx)
{
    if (const auto params = ModuleParse::bboxParams(ctx.answer()))
        emit ctx.device().answerBboxParams(*params);
}

void bboxCounts(Ctx &ctx)
{
    if (const auto counts = ModuleParse::bboxCounts(ctx.answer()))
        emit ctx.device().updateBboxRecords(*counts);
}

void historyHeader(Ctx &ctx)
{
    if (const auto header = ModuleParse::historyHeader(ctx.answer())) {
        emit ctx.device().setHistoryColumnHeader(*header);
        return;
    }
    // The header is asked again, but not for ever, and never alone in the middle of a batch.
    if (ctx.inBatchHandOver() || !ctx.askAgainBounded()) {
        qWarning().noquote() << QStringLiteral("E::History header answer without HISTORY, given up: ") + ctx.answer();
        ctx.setPending(CMD_NONE);
    }
}

void historyRecords(Ctx &ctx)
{
    if (const auto records = ModuleParse::historyRecords(ctx.answer()))
        emit ctx.device().setRecordParams(*records);
}

void extraPackSent(Ctx &ctx)
{
    ctx.report(DEV_EXTRA_PACK_SENT);
}

void networkInfo(Ctx &ctx)
{
    emit ctx.device().answerNetInfo(ModuleParse::networkInfo(ctx.answer()));
}

} // namespace

const AnswerHandlerTable &moduleAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_NETMON_READ}, netmon},
        {{CMD_GSMSTATUS_READ}, gsmStatus},
        {{CMD_LLSREPORT_READ}, llsReport},
        {{CMD_BBOX_PARAMS_READ}, bboxParams},
        {{CMD_BBOX_COUNTS_READ}, bboxCounts},
        {{CMD_HISTORY_HEADER_READ}, historyHeader},
        {{CMD_HISTORY_RECORD_READ}, historyRecords},
        {{CMD_BBOX_PUSH_EXEC}, extraPackSent},
        {{CMD_NETWORK_SIM_INFO_READ}, networkInfo},
        // CMD_EXTRA_INFO_READ has no handling: its answer is dropped.
    };
    return table;
}
