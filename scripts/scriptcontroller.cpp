#include "scripts/scriptcontroller.h"

#include "core/settings.h"
#include "files/fsrequestrouter.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

ScriptController::ScriptController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("scripts")),
      fileSystem(fileSystem)
{
    directory = settingValue(QStringLiteral("Device"), QStringLiteral("ScriptDirectory")).toString();
}

void ScriptController::wire()
{
    connect(this, &ScriptController::getScriptsList, link, &DeviceInterface::getDirectoryList);
    connect(this, &ScriptController::removeFile, link, &DeviceInterface::removeFile);

    reactions->addReaction({DEV_SCRIPT_RUNNING, DEV_SCRIPT_RUN_ERROR}, this, &ScriptController::onRunning);
    reactions->addGate({DEV_SCRIPT_STOPPED}, this, &ScriptController::onStopped);
    reactions->addGate({DEV_SCRIPT_WRITE_END}, this, &ScriptController::onUploaded);

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::ScriptList, this, [this] { return continueAfterLogin(); });
    fileSystem.addStep(Event::FileRemoved, Waiter::ScriptList, this, [this] { return scriptRemoved(); });
    // An open script editor keeps the window open when the user cancels saving its tabs.
    window->addCloseGuard(this, [this] { return !emit editorCloseRefused(); });
}

void ScriptController::reset()
{
    clearStatus();
    ui->scriptNameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
}

void ScriptController::clearStatus()
{
    currentName.clear();
    listMode = NoListing;
    listRequested = false;
    ui->scriptNameLabel->clear();
    ui->scriptStateLabel->clear();
    ui->scriptAutoRunCheckBox->setChecked(false);
    ui->scriptAutoRunCheckBox->setStyleSheet(QLatin1String(FormStyles::checkBoxNormal));
}

void ScriptController::onRunning(DevStates state)
{
    runAfterUpload = false;
    if (state != DEV_SCRIPT_RUNNING)
        return;
    ui->scriptStateLabel->setText(tr("Выполняется"));
    ui->runStopScriptPushButton->setText(tr("Остановить"));
    running = true;
}

// A script stopped for an upload: the list is read again instead of going ready.
bool ScriptController::onStopped(DevStates)
{
    ui->scriptStateLabel->setText(tr("Остановлен"));
    ui->runStopScriptPushButton->setText(tr("Запустить"));
    running = false;
    if (!runAfterUpload && !uploadForConfig)
        return false;
    emit listNeeded();
    return true;
}

// The state stays "script written" until the next request's answer.
bool ScriptController::onUploaded(DevStates)
{
    fileSystem.resetBrowsePaths();
    if (uploadForConfig) {
        uploadForConfig = false;
        emit scriptFromCfgWriteOk();
    } else if (runAfterUpload) {
        emit runNeeded(QFileInfo(filePath).fileName());
    } else {
        emit listNeeded();
    }
    return true;
}

bool ScriptController::continueAfterLogin()
{
    if (!listRequested || (listMode != RemoveScript && listMode != ListScripts))
        return false;
    if (listMode == RemoveScript)
        emit removeFile(directory, removedName);
    else
        emit getScriptsList(directory);
    return true;
}

bool ScriptController::scriptRemoved()
{
    if (!listRequested)
        return false;
    if (removedName == currentName)
        clearStatus();
    removedName.clear();
    emit listNeeded();
    return true;
}
