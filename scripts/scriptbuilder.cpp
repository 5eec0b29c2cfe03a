/*
 * Runs the compiler on a source file and turns its result into a coloured HTML log, using the
 * flags read from the settings. A build empties the log and the line-to-file map together, then
 * fills both from the same parsed messages, so the map does not outlive the log it describes.
 */
#include "scripts/scriptbuilder.h"

#include "core/settings.h"
#include "scripts/pawnbuild.h"

#include <QDebug>
#include <QTextEdit>

namespace {

const QString pawnGroup = QStringLiteral("Pawn");
const QString flagsKey = QStringLiteral("CompilerFlags");

} // namespace

void ScriptBuilder::readSettings()
{
    compilerFlags = settingValue(pawnGroup, flagsKey).toString();
}

void ScriptBuilder::setOptions(const QString &buildOpt, const QString &runArg)
{
    // Unchanged flags cause no settings write; the run arguments are kept in memory only.
    if (buildOpt != compilerFlags) {
        writeSetting(pawnGroup, flagsKey, buildOpt);
        compilerFlags = buildOpt;
    }
    runArguments = runArg;
}

int ScriptBuilder::build(const QString &sourcePath, const QString &platform, const QColor &textColour)
{
    buildLog->clear();
    lineFiles.clear();
    const QString colour = textColour.name();
    const PawnCompiler::Result result = compiler.build(sourcePath, compilerFlags, platform);
    // With no command line there is no compiler output to show, and the map stays empty.
    if (!result.commandLine.isEmpty()) {
        buildLog->append(PawnBuild::commandHtml(result.commandLine, colour));
        buildLog->append(PawnBuild::outputHtml(result.standardOutput, colour));
        const QVector<PawnBuild::Message> messages = PawnBuild::parseErrorOutput(result.errorOutput);
        lineFiles = PawnBuild::lineFiles(messages);
        for (const PawnBuild::Message &message : messages)
            buildLog->append(PawnBuild::messageHtml(message, colour));
    }
    // Tested separately, so a failure can also follow compiler output in the log.
    if (!result.failure.isEmpty()) {
        buildLog->append(PawnBuild::failureHtml(result.failure));
        qWarning().noquote() << result.failure + QStringLiteral("/C:12");
    }
    return result.exitCode;
}
