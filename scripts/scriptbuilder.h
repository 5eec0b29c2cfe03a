#pragma once

#include "scripts/pawncompiler.h"

#include <QColor>
#include <QMap>
#include <QString>

class QTextEdit;

// The editor window's builds: the compiler options (the setting
// Pawn/CompilerFlags) and the run arguments, one build of a saved source
// with its log, and which file each compiler message of the log is about.
class ScriptBuilder
{
public:
    explicit ScriptBuilder(QTextEdit *buildLog) : buildLog(buildLog) {}

    // The compiler options of the settings (only a missing one is written back).
    void readSettings();

    QString compilerOptions() const { return compilerFlags; }
    QString runArgs() const { return runArguments; }
    // New options; the compiler options are stored when they changed.
    void setOptions(const QString &buildOpt, const QString &runArg);

    // Builds a saved source for a platform and writes the log afresh (text
    // in `textColour`); the compiler's exit code, -1 when no usable build
    // took place.
    int build(const QString &sourcePath, const QString &platform, const QColor &textColour);
    // The log's line -> the file of the compiler message on it.
    const QMap<int, QString> &messageFiles() const { return lineFiles; }

    void setTimeLimitMs(int ms) { compiler.setTimeLimitMs(ms); }

private:
    QTextEdit *const buildLog;
    PawnCompiler compiler;
    QString compilerFlags;
    QString runArguments;
    QMap<int, QString> lineFiles;
};
