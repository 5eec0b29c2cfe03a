/*
 * Checks the input of a tank calibration, waits for coordinates when the place is unknown, and
 * sets the run going. startCalibration goes through the checks in order and leaves at the first
 * one that fails. While a sensor's smoothing is still to be switched off, it returns with
 * startCalibrationFlag set, and realStart does the actual start when no switch-off is left. What
 * has to last between calls is kept in the sensor state (smoothExchangeStarted, smoothSetFlsCount)
 * and in fiveMinTimer and fiveMinWaiting.
 */
#include "fuel/tankcalibrationcontroller.h"

#include "catalogue/db_worker.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "fuel/calibrationcharts.h"
#include "fuel/calibrationform.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/startsensor.h"
#include "fuel/timednotice.h"
#include "fuel/waitnextcalibrationform.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChartView>

// The start of a tank calibration: its checks, the wait for coordinates, the
// sensors' smoothing switched off one by one, and the start itself.

using namespace CalibrationPlan;

// Takes a snapshot of the form, the sensor state and the firmware the catalogue gives for the
// chosen model, so that firstFailure judges plain values without touching a widget. Volumes are
// passed on as typed text, not yet as numbers.
StartInput TankCalibrationController::startInput() const
{
    const FuelSensorState &sensors = fuelSensors.state();
    StartInput in;
    in.useFls2 = ui->useFls2->isChecked();
    in.useTank2 = ui->useTank2->isChecked();
    in.italon = sensors.flsManufacturer == 1;
    in.volTank1 = ui->volTank1Line->text();
    in.volTank2 = ui->volTank2Line->text();
    in.tank1StepVolume = ui->calibrationTank1VolLine->text();
    in.tank2StepVolume = ui->calibrationTank2VolLine->text();
    in.fls1 = startSensorOf(ui->fls1Source, ui->fls1Model, ui->fls1SnLine, sensors.flsSourceMap, sensors.fls1Info);
    in.fls2 = startSensorOf(ui->fls2Source, ui->fls2Model, ui->fls2SnLine, sensors.flsSourceMap, sensors.fls2Info);
    in.trackerFirmware = ui->softVer_lbl->text();
    in.requiredFirmware = catalogue->getReqVerByName(modelSetup.model().fwVer);
    return in;
}

// A failed check ends the method before the start flag is set, so the start can simply be
// repeated. Once a switch-off has been sent, startCalibrationFlag stays true until realStart or
// the busy callback clears it.
void TankCalibrationController::startCalibration()
{
    if (const std::optional<QString> failure = firstFailure(startInput())) {
        Prompt::warning(window, tr("Предупреждение"), *failure);
        return;
    }
    if (!checkPlaceAndDate())
        return;
    showAdvice();
    qDebug().noquote() << "All checks passed before calibration, next...";
    FuelSensorState &sensors = fuelSensors.state();
    // The flag and the running state are set before the switch-off is sent, because its busy
    // callback takes both back. Set afterwards, they could outlast a start that was already given
    // up.
    sensors.sequence.startCalibrationFlag = true;
    setRunning(true);
    if (switchSmoothingOff())
        return;
    realStart();
}

// False when the start is to wait: for coordinates, or because the tracker's
// date or cell data do not allow a start without them.
bool TankCalibrationController::checkPlaceAndDate()
{
    // Known coordinates end a wait that is still running and give the button its normal text back,
    // which the countdown replaces on every tick.
    if (placeKnown(ui->lat_lbl->text(), ui->lon_lbl->text())) {
        if (fiveMinTimer->isActive()) {
            fiveMinTimer->stop();
            fiveMinWaiting = false;
            ui->goToTankCalibrationPage->setText(tr("Начать тарировку"));
        }
        return true;
    }
    // fiveMinWaiting is true once the wait has run out, not while it runs. With an unknown place
    // there are three cases: no wait yet starts one, a running wait only shows its notice, and an
    // expired one goes on to the date and cell data.
    if (!fiveMinWaiting) {
        if (fiveMinTimer->isActive()) {
            TimedNotice::warning(window, tr("Предупреждение"), tr("Ожидание поиска спутников"), 2000);
            return false;
        }
        TimedNotice::warning(window, tr("Предупреждение"),
                             tr("Координаты местоположения не определены, ожидание поиска спутников в течении 5 "
                                "минут"),
                             5000);
        coordinateWait.start();
        // The timer only delivers a tick every 1000 ms. How much of the wait is left is kept by
        // coordinateWait, which is therefore started first.
        Clock::start(fiveMinTimer, 1000);
        return false;
    }
    // After the wait the tracker's date and its cell data stand in for the place.
    if (trackerDate(ui->date_lbl->text()) != Clock::today() || !lbsParams.valid) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Некорректное время терминала или нет данных о БС.\nНевозможно начать тарировку без "
                           "этих данных!"));
        return false;
    }
    return true;
}

