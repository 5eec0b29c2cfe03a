/*
 * Runs the page that browses a tracker's folders beside the PC's files and starts transfers
 * between the two. A user action checks the selection, asks where needed, then hands a callback to
 * claimLink(), and the callback sends the request through FileTransfer. Answers return as signals
 * and link states: showListing() refills the table, onTransferState() keeps the running flag and
 * the buttons, loggedIn() and fileRead() close an exchange. The path stack, the last listing and
 * the pressed names are shared by these steps, so requests carry copies of the folder and names
 * they were started with. Nothing reacts until wire() has run.
 */
#include "files/fsbrowsercontroller.h"

#include "commands/filetransfer.h"
#include "core/apppaths.h"
#include "core/prompt.h"
#include "files/filedialogform.h"
#include "files/fsentries.h"
#include "services/fsnames.h"
#include "services/fsrequestrouter.h"
#include "files/showinfolder.h"
#include "files/uploadplan.h"
#include "files/viewfileform.h"
#include "commands/deviceinterface.h"
#include "shell/inputformdialog.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QAction>
#include <QCommonStyle>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

namespace {

// Handed to FileDialogForm as a plain int; nameEntered() switches on the number it receives, and a
// value outside 1 to 3 sends nothing.
enum NameAction { NewDirectory = 1, NewFile = 2, RenameEntry = 3 };

// The text is only marked for translation in the table and stays in its source language there;
// createActions() passes it through tr() when the action is made.
struct ActionEntry
{
    const char *name;
    const char *text;
};

// The context menu of the tracker pane, in the order of ActionIndex.
const ActionEntry kActions[] = {
    {"fsMakeDirAction", QT_TRANSLATE_NOOP("FsBrowserController", "Создать каталог")},
    {"fsRenameAction", QT_TRANSLATE_NOOP("FsBrowserController", "Переименовать")},
    {"fsDeleteAction", QT_TRANSLATE_NOOP("FsBrowserController", "Удалить")},
    {"fsRefreshAction", QT_TRANSLATE_NOOP("FsBrowserController", "Обновить")},
    {"fsMakeFileAction", QT_TRANSLATE_NOOP("FsBrowserController", "Создать файл")},
    {"fsCutAction", QT_TRANSLATE_NOOP("FsBrowserController", "Вырезать")},
    {"fsPasteAction", QT_TRANSLATE_NOOP("FsBrowserController", "Вставить")},
    {"fsViewAction", QT_TRANSLATE_NOOP("FsBrowserController", "Просмотр")},
};

// QStringList::value() gives an empty string for an index past the end, so a short or empty entry
// reads as blank fields instead of failing. Index 0 is the name, 1 the kind and 2 the size.
QString field(const QStringList &entry, int index)
{
    return entry.value(index);
}

} // namespace

FsBrowserController::FsBrowserController(const WindowContext &context, FsRequestRouter &fileSystem,
                                         const ModelSetupController &modelSetup)
    : FeatureController(context, QStringLiteral("fsBrowser")), ui(context.ui), fileSystem(fileSystem),
      modelSetup(modelSetup)
{
    ui->pcFs_view->setColumnWidth(0, 270);
    ui->pcFs_view->setColumnWidth(1, 54);
    // Without this policy the table would not emit customContextMenuRequested, which wire()
    // connects to showContextMenu().
    ui->deviceFs->setContextMenuPolicy(Qt::CustomContextMenu);
    // Made once: every row shares them (a picture decoded per row cost a
    // folder of thousands of names half a minute and gigabytes).
    const QCommonStyle style;
    // Filled by position, so the order here must stay that of the struct in the header: directory,
    // file, up.
    icons = {style.standardIcon(QStyle::SP_DirIcon), style.standardIcon(QStyle::SP_FileIcon),
             QIcon(QStringLiteral(":/pict/dir_up.png"))};
    createActions();
}

// The place of an entry in kActions becomes its index in the actions list, so a new entry needs
// the same place in ActionIndex and in the handler list of wire(). The window is the parent of the
// actions and deletes them.
void FsBrowserController::createActions()
{
    for (const ActionEntry &entry : kActions) {
        auto *action = new QAction(tr(entry.text), window);
        action->setObjectName(QLatin1String(entry.name));
        actions.append(action);
    }
    // Delete works in the tracker pane whenever the action is enabled.
    actions.at(Delete)->setShortcut(QKeySequence::Delete);
    // Limits the key to the moments when the table itself has the focus, so Delete pressed in the
    // PC pane or a text field removes nothing on the tracker. A shortcut of this kind works only
    // for a widget the action was added to, hence the next line.
    actions.at(Delete)->setShortcutContext(Qt::WidgetShortcut);
    ui->deviceFs->addAction(actions.at(Delete));
}

