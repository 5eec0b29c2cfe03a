/*
 * Sequences the tracker's script operations as a state machine: requests leave as signals, and
 * answers come back as method calls. The waiting value names the one answer expected next, and
 * most answers that do not match it are ignored. Two flags carry the purpose of a longer chain
 * across its steps: a built script goes through stop if running, login, list, upload and start,
 * while a configuration script ends after the upload. A page upload or a removal finishes with a
 * fresh login and list.
 */
#include "scripts/scriptflow.h"

#include "commands/fsparse.h"
#include "scripts/scriptpagerules.h"

ScriptFlow::ScriptFlow(const QString &scriptDirectory, QObject *parent)
    : QObject(parent), scriptDirectory(scriptDirectory)
{
}

void ScriptFlow::requestList()
{
    waiting = Waiting::LoginForList;
    emit loginRequested();
}

void ScriptFlow::requestRemoval(const QString &name)
{
    removedScriptName = name;
    waiting = Waiting::LoginForRemoval;
    emit loginRequested();
}

void ScriptFlow::uploadFromPage(const QString &pcPath, bool overwrite)
{
    startUpload(pcPath, overwrite);
}

// The link sends no file command whose name holds a separator: such an
// upload would never end.
void ScriptFlow::startUpload(const QString &pcPath, bool overwrite)
{
    const QString name = ScriptPageRules::trackerName(pcPath);
    if (!FsParse::safePath(name)) {
        // The state is cleared before failed() goes out, so its slots find no chain still waiting.
        endChains();
        emit failed(tr("Загрузка скрипта"),
                    tr("Имя скрипта %1 содержит недопустимый символ (\",\", \";\" или \"|\")").arg(name));
        return;
    }
    // Set before the signal: an answer arriving during the emit would otherwise not match and be
    // dropped.
    waiting = Waiting::Upload;
    emit uploadRequested(scriptDirectory, pcPath, overwrite);
}

// A running script is stopped first; its stop answer then reads the list,
// whose answer starts the upload.
void ScriptFlow::runBuiltScript(const QString &pcPath)
{
    scriptFilePath = pcPath;
    // Stays set through stop, login, list and upload; started(), startRefused() or endChains()
    // clears it.
    runScriptAfterUpload = true;
    if (scriptRunning)
        emit stopRequested();
    else
        requestList();
}

void ScriptFlow::placeConfigurationScript(const QString &pcPath)
{
    scriptFilePath = pcPath;
    scriptFromCfgPending = true;
    if (scriptRunning)
        emit stopRequested();
    else
        requestList();
}

void ScriptFlow::chooseScript(const QString &name)
{
    currentScriptName = name;
    emit scriptChosen(name);
}

bool ScriptFlow::startOrStop()
{
    if (scriptRunning) {
        emit stopRequested();
        return true;
    }
    if (currentScriptName.isEmpty())
        return false;
    // Folder and name are joined as they are, with no separator added.
    emit runRequested(scriptDirectory + currentScriptName);
    return true;
}

void ScriptFlow::stopIfRunning()
{
    if (scriptRunning)
        emit stopRequested();
}

void ScriptFlow::abandon()
{
    endChains();
}

void ScriptFlow::reset()
{
    endChains();
    currentScriptName.clear();
    scriptRunning = false;
}

// Returns true when the login belonged to a chain here and its next request has gone out, false
// when no login was awaited.
bool ScriptFlow::loginSucceeded()
{
    if (waiting == Waiting::LoginForList) {
        waiting = Waiting::List;
        emit listRequested(scriptDirectory);
        return true;
    }
    if (waiting == Waiting::LoginForRemoval) {
        waiting = Waiting::Removal;
        emit removalRequested(scriptDirectory, removedScriptName);
        return true;
    }
    return false;
}

void ScriptFlow::loginRefused()
{
    if (waiting != Waiting::LoginForList && waiting != Waiting::LoginForRemoval)
        return;
    endChains();
    emit failed(tr("Скрипты терминала"), tr("Терминал не принял вход в файловую систему"));
}

void ScriptFlow::listReceived(const QStringList &entries)
{
    if (waiting != Waiting::List)
        return;
    waiting = Waiting::Nothing;
    const QStringList names = ScriptPageRules::scriptNames(entries);
    if (runScriptAfterUpload || scriptFromCfgPending) {
        // The fresh list decides the overwrite: a name already on the tracker is uploaded with
        // overwrite set to true.
        startUpload(scriptFilePath, ScriptPageRules::listed(names, ScriptPageRules::trackerName(scriptFilePath)));
        return;
    }
    // Listing the scripts always stops a running one.
    if (scriptRunning)
        emit stopRequested();
    // Both chain flags are false here, so the answer to the stop above does not start another
    // list.
    emit listReady(names);
}

bool ScriptFlow::uploadFinished()
{
    if (waiting != Waiting::Upload)
        return false;
    waiting = Waiting::Nothing;
    if (scriptFromCfgPending) {
        scriptFromCfgPending = false;
        emit configurationScriptPlaced();
    } else if (runScriptAfterUpload) {
        // The script was stopped before the upload, so startOrStop() takes its start branch with
        // the name chosen here.
        chooseScript(ScriptPageRules::trackerName(scriptFilePath));
        startOrStop();
    } else {
        requestList();
    }
    return true;
}

bool ScriptFlow::uploadFailed()
{
    if (waiting != Waiting::Upload)
        return false;
    endChains();
    emit failed(tr("Загрузка скрипта"), tr("Не удалось загрузить скрипт в терминал"));
    return true;
}

bool ScriptFlow::removed()
{
    if (waiting != Waiting::Removal)
        return false;
    waiting = Waiting::Nothing;
    // Removing the chosen script also clears the choice, so startOrStop() cannot ask for a deleted
    // file.
    if (removedScriptName == currentScriptName) {
        currentScriptName.clear();
        emit scriptCleared();
    }
    removedScriptName.clear();
    requestList();
    return true;
}

void ScriptFlow::removalFailed()
{
    if (waiting != Waiting::Removal)
        return;
    // Copied first, because endChains() clears the name the message needs.
    const QString name = removedScriptName;
    endChains();
    emit failed(tr("Удаление скрипта"), tr("Не удалось удалить скрипт %1").arg(name));
}

void ScriptFlow::started()
{
    runScriptAfterUpload = false;
    setRunning(true);
}

void ScriptFlow::startRefused()
{
    runScriptAfterUpload = false;
}

void ScriptFlow::stopped()
{
    // Cleared before the chain goes on; otherwise startOrStop() after the upload would ask for
    // another stop instead of a start.
    setRunning(false);
    if (runScriptAfterUpload || scriptFromCfgPending)
        requestList();
}

void ScriptFlow::stateReceived(bool running)
{
    // Unlike stopped(), a state report does not move a chain forward.
    setRunning(running);
}

void ScriptFlow::setRunning(bool on)
{
    // Repeated reports of the same state emit nothing.
    if (scriptRunning == on)
        return;
    scriptRunning = on;
    emit runningChanged(on);
}

// Forgets the pending work but keeps the chosen script and the running state, which outlast a
// failed chain.
void ScriptFlow::endChains()
{
    waiting = Waiting::Nothing;
    runScriptAfterUpload = false;
    scriptFromCfgPending = false;
    removedScriptName.clear();
}
