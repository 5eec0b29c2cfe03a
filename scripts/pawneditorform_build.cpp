// Building, running and stopping scripts; the platform; the jump from the
// build log to a compiler message's line.
#include "scripts/pawneditorform.h"
#include "ui_pawneditorform.h"

#include "core/prompt.h"
#include "scripts/editorlook.h"
#include "scripts/editortabs.h"
#include "scripts/pawnbuild.h"
#include "scripts/pawnbuildrunoptform.h"
#include "scripts/scriptbuilder.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>

// Turns the current editor's text into a built script, asks for it to be run through a signal, and
// leads from a compiler message back to its source line. Running goes through building and
// building through saving, so a refused or failed save ends the chain with -1. The target platform
// is shared state: choosing a device or a menu entry sets it, and the build and the name check
// read it.
int PawnEditorForm::buildScript()
{
    QsciScintilla *editor = currentEditor();
    if (!editor || editor->objectName().isEmpty()) {
        // With no editor at all, saveScriptAs() returns false, so this branch also covers the null
        // case.
        if (!saveScriptAs())
            return -1;
        return buildScript();
    }
    // The builder is given a path and not the text, so unsaved edits have to reach the disk first.
    if (!saveScript())
        return -1;
    return builder->build(editor->objectName(), targetPlatform, look->theme().standartText);
}

void PawnEditorForm::runScript()
{
    // Only a result of 0 goes on to the run, so a stale compiled file is not sent after a failed
    // build.
    if (buildScript() != 0)
        return;
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    // Read after the build, because a script without a path gets its name while buildScript()
    // saves it.
    const QString source = editor->objectName();
    if (!PawnBuild::nameFits(QFileInfo(source).fileName(), targetPlatform)) {
        Prompt::critical(this, tr("Ошибка"), tr("Слишком длинное имя скрипта, максимальный размер имени 8+3"));
        return;
    }
    emit runPawnScript(PawnBuild::compiledPath(source), builder->runArgs());
}

void PawnEditorForm::stopScript()
{
    emit stopPawnScript();
}

void PawnEditorForm::setTargetDev(const QString &devId)
{
    targetPlatform = PawnBuild::platformForDevice(devId, targetPlatform);
    // For a platform that is not in the list only the label changes, and the menu keeps its check
    // marks.
    if (PawnBuild::findPlatform(targetPlatform))
        selectPlatform(targetPlatform);
    else
        showPlatform();
}

void PawnEditorForm::selectPlatform(const QString &code)
{
    targetPlatform = code;
    // Each listed platform's action is set or cleared, and its action name must be the object name
    // of a QAction in this window.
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
    // The form is shown without waiting for it, so new values arrive later through the signal.
    auto *form = new PawnBuildRunOptForm(builder->compilerOptions(), builder->runArgs(), this);
    connect(form, &PawnBuildRunOptForm::updateBuilRunOptions, this, &PawnEditorForm::updateBuilRunOptions);
    form->show();
}

void PawnEditorForm::updateBuilRunOptions(const QString &buildOpt, const QString &runArg)
{
    builder->setOptions(buildOpt, runArg);
}

QString PawnEditorForm::compilerOptions() const
{
    return builder->compilerOptions();
}

QString PawnEditorForm::runArgs() const
{
    return builder->runArgs();
}

const QMap<int, QString> &PawnEditorForm::messageFiles() const
{
    return builder->messageFiles();
}

void PawnEditorForm::setBuildTimeLimitMs(int ms)
{
    builder->setTimeLimitMs(ms);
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
    // A line without a message gives an empty name. Then no file is opened and the cursor moves in
    // whichever tab is current.
    const QString file = builder->messageFiles().value(lineNumber);
    // The compiler runs in the pawn folder: a relative name is relative to it.
    if (!tabs->showFile(QFileInfo(file).fileName()) && !file.isEmpty())
        readScriptFile(QDir(PawnCompiler::pawnDir()).absoluteFilePath(file));
    moveCursorToLine(lineNumber);
}