void FsBrowserController::wire()
{
    // Must follow ActionIndex: MakeFile is 4, actions.at(4) is the entry "fsMakeFileAction" and
    // handlers.at(4) is makeFile(). Moving a line on one side only would tie a menu item to
    // another command.
    const QList<void (FsBrowserController::*)()> handlers = {
        &FsBrowserController::makeDirectory, &FsBrowserController::renameEntry, &FsBrowserController::deleteEntry,
        &FsBrowserController::refresh,       &FsBrowserController::makeFile,    &FsBrowserController::cutFile,
        &FsBrowserController::pasteFile,     &FsBrowserController::viewFile,
    };
    for (int i = 0; i < ActionCount; ++i)
        connect(actions.at(i), &QAction::triggered, this, handlers.at(i));

    connect(ui->pcFs_view, &QTreeView::clicked, this, &FsBrowserController::pcChosen);
    connect(ui->pcFs_view, &QTreeView::doubleClicked, this, &FsBrowserController::pcDoubleClicked);
    connect(ui->deviceFs, &QTableWidget::pressed, this, &FsBrowserController::pressEntry);
    connect(ui->deviceFs, &QTableWidget::activated, this, &FsBrowserController::activateEntry);
    connect(ui->deviceFs, &QTableWidget::customContextMenuRequested, this, &FsBrowserController::showContextMenu);
    connect(ui->sendFileToDevice, &QPushButton::clicked, this, &FsBrowserController::upload);
    connect(ui->reciveFileFromDevice, &QPushButton::clicked, this, &FsBrowserController::download);
    connect(ui->abortFSOperate, &QPushButton::clicked, this, &FsBrowserController::abort);
    connect(window->shortcut(MainWindow::Shortcut::FilesRow), &QShortcut::activated, this,
            &FsBrowserController::toggleFilesRow);
    connect(window, &MainWindow::pageShown, this, &FsBrowserController::enterPage);
    connect(link, &DeviceInterface::setRootDirectories, this, &FsBrowserController::showListing);
    connect(link, &DeviceInterface::fsAuthorizationRequest, this, &FsBrowserController::loginRefused);
    connect(&fileSystem, &FsRequestRouter::codeUnknown, this, &FsBrowserController::codeUnknown);
    connect(&fileSystem, &FsRequestRouter::browsePathsReset, this, [this] {
        paths.reset();
        pcFile.clear();
    });
    // The partial file of a failed upload is gone: back to ready.
    fileSystem.setPageSteps([this] { loggedIn(); }, [this] { fileRead(); },
                            [this] { link->exchangeEnded(); });

    reactions->addReaction({DEV_DISCONNECTED}, this, &FsBrowserController::onDisconnected);
    // The ready, end and error states are listed beside the two running ones because each of them
    // brings transferRunning back to false. With one left out, a transfer that stops in that state
    // would keep the flag up and the transfer buttons off.
    reactions->addReaction({DEV_READY, DEV_FILE_READ, DEV_FILE_WRITE, DEV_FILE_READ_END, DEV_FILE_WRITE_END,
                            DEV_FILE_READ_ERROR, DEV_FILE_WRITE_ERROR},
                           this, &FsBrowserController::onTransferState);
    reactions->addReaction({DEV_FILE_WRITE_ERROR}, this, &FsBrowserController::onWriteFailed);
}

FileTransfer &FsBrowserController::files() const
{
    return FileTransfer::of(*link);
}

bool FsBrowserController::pageShown() const
{
    return window->currentPage() == FS_PAGE;
}

// A request of the page goes once the link is free; while another exchange
// (a transfer among them) runs, the user is told and nothing is sent.
void FsBrowserController::claimLink(std::function<void()> go, std::function<void()> notSent)
{
    // The page's own requests share the FileBrowser action. Of the callers only askCode() gives
    // notSent, since it alone has something to undo when its request does not go.
    window->claimLink(LinkAction::FileBrowser, this, std::move(go), std::move(notSent));
}

// Step of "files page": from its claim, or on the login's answer.
void FsBrowserController::listRoot()
{
    link->request(CMD_RDDIR_ROOT_READ);
    emit getRootDirectories();
}

// ---- Page and row ----

