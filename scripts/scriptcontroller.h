#pragma once

#include "shell/scriptaccess.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/scriptpage.h"
#include "link/devstates.h"
#include "scripts/pawneditorform.h"
#include "scripts/scriptflow.h"
#include "scripts/selectscriptform.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class FsRequestRouter;
class ModelSetupController;
class QLabel;

// The tracker's on-board scripts on the script page: the script list dialog
// (choose, upload, delete), the chosen script and its state, starting and
// stopping it, and the script editor window, whose built scripts go up to the
// tracker and run at once. It also places the script a configuration write
// carries. The chains themselves are ScriptFlow's; this controller asks the
// user, talks to the link and shows what happened.
class ScriptController : public ScriptAccess
{
    Q_OBJECT

public:
    ScriptController(const WindowContext &context, FsRequestRouter &fileSystem, ModelSetupController &modelSetup);
    ~ScriptController() override;

    void wire() override;
    void reset() override;

    bool isRunning() const { return flow.running(); }
    // The chosen script's file name (empty: none) and the tracker folder of the scripts.
    QString currentScript() const { return flow.currentScript(); }
    QString scriptDirectory() const override { return flow.directory(); }
    PawnEditorForm *editor() const { return pawnEditorForm; }
    SelectScriptForm *scriptDialog() const { return selectScriptForm; }

public slots:
    // The script page's buttons.
    void openScriptDialog();
    void runOrStop();
    void runPawnEditor();

    void getScriptList();
    void setCurrentScriptName(const QString &scriptName);
    void updateScriptState(const QString &state, const QString &scriptPath);

    // The script editor's built script: uploaded, then started with these arguments.
    void runPawnScript(const QString &scriptPath, const QString &runArgs);
    void stopPawnScript();

    // The configuration writer's script: uploaded into the script folder,
    // then scriptFromCfgWriteOk().
    void placeConfigurationScript(const QString &pcPath) override;

protected:
    void retranslate() override;

private:
    const PageView<ScriptPageWidgets, FrameWidgets> ui;

    void connectFlow();
    void uploadScript(const QStringList &names);
    void removeScript(const QString &name);
    void closeScriptForm();
    void showScriptChosen(const QString &name);
    void clearStatus();
    void showStopped();
    void chainFailed(const QString &title, const QString &text);
    void listReady(const QStringList &names);
    // Gives the dialog its list back, or ends the file-system session when no
    // dialog is left to use it.
    void releaseList();
    // True (and the user told) while a chain of the page runs.
    bool refusedWhileChainRuns();

    void onRunning(DevStates state);
    bool onStopped(DevStates state);
    bool onUploaded(DevStates state);
    bool onUploadFailed(DevStates state);

    FsRequestRouter &fileSystem;
    ModelSetupController &modelSetup;
    ScriptFlow flow;
    QPointer<SelectScriptForm> selectScriptForm;
    QPointer<PawnEditorForm> pawnEditorForm;
    QList<QLabel *> valueLabels; // amx0ValLabel .. amx31ValLabel
    std::optional<QString> shownState; // the tracker's last script state shown
};