// One tick of the coordinate wait. The last one stops the timer and sets fiveMinWaiting but does
// not resume the start: the next call of startCalibration finds the flag and goes on to the date
// and cell data.
void TankCalibrationController::fiveMinTimeout()
{
    bool expired = false;
    ui->goToTankCalibrationPage->setText(coordinateWait.tick(&expired));
    if (expired) {
        fiveMinTimer->stop();
        fiveMinWaiting = true;
    }
}

// Stores the fuel temperature for the report and shows up to two boxes. Neither can refuse the
// start, whatever the temperature is.
void TankCalibrationController::showAdvice()
{
    // The temperature of the first tank's sensor in the last fuel answer.
    const QList<FUEL_PARAMS> &readings = fuelSensors.state().fuelReadings;
    const int position = ui->fls1Source->currentData().toInt();
    // With no entry chosen currentData is invalid, and toInt would turn it into 0, a usable
    // position, so validity is tested as well as the range. Without a matching reading the
    // temperature stored earlier stays, and the advice is made from that.
    if (ui->fls1Source->currentData().isValid() && position >= 0 && position < readings.size())
        run.report.fuelTemperature = readings.at(position).temperature;
    const QString advice = temperatureAdvice(run.report.fuelTemperature);
    if (!advice.isEmpty())
        Prompt::warning(window, tr("Предупреждение"), advice);
    if (!run.calibrationStarted)
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Перед началом тарирования не забудьте провести калибровку счетчика!"));
}

// Sends the next switch-off (sensor 2 first); false when none is left (the
// start goes on). A switch-off the busy tracker does not take gives the
// start up.
bool TankCalibrationController::switchSmoothingOff()
{
    FuelSensorState &sensors = fuelSensors.state();
    // Only sensor 1 is asked. When its isEscort is false, no switch-off is sent for sensor 2
    // either.
    if (!sensors.fls1Info.isEscort)
        return false;
    // The count is set on the first pass only, and later passes go on from what is left of it. A
    // count of 2 picks sensor 2, 1 picks sensor 1, and 0 ends the exchange.
    if (!sensors.smoothExchangeStarted) {
        sensors.smoothExchangeStarted = true;
        sensors.smoothSetFlsCount = ui->useFls2->isChecked() ? 2 : 1;
    }
    if (sensors.smoothSetFlsCount <= 0)
        return false;
    const FLS_PARAMS &sensor = sensors.smoothSetFlsCount == 2 ? sensors.fls2Info : sensors.fls1Info;
    qDebug().noquote() << QStringLiteral("DISABLE SMOOTH BEFORE CALIBRATION LLS%1, FLS Adress: %2")
                              .arg(sensors.smoothSetFlsCount)
                              .arg(sensor.address());
    fuelSensors.writeSmoothing(sensor, 0, [this] {
        // The tracker is busy: the start is given up and may be pressed again.
        FuelSensorState &state = fuelSensors.state();
        // With smoothExchangeStarted cleared, the next start counts the sensors anew instead of
        // going on in the middle of an exchange that was broken off.
        state.smoothExchangeStarted = false;
        state.sequence.startCalibrationFlag = false;
        setRunning(false);
    });
    return true;
}

// The order of the blocks matters: the report texts are filled before startKeys saves them, the
// scenario is set before setUpTables reads it, and the sampler is reset before the dialog is given
// its averaging.
void TankCalibrationController::realStart()
{
    FuelSensorState &sensors = fuelSensors.state();
    sensors.smoothExchangeStarted = false;
    sensors.sequence.startCalibrationFlag = false;

    CalibrationReportTexts &report = run.report;
    report.reportStartTimeTank1 = ui->time_lbl->text();
    report.reportDate = reportDate(ui->date_lbl->text());
    report.reportDateForCsv = reportDateForCsv(report.reportDate, ui->time_lbl->text());
    qDebug().noquote() << "Result date: " + report.reportDateForCsv;
    report.reportLat = ui->lat_lbl->text();
    report.reportLon = ui->lon_lbl->text();

    // The scenario steers all later steps: 1 and 4 measure one sensor at a time, 4 also has a
    // table of its own for tank 2, and the other values record both sensors together.
    run.calibrationScenario = scenario(ui->useFls2->isChecked(), ui->useTank2->isChecked(),
                                       ui->independentTanks->isChecked(), ui->averageType->isChecked());
    qDebug().noquote() << scenarioLogText(run.calibrationScenario) + QStringLiteral("/C:14");
    setUpTables();
    setChartRanges();

    run.sampler.reset();
    run.clock.reset();
    // Step 0 is the level before the first spill, so the running volume starts at 0 with it.
    run.calibrationStepCounter = 0;
    run.spillCount = 0;
    run.pair = CalibrationSteps::PairState();
    ui->terminalMenu->setEnabled(false);
    // The current tab decides which tank a step belongs to. Tank 2's tab (index 1) is therefore
    // locked and tab 0 brought to the front before the timer starts.
    ui->tabWidget->setTabEnabled(1, false);
    ui->tabWidget->setCurrentIndex(0);

    addDataToCalibrationFile(startKeys());
    ui->goToTankCalibrationPage->setEnabled(false);

    // The dialog of an earlier run goes together with its connections, so a confirmation cannot
    // arrive from two dialogs.
    delete waitNextCalibrationForm;
    auto *dialog = new WaitNextCalibrationForm(window);
    waitNextCalibrationForm = dialog;
    connect(dialog, &WaitNextCalibrationForm::confirmCalibration, this,
            &TankCalibrationController::confirmNextCalibration);
    connect(dialog, &WaitNextCalibrationForm::stopCalibration, this, &TankCalibrationController::stopCalibration);
    connect(&fuelSensors, &FuelSensorController::updFlsCurLevel, dialog, &WaitNextCalibrationForm::updFlsCurLevel);
    dialog->setFlsAddesses(sensors.fls1Info.address(), sensors.fls2Info.address());
    dialog->setAutoContinuationParams(ui->autoContinuationcheckBox->isChecked(), ui->autoContinuationTimeLine->text());
    dialog->startCalibration(run.sampler.averaging());

    link->fuelSensors().setCalibrationFls(sensors.fls1Info.adr, sensors.fls2Info.adr);
    ui->stackedWidget->setCurrentIndex(CALIBRATION_SUB_PAGE);
    window->setSelectedSubItem(CALIBRATION_SUB_PAGE);
    // Started last, when the dialog and the tables are ready for the first tick. The tick length
    // was chosen by setUpTables.
    Clock::start(calibrationTimer, run.tankCalibrationTickMs);
}