void FsBrowserController::enterPage(int page)
{
    if (page != FS_PAGE)
        return;
    // Made on the first visit and kept, so pcModel is null until then; pcChosen() and
    // pcDoubleClicked() test it for that reason.
    if (!pcModel) {
        pcModel = new QFileSystemModel(this);
        pcModel->setRootPath(QString());
        // setModel() gives the view a new selection model, so the connection below has to come
        // after it. Hiding and sizing columns also waits for the model, which brings the columns.
        ui->pcFs_view->setModel(pcModel);
        ui->pcFs_view->setColumnHidden(2, true);
        ui->pcFs_view->setColumnHidden(3, true);
        ui->pcFs_view->setColumnWidth(0, 270);
        ui->pcFs_view->setColumnWidth(1, 54);
        // The item highlighted is the one chosen, whether reached by a click or the keyboard.
        connect(ui->pcFs_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            // A selection that has become empty changes nothing: the PC file and folder chosen
            // before stay chosen.
            const QModelIndexList rows = ui->pcFs_view->selectionModel()->selectedRows();
            if (!rows.isEmpty())
                pcChosen(rows.first());
        });
    }
    paths.reset();
    loginTry = LoginTry::None;
    if (transferRunning)
        return; // the listing follows the end of the transfer
    // Goes to the window directly because claimLink() of this class would file the request as
    // FileBrowser rather than FilesPage.
    window->claimLink(LinkAction::FilesPage, this, [this] { listRoot(); });
}

void FsBrowserController::toggleFilesRow()
{
    QListWidgetItem *row = ui->terminalMenu->item(FS_PAGE);
    if (!row)
        return;
    if (row->isHidden()) {
        window->setRowsHidden(FS_PAGE, FS_PAGE, false);
        return;
    }
    // Hiding the row does not close its page, so page 0 is brought up when this one was open.
    // Showing the row, above, leaves the current page alone.
    window->setRowsHidden(FS_PAGE, FS_PAGE, true);
    if (pageShown())
        window->changePage(0);
}

// ---- Tracker pane ----

void FsBrowserController::setEntryActions(bool file, bool directory)
{
    // Cut and View take files only, while a directory can be deleted or renamed. Creating and
    // pasting do not depend on the entry pressed, and showContextMenu() decides on them.
    actions.at(Delete)->setEnabled(file || directory);
    actions.at(Rename)->setEnabled(file || directory);
    actions.at(Cut)->setEnabled(file);
    actions.at(View)->setEnabled(file);
}

// Fills the pane from a directory answer. activateEntry() moves paths before it asks, so atRoot()
// here already speaks of the folder that was requested. Row 0 is the way up and row n shows entry
// n - 1: two entries make three rows. The list is kept because pressEntry() and activateEntry()
// look up the name and kind by row.
void FsBrowserController::showListing(const QList<QStringList> &entries)
{
    setEntryActions(false, false);
    listing = entries;
    QTableWidget *table = ui->deviceFs;
    table->clearContents();
    // All rows at once, before they are filled: a row inserted at a time
    // makes the view lay out again each time.
    table->setRowCount(entries.size() + 1);
    if (paths.atRoot()) {
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("/")));
    } else {
        table->setItem(0, 0, new QTableWidgetItem(icons.up, QStringLiteral("[..]")));
    }
    for (int row = 1; row <= entries.size(); ++row) {
        const QStringList &entry = entries.at(row - 1);
        const bool directory = FsEntries::kindOf(field(entry, 1)) == FsEntries::Kind::Directory;
        table->setItem(row, 0, new QTableWidgetItem(directory ? icons.directory : icons.file, field(entry, 0)));
        table->setItem(row, 1, new QTableWidgetItem(field(entry, 1)));
        table->setItem(row, 2, new QTableWidgetItem(FsEntries::sizeText(field(entry, 2))));
    }
    table->setEnabled(true);
    // selectRow() emits no pressed(), so pressEntry() does not run and the entry actions stay off,
    // as set at the start, until the user presses an entry.
    table->selectRow(0);
    listed = true;
    updateTransferButtons();
}

// The sizes of the listing shown, in the new language.
void FsBrowserController::retranslate()
{
    // onDisconnected() and codeCancelled() empty the table but leave the listing filled; the
    // listed flag, false after both, and the row bound keep the loop off rows that are gone. Row 0
    // has no size, so it starts at 1.
    for (int row = 1; listed && row <= listing.size() && row < ui->deviceFs->rowCount(); ++row) {
        if (QTableWidgetItem *size = ui->deviceFs->item(row, 2))
            size->setText(FsEntries::sizeText(field(listing.at(row - 1), 2)));
    }
}

