#include "online/firmwareupdatecontroller.h"

#include "files/filesystemcontroller.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"

FirmwareUpdateController::FirmwareUpdateController(const WindowContext &context, FileSystemController &fileSystem)
    : FeatureController(context, QStringLiteral("firmwareUpdate")),
      fileSystem(fileSystem)
{
}

void FirmwareUpdateController::wire()
{
    connect(this, &FirmwareUpdateController::checkUpdateFile, link, &DeviceInterface::checkUpdateFile);
    connect(this, &FirmwareUpdateController::rebootDev, link, &DeviceInterface::reloadDevice);
    reactions->addGate({DEV_FILE_WRITE_END}, this, &FirmwareUpdateController::restartAfterUpload);
    reactions->addReaction({DEV_DISCONNECTED}, this, &FirmwareUpdateController::onDisconnected);
    fileSystem.addStep(FileSystemController::Event::LoggedIn, FileSystemController::Waiter::FirmwareUpdate, this,
                       [this] { return checkAfterLogin(); });
}

bool FirmwareUpdateController::checkAfterLogin()
{
    if (!updateRunning)
        return false;
    emit checkUpdateFile();
    return true;
}

// The firmware file is on the tracker: its restart installs it.
bool FirmwareUpdateController::restartAfterUpload(DevStates)
{
    if (!updateRunning)
        return false;
    emit rebootDev();
    link->fwUploadActive = false;
    return true;
}

void FirmwareUpdateController::onDisconnected(DevStates)
{
    updateRunning = false;
    link->fwUploadActive = false;
}
