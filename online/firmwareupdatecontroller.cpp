/*
 * Offers the newest stored firmware for the connected tracker and carries the update through as a
 * chain of answers from the link. startUpdateFirmware() asks the user, then either sends the
 * remote command or claims the link and logs in to the tracker's file system. The login answer
 * leads to a directory request, its answer to a header read or an upload, and the upload's end to
 * a restart. updateRunning ties the chain together: the steps after the login request do nothing
 * while it is false, so answers meant for other features pass by. loginTimer ends a login that
 * gets no answer.
 */
#include "online/firmwareupdatecontroller.h"

#include "catalogue/db_worker.h"
#include "catalogue/modelsetup.h"
#include "shell/configaccess.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "online/appupdatecontroller.h"
#include "online/firmwarefile.h"
#include "online/firmwareupdateplan.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "services/opener.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWhatsThis>

namespace {

// The folder on the tracker, not on this computer; the transfer calls get it together with the
// local path.
const QString trackerDir = QStringLiteral("/flash/");

} // namespace

FirmwareUpdateController::FirmwareUpdateController(const WindowContext &context, FsRequestRouter &fileSystem,
                                                   ConfigAccess &config, AppUpdateController &appUpdate)
    : FeatureController(context, QStringLiteral("firmwareUpdate")),
      ui(context.ui),
      loginTimer(new QTimer(this)),
      fileSystem(fileSystem),
      config(config),
      appUpdate(appUpdate)
{
    loginTimer->setSingleShot(true);
}

void FirmwareUpdateController::wire()
{
    connect(link, &DeviceInterface::checkUpdateFileAnswer, this, &FirmwareUpdateController::onDirectoryAnswer);
    connect(link, &DeviceInterface::getFwHeaderAnswer, this, &FirmwareUpdateController::onHeaderAnswer);
    // Kept for startUpdateFirmware(), which hands it to the plan; it stays empty until the link
    // reports a version.
    connect(link, &DeviceInterface::updateBootVer, this, [this](const QString &version) { bootVersion = version; });
    connect(ui->updateFwButton, &QPushButton::pressed, this, &FirmwareUpdateController::startUpdateFirmware);
    connect(&appUpdate, &AppUpdateController::firmwareStoreRefreshed, this,
            &FirmwareUpdateController::checkAvailableNewFw);
    connect(loginTimer, &QTimer::timeout, this, &FirmwareUpdateController::giveUp);
    reactions->addReaction({DEV_FILE_WRITE}, HookOrder::FirmwareUploadShown, this,
                           &FirmwareUpdateController::onUploadStarted);
    reactions->addGate({DEV_FILE_WRITE_END}, this, &FirmwareUpdateController::restartAfterUpload);
    reactions->addGate({DEV_FILE_WRITE_ERROR}, this, &FirmwareUpdateController::onUploadFailed);
    reactions->addReaction({DEV_DISCONNECTED}, this, &FirmwareUpdateController::onDisconnected);
    fileSystem.addStep(FsRequestRouter::Event::LoggedIn, FsRequestRouter::Waiter::FirmwareUpdate, this,
                       [this] { return checkAfterLogin(); });
}

// The model's fwVer is the text the catalogue is searched by. Empty when there is no model setup
// controller.
QString FirmwareUpdateController::modelName() const
{
    const ModelSetupController *modelSetup = window->controller<ModelSetupController>();
    return modelSetup ? modelSetup->model().fwVer : QString();
}

// Besides returning the version it refills fileOfVersion, which localPath() and onHeaderAnswer()
// read afterwards. Each call scans the store anew and may delete this device's broken files. The
// early returns leave the map as it was, but their empty version matches no key in it, so the path
// found for it is empty.
QString FirmwareUpdateController::newestLocalFirmware(const QString &model)
{
    if (model.isEmpty() || window->state() == DEV_DISCONNECTED)
        return {};
    qDebug().noquote() << "Search available firmware with DevID: " + model;
    const int id = catalogue->getIdByName(model);
    if (id < 0)
        return {};
    // The id is narrowed to 16 bits because the firmware header stores it in two bytes.
    const FirmwareStore::Newest newest = FirmwareStore(AppPaths::writablePath(QStringLiteral("firmware"))).newest(quint16(id));
    fileOfVersion = newest.pathOfVersion;
    return newest.version;
}

