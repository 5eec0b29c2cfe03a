/*
 * Runs the tracker's file-system session and shares its events among the features that wait for
 * them. A feature registers a step with addStep(); when the link reports a login, a read file or a
 * removed file, runSteps() asks the steps in the fixed order of that event until one returns true.
 * A login or a read that no step takes is handled here: the root directories or the file view are
 * asked for as needed, and the state goes back to ready. Connection and transfer states also
 * switch the widgets of the files page.
 */
#include "files/filesystemcontroller.h"

#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QDebug>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeView>

namespace {

using Waiter = FileSystemController::Waiter;
using Event = FileSystemController::Event;

// Who is served first when several features wait on the same event.
const QList<Waiter> &servingOrder(Event event)
{
    // The position in a list is the turn that addStep() uses as its map key, so moving an entry
    // changes who is asked first. A waiter that is absent from a list, such as ScriptList for
    // FileRead, cannot register a step for that event.
    static const QList<Waiter> loggedIn = {Waiter::FirmwareUpdate, Waiter::ScriptList, Waiter::SensorFirmware,
                                           Waiter::DddFiles,       Waiter::Snapshots,  Waiter::Geofence,
                                           Waiter::ConfigSave,     Waiter::CanBaseProgram};
    static const QList<Waiter> fileRead = {Waiter::DddFiles, Waiter::Snapshots, Waiter::Geofence,
                                           Waiter::ConfigSave};
    static const QList<Waiter> fileRemoved = {Waiter::DddFiles, Waiter::Snapshots, Waiter::ScriptList};
    switch (event) {
    case Event::LoggedIn: return loggedIn;
    case Event::FileRead: return fileRead;
    case Event::FileRemoved: return fileRemoved;
    }
    return fileRemoved;
}

struct ActionEntry
{
    // The name becomes the action's object name. The text is only marked for translation in the
    // table; createContextActions() translates it with tr() when it makes the action.
    const char *name;
    const char *text;
};

// The context menu of the tracker file table; the first also answers Delete.
const ActionEntry kContextActions[] = {
    {"fsDeleteAction", QT_TRANSLATE_NOOP("FileSystemController", "Удалить")},
    {"fsRenameAction", QT_TRANSLATE_NOOP("FileSystemController", "Переименовать")},
    {"fsMakeDirAction", QT_TRANSLATE_NOOP("FileSystemController", "Создать каталог")},
    {"fsRefreshAction", QT_TRANSLATE_NOOP("FileSystemController", "Обновить")},
    {"fsMakeFileAction", QT_TRANSLATE_NOOP("FileSystemController", "Создать файл")},
    {"fsCutAction", QT_TRANSLATE_NOOP("FileSystemController", "Вырезать")},
    {"fsPasteAction", QT_TRANSLATE_NOOP("FileSystemController", "Вставить")},
    {"fsViewAction", QT_TRANSLATE_NOOP("FileSystemController", "Просмотр")},
};

} // namespace

FileSystemController::FileSystemController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("fileSystem")),
      rootDirectories({QStringList{QStringLiteral("/")}})
{
    ui->pcFs_view->setColumnHidden(2, true);
    ui->pcFs_view->setColumnHidden(3, true);
    ui->pcFs_view->setColumnWidth(0, 270);
    ui->pcFs_view->setColumnWidth(1, 54);
    ui->deviceFs->setContextMenuPolicy(Qt::CustomContextMenu);
    createContextActions();
}

void FileSystemController::createContextActions()
{
    for (const ActionEntry &entry : kContextActions) {
        auto *action = new QAction(tr(entry.text), window);
        action->setObjectName(QLatin1String(entry.name));
        contextActions.append(action);
    }
    // Delete works in the tracker file table without opening the menu.
    QAction *remove = contextActions.first();
    remove->setShortcut(QKeySequence::Delete);
    // Qt::WidgetShortcut fires only while a widget that holds the action has the focus. Adding the
    // action to deviceFs is therefore what makes the key work there, and Delete pressed in another
    // widget does not trigger it.
    remove->setShortcutContext(Qt::WidgetShortcut);
    ui->deviceFs->addAction(remove);
}

void FileSystemController::wire()
{
    connect(this, &FileSystemController::fsLogin, link, &DeviceInterface::loginFs);
    connect(this, &FileSystemController::fsLogout, link, &DeviceInterface::logoutFs);
    connect(this, &FileSystemController::getRootDirectories, link, &DeviceInterface::getRootDirectories);
    connect(window, &MainWindow::pageShown, this, &FileSystemController::showFilesPage);
    connect(window, &MainWindow::aboutToClose, this, &FileSystemController::logOut);

    reactions->addGate({DEV_FS_LOGIN_OK}, this, &FileSystemController::onLoggedIn);
    reactions->addGate({DEV_FILE_READ_END}, this, &FileSystemController::onFileRead);
    reactions->addGate({DEV_FILE_REMOVED}, this, &FileSystemController::onFileRemoved);
    reactions->addReaction({DEV_DISCONNECTED}, this, &FileSystemController::onDisconnected);
    reactions->addReaction({DEV_READY, DEV_FILE_READ, DEV_FILE_WRITE}, this,
                           &FileSystemController::onTransferStateChanged);
    reactions->addReaction({DEV_FILE_WRITE_ERROR}, this, &FileSystemController::onWriteFailed);
}

