#include "online/firmwareupdatecontroller.h"

#include "config/configcontroller.h"
#include "core/prompt.h"
#include "files/filesystemcontroller.h"
#include "link/deviceinterface.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

FirmwareUpdateController::FirmwareUpdateController(const WindowContext &context, FileSystemController &fileSystem,
                                                   ConfigController &config)
    : FeatureController(context, QStringLiteral("firmwareUpdate")),
      fileSystem(fileSystem),
      config(config)
{
}

void FirmwareUpdateController::wire()
{
    connect(this, &FirmwareUpdateController::checkUpdateFile, link, &DeviceInterface::checkUpdateFile);
    connect(this, &FirmwareUpdateController::rebootDev, link, &DeviceInterface::reloadDevice);
    connect(window, &MainWindow::restartNotice, this, &FirmwareUpdateController::restartNotice);
    reactions->addReaction({DEV_FILE_WRITE}, this, &FirmwareUpdateController::onUploadStarted);
    reactions->addGate({DEV_FILE_WRITE_END}, this, &FirmwareUpdateController::restartAfterUpload);
    reactions->addGate({DEV_FILE_WRITE_ERROR}, this, &FirmwareUpdateController::onUploadFailed);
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

// While the firmware goes up the pages show nothing of the tracker.
void FirmwareUpdateController::onUploadStarted(DevStates)
{
    if (!updateRunning)
        return;
    window->setDeviceReady(false);
    config.setTracking(false);
    window->clearLabels();
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow), tr("Обновление прошивки"));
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

bool FirmwareUpdateController::onUploadFailed(DevStates)
{
    if (!updateRunning)
        return false;
    window->setCurProgressValue(0);
    Prompt::critical(window, tr("Обновление прошивки"),
                     tr("Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление."));
    updateRunning = false;
    window->setGlobalState(DEV_READY);
    return true;
}

QString FirmwareUpdateController::restartNotice() const
{
    return updateRunning ? tr("Обновление прошивки...") : QString();
}

void FirmwareUpdateController::onDisconnected(DevStates)
{
    updateRunning = false;
    link->fwUploadActive = false;
}
