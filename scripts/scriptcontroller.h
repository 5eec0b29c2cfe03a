#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QString>

class FsRequestRouter;

// The tracker's on-board scripts on the script page: the script list, the
// current script and its state, uploads (also of the script a configuration
// names), running and stopping, and the script editor window.
class ScriptController : public FeatureController
{
    Q_OBJECT

public:
    ScriptController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;
    void reset() override;

    bool isRunning() const { return running; }

signals:
    // Requests to the link.
    void getScriptsList(QString folder);
    void removeFile(QString path, QString name);
    // The script named in the configuration has been uploaded.
    void scriptFromCfgWriteOk();

    // The tracker's script list is to be read.
    void listNeeded();
    // This uploaded script is to become the current one and run.
    void runNeeded(QString name);
    // True when the script editor keeps the window open.
    bool editorCloseRefused();

private:
    void clearStatus();
    void onRunning(DevStates state);
    bool onStopped(DevStates state);
    bool onUploaded(DevStates state);
    bool continueAfterLogin();
    bool scriptRemoved();

    // What the pending script list request does after the file-system login.
    enum ListMode { NoListing = 0, RemoveScript = 3, ListScripts = 4 };

    FsRequestRouter &fileSystem;
    bool running = false;
    bool runAfterUpload = false;
    // A script that a configuration write names is being uploaded.
    bool uploadForConfig = false;
    bool listRequested = false;
    int listMode = NoListing;
    QString currentName;
    QString removedName;
    QString filePath;
    // The tracker folder of the scripts.
    QString directory;
};
