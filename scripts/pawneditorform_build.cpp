// Building, running and stopping scripts; the platform; the jump from the
// build log to a compiler message's line.
#include "scripts/pawneditorform.h"
#include "ui_pawneditorform.h"

#include "core/prompt.h"
#include "core/settings.h"
#include "scripts/pawnbuild.h"
#include "scripts/pawnbuildrunoptform.h"

#include <Qsci/qsciscintilla.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

int PawnEditorForm::buildScript()
{
    QsciScintilla *editor = currentEditor();
    if (!editor || editor->objectName().isEmpty()) {
        if (!saveScriptAs())
            return -1;
        return buildScript();
    }
    if (!saveScript())
        return -1;

    ui->buildLog->clear();
    buildLineFiles.clear();
    const QString textColour = colorTheme.standartText.name();
    const PawnCompiler::Result result = compiler.build(editor->objectName(), compilerFlags, targetPlatform);
    if (!result.commandLine.isEmpty()) {
        appendLog(PawnBuild::commandHtml(result.commandLine, textColour));
        appendLog(PawnBuild::outputHtml(result.standardOutput, textColour));
        const QVector<PawnBuild::Message> messages = PawnBuild::parseErrorOutput(result.errorOutput);
        buildLineFiles = PawnBuild::lineFiles(messages);
        for (const PawnBuild::Message &message : messages)
            appendLog(PawnBuild::messageHtml(message, textColour));
    }
    if (!result.failure.isEmpty()) {
        appendLog(PawnBuild::failureHtml(result.failure));
        qWarning().noquote() << result.failure + QStringLiteral("/C:12");
    }
    return result.exitCode;
}

void PawnEditorForm::appendLog(const QString &html)
{
    ui->buildLog->append(html);
}

void PawnEditorForm::runScript()
{
    if (buildScript() != 0)
        return;
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    const QString source = editor->objectName();
    if (!PawnBuild::nameFits(QFileInfo(source).fileName(), targetPlatform)) {
        Prompt::critical(this, tr("Ошибка"), tr("Слишком длинное имя скрипта, максимальный размер имени 8+3"));
        return;
    }
    emit runPawnScript(PawnBuild::compiledPath(source), runArguments);
}

void PawnEditorForm::stopScript()
{
    emit stopPawnScript();
}

void PawnEditorForm::setTargetDev(const QString &devId)
{
    targetPlatform = PawnBuild::platformForDevice(devId, targetPlatform);
    if (PawnBuild::findPlatform(targetPlatform))
        selectPlatform(targetPlatform);
    else
        showPlatform();
}

void PawnEditorForm::selectPlatform(const QString &code)
{
    targetPlatform = code;
    for (const PawnBuild::Platform &platform : PawnBuild::platforms())
        findChild<QAction *>(QLatin1String(platform.actionName))->setChecked(code == QLatin1String(platform.code));
    showPlatform();
}

void PawnEditorForm::showPlatform()
{
    platformLabel->setText(tr(" Платформа: Орвик") + targetPlatform);
}

void PawnEditorForm::showBuildRunOptForm()
{
    auto *form = new PawnBuildRunOptForm(compilerFlags, runArguments, this);
    connect(form, &PawnBuildRunOptForm::updateBuilRunOptions, this, &PawnEditorForm::updateBuilRunOptions);
    form->show();
}

void PawnEditorForm::updateBuilRunOptions(const QString &buildOpt, const QString &runArg)
{
    if (buildOpt != compilerFlags) {
        writeSetting(QStringLiteral("Pawn"), QStringLiteral("CompilerFlags"), buildOpt);
        compilerFlags = buildOpt;
    }
    runArguments = runArg;
}

void PawnEditorForm::moveCursorToLine(int lineNumber)
{
    if (QsciScintilla *editor = currentEditor()) {
        editor->setCursorPosition(lineNumber - 1, 0);
        editor->setFocus();
    }
}

// Tabs are matched by file name (without the modified mark), not by folder.
void PawnEditorForm::lineSelected(int lineNumber)
{
    if (!currentEditor())
        return;
    const QString file = buildLineFiles.value(lineNumber);
    const QString name = QFileInfo(file).fileName();
    auto titleOf = [this](int index) { return ui->pawnEditTabs->tabText(index).remove(QLatin1Char('*')); };
    if (titleOf(ui->pawnEditTabs->currentIndex()) != name) {
        int found = -1;
        for (int index = 0; index < ui->pawnEditTabs->count() && found < 0; ++index) {
            if (titleOf(index) == name)
                found = index;
        }
        if (found >= 0) {
            ui->pawnEditTabs->setCurrentIndex(found);
        } else if (!file.isEmpty()) {
            // The compiler runs in the pawn folder: a relative name is relative to it.
            readScriptFile(QDir(PawnCompiler::pawnDir()).absoluteFilePath(file));
        }
    }
    moveCursorToLine(lineNumber);
}
