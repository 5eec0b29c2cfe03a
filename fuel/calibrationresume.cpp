/*
 * Rebuilds the wizard's pages and running state from the stored JSON object and then starts the
 * calibration timer again. resumeCalibration() drives it: it reads and checks the file, makes a
 * new step dialog, restores the form and the sensor records, compares the place, and only then
 * fills tables, charts and totals. The order carries data forward: the scenario comes from the
 * restored check boxes, and the rows depend on the scenario and on the prepared tables. The run
 * data in parts is what the wizard goes on with afterwards.
 */
#include "fuel/calibrationresume.h"

#include "core/clock.h"
#include "core/prompt.h"
#include "fuel/calibrationform.h"
#include "fuel/calibrationplan.h"
#include "fuel/calibrationstate.h"
#include "fuel/calibrationsteps.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/spillcalc.h"
#include "fuel/tanksources.h"
#include "fuel/tankcalibrationcontroller.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"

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
#include <QtCharts/QLineSeries>

namespace {

QString text(const QJsonObject &stored, const char *key)
{
    return stored.value(QLatin1String(key)).toString();
}

// A missing column, or a cell that is no whole number, gives level 0.
int level(const QStringList &cells, int column)
{
    return cells.value(column).toInt();
}

// Inserts row `row` of `table` with the cells of the record under `key`.
QStringList insertRow(QTableWidget *table, int row, const QJsonObject &stored, const QString &key)
{
    // The table's column count sets how many cells are asked for, so the columns must exist before
    // the first row is inserted; resumeCalibration() calls setUpTables() for that reason.
    const QStringList cells = CalibrationSteps::rowCells(stored.value(key).toString(), table->columnCount());
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        // The rows record steps already confirmed, so their cells lose the edit flag. setItem()
        // then makes the table the owner of the item.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }
    return cells;
}

} // namespace

CalibrationResume::CalibrationResume(const WindowContext &context, TankCalibrationController &wizard,
                                     FuelSensorController &fuelSensors, const CalibrationWizardParts &parts)
    : QObject(&wizard),
      window(context.window),
      ui(context.ui),
      link(context.link),
      wizard(wizard),
      fuelSensors(fuelSensors),
      parts(parts)
{
}

void CalibrationResume::newStepDialog()
{
    // Deleting the former dialog also drops its connections, so confirm and stop signals reach the
    // wizard from the new dialog only.
    delete parts.stepDialog;
    auto *dialog = new WaitNextCalibrationForm(window);
    parts.stepDialog = dialog;
    connect(dialog, &WaitNextCalibrationForm::confirmCalibration, &wizard,
            &TankCalibrationController::confirmNextCalibration);
    connect(dialog, &WaitNextCalibrationForm::stopCalibration, &wizard, &TankCalibrationController::stopCalibration);
    connect(&fuelSensors, &FuelSensorController::updFlsCurLevel, dialog, &WaitNextCalibrationForm::updFlsCurLevel);
}

// Compares the place stored with the calibration with the position the status labels show now. On
// refusal the user chooses: Yes closes the wizard, any other answer only deletes the step dialog
// made for this resume. In both cases false tells resumeCalibration() to stop before the run is
// restored.
bool CalibrationResume::placeAccepted(const QJsonObject &stored)
{
    using CalibrationPlan::coordinate;
    const double distance = SpillCalc::distance(coordinate(text(stored, "reportLat")), coordinate(text(stored, "reportLon")),
                                                coordinate(ui->lat_lbl->text()), coordinate(ui->lon_lbl->text()));
    qDebug().noquote() << QStringLiteral("Distance to the calibration place: %1 m").arg(distance);
    // A distance of exactly 100 m still passes.
    if (distance <= maximumDistance)
        return true;
    Prompt::critical(window, tr("Предупреждение"),
                     tr("Координаты места тарирования сильно отличаются! Дальнейшее продолжение тарировки невозможно!"));
    if (Prompt::question(window, tr("Предупреждение"), tr("Удалить все данные тарировки?"),
                         Prompt::Buttons(Prompt::Yes) | Prompt::Cancel)
        == Prompt::Yes) {
        wizard.closeWizard();
    } else {
        delete parts.stepDialog;
    }
    return false;
}

