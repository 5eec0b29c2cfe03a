#include "scripts/scriptcontroller.h"

#include "catalogue/db_worker.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "scripts/pawneditorform.h"
#include "scripts/scriptpagerules.h"
#include "scripts/selectscriptform.h"
#include "shell/formstyles.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kValueLabels = 32;

} // namespace

ScriptController::ScriptController(const WindowContext &context, FsRequestRouter &fileSystem,
                                   ModelSetupController &modelSetup)
    : ScriptAccess(context, QStringLiteral("scripts")),
      ui(context.ui),
      fileSystem(fileSystem),
      modelSetup(modelSetup),
      flow(settingValue(QStringLiteral("Device"), QStringLiteral("ScriptDirectory")).toString())
{
    for (int i = 0; i < kValueLabels; ++i)
        valueLabels.append(ui->scriptPage->findChild<QLabel *>(QStringLiteral("amx%1ValLabel").arg(i)));
    valueLabels.removeAll(nullptr);
    ui->scriptNameLabel->setTextFormat(Qt::PlainText); // a name from the tracker's listing
}

// The editor has no parent: it goes with the window.
ScriptController::~ScriptController()
{
    delete pawnEditorForm;
}

void ScriptController::wire()
{
    connect(link, &DeviceInterface::setScriptState, this, &ScriptController::updateScriptState);
    connect(link, &DeviceInterface::fsAuthorizationRequest, this, [this] { flow.loginRefused(); });
    connect(link, &DeviceInterface::fileRemoveRefused, this, [this] { flow.removalFailed(); });

    connect(ui->selectScriptPushButton, &QPushButton::clicked, this, &ScriptController::openScriptDialog);
    connect(ui->runStopScriptPushButton, &QPushButton::clicked, this, &ScriptController::runOrStop);
    connect(ui->runPawnEditorPushButton, &QPushButton::clicked, this, &ScriptController::runPawnEditor);
    connect(ui->pawnEditorButton, &QPushButton::pressed, this, &ScriptController::runPawnEditor);
    connectFlow();

    reactions->addReaction({DEV_SCRIPT_RUNNING, DEV_SCRIPT_RUN_ERROR}, this, &ScriptController::onRunning);
    reactions->addGate({DEV_SCRIPT_STOPPED}, this, &ScriptController::onStopped);
    reactions->addGate({DEV_SCRIPT_WRITE_END}, this, &ScriptController::onUploaded);
    reactions->addGate({DEV_FILE_WRITE_ERROR}, this, &ScriptController::onUploadFailed);

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::ScriptList, this, [this] { return flow.loginSucceeded(); });
    fileSystem.addStep(Event::FileRemoved, Waiter::ScriptList, this, [this] { return flow.removed(); });
    fileSystem.addNamesStep(Waiter::ScriptList, this, [this](const QStringList &names) { flow.listReceived(names); });
    // An open script editor keeps the window open when the user cancels saving its tabs.
    window->addCloseGuard(HookOrder::ScriptEditor, this,
                          [this] { return !pawnEditorForm || pawnEditorForm->closeAllTabs(); });
}

// Step of "script list": the steps of the script chains, each from its claim or the answer before it.
void ScriptController::connectFlow()
{
    // Each step of a chain goes from the action that claimed the link or
    // from the answer before it.
    connect(&flow, &ScriptFlow::loginRequested, this, [this] {
        if (!fileSystem.authDevFs()) {
            flow.abandon(); // no serial number: the files feature says so
            releaseList();
            link->exchangeEnded();
        }
    });
    connect(&flow, &ScriptFlow::listRequested, this, [this](const QString &folder) {
        window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow), [this] { return tr("Чтение списка скриптов..."); });
        window->setProgress(0, 0);
        link->getDirectoryList(folder);
    });
    connect(&flow, &ScriptFlow::removalRequested, this,
            [this](const QString &path, const QString &name) { FileTransfer::of(*link).removeFile(path, name); });
    connect(&flow, &ScriptFlow::uploadRequested, this,
            [this](const QString &folder, const QString &pcPath, bool overwrite) {
                if (overwrite)
                    FileTransfer::of(*link).delFileBeforeWrite(folder, pcPath, FileTransfer::UploadKind::Script);
                else
                    FileTransfer::of(*link).makeFileBeforeWrite(folder, pcPath, FileTransfer::UploadKind::Script);
            });
    connect(&flow, &ScriptFlow::runRequested, this, [this](const QString &trackerPath) {
        link->runScript(trackerPath, ScriptPageRules::runArguments(ui->scriptArgLineEdit->text(),
                                                                   ui->scriptArgLineEdit->isEnabled()));
    });
    connect(&flow, &ScriptFlow::stopRequested, this, [this] { link->request(CMD_ABORT_EXEC); });
    connect(&flow, &ScriptFlow::listReady, this, &ScriptController::listReady);
    connect(&flow, &ScriptFlow::scriptChosen, this, &ScriptController::showScriptChosen);
    connect(&flow, &ScriptFlow::scriptCleared, this, &ScriptController::clearStatus);
    connect(&flow, &ScriptFlow::configurationScriptPlaced, this, &ScriptController::scriptFromCfgWriteOk);
    connect(&flow, &ScriptFlow::failed, this, &ScriptController::chainFailed);
}

