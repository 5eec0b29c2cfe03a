#include "fuel/fuelsensorcontroller.h"

#include "core/prompt.h"
#include "files/fsrequestrouter.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QComboBox>

namespace {

// The sensor firmware's place on the tracker.
constexpr char kFirmwarePath[] = "/flash/fls_fw.cri";

struct SmoothingLevel
{
    const char *text;
    int data;
};

const SmoothingLevel kSmoothingLevels[] = {
    {QT_TRANSLATE_NOOP("FuelSensorController", "Без сглаживания"), 0},
    {QT_TRANSLATE_NOOP("FuelSensorController", "Бак до 200л"), 3},
    {QT_TRANSLATE_NOOP("FuelSensorController", "Бак от 200 до 1000л"), 6},
    {QT_TRANSLATE_NOOP("FuelSensorController", "Бак более 1000л"), 9},
    {QT_TRANSLATE_NOOP("FuelSensorController", "Тяжелые условия"), 13},
};

} // namespace

FuelSensorController::FuelSensorController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("fuelSensors")),
      fileSystem(fileSystem)
{
    fillSmoothingLevels();
}

void FuelSensorController::fillSmoothingLevels()
{
    for (const SmoothingLevel &level : kSmoothingLevels)
        ui->flsSmoothLevelComboBox->addItem(tr(level.text), level.data);
}

void FuelSensorController::wire()
{
    connect(this, &FuelSensorController::checkExistFile, link, &DeviceInterface::checkExistFile);
    reactions->addReaction({DEV_FLS_FW_WRITE_END}, this, &FuelSensorController::onFirmwareWritten);
    reactions->addReaction({DEV_FLS_FW_WRITE_ERROR, DEV_FLS_FW_CHECK_ERROR, DEV_FLS_FW_UPDATE_ERROR}, this,
                           &FuelSensorController::onUpdateFailed);
    reactions->addGate({DEV_FLS_FW_UPDATE_OK}, this, &FuelSensorController::onUpdated);
    fileSystem.addStep(FsRequestRouter::Event::LoggedIn, FsRequestRouter::Waiter::SensorFirmware, this,
                       [this] { return checkFirmwareFile(); });
}

void FuelSensorController::reset()
{
    llsFlsCount = 0;
    flsManufacturer = 0;
    emit sensorInfoResetNeeded();
    emit levelLabelsClearNeeded();
    ui->flsComboBox->clear();
    ui->flsComboBox->addItem(QString(), -1);
    for (QComboBox *manufacturer : {ui->flsManufacturerComboBox, ui->fls1Manufacturer}) {
        const bool wasBlocked = manufacturer->blockSignals(true);
        manufacturer->setCurrentIndex(0);
        manufacturer->blockSignals(wasBlocked);
    }
}

bool FuelSensorController::checkFirmwareFile()
{
    if (!updateRunning)
        return false;
    emit checkExistFile(QLatin1String(kFirmwarePath));
    return true;
}

// The tracker checks size and checksum of the file written.
void FuelSensorController::onFirmwareWritten(DevStates)
{
    emit checkFile(QLatin1String(kFirmwarePath));
}

// The state stays until the logout that clearing the parameters sends is answered.
void FuelSensorController::onUpdateFailed(DevStates state)
{
    if (state == DEV_FLS_FW_CHECK_ERROR && !updateRunning)
        return;
    Prompt::critical(window, tr("Обновление прошивки ДУТ"),
                     state == DEV_FLS_FW_UPDATE_ERROR ? tr("Ошибка обновления прошивки ДУТ")
                                                      : tr("Ошибка загрузки прошивки ДУТ"));
    emit updateParamsClearNeeded();
}

bool FuelSensorController::onUpdated(DevStates)
{
    emit updateFinishNeeded();
    return true;
}