QString FirmwareUpdateController::localPath()
{
    // The argument is worked out before the lookup, so the map is already the fresh one when
    // value() reads it.
    return fileOfVersion.value(newestLocalFirmware(modelName()));
}

void FirmwareUpdateController::checkAvailableNewFw()
{
    qDebug() << "Check available new FW..." << "/C:14";
    const QString newest = firmwareOffered();
    if (newest.isEmpty())
        return;
    ui->updateFwButton->setEnabled(true);
    // The hint opens near the window's top right corner: with x 100 and width 1000 it stands at
    // 930, 50 below the top.
    QWhatsThis::showText(QPoint(window->x() + window->width() - 170, window->y() + 50),
                         ModelSetup::firmwareOfferText(newest));
    ui->updateFwButton->setToolTip(ModelSetup::firmwareOfferToolTip(newest));
}

// Scans the store on each call, so retranslate() and checkAvailableNewFw() see files added since
// the last one.
QString FirmwareUpdateController::firmwareOffered()
{
    const QString newest = newestLocalFirmware(modelName());
    const ModelSetupController *modelSetup = window->controller<ModelSetupController>();
    const QString trackerVersion = modelSetup ? modelSetup->model().lastFwVer : QString();
    return FirmwareUpdatePlan::isNewer(newest, trackerVersion) ? newest : QString();
}

// The form's retranslation says "no updates" also while one is offered.
void FirmwareUpdateController::retranslate()
{
    const QString newest = firmwareOffered();
    if (!newest.isEmpty())
        ui->updateFwButton->setToolTip(ModelSetup::firmwareOfferToolTip(newest));
}

// Returns false only when the boot loader warning was shown. A refusal by the user counts as
// handled and returns true, as does a started update.
bool FirmwareUpdateController::startUpdateFirmware()
{
    const QString newest = newestLocalFirmware(modelName());
    // Read here because the local variable link declared further down hides the member of the same
    // name; the remote callback has to write this->link for the same reason.
    const bool remote = link->isRemoteMode();
    const FirmwareUpdatePlan::Offer offer
        = FirmwareUpdatePlan::decide(modelName(), newest, bootVersion, remote);
    if (offer == FirmwareUpdatePlan::Offer::BootLoaderWarning) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Для обновления прошивки необходимо отправить на терминал команду\nUPDATE VER=")
                            + newest + tr("\nи отключить USB кабель. Обновление начнется в течении 5 минут"));
        return false;
    }

    const ModelSetupController *modelSetup = window->controller<ModelSetupController>();
    const QUrl link = FirmwareUpdatePlan::changeListLink(
        settingValue(QStringLiteral("App"), QStringLiteral("QrServiceUrl")).toString(),
        modelSetup ? modelSetup->model().devType : QString(), ui->snLabel->text(), ui->imei_lbl->text());
    // The link leads to the tracker's change list in the web browser.
    const Prompt::Button answer = Prompt::question(
        window, tr("Обновление прошивки"),
        tr("Обновить прошивку терминала до версии ") + newest.toHtmlEscaped() + QStringLiteral(" ?")
            + QStringLiteral("&nbsp;<A HREF='") + link.toString(QUrl::FullyEncoded).toHtmlEscaped()
            + QStringLiteral("'>") + tr("Список изменений") + QStringLiteral("</A>"));
    if (answer != Prompt::Yes) {
        updateRunning = false;
        return true;
    }
    if (remote) {
        // The version is captured by value, so the command carries the one the user agreed to.
        // updateRunning is not set here, as the remote update uses none of the upload steps below.
        window->claimLink(LinkAction::FirmwareUpdate, this, [this, newest] { this->link->startRemoteUpdate(newest); });
        return true;
    }
    // Set before the link is claimed: giveUp() and checkAfterLogin() return at once while it is
    // false, so a failed login request would otherwise go unreported.
    updateRunning = true;
    window->claimLink(
        LinkAction::FirmwareUpdate, this,
        [this] {
            // A request that cannot be made ends the update at once; otherwise the timer allows 15
            // s for the login's answer.
            if (!fileSystem.authDevFs()) {
                giveUp();
                return;
            }
            Clock::start(loginTimer, loginTimeoutMs);
        },
        [this] { updateRunning = false; });
    return true;
}