void FsBrowserController::pressEntry(const QModelIndex &index)
{
    // The earlier choice is dropped before the new one is read, so at most one of currentFile and
    // currentDir is set afterwards. selectedName() and upload() build on that.
    blockFileSelected = false;
    setEntryActions(false, false);
    currentFile.clear();
    currentDir.clear();
    // Row 0 is the way up and has no entry of its own; a press on row 3 reads entry 2.
    const QStringList entry = index.row() == 0 ? QStringList() : listing.value(index.row() - 1);
    const FsEntries::Kind kind = FsEntries::kindOf(field(entry, 1));
    if (index.row() == 0) {
        updateTransferButtons();
        return;
    }
    // An entry that is neither a file nor a directory leaves both names empty, so delete, rename,
    // cut and view have nothing to work on.
    if (FsEntries::isFileKind(kind)) {
        blockFileSelected = kind == FsEntries::Kind::BlockFile;
        currentFile = field(entry, 0);
        setEntryActions(true, false);
    } else if (kind == FsEntries::Kind::Directory) {
        currentDir = field(entry, 0);
        setEntryActions(false, true);
    }
    updateTransferButtons();
    qDebug().noquote() << "Current device path: " + paths.path();
    qDebug().noquote() << "Current device file selected" + currentFile;
}

// The pane moves into the folder once its listing is asked for.
void FsBrowserController::activateEntry(const QModelIndex &index)
{
    // The move is worked out on a copy: if the claim is turned down, paths still names the folder
    // on screen.
    FsPathStack next = paths;
    if (index.row() == 0) {
        // Only the first cell of the top row leads up, and when up() reports false no request is
        // made.
        if (index.column() != 0 || !next.up())
            return;
    } else {
        const QStringList entry = listing.value(index.row() - 1);
        const FsEntries::Kind kind = FsEntries::kindOf(field(entry, 1));
        if (FsEntries::isFileKind(kind)) {
            viewFile();
            return;
        }
        if (kind != FsEntries::Kind::Directory)
            return;
        qDebug().noquote() << "Selected index: " + field(entry, 0);
        next.enter(field(entry, 0));
    }
    claimLink([this, next] {
        // Has to precede readDirectory(), which is given the new path, and the answer, for which
        // showListing() reads paths to choose the top row.
        paths = next;
        // What was pressed belongs to the listing left.
        currentFile.clear();
        currentDir.clear();
        files().readDirectory(paths.path());
        qDebug().noquote() << "Current device path: " + paths.path();
    });
}

void FsBrowserController::showContextMenu(const QPoint &)
{
    const bool root = paths.pathIsRoot();
    actions.at(MakeDir)->setEnabled(!root);
    actions.at(MakeFile)->setEnabled(!root);
    actions.at(Paste)->setEnabled(!root && !cutPath.isEmpty());
    // Only switches off. Below the root these three keep what pressEntry() set for the entry
    // pressed, and View keeps it at the root as well.
    if (root) {
        for (ActionIndex index : {Rename, Delete, Cut})
            actions.at(index)->setEnabled(false);
    }
    // A menu does not own the actions added to it, so they outlive this local object. exec()
    // returns once the menu has closed, which lets it live on the stack.
    QMenu menu(window);
    menu.addActions({actions.at(View), actions.at(Refresh), actions.at(MakeFile), actions.at(MakeDir)});
    menu.addSeparator();
    menu.addActions({actions.at(Cut), actions.at(Paste), actions.at(Rename), actions.at(Delete)});
    menu.exec(QCursor::pos());
}

// Returns without waiting for an answer. nameEntered() receives it later and reads the folder at
// that moment, not when the question was put.
void FsBrowserController::askName(const QString &title, const QString &prompt, const QString &initial,
                                  int actionType)
{
    auto *dialog = new FileDialogForm(window, title, prompt, initial, actionType);
    connect(dialog, &FileDialogForm::fNameChanged, this, &FsBrowserController::nameEntered);
    dialog->show();
}

void FsBrowserController::makeDirectory()
{
    askName(tr("Новый каталог"), tr("Введите имя каталога"), QString(), NewDirectory);
}

void FsBrowserController::makeFile()
{
    askName(tr("Новый файл"), tr("Введите имя файла"), QString(), NewFile);
}

// Empty when nothing usable is pressed, the top row included; the callers take that as a reason to
// do nothing.
QString FsBrowserController::selectedName() const
{
    return currentFile.isEmpty() ? currentDir : currentFile;
}

void FsBrowserController::renameEntry()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    askName(tr("Переименовать"), tr("Переименовать \"") + name + tr("\" в:"), name, RenameEntry);
}