void ScriptController::reset()
{
    flow.reset();
    clearStatus();
    ui->scriptNameLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
}

// ---- The script list dialog ----

void ScriptController::openScriptDialog()
{
    if (selectScriptForm) {
        selectScriptForm->raise();
        return;
    }
    if (refusedWhileChainRuns())
        return;
    window->claimLink(LinkAction::ScriptList, this, [this] {
        selectScriptForm = new SelectScriptForm(window);
        connect(selectScriptForm, &QObject::destroyed, this, &ScriptController::closeScriptForm);
        connect(selectScriptForm, &SelectScriptForm::updateScriptName, this, &ScriptController::setCurrentScriptName);
        connect(selectScriptForm, &SelectScriptForm::addScript, this, &ScriptController::uploadScript);
        connect(selectScriptForm, &SelectScriptForm::removeScript, this, &ScriptController::removeScript);
        selectScriptForm->show();
        getScriptList();
    });
}

void ScriptController::getScriptList()
{
    flow.requestList();
}

// The file-system session ends with the dialog; while a request of the page
// is still out, its end does it.
// Step of "script list": the session ends with the dialog.
void ScriptController::closeScriptForm()
{
    if (!flow.busy())
        fileSystem.logout();
}

// Step of "script list": on the list's answer.
void ScriptController::listReady(const QStringList &names)
{
    window->setProgress(0, 1);
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Green), QString());
    if (!selectScriptForm) {
        fileSystem.logout();
        return;
    }
    selectScriptForm->setScriptList(names);
    // The list is the user's now: the link is free meanwhile, and what the
    // dialog does next claims it again.
    link->exchangeEnded();
}

// Step of "script list": a chain given up ends the session.
void ScriptController::releaseList()
{
    window->setProgress(0, 1);
    if (selectScriptForm)
        selectScriptForm->restoreList();
    else
        fileSystem.logout();
}

// The dialog stays usable: the user may try again or close it.
void ScriptController::chainFailed(const QString &title, const QString &text)
{
    window->setCurProgressValue(0);
    Prompt::critical(window, title, text);
    releaseList();
    link->exchangeEnded();
}

// A chain goes on from its own answers (a script to start after its upload,
// a list after a removal): nothing else of the page starts meanwhile.
bool ScriptController::refusedWhileChainRuns()
{
    if (!flow.busy())
        return false;
    Prompt::warning(window, tr("Скрипты терминала"), tr("Предыдущая операция со скриптом ещё не закончена"));
    return true;
}

void ScriptController::uploadScript(const QStringList &names)
{
    const QString lastFolder = settingValue(QStringLiteral("App"), QStringLiteral("AmxDirPath")).toString();
    const QString path = window->getOpenFileDlg(selectScriptForm, tr("Выбор файла скрипта"),
                                                QDir(lastFolder).exists() ? lastFolder : QString(), QString(),
                                                QStringLiteral("AMX Files (*.amx)"));
    if (path.isEmpty()) {
        releaseList();
        link->exchangeEnded();
        return;
    }
    const ScriptPageRules::Upload kind = ScriptPageRules::uploadKind(path, names);
    if (kind == ScriptPageRules::Upload::NameTooLong) {
        Prompt::warning(window, tr("Предупреждение"), tr("Имя файла не должно превышить 8+3 символа"));
        releaseList();
        link->exchangeEnded();
        return;
    }
    const QString name = ScriptPageRules::trackerName(path);
    qDebug().noquote() << "Upload script name: " + name;
    writeSetting(QStringLiteral("App"), QStringLiteral("AmxDirPath"), QFileInfo(path).absolutePath());
    if (kind == ScriptPageRules::Upload::Overwrite
        && Prompt::question(window, tr("Загрузка скрипта"),
                            tr("Скрипт с именем ") + name + tr(" уже существует, перезаписать?"))
               != Prompt::Yes) {
        releaseList();
        link->exchangeEnded();
        return;
    }
    window->claimLink(
        LinkAction::ScriptList, this,
        [this, path, overwrite = kind == ScriptPageRules::Upload::Overwrite] { flow.uploadFromPage(path, overwrite); },
        [this] { releaseList(); });
}

void ScriptController::removeScript(const QString &name)
{
    const auto restoreList = [this] {
        if (selectScriptForm)
            selectScriptForm->restoreList();
    };
    if (Prompt::question(window, tr("Удаление скрипта"), tr("Удалить скрипт ") + name + tr(" ?")) != Prompt::Yes) {
        restoreList();
        return;
    }
    window->claimLink(LinkAction::ScriptList, this, [this, name] { flow.requestRemoval(name); }, restoreList);
}

// ---- The chosen script and its state ----

void ScriptController::setCurrentScriptName(const QString &scriptName)
{
    flow.chooseScript(scriptName);
}