// Step of "firmware update": on the login's answer.
bool FirmwareUpdateController::checkAfterLogin()
{
    if (!updateRunning)
        return false;
    loginTimer->stop();
    link->request(CMD_RDDIR_UPDATE_FILE_READ);
    return true;
}

// Reached from the timer or directly from a failed login request. The flag is cleared before the
// message opens, so a login answer arriving late no longer continues the update.
void FirmwareUpdateController::giveUp()
{
    if (!updateRunning)
        return;
    qDebug() << "Firmware update: the tracker did not accept the file-system login" << "/C:12";
    updateRunning = false;
    Prompt::critical(window, tr("Обновление прошивки"),
                     tr("Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление."));
}

// Step of "firmware update": on the answer about the file.
void FirmwareUpdateController::onDirectoryAnswer(bool exists, int size)
{
    if (!updateRunning)
        return;
    loginTimer->stop();
    // Looked up again instead of being remembered from the start, so the size compared next is
    // that of the file as it is now.
    const QString path = localPath();
    const qint64 localSize = QFileInfo(path).size();
    const FirmwareUpdatePlan::UploadStep step = FirmwareUpdatePlan::afterDirectoryAnswer(exists, size, localSize);
    qDebug().noquote() << QString::fromLatin1(step.log) + QStringLiteral("/C:%1").arg(step.colourTag);
    // The plan chooses from the tracker's file and the local size. ReadHeader postpones the choice
    // until onHeaderAnswer() knows which version the tracker's file holds.
    switch (step.step) {
    case FirmwareUpdatePlan::Step::ReadHeader:
        link->request(CMD_RDFILE_FW_HEADER_READ);
        break;
    case FirmwareUpdatePlan::Step::Overwrite:
        FileTransfer::of(*link).delFileBeforeWrite(trackerDir, path, FileTransfer::UploadKind::Firmware);
        break;
    case FirmwareUpdatePlan::Step::WriteNew:
        FileTransfer::of(*link).makeFileBeforeWrite(trackerDir, path, FileTransfer::UploadKind::Firmware);
        break;
    }
}

// Step of "firmware update": on the header read.
void FirmwareUpdateController::onHeaderAnswer(const QString &version)
{
    if (!updateRunning)
        return;
    qDebug().noquote() << "FW ver update.bin file in device: " + version;
    // This call must precede the lookup in the next statement, because it refills the map.
    const QString newest = newestLocalFirmware(modelName());
    const QString path = fileOfVersion.value(newest);
    // Writing goes on from the part already there only if the plan accepts that file's version
    // against the newest one; otherwise the upload starts over.
    if (FirmwareUpdatePlan::resumesAfterHeader(version, newest)) {
        qDebug() << "D::Check version in update.bin file OK. Continue writing...";
        FileTransfer::of(*link).continueFirmware(path);
    } else {
        FileTransfer::of(*link).delFileBeforeWrite(trackerDir, path, FileTransfer::UploadKind::Firmware);
    }
}

// While the firmware goes up the pages show nothing of the tracker.
void FirmwareUpdateController::onUploadStarted(DevStates)
{
    if (!updateRunning)
        return;
    window->setDeviceReady(false);
    config.setTracking(false);
    window->clearLabels();
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow), [this] { return tr("Обновление прошивки"); });
}

// The firmware file is on the tracker: its restart installs it.
// Step of "firmware update": at the end of the upload.
bool FirmwareUpdateController::restartAfterUpload(DevStates)
{
    if (!updateRunning)
        return false;
    link->request(CMD_RELOAD_EXEC);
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
    link->exchangeEnded();
    return true;
}

QString FirmwareUpdateController::restartNotice() const
{
    return updateRunning ? tr("Обновление прошивки...") : QString();
}

// Ends the update at whatever step it was. The timer is stopped as well, since a timeout left over
// from this login could otherwise cut short an update started after reconnecting.
void FirmwareUpdateController::onDisconnected(DevStates)
{
    loginTimer->stop();
    updateRunning = false;
}
