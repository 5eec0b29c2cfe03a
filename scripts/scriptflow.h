#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The chains of the on-board scripts page as one state machine, without
// widgets or the link: reading the tracker's script list, deleting a script,
// uploading one (from the page, from the editor to run it at once, or for the
// configuration writer) and starting and stopping it. Each step asks for one
// request through a signal; the answer comes back as a call, and the machine
// decides the next step. Questions to the user stay with the page.
class ScriptFlow : public QObject
{
    Q_OBJECT

public:
    explicit ScriptFlow(const QString &scriptDirectory, QObject *parent = nullptr);

    QString directory() const { return scriptDirectory; }
    QString currentScript() const { return currentScriptName; }
    bool running() const { return scriptRunning; }
    // A chain of this page runs: a request waits for the file-system login
    // or an answer, or a script is still to be uploaded or started.
    bool busy() const { return waiting != Waiting::Nothing || runScriptAfterUpload || scriptFromCfgPending; }
    // An upload of this page runs (its end or its failure is ours).
    bool uploading() const { return waiting == Waiting::Upload; }

    // Started by the page, the editor or the configuration writer.
    void requestList();
    void requestRemoval(const QString &name);       // the user has confirmed it
    void uploadFromPage(const QString &pcPath, bool overwrite);
    void runBuiltScript(const QString &pcPath);     // the editor's build and run
    void placeConfigurationScript(const QString &pcPath);
    void chooseScript(const QString &name);
    // The page's start/stop button: stop when running, else start the chosen
    // script (false when none is chosen: nothing is sent).
    bool startOrStop();
    void stopIfRunning();
    // Ends every chain without a word (the login could not even be asked for).
    void abandon();
    // A new tracker, or none: nothing chosen, nothing running, nothing waits.
    void reset();

    // The tracker's answers. Those that return a bool are true when the flow
    // waited for them; the others change nothing when it did not.
    bool loginSucceeded();
    void loginRefused();
    void listReceived(const QStringList &entries);
    bool uploadFinished();
    bool uploadFailed();
    bool removed();
    void removalFailed();
    void started();
    // The window's state display tells the user; the chain ends.
    void startRefused();
    void stopped();
    void stateReceived(bool running);

signals:
    void loginRequested();
    void listRequested(const QString &folder);
    void removalRequested(const QString &folder, const QString &name);
    void uploadRequested(const QString &folder, const QString &pcPath, bool overwrite);
    void runRequested(const QString &trackerPath);
    void stopRequested();

    void listReady(const QStringList &names); // for the script list dialog
    void scriptChosen(const QString &name);   // the page shows it
    void scriptCleared();                     // the chosen script was deleted
    void configurationScriptPlaced();
    void runningChanged(bool running);
    // A request failed: the page says so and gives the list back.
    void failed(const QString &title, const QString &text);

private:
    enum class Waiting { Nothing, LoginForList, LoginForRemoval, List, Removal, Upload };

    void startUpload(const QString &pcPath, bool overwrite);
    void setRunning(bool on);
    void endChains();

    QString scriptDirectory;
    Waiting waiting = Waiting::Nothing;
    QString currentScriptName;
    QString removedScriptName;
    QString scriptFilePath;
    bool runScriptAfterUpload = false;
    bool scriptFromCfgPending = false;
    bool scriptRunning = false;
};