// Files the step under the waiter's turn for this event: DddFiles gets turn 3 for LoggedIn but
// turn 0 for FileRead. A waiter has one step per event, as a second insert under the same turn
// replaces the first. The owner must not be null, because the warning reads its object name.
void FileSystemController::addStep(Event event, Waiter waiter, QObject *owner, Step step)
{
    const int turn = servingOrder(event).indexOf(waiter);
    if (turn < 0) {
        qWarning().noquote() << QStringLiteral("A file-system step of %1 for an event it is not served on")
                                    .arg(owner->objectName());
        return;
    }
    steps[event].insert(turn, {owner, std::move(step)});
}

bool FileSystemController::runSteps(Event event)
{
    // A copy: a step may show a box, during which another state may come.
    const QMap<int, StepEntry> eventSteps = steps.value(event);
    // QMap iterates in ascending key order, which here is the serving order, whatever the order of
    // registration. Entries without an owner are passed over.
    for (const StepEntry &entry : eventSteps) {
        if (entry.owner && entry.step())
            return true;
    }
    return false;
}

// The code comes back as the return value of the signal, so its slot has to be connected directly;
// with no slot the result is an empty string and no login is sent. True means only that the
// request went out: success arrives later as DEV_FS_LOGIN_OK.
bool FileSystemController::logIn()
{
    const QString code = emit loginCodeNeeded(ui->snLabel->text());
    if (code.isEmpty())
        return false;
    emit fsLogin(code);
    return true;
}

void FileSystemController::logOut()
{
    emit fsLogout();
}

void FileSystemController::resetBrowsePaths()
{
    currentDevPath = QStringLiteral("/");
    pcPath.clear();
}

// The state stays "logged in" while a waiter's request runs; its answer
// brings the next state.
bool FileSystemController::onLoggedIn(DevStates)
{
    if (runSteps(Event::LoggedIn))
        return true;
    // The flag limits this request to the first unclaimed login of a connection; onDisconnected()
    // clears it. A login taken by a step returns above and leaves the flag untouched.
    if (!loggedIn) {
        loggedIn = true;
        emit getRootDirectories();
    }
    window->setGlobalState(DEV_READY);
    return true;
}

bool FileSystemController::onFileRead(DevStates)
{
    if (runSteps(Event::FileRead))
        return true;
    // Ready is set before the signal: set afterwards, it would overwrite a state that a slot had
    // brought about.
    window->setGlobalState(DEV_READY);
    if (viewFileRequested)
        emit fileViewNeeded();
    return true;
}

// The state stays "file removed" until the next one arrives.
bool FileSystemController::onFileRemoved(DevStates)
{
    // The result is dropped, since the event counts as handled whether or not a step took it.
    runSteps(Event::FileRemoved);
    return true;
}

void FileSystemController::onDisconnected(DevStates)
{
    ui->deviceFs->setRowCount(0);
    ui->deviceFs->setEnabled(false);
    loggedIn = false;
    ui->reciveFileFromDevice->setEnabled(false);
    ui->sendFileToDevice->setEnabled(false);
}

void FileSystemController::onTransferStateChanged(DevStates state)
{
    // This handler is registered for ready, read and write only, so "not ready" means that a
    // transfer is running and can be aborted. Each direction disables just its own button.
    ui->abortFSOperate->setEnabled(state != DEV_READY);
    if (state == DEV_FILE_READ)
        ui->reciveFileFromDevice->setEnabled(false);
    else if (state == DEV_FILE_WRITE)
        ui->sendFileToDevice->setEnabled(false);
}

void FileSystemController::onWriteFailed(DevStates)
{
    window->setCurProgressValue(0);
    Prompt::critical(window, tr("Запись файла"), tr("Ошибка файловой системы"));
}

void FileSystemController::showFilesPage(int page)
{
    if (page != FS_PAGE)
        return;
    // The model is created on the first visit to the page and kept for later ones, while the root
    // directories are reset and asked for again on every visit.
    if (!pcModel) {
        pcModel = new QFileSystemModel(this);
        pcModel->setRootPath(QString());
        ui->pcFs_view->setModel(pcModel);
    }
    rootDirectories = {QStringList{QStringLiteral("/")}};
    window->waitEndReadStatus();
    emit getRootDirectories();
}
