#include "files/snapshotcontroller.h"

#include "core/prompt.h"
#include "core/settings.h"
#include "files/filesystemcontroller.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QPushButton>

SnapshotController::SnapshotController(const WindowContext &context, FileSystemController &fileSystem)
    : FeatureController(context, QStringLiteral("snapshots")),
      fileSystem(fileSystem)
{
    snapshotDirectory = settingValue(QStringLiteral("Device"), QStringLiteral("SnapshotDirectory")).toString();
}

void SnapshotController::wire()
{
    connect(this, &SnapshotController::getSnapShotsList, link, &DeviceInterface::getDirectoryList);
    reactions->addGate({DEV_SNAPSHOT_OK}, this, &SnapshotController::listSnapshots);
    reactions->addReaction({DEV_SNAPSHOT_OK, DEV_SNAPSHOT_ERROR}, this, &SnapshotController::onDone);

    using Event = FileSystemController::Event;
    using Waiter = FileSystemController::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::Snapshots, this, [this] { return readAfterLogin(); });
    fileSystem.addStep(Event::FileRead, Waiter::Snapshots, this, [this] { return fileRead(); });
    fileSystem.addStep(Event::FileRemoved, Waiter::Snapshots, this, [this] { return fileRemoved(); });
}

bool SnapshotController::listSnapshots(DevStates)
{
    if (!listRequested)
        return false;
    emit listNeeded();
    return true;
}

void SnapshotController::onDone(DevStates state)
{
    window->setProgress(0, 1);
    if (state == DEV_SNAPSHOT_OK)
        Prompt::information(window, tr("Информация"), tr("Фотография успешно отправлена"));
    else
        emit abortNeeded();
    enableButtons();
}

bool SnapshotController::readAfterLogin()
{
    if (!listRequested)
        return false;
    if (!snapshotPath.isEmpty())
        emit readNeeded(snapshotPath);
    else
        emit getSnapShotsList(snapshotDirectory);
    return true;
}

bool SnapshotController::fileRead()
{
    if (!listRequested)
        return false;
    emit viewNeeded();
    return true;
}

// A file removed from the chooser: the list again while it is open, else
// the file system is left.
bool SnapshotController::fileRemoved()
{
    if (!listRequested)
        return false;
    if (chooser) {
        emit getSnapShotsList(snapshotDirectory);
    } else {
        listRequested = false;
        fileSystem.logOut();
    }
    return true;
}

void SnapshotController::chooserRejected()
{
    listRequested = false;
    fileSystem.logOut();
    window->setProgress(0, 1);
    enableButtons();
}

void SnapshotController::enableButtons()
{
    ui->sendSnapToServerPushButton->setEnabled(true);
    ui->getSnapShotPushButton->setEnabled(true);
}
