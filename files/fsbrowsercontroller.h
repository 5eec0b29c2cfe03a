#pragma once

#include "shell/featurecontroller.h"

#include "files/fspathstack.h"
#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/fspage.h"
#include "link/devstates.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class FileTransfer;
class FsRequestRouter;
class InputFormDialog;
class ModelSetupController;
class QAction;
class QFileSystemModel;
class QModelIndex;
class QPoint;

// The files page ("Файлы", page 50, its row shown with -fs or Ctrl+Alt+T):
// the PC's files on the left, one tracker directory on the right; upload,
// download, abort, and the tracker pane's context menu (view, refresh, new
// file, new directory, cut, paste, rename, delete). While a transfer runs the
// page sends nothing else to the tracker.
class FsBrowserController : public FeatureController
{
    Q_OBJECT

public:
    FsBrowserController(const WindowContext &context, FsRequestRouter &fileSystem,
                        const ModelSetupController &modelSetup);

    void wire() override;

    enum ActionIndex { MakeDir, Rename, Delete, Refresh, MakeFile, Cut, Paste, View, ActionCount };
    QAction *action(ActionIndex index) const { return actions.value(index); }
    QString trackerPath() const { return paths.path(); }

signals:
    // Told once the link has been asked.
    void getRootDirectories();

protected:
    void retranslate() override;

private:
    const PageView<FsPageWidgets, FrameWidgets> ui;

    // Page and row
    void enterPage(int page);
    void toggleFilesRow();
    // Tracker pane
    void showListing(const QList<QStringList> &entries);
    void pressEntry(const QModelIndex &index);
    void activateEntry(const QModelIndex &index);
    void showContextMenu(const QPoint &position);
    void askName(const QString &title, const QString &prompt, const QString &initial, int actionType);
    void nameEntered(const QString &oldName, const QString &newName, int actionType);
    void makeDirectory();
    void makeFile();
    void renameEntry();
    void deleteEntry();
    void cutFile();
    void pasteFile();
    void viewFile();
    void refresh();
    // PC pane
    void pcChosen(const QModelIndex &index);
    void pcDoubleClicked(const QModelIndex &index);
    void updateTransferButtons();
    // Transfers
    void upload();
    void enterTargetFolder(const QString &pressedFolder);
    void download();
    void abort();
    void openViewer();
    // Login
    enum class Refusal { SerialCode, TypedCode, NoSerial };
    void loginRefused();
    void askCode(Refusal refusal);
    void codeCancelled();
    void codeUnknown();
    void loggedIn();
    void fileRead();
    // Link states
    void onDisconnected(DevStates state);
    void onTransferState(DevStates state);
    void onWriteFailed(DevStates state);

    bool pageShown() const;
    void claimLink(std::function<void()> go, std::function<void()> notSent = {});
    void listRoot();
    FileTransfer &files() const;
    QString selectedName() const;
    void setEntryActions(bool file, bool directory);
    void createActions();

    FsRequestRouter &fileSystem;
    const ModelSetupController &modelSetup;
    FsPathStack paths;
    QList<QStringList> listing;
    QString currentFile; // the file entry pressed last
    QString currentDir;  // the directory entry pressed last
    bool blockFileSelected = false;
    QString pcFile;  // the readable PC file chosen last
    QString pcDir;   // the PC directory chosen last (a file chosen: its folder)
    QString downloadPath; // the PC file of the running download
    QString uploadPath;   // the tracker file of the running upload
    QString cutPath; // the tracker file cut for a paste
    bool loggedInOnce = false;
    bool listed = false; // a tracker folder is listed
    // The code of the page's login that waits for the tracker's answer.
    enum class LoginTry { None, SerialCode, TypedCode };
    LoginTry loginTry = LoginTry::None;
    bool viewRequested = false;
    QString viewName;
    bool transferRunning = false;
    bool uploadStopped = false; // the upload failing now was stopped by the user
    QPointer<InputFormDialog> codeDialog;
    QFileSystemModel *pcModel = nullptr;
    QList<QAction *> actions;
    struct
    {
        QIcon directory;
        QIcon file;
        QIcon up;
    } icons;
};