void FsBrowserController::nameEntered(const QString &oldName, const QString &newName, int actionType)
{
    // makeDirectory() and makeFile() ask for a name without looking at the folder, so the root is
    // turned away here, for all three actions at once.
    if (paths.pathIsRoot() || newName.isEmpty())
        return;
    if (!FsNames::typedNameAcceptable(newName)) {
        Prompt::warning(window, tr("Имя файла"),
                        tr("Имя не может содержать символы \"/\", \",\", \";\", \"|\" и переводы строк."));
        return;
    }
    // Read before the claim, so the request goes to the folder that was current when the name was
    // confirmed, even if paths changes before the callback runs.
    const QString folder = paths.path();
    switch (actionType) {
    case NewDirectory:
        claimLink([this, folder, newName] {
            qDebug().noquote() << "Make new directory";
            files().makeDirectory(folder, newName);
        });
        break;
    case NewFile:
        claimLink([this, folder, newName] {
            qDebug().noquote() << "Make new file";
            files().makeFile(folder, newName);
        });
        break;
    case RenameEntry:
        claimLink([this, folder, oldName, newName] {
            qDebug().noquote() << "Rename file or directory";
            files().renameFile(folder, oldName, newName);
        });
        break;
    default:
        break;
    }
}

void FsBrowserController::deleteEntry()
{
    // Copied because the pressed name is cleared next. The clearing comes ahead of the question,
    // so whatever the answer, another Delete does nothing until an entry is pressed again.
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    (currentFile.isEmpty() ? currentDir : currentFile).clear();
    const auto answer = Prompt::question(window, tr("Удаление файла"), tr("Удалить файл ") + name + QStringLiteral(" ?"));
    if (answer != Prompt::Yes)
        return;
    claimLink([this, folder = paths.path(), name] { files().delFile(folder, name); });
}

void FsBrowserController::cutFile()
{
    // A cut with no file pressed thus also forgets the file cut before.
    cutPath.clear();
    if (paths.path().isEmpty() || currentFile.isEmpty())
        return;
    // No separator is added, so this counts on path() ending in a slash: "/a/" and "b.txt" give
    // "/a/b.txt". Nothing is sent yet; the tracker hears of the move from pasteFile().
    cutPath = paths.path() + currentFile;
    qDebug().noquote() << "Cut file path: " + cutPath;
}

void FsBrowserController::pasteFile()
{
    if (paths.path().isEmpty() || cutPath.isEmpty())
        return;
    const QString from = cutPath;
    // Emptied before the question, so one cut serves one paste; after a refusal the file has to be
    // cut again.
    cutPath.clear();
    // Takes what follows the last slash, "b.txt" from "/a/b.txt", so the file keeps its name in
    // the new folder.
    const QString name = from.section(QLatin1Char('/'), -1);
    const QString folder = paths.path();
    const auto answer = Prompt::question(window, tr("Перемещение файла"),
                                         tr("Переместить файл из") + from + tr(" в ") + folder + name);
    if (answer != Prompt::Yes)
        return;
    claimLink([this, folder, from, name] { files().moveFile(folder, from, folder + name); });
}

void FsBrowserController::viewFile()
{
    if (paths.path().isEmpty() || currentFile.isEmpty())
        return;
    const QString copyDir = AppPaths::writablePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(copyDir)) {
        Prompt::critical(window, tr("Просмотр"), tr("Не удалось создать временный каталог ") + copyDir);
        return;
    }
    claimLink([this, copyDir, folder = paths.path(), name = currentFile] {
        // Raised only when the read really goes. It makes fileRead() open the viewer instead of
        // announcing a download, and viewName tells openViewer() which copy to load.
        viewRequested = true;
        viewName = name;
        files().getFileProperties(folder + name, copyDir, 0, nullptr);
    });
}

void FsBrowserController::refresh()
{
    if (!paths.path().isEmpty())
        claimLink([this, folder = paths.path()] { files().readDirectory(folder); });
}

// ---- PC pane ----

void FsBrowserController::pcChosen(const QModelIndex &index)
{
    const QString path = pcModel ? pcModel->filePath(index) : QString();
    qDebug().noquote() << "File Path: " + path;
    const QFileInfo info(path);
    const bool readableFile = info.isFile() && info.isReadable();
    // The file follows each choice, while the folder changes only for a directory or a readable
    // file. An unreadable file chosen after folder "/a" therefore leaves nothing to send, and "/a"
    // is still where a download goes.
    pcFile = readableFile ? path : QString();
    // A file chosen chooses its folder too, for a file received next.
    if (info.isDir() || readableFile) {
        pcDir = info.isDir() ? path : info.absolutePath();
        qDebug().noquote() << "PC Dir: " + pcDir;
    }
    updateTransferButtons();
}

// The buttons do not follow the fields by themselves: a change to the PC file or folder, the
// pressed tracker file, listed or transferRunning shows only once this has run. UploadPlan makes
// the decision from the facts collected here.
void FsBrowserController::updateTransferButtons()
{
    UploadPlan::Choices choices;
    choices.pcFile = !pcFile.isEmpty();
    choices.trackerListed = listed;
    choices.trackerFile = !currentFile.isEmpty();
    // Looked up on disk each time, since the folder may have been removed or made read-only after
    // it was chosen.
    const QFileInfo folder(pcDir);
    choices.pcFolder = !pcDir.isEmpty() && folder.isDir() && folder.isWritable();
    choices.transferRunning = transferRunning;
    ui->sendFileToDevice->setEnabled(UploadPlan::sendOffered(choices));
    ui->reciveFileFromDevice->setEnabled(UploadPlan::receiveOffered(choices));
}