void ScriptController::showScriptChosen(const QString &name)
{
    ui->scriptNameLabel->setText(name);
    ui->scriptAutoRunCheckBox->setChecked(false);
    emit autorunPathChanged(flow.directory() + name);
}

void ScriptController::clearStatus()
{
    ui->scriptNameLabel->clear();
    ui->scriptStateLabel->clear();
    shownState.reset();
    ui->scriptAutoRunCheckBox->setChecked(false);
    ui->scriptAutoRunCheckBox->setStyleSheet(QLatin1String(FormStyles::checkBoxNormal));
}

void ScriptController::updateScriptState(const QString &state, const QString &scriptPath)
{
    Q_UNUSED(scriptPath) // the page shows the script chosen on it
    const ScriptPageRules::StateView view =
        ScriptPageRules::stateView(state, [this](const QString &code) { return catalogue->getErrStateName(code); });
    ui->scriptStateLabel->setText(view.stateText);
    ui->runStopScriptPushButton->setText(view.buttonText);
    ui->scriptErrStateLabel->setText(view.errorText);
    shownState = state;
    if (view.clearValues) {
        for (QLabel *label : qAsConst(valueLabels))
            label->clear();
    }
    flow.stateReceived(view.running);
}

void ScriptController::showStopped()
{
    ui->scriptStateLabel->setText(tr("Остановлен"));
    ui->runStopScriptPushButton->setText(tr("Запустить"));
}

// The form's retranslation shows "Запустить" also while the script runs; the
// state shown is named again in the new language.
void ScriptController::retranslate()
{
    ui->runStopScriptPushButton->setText(flow.running() ? tr("Остановить") : tr("Запустить"));
    if (!shownState)
        return;
    const ScriptPageRules::StateView view = ScriptPageRules::stateView(
        *shownState, [this](const QString &code) { return catalogue->getErrStateName(code); });
    if (!ui->scriptStateLabel->text().isEmpty())
        ui->scriptStateLabel->setText(flow.running() ? view.stateText : tr("Остановлен"));
    ui->scriptErrStateLabel->setText(view.errorText);
}

// ---- Start and stop ----

void ScriptController::runOrStop()
{
    if (!flow.running() && flow.currentScript().isEmpty()) {
        Prompt::warning(window, tr("Запуск скрипта"), tr("Не выбран скрипт для запуска!"));
        return;
    }
    // Started or stopped as the script is when the link is free.
    if (!refusedWhileChainRuns())
        window->claimLink(LinkAction::ScriptRun, this, [this] { flow.startOrStop(); });
}

void ScriptController::stopPawnScript()
{
    if (flow.running() && !refusedWhileChainRuns())
        window->claimLink(LinkAction::ScriptRun, this, [this] { flow.stopIfRunning(); });
}

void ScriptController::onRunning(DevStates state)
{
    if (state != DEV_SCRIPT_RUNNING) {
        flow.startRefused(); // the state's own box tells the user
        return;
    }
    flow.started();
    ui->scriptStateLabel->setText(tr("Выполняется"));
    ui->runStopScriptPushButton->setText(tr("Остановить"));
}

// A script stopped for an upload: the chain goes on instead of going ready.
bool ScriptController::onStopped(DevStates)
{
    showStopped();
    flow.stopped();
    return flow.busy();
}

// ---- The editor's build and run ----

void ScriptController::runPawnEditor()
{
    if (pawnEditorForm) {
        if (pawnEditorForm->isMinimized())
            pawnEditorForm->showNormal();
        pawnEditorForm->raise();
        pawnEditorForm->activateWindow();
        return;
    }
    pawnEditorForm = new PawnEditorForm;
    connect(pawnEditorForm, &PawnEditorForm::runPawnScript, this, &ScriptController::runPawnScript);
    connect(pawnEditorForm, &PawnEditorForm::stopPawnScript, this, &ScriptController::stopPawnScript);
    pawnEditorForm->setTargetDev(modelSetup.model().devType);
    pawnEditorForm->show();
}

void ScriptController::runPawnScript(const QString &scriptPath, const QString &runArgs)
{
    if (window->state() == DEV_DISCONNECTED) {
        Prompt::warning(window, tr("Запуск скрипта"), tr("Терминал не подключен"));
        return;
    }
    if (refusedWhileChainRuns())
        return;
    ui->scriptAutoRunCheckBox->setChecked(false);
    ui->scriptArgLineEdit->setText(runArgs);
    window->claimLink(LinkAction::ScriptBuildAndRun, this, [this, scriptPath] { flow.runBuiltScript(scriptPath); });
}

// A step of the configuration write, which holds the link.
void ScriptController::placeConfigurationScript(const QString &pcPath)
{
    if (!refusedWhileChainRuns())
        flow.placeConfigurationScript(pcPath);
}

// ---- Uploads ----

// The state stays "script written" while the chain goes on.
bool ScriptController::onUploaded(DevStates)
{
    fileSystem.resetBrowsePaths();
    return flow.uploadFinished();
}

bool ScriptController::onUploadFailed(DevStates)
{
    return flow.uploadFailed();
}