void CalibrationResume::fillTank1(const QJsonObject &stored, int lastStep)
{
    const int scenario = parts.run.calibrationScenario;
    // In these scenarios both sensors are read together and tank 1's chart has two lines; in 1 and
    // 4 it has one. The run's scenario must therefore be set before this call.
    const bool pair = scenario == 2 || scenario == 3 || scenario == 5 || scenario == 6;
    // Step 0 is the empty tank, so a lastStep of 7 gives eight rows, and -1 gives none.
    for (int n = 0; n <= lastStep; ++n) {
        const QStringList cells = insertRow(ui->tank1CalibrationTable, n, stored, QStringLiteral("spill_%1").arg(n));
        // The step number is the x value; column 2 holds the first sensor's level and column 4 the
        // second's.
        parts.tank1Series->append(n, level(cells, 2));
        if (pair)
            parts.tank1Fls2Series->append(n, level(cells, 4));
    }
    ui->tank1CalibrationTable->resizeColumnsToContents();
}

void CalibrationResume::fillTank2(const QJsonObject &stored, int lastStep)
{
    for (int n = 0; n <= lastStep; ++n) {
        qDebug().noquote() << QStringLiteral("SPILL NUM: %1").arg(n);
        // The tank 2 table holds its sensor's level in column 3.
        const QStringList cells = insertRow(ui->tank2CalibrationTable, n, stored, QStringLiteral("spill_t2_%1").arg(n));
        parts.tank2Series->append(n, level(cells, 3));
    }
    ui->tank2CalibrationTable->resizeColumnsToContents();
}

