/*
 * Fetches the tracker's DDD files by taking turns in the file-system events. DEV_DDD_OK starts a
 * login, and the steps handed to FileSystemController then ask for the list, announce a file that
 * was read, and after a removal either list again or log out. The flag listRequested ties these
 * together: while it is false, the gate and the steps return false at once and do nothing.
 */
#include "files/dddfilescontroller.h"

#include "core/prompt.h"
#include "files/filesystemcontroller.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QPushButton>

namespace {

constexpr char kDddFolder[] = "/flash/tacho/";

} // namespace

DddFilesController::DddFilesController(const WindowContext &context, FileSystemController &fileSystem)
    : FeatureController(context, QStringLiteral("dddFiles")),
      fileSystem(fileSystem)
{
}

void DddFilesController::wire()
{
    connect(this, &DddFilesController::getDddList, link, &DeviceInterface::getDirectoryList);
    // DEV_DDD_OK is registered twice: logInForList() takes it as the go-ahead for a list, onDone()
    // as the end of a sending.
    reactions->addGate({DEV_DDD_OK}, this, &DddFilesController::logInForList);
    reactions->addReaction({DEV_DDD_OK, DEV_DDD_ERROR}, this, &DddFilesController::onDone);

    using Event = FileSystemController::Event;
    using Waiter = FileSystemController::Waiter;
    // A step that returns true ends the round in runSteps(), so waiters later in the order are not
    // asked; false passes the event on to them.
    fileSystem.addStep(Event::LoggedIn, Waiter::DddFiles, this, [this] { return listAfterLogin(); });
    fileSystem.addStep(Event::FileRead, Waiter::DddFiles, this, [this] { return fileRead(); });
    fileSystem.addStep(Event::FileRemoved, Waiter::DddFiles, this, [this] { return fileRemoved(); });
}

// The tracker may be asked for its DDD files: the list needs the file system.
bool DddFilesController::logInForList(DevStates)
{
    if (!listRequested)
        return false;
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow), tr("Чтение списка DDD файлов..."));
    window->setProgress(0, 0);
    fileSystem.logIn();
    return true;
}

void DddFilesController::onDone(DevStates state)
{
    window->setProgress(0, 1);
    if (state == DEV_DDD_OK)
        Prompt::information(window, tr("Информация"), tr("DDD файл успешно отправлен"));
    enableButtons();
}

bool DddFilesController::listAfterLogin()
{
    if (!listRequested)
        return false;
    emit getDddList(QLatin1String(kDddFolder));
    return true;
}

bool DddFilesController::fileRead()
{
    if (!listRequested)
        return false;
    emit saveNeeded();
    return true;
}

// A file removed from the chooser: the list again while it is open, else
// the file system is left.
bool DddFilesController::fileRemoved()
{
    if (!listRequested)
        return false;
    // The QPointer turns null by itself when the chooser is destroyed, so this test needs no
    // separate "closed" flag.
    if (chooser) {
        emit getDddList(QLatin1String(kDddFolder));
    } else {
        listRequested = false;
        fileSystem.logOut();
    }
    return true;
}

void DddFilesController::chooserRejected()
{
    // Cleared before the logout, so that the steps decline file-system events that come later.
    listRequested = false;
    fileSystem.logOut();
    window->setProgress(0, 1);
    enableButtons();
}

void DddFilesController::enableButtons()
{
    ui->sendDddToServerPushButton->setEnabled(true);
    ui->saveDddToPcPushButton->setEnabled(true);
}
