/*
 * Turns answers about inputs and outputs into stored configuration groups or into signals for the
 * live pages. Plain settings are described in the table and handled by the shared settingGroup and
 * numberedGroup factories; the functions here cover the outputs and the live input readings, which
 * need a signal or a step of their own. Configuration handlers store first and then call
 * recognised, while the live ones only emit and let an unknown answer drop. What an output write
 * means depends on the context's write mode.
 */
#include "commands/answerdispatch.h"
#include "commands/settingsparse.h"

#include "commands/deviceinterface.h"

// Inputs and outputs: input modes, limits, static input, debounce and fuel
// limits of inputs, digital outputs and their scenarios, and the live
// readings of inputs and output states.

namespace {

QRegularExpression withCase(const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern));
}

// For tests that should accept any spelling of the keyword, such as "Output1" as well as
// "OUTPUT1".
QRegularExpression anyCase(const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
}

// The digit is required, so "OUTPUT1=0" names an output but the collective "OUTPUTS=" line does
// not.
bool namesAnOutput(const QString &answer)
{
    static const QRegularExpression output = anyCase("OUTPUT\\d");
    return AnswerText::matches(answer, output);
}

// Live: no keyword test, the readings go to the status page as they are.
void inputs(AnswerContext &ctx)
{
    emit ctx.device().analogInput(AnswerText::removeText(ctx.answer(), QStringLiteral("INPUTS=")));
}

// One output read (OUTPUT0 or OUTPUT1).
void outputRead(AnswerContext &ctx)
{
    if (!namesAnOutput(ctx.answer())) {
        ctx.notRecognised();
        return;
    }
    // The output number comes from the answer, not from the command, because one handler serves
    // both reads. It is text: as a suffix it names the group, and as an integer it tells the
    // signal which output changed, so "1" gives digital_output1 and 1.
    const SettingsParse::OutputState output = SettingsParse::outputState(ctx.answer());
    ctx.addElement(QStringLiteral("digital_output") + output.number, {QStringLiteral("param"), output.state});
    emit ctx.device().setOutputState(output.state, output.number.toInt());
    ctx.recognised();
}

// After an output switch (device control) or, in write mode, the echo of the
// configuration writer's output group.
void outputSwitch(AnswerContext &ctx)
{
    // A configuration write only has to move on, so any echo is accepted. Outside write mode the
    // answer must name an output before the device is reported ready; otherwise nothing is
    // reported.
    if (ctx.writeMode()) {
        ctx.recognised();
        return;
    }
    if (namesAnOutput(ctx.answer()))
        ctx.report(DEV_READY);
}

void outputOneState(AnswerContext &ctx)
{
    // Takes the label off, so that "OUTPUT1=1" reaches the page as "1".
    static const QRegularExpression label = withCase("OUTPUT\\d=");
    if (namesAnOutput(ctx.answer()))
        emit ctx.device().updateOut1State(AnswerText::removeMatches(ctx.answer(), label));
}

void outputStates(AnswerContext &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("OUTPUTS")))
        return;
    // A copy, since remove changes the string in place and the context's answer has to stay whole.
    QString rest = ctx.answer();
    rest.remove(QStringLiteral("OUTPUTS="), Qt::CaseSensitive);
    emit ctx.device().updateOutputsStates(AnswerText::values(rest));
}

// Every state of the answer is its own group, digital_output0 upwards.
void outputsRead(AnswerContext &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("OUTPUTS"))) {
        ctx.notRecognised();
        return;
    }
    // The number of groups follows the answer: the states 1, 0, 1 fill digital_output0 to
    // digital_output2. Groups beyond the last state are not touched.
    const QStringList states = AnswerText::values(AnswerText::removeText(ctx.answer(), QStringLiteral("OUTPUTS=")));
    for (int i = 0; i < states.size(); ++i)
        ctx.addElement(QStringLiteral("digital_output%1").arg(i), {QStringLiteral("param"), states.at(i)});
    ctx.recognised();
}

} // namespace

// The dispatch table for inputs and outputs, built once on the first call. Numbered settings have
// a read code per index but a single write code, so the command alone cannot tell which item an
// echo belongs to. The first expression of such a row therefore captures the number from the
// answer: "SETLIM1=" yields 1.
const AnswerHandlerTable &ioAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_INPUTS_READ}, &inputs},
        {{CMD_SETINPUTS_READ, CMD_SETINPUTS_WRITE},
         settingGroup({"SETINPUTS", "inputs_mode", {"input%1_mode"}, Take::EveryPart})},
        {{CMD_SETLIM0_READ, CMD_SETLIM1_READ, CMD_SETLIM2_READ, CMD_SETLIM_WRITE},
         numberedGroup({"SETLIM", withCase("SETLIM(\\d+)"), withCase("SETLIM\\d="), "input_limits_", {"log0", "log1"}})},
        {{CMD_INSTATIC_READ, CMD_INSTATIC_WRITE},
         settingGroup({"INSTATIC", "in_static", {"param", "log_level"}, Take::Parts, Unrecognised::GoesOnAtOnce})},
        {{CMD_OUTPUT_WRITE}, &outputSwitch},
        {{CMD_OUTPUT_READ, CMD_OUTPUT1_READ}, &outputRead},
        {{CMD_OUTPUT1_STATE_READ}, &outputOneState},
        {{CMD_OUTPUTS_STATES_READ}, &outputStates},
        {{CMD_OUTPUTS_READ}, &outputsRead},
        {{CMD_OUTSCENARIO0_READ, CMD_OUTSCENARIO1_READ, CMD_OUTSCENARIO2_READ, CMD_OUTSCENARIO3_READ,
          CMD_OUTSCENARIO_WRITE},
         numberedGroup({"OUTSCENARIO", withCase("OUTSCENARIO(\\d)"), withCase("OUTSCENARIO(\\d)="), "out_scenario_",
                        {"scenario", "param"}, Take::Parts, Unrecognised::GoesOnAtOnce})},
        {{CMD_SETBOUNCE2_READ, CMD_SETBOUNCE3_READ, CMD_SETBOUNCE4_READ, CMD_SETBOUNCE5_READ, CMD_SETBOUNCE_WRITE},
         numberedGroup({"SETBOUNCE", withCase("SETBOUNCE(\\d+)"), withCase("SETBOUNCE\\d="), "bounce_in", {"value"},
                        Take::Rest})},
        {{CMD_IOFUELLIM0_READ, CMD_IOFUELLIM1_READ, CMD_IOFUELLIM2_READ, CMD_IOFUELLIM3_READ, CMD_IOFUELLIM4_READ,
          CMD_IOFUELLIM_WRITE},
         numberedGroup({"IOFUELLIM", withCase("IOFUELLIM(\\d)"), withCase("IOFUELLIM(\\d)="), "iofuellim",
                        {"min", "max"}, Take::Parts, Unrecognised::GoesOnAtOnce})},
    };
    return table;
}