// The state file, the step bounds and the listed sensors are checked first, while the form is
// still untouched, so a refusal there changes nothing on the pages. The place is compared later,
// after the form and the sensor records have been restored.
void CalibrationResume::resumeCalibration()
{
    const std::optional<QJsonObject> file = wizard.stateFile().read();
    if (!file)
        return;
    const QJsonObject &stored = *file;
    // A count out of its bounds is refused before anything is built from it.
    QString problem;
    const std::optional<CalibrationState::Progress> progress = CalibrationState::progress(stored, &problem);
    if (!progress) {
        qWarning().noquote() << "Calibration state refused: " + problem;
        Prompt::critical(window, tr("Тарирование"),
                         tr("Сохранённую тарировку нельзя продолжить: файл состояния повреждён.") + QLatin1Char('\n')
                             + problem);
        return;
    }
    // The sensors are found by what their stored texts name: the file keeps
    // the lists' texts, which follow the language. A sensor the tracker no
    // longer lists would give no level, and the calibration would wait for ever.
    const bool secondSensor = stored.value(QLatin1String("useFls2")).toBool();
    int sources[2] = {-1, -1};
    for (int tank : {1, 2}) {
        QComboBox *list = tank == 1 ? ui->fls1Source : ui->fls2Source;
        const QString named = text(stored, tank == 1 ? "fls1Source" : "fls2Source");
        sources[tank - 1] = TankSources::find(list, named);
        const bool needed = tank == 1 || secondSensor;
        // A negative index means that the sensor was not found. Sensor 1 is always needed, sensor
        // 2 only when the stored calibration uses it; a list item with an empty text counts as not
        // found.
        if (needed && (sources[tank - 1] < 0 || list->itemText(sources[tank - 1]).isEmpty())) {
            qWarning().noquote() << QStringLiteral("Calibration state refused: sensor %1 \"%2\" is not listed")
                                        .arg(tank)
                                        .arg(named);
            Prompt::critical(window, tr("Тарирование"),
                             tr("Сохранённую тарировку нельзя продолжить: источника данных ДУТ %1 «%2» нет в "
                                "списке ДУТов терминала.")
                                 .arg(tank)
                                 .arg(named));
            return;
        }
    }
    newStepDialog();

    CalibrationForm::apply(ui->stackedWidget, stored, CalibrationState::formKeys());
    // Set after apply(), so that for the source lists the index found above has the last word.
    if (sources[0] >= 0)
        ui->fls1Source->setCurrentIndex(sources[0]);
    if (sources[1] >= 0)
        ui->fls2Source->setCurrentIndex(sources[1]);
    FuelSensorState &sensors = fuelSensors.state();
    // The records are filled before the step dialog gets its addresses, because the addresses are
    // taken from them.
    CalibrationState::readSensorKeys(QStringLiteral("fls1"), stored, sensors.fls1Info);
    CalibrationState::readSensorKeys(QStringLiteral("fls2"), stored, sensors.fls2Info);
    parts.stepDialog->setFlsAddesses(sensors.fls1Info.address(), sensors.fls2Info.address());
    CalibrationRun &run = parts.run;
    CalibrationReportTexts &report = run.report;
    report.reportLat = text(stored, "reportLat");
    report.reportLon = text(stored, "reportLon");
    if (!placeAccepted(stored))
        return;
    report.reportStartTimeTank1 = text(stored, "reportStartTimeTank1");
    report.reportDate = text(stored, "reportDate");
    report.reportDateForCsv = text(stored, "reportDateForCsv");
    report.reportStartTimeTank2 = text(stored, "reportStartTimeTank2");
    report.reportEndTimeTank1 = text(stored, "reportEndTimeTank1");
    qDebug().noquote() << "RESUMING TANK CALIBRATION!/C:15";

    // Reads the check boxes that apply() has restored, so this cannot move above that call.
    const int scenario = CalibrationPlan::scenario(ui->useFls2->isChecked(), ui->useTank2->isChecked(),
                                                   ui->independentTanks->isChecked(), ui->averageType->isChecked());
    if (scenario != 0) {
        run.calibrationScenario = scenario;
        qDebug().noquote() << CalibrationPlan::scenarioLogText(scenario) + QStringLiteral("/C:14");
    }
    parts.setUpTables();
    parts.setChartRanges();
    // The fill methods only append points; without this, points of an earlier calibration would
    // stay in the charts.
    for (QtCharts::QLineSeries *series : {parts.tank1Series, parts.tank1Fls2Series, parts.tank2Series})
        series->clear();

    // A file written before the empty tank was confirmed holds no step: the
    // calibration goes on with step 0.
    const int lastStep = progress->lastStep();
    // A number missing from the file reads as 0 here and in the four lines below.
    run.spillCount = stored.value(QLatin1String("spillCount")).toDouble();
    run.pair.previous1 = quint16(stored.value(QLatin1String("tank1PrevValue")).toInt());
    run.pair.previous2 = quint16(stored.value(QLatin1String("tank2PrevValue")).toInt());
    run.pair.credited1 = stored.value(QLatin1String("spellFls1Counter")).toDouble();
    run.pair.credited2 = stored.value(QLatin1String("spellFls2Counter")).toDouble();

    const bool tank2 = progress->tank2;
    if (tank2) {
        ui->goToReportPage->setText(tr("Завершить тарировку бака 2"));
        // Tank 1 is finished in this branch: its tab is closed and its rows come back up to
        // tank1LastStep, while lastStep is the step reached in tank 2.
        ui->tabWidget->setTabEnabled(0, false);
        ui->tabWidget->setTabEnabled(1, true);
        ui->tabWidget->setCurrentIndex(1);
        fillTank1(stored, progress->tank1LastStep);
        // Switched to tank 2 but no tank 2 step yet: the file still holds
        // tank 1's step and volume, and tank 2 starts empty.
        if (progress->tank2Empty)
            run.spillCount = 0;
        fillTank2(stored, lastStep);
    } else {
        ui->tabWidget->setCurrentIndex(0);
        fillTank1(stored, lastStep);
    }

    // Both start afresh before the wizard is marked as running, so nothing they held from an
    // earlier run carries over.
    run.sampler.reset();
    run.clock.reset();
    wizard.setRunning(true);
    sensors.sequence.startCalibrationFlag = false;
    ui->terminalMenu->setEnabled(false);
    if (!tank2)
        ui->tabWidget->setTabEnabled(1, false);
    parts.stepDialog->setAutoContinuationParams(ui->autoContinuationcheckBox->isChecked(),
                                                ui->autoContinuationTimeLine->text());
    link->fuelSensors().setCalibrationFls(sensors.fls1Info.adr, sensors.fls2Info.adr);
    ui->stackedWidget->setCurrentIndex(CALIBRATION_SUB_PAGE);
    window->setSelectedSubItem(CALIBRATION_SUB_PAGE);

    // After a lastStep of 7 the calibration goes on with step 8; -1, no step stored, leads to step
    // 0.
    run.calibrationStepCounter = lastStep + 1;
    run.lastConfirmEndFlag = false;
    ui->endSpill->setEnabled(false);
    // The total must be final by now, since the tank 2 branch may have set it back to 0.
    parts.stepDialog->setExpectedVol(CalibrationPlan::volumeText(run.spillCount));
    parts.stepDialog->waitNextSpill();
    // Started last, when tables, charts, totals and step number are in place, so that a tick works
    // on the whole restored run.
    Clock::start(parts.calibrationTimer, run.tankCalibrationTickMs);
}
