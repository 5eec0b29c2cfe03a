/*
 * Turns one answer line into signals, reports or a stored setting, with the handler picked by
 * command id from the table at the end. A handler looks for its keyword, cuts the prefix off, lets
 * ScriptParse read the rest and passes the result on through the AnswerContext. Handlers that
 * belong to the configuration read must also settle the answer with recognised() or
 * notRecognised(); those for live values and actions just return when the keyword is missing.
 */
#include "commands/answerdispatch.h"
#include "commands/scriptparse.h"
#include "commands/settingsparse.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// Pawn scripts on the tracker (run state, run, stop, autorun, parameters and
// values), the check of an uploaded file and the firmware update of fuel
// level sensors from such a file.

namespace {

// Text in front of the prefix stays, and an answer without the prefix comes back whole: "RUN=0"
// gives "0", but "RUN" stays "RUN".
QString restAfter(const QString &answer, const char *prefix)
{
    return AnswerText::removeText(answer, QString::fromLatin1(prefix));
}

bool has(const QString &answer, const char *keyword)
{
    return AnswerText::contains(answer, QString::fromLatin1(keyword));
}

void emitRunState(AnswerContext &ctx)
{
    const ScriptParse::RunState run = ScriptParse::runState(restAfter(ctx.answer(), "RUN="));
    emit ctx.device().setScriptState(run.state, run.path);
}

// Part of the configuration read: asked once more when not recognised.
void runStateRead(AnswerContext &ctx)
{
    if (!has(ctx.answer(), "RUN")) {
        ctx.notRecognised();
        return;
    }
    emitRunState(ctx);
    ctx.recognised();
}

// Asked by the scripts page: only the state.
void runStateLive(AnswerContext &ctx)
{
    if (has(ctx.answer(), "RUN"))
        emitRunState(ctx);
}

void run(AnswerContext &ctx)
{
    if (!has(ctx.answer(), "RUN"))
        return;
    // Only a result that reads as the number 0 means the script runs.
    const std::optional<int> code = ScriptParse::runResult(restAfter(ctx.answer(), "RUN="));
    // An empty optional compares unequal to 0, so a missing code takes the error branch like a
    // nonzero one.
    ctx.report(code == 0 ? DEV_SCRIPT_RUNNING : DEV_SCRIPT_RUN_ERROR);
}

void autorun(AnswerContext &ctx)
{
    if (!has(ctx.answer(), "AUTORUN")) {
        ctx.notRecognised();
        return;
    }
    const QStringList fields = ScriptParse::autorunFields(restAfter(ctx.answer(), "AUTORUN="));
    if (fields.isEmpty())
        qDebug().noquote() << "Autorun answer without mode and path, script_autorun left unchanged/C:12";
    else
        ctx.addElement(QStringLiteral("script_autorun"), fields);
    // Reached with an empty field list too: the keyword alone settles the answer, even when
    // nothing was stored.
    ctx.recognised();
}

void amxValues(AnswerContext &ctx)
{
    if (!has(ctx.answer(), "AMX"))
        return;
    // A copy is needed because QString::remove() changes the string in place.
    QString rest = ctx.answer();
    rest.remove(QStringLiteral("AMX "), Qt::CaseSensitive);
    emit ctx.device().updateAmxValues(ScriptParse::amxValues(rest));
}

void fileCheck(AnswerContext &ctx)
{
    if (!has(ctx.answer(), "TSTFILE"))
        return;
    const ScriptParse::FileCheck check = ScriptParse::fileCheck(restAfter(ctx.answer(), "TSTFILE="));
    if (check.code == 0) {
        if (!check.complete)
            qDebug().noquote() << "File check answer without size or CRC/C:12";
        emit ctx.device().answerCheckFile(check.size, check.crc);
    } else if (check.code >= 1 && check.code <= 3) {
        ctx.report(DEV_FLS_FW_CHECK_ERROR);
    } else {
        qDebug().noquote() << "File check answer with an unknown result, ignored/C:12";
    }
}

void sensorUpdate(AnswerContext &ctx)
{
    if (!has(ctx.answer(), "ESCORTUPDATE"))
        return;
    ctx.setWriteMode(false);
    bool ok = false;
    // toInt() also returns 0 for text that is no number, so ok has to be tested with it: "abc"
    // gives 0 with ok false and is reported as an error.
    const int result = restAfter(ctx.answer(), "ESCORTUPDATE=").toInt(&ok);
    ctx.report(ok && result == 0 ? DEV_FLS_FW_UPDATE_OK : DEV_FLS_FW_UPDATE_ERROR);
}

} // namespace

const AnswerHandlerTable &scriptAnswerHandlers()
{
    // Built once, on the first call, so the returned reference stays valid.
    static const AnswerHandlerTable table = {
        {{CMD_RUN_CHECK_READ}, &runStateRead},
        {{CMD_RUN_STATE_READ}, &runStateLive},
        {{CMD_RUN_EXEC}, &run},
        {{CMD_ABORT_EXEC}, acknowledgement(QStringLiteral("ABORT"), DEV_SCRIPT_STOPPED, std::nullopt)},
        {{CMD_AUTORUN_READ, CMD_AUTORUN_WRITE}, &autorun},
        {{CMD_SETAMX_READ, CMD_SETAMX_WRITE},
         settingGroup({"SETAMX", "script_params", {"mode", "param"}, Take::Parts, Unrecognised::GoesOnAtOnce})},
        {{CMD_AMX_READ}, &amxValues},
        {{CMD_TSTFILE_READ}, &fileCheck},
        {{CMD_ESCORTUPDATE_EXEC}, &sensorUpdate},
    };
    return table;
}
