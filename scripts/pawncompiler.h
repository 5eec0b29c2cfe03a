#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Runs the Pawn compiler on one source and waits for it, at most the time
// limit. The compiler is not shipped: its path is the setting
// Pawn/CompilerPath (relative to the program's folder, or absolute), and it
// runs in the program's "pawn" folder. The compiled file of an earlier build
// is removed first, so a failed build never leaves an old one to be run.
class PawnCompiler
{
    Q_DECLARE_TR_FUNCTIONS(PawnCompiler)

public:
    struct Result
    {
        // The compiler's exit code; -1 when no usable build took place
        // (compiler missing, not started, crashed, past the time limit, or
        // no compiled file written).
        int exitCode = -1;
        QString commandLine;   // as the log shows it; empty when nothing ran
        QByteArray standardOutput;
        QByteArray errorOutput;
        QString failure;       // why the build failed on our side; empty otherwise
    };

    static constexpr int defaultTimeLimitMs = 30000;

    static QString pawnDir();
    static QString compilerPath();

    void setTimeLimitMs(int ms) { timeLimitMs = ms; }

    // Blocks for the compiler's run (the caller's window waits with it).
    Result build(const QString &sourcePath, const QString &flags, const QString &platform) const;

private:
    static QString notRunnable(const QString &program);

    int timeLimitMs = defaultTimeLimitMs;
};