// A folder pressed in the listing receives the upload: the pane goes into it,
// where the listing after the transfer shows the file.
void FsBrowserController::enterTargetFolder(const QString &pressedFolder)
{
    if (pressedFolder.isEmpty())
        return;
    // The pressed name goes together with the move. Left in place, it would point the next upload
    // at a folder of that name one level deeper.
    paths.enter(pressedFolder);
    currentDir.clear();
}

void FsBrowserController::pcDoubleClicked(const QModelIndex &index)
{
    const QString path = pcModel ? pcModel->filePath(index) : QString();
    if (QFileInfo(path).isFile())
        ShowInFolder::show(path);
}

// ---- Transfers ----

void FsBrowserController::upload()
{
    // Local copies, because the user can press something else while a question is open or before
    // the claim's callback runs, and the request must still use what was chosen at the click.
    const QString source = pcFile;
    const QString name = QFileInfo(source).fileName();
    const QString pressed = currentDir;
    const QString folder = listed ? UploadPlan::targetFolder(paths.path(), pressed) : QString();
    // Into a folder pressed, the listing shown says nothing of its names.
    const bool listedName = pressed.isEmpty() && FsEntries::lists(listing, name);
    // All the cases but AskOverwrite are finished inside the switch; that one goes on to the
    // question below it.
    const UploadPlan::Step step =
        UploadPlan::step(folder, modelSetup.model().devType, source, QFileInfo(source).size(), listedName);
    constexpr auto ordinary = FileTransfer::UploadKind::Ordinary;
    switch (step) {
    case UploadPlan::Step::RefuseRoot:
        Prompt::critical(window, tr("Ошибка ФС"), tr("Нельзя записывать в рут!"));
        return;
    case UploadPlan::Step::Nothing:
        return;
    case UploadPlan::Step::MakeEmptyFile:
        // uploadPath stays unset here, so onTransferState() announces no written file for a
        // request that just makes one.
        claimLink([this, folder, pressed, name] {
            enterTargetFolder(pressed);
            files().makeFile(folder, name);
        });
        return;
    case UploadPlan::Step::WriteNew:
        // The pane moves inside the callback, so an upload that is not sent leaves it where it
        // was. uploadPath is set ahead of the request because onTransferState() announces the end
        // of a write only when it is filled.
        claimLink([this, folder, pressed, source, name] {
            enterTargetFolder(pressed);
            uploadPath = folder + name;
            files().makeFileBeforeWrite(folder, source, ordinary);
        });
        return;
    case UploadPlan::Step::AskOverwrite:
        break;
    }
    const auto answer = Prompt::question(window, tr("Запись файла"),
                                         tr("Файл существует, ДА - перезаписать, НЕТ - дописать?"),
                                         Prompt::Yes | Prompt::No | Prompt::Cancel);
    switch (UploadPlan::overwrite(answer, blockFileSelected)) {
    case UploadPlan::Overwrite::Replace:
        claimLink([this, folder, source, name] {
            uploadPath = folder + name;
            files().delFileBeforeWrite(folder, source, ordinary);
        });
        break;
    case UploadPlan::Overwrite::WriteOverBlock:
        // Unlike Replace, this writes without having the existing file deleted first.
        claimLink([this, folder, source, name] {
            uploadPath = folder + name;
            files().writeFileToDevice(folder, source, 0, ordinary);
        });
        break;
    case UploadPlan::Overwrite::Append:
        claimLink([this, folder, source, name] {
            uploadPath = folder + name;
            files().appendDevFile(folder, source, ordinary);
        });
        break;
    case UploadPlan::Overwrite::Nothing:
        break;
    }
}

