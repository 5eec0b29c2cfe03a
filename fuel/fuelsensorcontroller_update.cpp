#include "fuel/fuelsensorcontroller.h"

#include "core/prompt.h"
#include "services/fsrequestrouter.h"
#include "fuel/flsupdatefwform.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QDebug>

// The firmware update of an ESCORT sensor: the file goes into the tracker's
// file system as "/flash/fls_fw.cri", the tracker checks its size and CRC,
// and "ESCORTUPDATE" hands it to the sensor.

namespace {

const QString firmwareFolder = QStringLiteral("/flash/");
const QString firmwarePath = QStringLiteral("/flash/fls_fw.cri");

} // namespace

// The dialog opens when the link is free for an update: a tracker busy with
// another exchange is said so before the user fills the dialog in.
void FuelSensorController::openFirmwareUpdate()
{
    window->claimLink(LinkAction::SensorFirmware, this, [this] { showFirmwareDialog(); });
}

void FuelSensorController::showFirmwareDialog()
{
    auto *form = new FlsUpdateFwForm(window);
    flsUpdateFwForm = form;
    QMap<QString, int> sensorsOfThePage;
    for (int i = 1; i < ui->flsComboBox->count(); ++i)
        sensorsOfThePage.insert(ui->flsComboBox->itemText(i), ui->flsComboBox->itemData(i).toInt());
    form->setFlsList(sensorsOfThePage);
    form->setWindowModality(Qt::ApplicationModal);
    connect(form, &FlsUpdateFwForm::startUpdateFlsFw, this, &FuelSensorController::startFlsUpdateFw);
    connect(form, &FlsUpdateFwForm::cancelUpdateFlsFw, this, &FuelSensorController::clearFlsUpdateParams);
    form->show();
}

void FuelSensorController::startFlsUpdateFw(const FLS_UPDATE_PARAMS &params)
{
    const bool sameFile = !flsUpdateParams.filePath.isEmpty() && params.flsModel == flsUpdateParams.flsModel
                          && params.filePath == flsUpdateParams.filePath;
    flsUpdateParams = params;
    setPageLocked(true);
    // The page stays locked until the update ends: no other update can
    // change the record meanwhile. The link may have become busy since the
    // dialog opened.
    window->claimLink(
        LinkAction::SensorFirmware, this,
        [this, sameFile] {
            if (!sameFile) {
                uploadFirmware();
                return;
            }
            // The file of the last update may be on the tracker still: its size
            // and CRC are checked against the file as it is now before it is used.
            verifyingStoredFile = true;
            updateRunning = true;
            link->fuelSensors().checkFile(firmwarePath);
        },
        [this] { abandonUpdate(); });
}

// Sent when the link is free for it: at the start, or on the answer of the
// check that found the file on the tracker changed.
// Step of "fuel sensor firmware": the login, from the claim or the check's answer.
bool FuelSensorController::uploadFirmware()
{
    verifyingStoredFile = false;
    // Without a serial number no code can be derived: the files page says so.
    if (!fileSystem.authDevFs()) {
        abandonUpdate();
        return false;
    }
    updateRunning = true;
    return true;
}

// Step of "fuel sensor firmware": on the login's answer.
bool FuelSensorController::checkFirmwareFile()
{
    if (!updateRunning)
        return false;
    awaitingExistence = true;
    FileTransfer::of(*link).checkExistFile(firmwarePath);
    return true;
}

// Step of "fuel sensor firmware": on the answer about the file.
void FuelSensorController::updateFlsFw(bool exists)
{
    if (!updateRunning || !awaitingExistence)
        return;
    awaitingExistence = false;
    // Logged in: the link stays with this exchange, no poll comes between.
    const auto kind = FileTransfer::UploadKind::FuelSensorFirmware;
    if (exists)
        FileTransfer::of(*link).delFileBeforeWrite(firmwareFolder, flsUpdateParams.filePath, kind);
    else
        FileTransfer::of(*link).makeFileBeforeWrite(firmwareFolder, flsUpdateParams.filePath, kind);
}

// Step of "fuel sensor firmware": at the end of the upload.
void FuelSensorController::onFirmwareWritten(DevStates)
{
    link->fuelSensors().checkFile(firmwarePath);
}

// Step of "fuel sensor firmware": on the file check's answer.
void FuelSensorController::answerTestFile(int fileSize, quint32 crc)
{
    qDebug().noquote() << QStringLiteral("\nFile size: %1").arg(flsUpdateParams.fileSize);
    qDebug().noquote() << QStringLiteral("Uploaded file size: %1").arg(fileSize);
    qDebug().noquote() << QStringLiteral("CRC file: %1").arg(flsUpdateParams.fileCrc);
    qDebug().noquote() << QStringLiteral("Uploaded file CRC: %1").arg(crc);
    if (!updateRunning)
        return;
    if (fileSize != flsUpdateParams.fileSize || crc != flsUpdateParams.fileCrc) {
        if (verifyingStoredFile) {
            qDebug().noquote() << "The sensor firmware on the tracker differs from the file: it is uploaded anew";
            uploadFirmware();
            return;
        }
        Prompt::critical(window, tr("Обновление прошивки ДУТ"), tr("Ошибка загрузки прошивки ДУТ"));
        clearFlsUpdateParams();
        return;
    }
    updateRunning = false;
    verifyingStoredFile = false;
    window->displayDeviceStatus(2, [this] { return tr("Применение прошивки ДУТ"); });
    link->fuelSensors().startUpdateFlsFw(quint8(flsUpdateParams.flsAdr), flsUpdateParams.flsModel,
                                         flsUpdateParams.resetParams);
}

bool FuelSensorController::finishUpdateFlsFw(DevStates)
{
    const Prompt::Button answer = Prompt::question(window, tr("обновление прошивки ДУТ"),
                                                   tr("ДУТ успешно обновлен, обновить другой ДУТ?"));
    if (answer == Prompt::Yes)
        openFirmwareUpdate();
    else if (answer == Prompt::No)
        clearFlsUpdateParams();
    return true;
}

void FuelSensorController::onUpdateFailed(DevStates state)
{
    if (state == DEV_FLS_FW_CHECK_ERROR && !updateRunning)
        return;
    Prompt::critical(window, tr("Обновление прошивки ДУТ"),
                     state == DEV_FLS_FW_UPDATE_ERROR ? tr("Ошибка обновления прошивки ДУТ")
                                                      : tr("Ошибка загрузки прошивки ДУТ"));
    clearFlsUpdateParams();
}

// Step of "fuel sensor firmware": its end logs out.
void FuelSensorController::clearFlsUpdateParams()
{
    abandonUpdate();
    fileSystem.logout();
}

void FuelSensorController::abandonUpdate()
{
    setPageLocked(false);
    updateRunning = false;
    awaitingExistence = false;
    verifyingStoredFile = false;
    flsUpdateParams = FLS_UPDATE_PARAMS();
}
