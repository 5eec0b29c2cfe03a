/*
 * Carries out one compiler run from start to finish and sorts its outcome into a Result. build()
 * clears away the old compiled file, checks the program, starts it with the arguments PawnBuild
 * prepares, collects both output channels and then decides between an exit code and a failure
 * text. Every early return leaves exitCode at -1 with `failure` filled in.
 */
#include "scripts/pawncompiler.h"

#include "core/apppaths.h"
#include "core/settings.h"
#include "scripts/pawnbuild.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QString PawnCompiler::pawnDir()
{
    return QDir::cleanPath(AppPaths::shippedPath(QStringLiteral("pawn")));
}

QString PawnCompiler::compilerPath()
{
    const QString configured = settingValue(QStringLiteral("Pawn"), QStringLiteral("CompilerPath")).toString();
    // An absolute setting is used as it stands; anything else goes through shippedPath().
    if (QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::cleanPath(AppPaths::shippedPath(configured));
}

QString PawnCompiler::notRunnable(const QString &program)
{
    return tr("Компилятор Pawn не найден или не запускается: %1 (путь задаёт настройка Pawn/CompilerPath)")
        .arg(program);
}

PawnCompiler::Result PawnCompiler::build(const QString &sourcePath, const QString &flags,
                                         const QString &platform) const
{
    Result result;
    const QString compiled = PawnBuild::compiledPath(sourcePath);
    // With the old file gone, finding one after the run proves that this run wrote it.
    if (QFileInfo::exists(compiled) && !QFile::remove(compiled)) {
        result.failure = tr("Не удалось удалить прежний файл %1").arg(compiled);
        return result;
    }

    const QString program = compilerPath();
    const QFileInfo programInfo(program);
    // Tested before commandLine is set, so the log shows no command for a program that cannot run.
    if (!programInfo.isFile() || !programInfo.isExecutable()) {
        result.failure = notRunnable(program);
        return result;
    }

    const QStringList arguments = PawnBuild::arguments(flags, sourcePath, pawnDir(), platform);
    result.commandLine = PawnBuild::commandLineText(program, arguments);
    qDebug().noquote() << "CC CMD:" << result.commandLine;

    QProcess process;
    process.setWorkingDirectory(pawnDir());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeLimitMs)) {
        result.failure = notRunnable(program);
        return result;
    }
    const bool finished = process.waitForFinished(timeLimitMs);
    if (!finished) {
        // kill() does not wait, so up to a second is given for the process to end before its
        // remaining output is read.
        process.kill();
        process.waitForFinished(1000);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.errorOutput = process.readAllStandardError();

    // The order matters: an exit code means something only after a normal exit. A non-zero code is
    // no `failure`, since the compiler's own messages explain it; code 0 without a compiled file
    // is one. The limit is shown in seconds, 1500 ms as 1.5.
    if (!finished)
        result.failure = tr("Компилятор не закончил работу за %1 с и остановлен").arg(timeLimitMs / 1000.0);
    else if (process.exitStatus() != QProcess::NormalExit)
        result.failure = tr("Компилятор завершился аварийно");
    else if (process.exitCode() == 0 && !QFileInfo::exists(compiled))
        result.failure = tr("Компилятор не создал файл %1").arg(compiled);
    else
        result.exitCode = process.exitCode();
    return result;
}
