/*
 * Brings the real window to the point where a tank calibration can begin. The settings, clock and
 * tone are changed while the members are built, ahead of the window that reads them; the
 * constructor body then shows the window and fetches its form and controllers. prepare() comes
 * after that and walks the pages as a user would, waiting at each step for what the tracker has to
 * deliver.
 */
#include "calibrationwindow.h"

#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "fuel/calibrationstate.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tankcalibrationcontroller.h"
#include "fuel/tone.h"
#include "userinput.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

// With readsPerLevel at 6 and two readings a poll, the level stays near 100 for three polls, then
// near 180 for three, then near 260.
QStringList CalibrationWindow::trackerOptions(int readsPerLevel)
{
    return {QStringLiteral("--model"), QStringLiteral("Orvik710"), QStringLiteral("--firmware"),
            QStringLiteral("3.2.9"), QStringLiteral("--options"),
            QStringLiteral("CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting"), QStringLiteral("--fixture"),
            QStringLiteral(TEST_FIXTURES_DIR "/fuel/registered.fixture"), QStringLiteral("--fls"),
            QStringLiteral("number=0,address=1,serial=555,fw=207,model=2,level=100,step=80,reads=%1,noise=1")
                .arg(readsPerLevel)};
}

CalibrationWindow::RunSettings::RunSettings()
{
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    writeSetting(QStringLiteral("Device"), QStringLiteral("GetStatusTime"), 200);
    writeSetting(QStringLiteral("TankCalibration"), QStringLiteral("AutoContinuationEnable"), false);
    Clock::setNowSource([] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); });
    Clock::setScale(0.35);
    Tone::setPlayer([](int, int) {});
}

CalibrationWindow::CalibrationWindow(QList<Prompt::Button> answers)
    : prompts(std::move(answers))
{
    window.show();
    ui = window.form();
    calibration = window.controller<TankCalibrationController>();
    sensors = window.controller<FuelSensorController>();
}

void CalibrationWindow::prepare()
{
    QFile::remove(calibration->stateFile().path());
    // The second entry has to exist before index 1 can be chosen below.
    QTRY_COMPARE_WITH_TIMEOUT(ui->fls1Source->count(), 2, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);

    // The job page, then the tank page with the sensor chosen: its identity
    // and settings are read from the bus.
    window.changePage(TANK_CALIBRATION_PAGE);
    for (QLineEdit *field : {ui->contrAgentLine, ui->customerLine, ui->postCustomerLine, ui->installer1Line,
                             ui->vehicleBrandLine, ui->vehicleModelLine, ui->vehicleNumLine})
        field->setText(QStringLiteral("test"));
    UserInput::click(ui->gotoTankCalibrationPage);
    ui->volTank1Line->setText(QStringLiteral("400"));
    // A sensor is offered once the polling's fuel answer shows it delivering.
    QTRY_VERIFY_WITH_TIMEOUT(sensors->state().flsSourceMap.value(0, false), 10000);
    UserInput::choose(ui->fls1Source, 1);
    // The simulated sensor's serial=555 is shown padded to six digits, so this text proves that
    // its identity was read.
    QTRY_COMPARE_WITH_TIMEOUT(ui->fls1SnLine->text(), QStringLiteral("000555"), 10000);
}