void FsBrowserController::download()
{
    qDebug().noquote() << "Curent pc path: " + pcDir;
    const QFileInfo folder(pcDir);
    // Repeats the folder test behind the button, as the disk may have changed since the button was
    // last updated.
    if (pcDir.isEmpty() || !folder.isDir() || !folder.isWritable() || currentFile.isEmpty()) {
        Prompt::critical(window, tr("Ошибка ФС"), tr("Не возможно скопировать в выбранный каталог"));
        return;
    }
    // The tracker's name as a plain file name inside the chosen folder.
    const QString name = FsNames::safeFileName(currentFile);
    const QString local = QDir(pcDir).filePath(name);
    bool replace = false;
    if (!name.isEmpty() && QFileInfo::exists(local)) {
        const auto answer = Prompt::question(window, tr("Чтение файла"),
                                             tr("Файл существует, ДА - перезаписать, НЕТ - дописать?"),
                                             Prompt::Yes | Prompt::No | Prompt::Cancel);
        // Cancelling sends nothing and leaves the PC file as it is.
        if (answer != Prompt::Yes && answer != Prompt::No)
            return;
        replace = answer == Prompt::Yes;
    }
    // The PC file is touched only once the read goes. A file replaced stays
    // until the new one is whole.
    claimLink([this, local, replace, tracker = paths.path() + currentFile, folder = pcDir] {
        const QFileInfo existing(local);
        // Appending starts where the PC file ends: 1000 bytes already there give offset 1000,
        // while a replacement or a missing file gives 0. The size is read inside the callback, so
        // it is the one at the time the read goes.
        const int offset = !replace && existing.isFile() ? int(existing.size()) : 0;
        downloadPath = local;
        files().getFileProperties(tracker, folder, offset, nullptr);
    });
}

void FsBrowserController::abort()
{
    downloadPath.clear(); // what arrived is no whole file
    // Raised just around the abort call, so a write error reported during that call reaches
    // onWriteFailed() as the user's own stop. It is lowered right after, and a later failure
    // counts as an error again. With no transfer running it stays false.
    uploadStopped = transferRunning;
    files().abort();
    uploadStopped = false;
}

void FsBrowserController::openViewer()
{
    // Cleared first, so that the next file read is handled as a download unless it is asked for as
    // a view.
    viewRequested = false;
    auto *viewer = new ViewFileForm;
    // Has to name the same folder that viewFile() gave as the place for the copy.
    viewer->setFileName(QDir(AppPaths::writablePath(QStringLiteral("tmp"))).filePath(viewName));
    // Filled once the dialog is on screen.
    QTimer::singleShot(0, viewer, [viewer] { viewer->process(); });
}

// ---- Login ----

// Access refused while this page is shown: the code derived from the serial
// number goes first; a developer code is asked for only once the tracker
// refused that one (or there is no serial number to derive it from).
// Step of "file browser": the login again, on the refusal of the last.
void FsBrowserController::loginRefused()
{
    if (!pageShown())
        return;
    // Each refusal moves one step on: the first sends the code from the serial number, the second
    // opens the dialog, and a refused typed code opens it again with another note. askCode() sets
    // the state back to None, so a refusal that comes before a code is typed starts from the
    // serial number again.
    switch (loginTry) {
    case LoginTry::None:
        // Set before the call: should codeUnknown() run inside it, askCode() puts the state back
        // to None, and an assignment afterwards would undo that.
        loginTry = LoginTry::SerialCode;
        // The exchange that was refused holds the link. Without a serial
        // number nothing is sent and codeUnknown() asks for the code.
        fileSystem.authDevFs();
        return;
    case LoginTry::SerialCode:
        askCode(Refusal::SerialCode);
        return;
    case LoginTry::TypedCode:
        askCode(Refusal::TypedCode);
        return;
    }
}

void FsBrowserController::askCode(Refusal refusal)
{
    loginTry = LoginTry::None;
    // A dialog still open from an earlier refusal is closed, so the notes do not pile up. The
    // QPointer becomes null when its dialog is deleted, which makes this test enough.
    if (codeDialog)
        codeDialog->dismiss();
    auto *dialog = new InputFormDialog(window);
    dialog->setFormParams(tr("Файлы"), tr("Введите код разработчика"), QString(), QStringLiteral(".*"));
    // What happened, what the code is and what happens without it.
    const QString developerCode = tr("Код разработчика открывает файловую систему терминала: его выдаёт производитель терминала. "
                                     "Без кода файлы терминала не показываются.");
    QString note;
    switch (refusal) {
    case Refusal::NoSerial:
        note = tr("Серийный номер терминала неизвестен: код для входа в его файловую систему из него не построить.");
        break;
    case Refusal::TypedCode:
        note = tr("Терминал не принял введённый код.");
        break;
    case Refusal::SerialCode:
        note = tr("Терминал не открыл свою файловую систему с кодом, построенным из его серийного номера.");
        break;
    }
    dialog->setNote(note + QLatin1Char(' ') + developerCode);
    dialog->inputLine()->setEchoMode(QLineEdit::Password);
    connect(dialog, &InputFormDialog::okPresed, this, [this](const QString &code) {
        if (!code.isEmpty()) {
            // When the request cannot go, the second callback treats the code as not given and
            // empties the pane.
            claimLink(
                [this, code] {
                    // Recorded only as the code goes out, so that the next refusal is blamed on
                    // the typed code and not on the derived one.
                    loginTry = LoginTry::TypedCode;
                    fileSystem.loginWithCode(code);
                },
                [this] { codeCancelled(); });
            return;
        }
        Prompt::warning(window, tr("Файлы"), tr("Код разработчика не введён: файлы терминала не показаны."));
        codeCancelled();
    });
    connect(dialog, &InputFormDialog::cancelPresed, this, &FsBrowserController::codeCancelled);
    codeDialog = dialog;
    dialog->show();
}