// Prepares the tables and takes the tick length for the scenario. Tank 2's table is cleared in
// every scenario but gets its columns only in scenario 4.
void TankCalibrationController::setUpTables()
{
    clearTable(ui->tank1CalibrationTable);
    clearTable(ui->tank2CalibrationTable);
    const QStringList tank1Headers{tr("Пролито"), tr("Объём\nпролива\nДУТа1"), tr("Значение\nДУТа1"),
                                   tr("Объём\nпролива\nДУТа2"), tr("Значение\nДУТа2"), tr("Время\nпролива"),
                                   tr("Время\nстабилизации")};
    ui->tank1CalibrationTable->setColumnCount(tank1Headers.size());
    ui->tank1CalibrationTable->setHorizontalHeaderLabels(tank1Headers);
    ui->tank1CalibrationTable->resizeColumnsToContents();
    const bool oneSensor = run.calibrationScenario == 1;
    // Columns 3 and 4 belong to sensor 2. The flag is passed both ways, so that a run with two
    // sensors shows them again after a run with one has hidden them.
    ui->tank1CalibrationTable->setColumnHidden(3, oneSensor);
    ui->tank1CalibrationTable->setColumnHidden(4, oneSensor);
    run.tankCalibrationTickMs = tickMs(run.calibrationScenario);
    if (run.calibrationScenario == 4) {
        ui->goToReportPage->setText(tr("Завершить тарировку бака 1"));
        const QStringList tank2Headers{tr("Пролито"), tr("Объём\nпролива"), tr("Значение\nДУТа1"),
                                       tr("Значение\nДУТа2"), tr("Время\nпролива"), tr("Время\nстабилизации")};
        ui->tank2CalibrationTable->setColumnCount(tank2Headers.size());
        ui->tank2CalibrationTable->setHorizontalHeaderLabels(tank2Headers);
        ui->tank2CalibrationTable->resizeColumnsToContents();
    }
}

// Chart 1 can carry the curves of both sensors, so its step axis is worked out from both step
// counts. Chart 2 shows tank 2 alone and passes an empty text in place of the second count.
void TankCalibrationController::setChartRanges()
{
    const FuelSensorState &sensors = fuelSensors.state();
    CalibrationCharts::setRange(plot1View->chart(), 0,
                                stepsRange(ui->calibrationTank1StepsLine->text(), ui->calibrationTank2StepsLine->text()),
                                0, levelRange(sensors.fls1Info.backUpByte));
    CalibrationCharts::setRange(plot2View->chart(), 0, stepsRange(ui->calibrationTank2StepsLine->text(), QString()), 0,
                                levelRange(sensors.fls2Info.backUpByte));
}

// Collects what the state file receives at the start. realStart has to fill run.report before the
// call. insert replaces a value already stored under the same key, so the report texts win over
// form values.
QJsonObject TankCalibrationController::startKeys() const
{
    const FuelSensorState &sensors = fuelSensors.state();
    QJsonObject keys = CalibrationForm::values(ui->stackedWidget, CalibrationState::formKeys());
    keys = CalibrationState::merged(keys, CalibrationState::sensorKeys(QStringLiteral("fls1"), sensors.fls1Info));
    keys = CalibrationState::merged(keys, CalibrationState::sensorKeys(QStringLiteral("fls2"), sensors.fls2Info));
    const CalibrationReportTexts &report = run.report;
    keys.insert(QStringLiteral("reportStartTimeTank1"), report.reportStartTimeTank1);
    keys.insert(QStringLiteral("reportDate"), report.reportDate);
    keys.insert(QStringLiteral("reportDateForCsv"), report.reportDateForCsv);
    keys.insert(QStringLiteral("reportLat"), report.reportLat);
    keys.insert(QStringLiteral("reportLon"), report.reportLon);
    return keys;
}
