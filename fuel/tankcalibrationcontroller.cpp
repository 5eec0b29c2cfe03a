#include "fuel/tankcalibrationcontroller.h"

#include "core/prompt.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/mainwindow.h"
#include "shell/signalwait.h"

#include <QCheckBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int ReportWaitMs = 30000;

} // namespace

TankCalibrationController::TankCalibrationController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("tankCalibration"))
{
    qDebug().noquote() << QStringLiteral("Check calibration file is: %1")
                              .arg(QLatin1String(emit storedCalibrationCheckNeeded() ? "true" : "false"));
    readSettings();
}

void TankCalibrationController::readSettings()
{
    const QString group = QStringLiteral("TankCalibration");
    ui->autoContinuationcheckBox->setChecked(
        settingValue(group, QStringLiteral("AutoContinuationEnable")).toBool());
    // The field shows at most 30; the setting keeps its value.
    const int continuation = settingValue(group, QStringLiteral("AutoContinuationTime")).toInt();
    ui->autoContinuationTimeLine->setText(QString::number(continuation >= 31 ? 30 : continuation));
}

void TankCalibrationController::wire()
{
    connect(window, &MainWindow::calibrationGroupOpened, this, &TankCalibrationController::enterWizard);
    window->addCloseGuard(this, [this] { return waitForReport(); });
}

void TankCalibrationController::reset()
{
    fiveMinWaiting = false;
}

void TankCalibrationController::setRunning(bool on)
{
    running = on;
    window->setNavigationLocked(on);
}

// An unfinished calibration may go on, start anew, or the user leaves the wizard.
void TankCalibrationController::enterWizard()
{
    ui->averageType->setEnabled(false);
    ui->amountType->setEnabled(false);
    setSecondTankFields();

    if (!emit storedCalibrationCheckNeeded())
        return;
    Prompt::Request request;
    request.kind = Prompt::Kind::Information;
    request.title = tr("Тарирование");
    request.text = tr("Имеется не завершенная тарировка. Для продолжения тарировки нажмите \"Да\", для начала "
                      "новой тарировки \"Сбросить\", покинуть мастер - \"Отмена\"");
    request.buttons = Prompt::Yes | Prompt::Reset | Prompt::Cancel;
    switch (Prompt::ask(window, request)) {
    case Prompt::Yes:
        emit resumeNeeded();
        break;
    case Prompt::Reset:
        emit restartNeeded();
        break;
    default:
        window->changePage(STATUS_PAGE);
        break;
    }
}

// The second tank and the second sensor follow their check boxes.
void TankCalibrationController::setSecondTankFields()
{
    const bool tank2 = ui->useTank2->isChecked();
    const bool fls2 = ui->useFls2->isChecked();
    ui->volTank2Line->setEnabled(tank2);
    ui->fls2Model->setEnabled(fls2);
    ui->fls2SnLine->setEnabled(fls2);
    ui->fls2Source->setEnabled(fls2);
    const bool bothSecond = tank2 && fls2;
    ui->tankTypesGroup->setEnabled(bothSecond);
    if (!bothSecond)
        ui->independentTanks->setChecked(true);
    const bool tank2Lines = bothSecond && ui->independentTanks->isChecked();
    ui->calibrationTank2VolLine->setEnabled(tank2Lines);
    ui->calibrationTank2StepsLine->setEnabled(tank2Lines);
}

// Closing waits for report files being written (at most 30 s).
bool TankCalibrationController::waitForReport()
{
    if (reportInProgress)
        waitForSignal(this, &TankCalibrationController::generateReportFinished, ReportWaitMs);
    return true;
}