void FsBrowserController::codeCancelled()
{
    loginTry = LoginTry::None;
    // Lets the next accepted login ask for the root again; with the flag still up, loggedIn()
    // would leave the emptied pane empty.
    loggedInOnce = false;
    listed = false;
    updateTransferButtons();
    paths.reset();
    ui->deviceFs->clearContents();
    ui->deviceFs->setRowCount(0);
    ui->deviceFs->setEnabled(false);
}

// No serial number to derive the code from: typed on this page, else told.
void FsBrowserController::codeUnknown()
{
    if (pageShown()) {
        askCode(Refusal::NoSerial);
        return;
    }
    Prompt::warning(window, tr("Файлы"),
                    tr("Серийный номер терминала неизвестен: войти в его файловую систему нельзя."));
}

void FsBrowserController::loggedIn()
{
    loginTry = LoginTry::None;
    // Down after a disconnection or a cancelled code, so the first login after either lists the
    // root. A login repeated later does not ask for it again.
    if (!loggedInOnce) {
        loggedInOnce = true;
        listRoot(); // the login's answer has come: the link is ours
    }
    link->exchangeEnded();
}

void FsBrowserController::fileRead()
{
    link->exchangeEnded();
    // A file read for viewing is a temporary copy, so it is shown and not announced as a received
    // file.
    if (viewRequested) {
        openViewer();
        return;
    }
    // Empty after abort() or a read error, and then no file is reported as written.
    if (!downloadPath.isEmpty())
        window->showFileWritten(downloadPath);
    downloadPath.clear();
}

// ---- Link states ----

void FsBrowserController::onDisconnected(DevStates)
{
    loginTry = LoginTry::None;
    downloadPath.clear();
    uploadPath.clear();
    ui->deviceFs->clearContents();
    ui->deviceFs->setRowCount(0);
    ui->deviceFs->setEnabled(false);
    loggedInOnce = false;
    // A lost link need not bring an end state for the transfer. Left up, the flag would make
    // enterPage() return before it asks for a listing.
    transferRunning = false;
    listed = false;
    // Switched off directly, since without a tracker neither direction can be offered whatever is
    // chosen on the PC.
    ui->reciveFileFromDevice->setEnabled(false);
    ui->sendFileToDevice->setEnabled(false);
    if (codeDialog)
        codeDialog->dismiss();
}

void FsBrowserController::onTransferState(DevStates state)
{
    transferRunning = state == DEV_FILE_READ || state == DEV_FILE_WRITE;
    if (state == DEV_FILE_READ_ERROR)
        downloadPath.clear();
    // An upload of the page says it has ended, as a download does.
    if (state == DEV_FILE_WRITE_END && !uploadPath.isEmpty()) {
        // The notice is given a function that builds its text, so it holds its own copy of the
        // path; uploadPath itself is emptied below.
        const QString path = uploadPath;
        qInfo().noquote() << "File written to the tracker: " + path;
        window->showNotice(uchar(LinkStateDisplay::Light::Green),
                           [path] { return tr("Файл записан в терминал: %1").arg(path); });
    }
    // Comes after the notice, which still needs the path. A failed write clears it too, so a later
    // write cannot be announced under the old name.
    if (state == DEV_FILE_WRITE_END || state == DEV_FILE_WRITE_ERROR)
        uploadPath.clear();
    // The end and error states leave the abort button as it is; it goes off with DEV_READY and on
    // with a running transfer.
    if (state == DEV_READY)
        ui->abortFSOperate->setEnabled(false);
    else if (transferRunning)
        ui->abortFSOperate->setEnabled(true);
    // Off while a transfer runs, back as soon as it ends.
    updateTransferButtons();
}

void FsBrowserController::onWriteFailed(DevStates)
{
    window->setCurProgressValue(0);
    // True only while abort() is inside its call to the transfer: the user then gets a plain
    // message that the tracker's file is incomplete, not an error.
    if (uploadStopped) {
        Prompt::information(window, tr("Запись файла"), tr("Запись файла прервана: файл в терминале неполный."));
        return;
    }
    Prompt::critical(window, tr("Запись файла"), tr("Ошибка файловой системы"));
}
