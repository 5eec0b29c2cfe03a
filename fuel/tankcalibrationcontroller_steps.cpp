/*
 * Carries a running calibration from step to step. Readings go through run.sampler to the dialog,
 * and each tick asks whether the level has settled. fixStep then stops the timer, and the
 * confirmation from the dialog records the step and starts the timer again for the next one. The
 * step counter ties the records together: it is the table row, the x value on the chart and the
 * number in the record's key. The current tab and the scenario decide which tank is meant and
 * whether one sensor or a pair is recorded.
 */
#include "fuel/tankcalibrationcontroller.h"

#include "core/clock.h"
#include "fuel/calibrationcharts.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tone.h"
#include "fuel/waitnextcalibrationform.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

// The steps of a calibration: readings into the windows, the step tick that
// fixes a settled level, the installer's confirmation that records it in the
// table, the chart and the state file, and the next step.

using namespace CalibrationPlan;

namespace {

// There is no default branch, so a compiler can warn when Picture gains a value. Collecting leaves
// the switch and uses the return below it.
QString pictureOf(LevelSampler::Picture picture)
{
    switch (picture) {
    case LevelSampler::Picture::Settled: return WaitNextCalibrationForm::settledPicture();
    case LevelSampler::Picture::Unsettled: return WaitNextCalibrationForm::unsettledPicture();
    case LevelSampler::Picture::Collecting: break;
    }
    return WaitNextCalibrationForm::collectingPicture();
}

// The item has no owner until the caller hands it to a table with setItem.
QTableWidgetItem *cell(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// Has to run before the first step, since the confirmations append to these series without testing
// for null. The first list must come back with two series, because at(1) reads the second. Each
// view owns its chart, so the series pointers are good only as long as the views live.
void TankCalibrationController::plotsInit()
{
    QList<QtCharts::QLineSeries *> tank1;
    plot1View = new QtCharts::QChartView(CalibrationCharts::create(2, &tank1));
    plot1View->setRenderHint(QPainter::Antialiasing);
    ui->tank1PlotLayout->addWidget(plot1View);
    tank1Series = tank1.at(0);
    tank1Fls2Series = tank1.at(1);
    QList<QtCharts::QLineSeries *> tank2;
    plot2View = new QtCharts::QChartView(CalibrationCharts::create(1, &tank2));
    plot2View->setRenderHint(QPainter::Antialiasing);
    ui->tank2PlotLayout->addWidget(plot2View);
    tank2Series = tank2.at(0);
}

// takeSample uses the dialog without a test of its own, so the three sample methods ask this
// first. Readings that come before the start or without a dialog are dropped.
bool TankCalibrationController::waitingForSample() const
{
    return run.calibrationStarted && waitNextCalibrationForm;
}

// An absent level does not reach the sampler, nor does it count as an arrived reading for the step
// clock.
void TankCalibrationController::tank1Sample(std::optional<quint16> level)
{
    if (waitingForSample() && level)
        takeSample(run.sampler.addTank1(*level));
}

void TankCalibrationController::tank2Sample(std::optional<quint16> level)
{
    if (waitingForSample() && level)
        takeSample(run.sampler.addTank2(*level));
}

void TankCalibrationController::bothSample(std::optional<quint16> level1, std::optional<quint16> level2)
{
    // The pair is read at one index: a missing value leaves the pair out.
    if (waitingForSample() && level1 && level2)
        takeSample(run.sampler.addBoth(*level1, *level2));
}

void TankCalibrationController::takeSample(const LevelSampler::Display &display)
{
    run.clock.readingArrived();
    if (!run.sampler.lastLog().isEmpty())
        qDebug().noquote() << run.sampler.lastLog();
    waitNextCalibrationForm->setFlsValueAndState(display.value1, display.value2, pictureOf(display.picture));
}

// Tab 1 in front means that the steps belong to tank 2. The tick, fixStep and the confirmation
// each ask anew, so a change of tab between them also changes the tank.
bool TankCalibrationController::tank2Shown() const
{
    return ui->tabWidget->currentIndex() == 1;
}

// One tick of a step. The step clock turns the settled state into a decision: fix ends the
// measuring, while unsettled restarts the averaging in the dialog and shows the volume poured so
// far again.
void TankCalibrationController::getCalibrationValues()
{
    qDebug().noquote() << QStringLiteral("Calibration step counter: %1/C:12").arg(run.calibrationStepCounter);
    qDebug().noquote() << QStringLiteral("Calibration timer counter: %1/C:12").arg(run.clock.counter());
    // Outside tank 2's tab tank1Settled alone is asked, also when a pair of sensors is measured.
    const bool settled = tank2Shown() ? run.sampler.tank2Settled() : run.sampler.tank1Settled();
    const StepClock::Tick tick = run.clock.tick(settled);
    if (tick.fix)
        fixStep();
    if (tick.unsettled && waitNextCalibrationForm) {
        waitNextCalibrationForm->startCalibration(run.sampler.averaging());
        waitNextCalibrationForm->setExpectedVol(volumeText(run.spillCount));
    }
}

void TankCalibrationController::fixStep()
{
    qDebug().noquote() << "Fix fls value!/C:16";
    // Stopped so that the same level is not fixed again while the confirmation is awaited.
    // nextCalibrationStep starts it again.
    calibrationTimer->stop();
    Tone::play(750, 300);
    if (!waitNextCalibrationForm)
        return;
    const QString volume = fixedStepVolume(run.calibrationStepCounter, tank2Shown(), run.calibrationScenario,
                                           ui->calibrationTank1VolLine->text(), ui->calibrationTank2VolLine->text());
    const int scenario = run.calibrationScenario;
    // The tab is tested before the scenario, because scenario 4 covers both tanks and its own
    // branch takes tank 1's value.
    if (tank2Shown())
        waitNextCalibrationForm->levelStableOk(volume, QString::number(run.sampler.tank2Value()));
    else if (scenario == 1 || scenario == 4)
        waitNextCalibrationForm->levelStableOk(volume, QString::number(run.sampler.tank1Value()));
    else
        waitNextCalibrationForm->levelMultiStableOk(volume, QString::number(run.sampler.tank1Value()),
                                                    QString::number(run.sampler.tank2Value()));
}

// Keeps endFlag for continueCalibration and picks the method for the tank and sensors in use.
// nextCalibrationStep disables endSpill again, so the button stays enabled only after a step
// confirmed as the last.
void TankCalibrationController::confirmNextCalibration(double spill, bool endFlag)
{
    run.lastConfirmEndFlag = endFlag;
    ui->endSpill->setEnabled(true);
    if (tank2Shown())
        confirmCalibration2(spill, endFlag);
    else if (run.calibrationScenario == 1 || run.calibrationScenario == 4)
        confirmCalibration(spill, endFlag);
    else
        confirmCalibrationMulti(spill, endFlag);
}

// Writes one step as a table row and a state file record. The step counter is the row index and
// must equal the number of rows already there, since insertRow ignores an index beyond the end.
// Step 3 is stored as spill_3 for tank 1 and as spill_t2_3 for tank 2, which keeps the two tanks'
// records apart.
void TankCalibrationController::recordRow(QTableWidget *table, const QStringList &cells, const QString &key,
                                          QJsonObject keys)
{
    const int step = run.calibrationStepCounter;
    table->insertRow(step);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(step, column, cell(cells.at(column), true));
    table->resizeColumnsToContents();
    // The callers put this step's tick counts into the cells before the call, so the clock may be
    // told now that the step is recorded.
    run.clock.stepRecorded();
    // The record is read back from the table: exactly what it shows.
    QStringList shown;
    for (int column = 0; column < table->columnCount(); ++column)
        shown << (table->item(step, column) ? table->item(step, column)->text() : QString());
    keys.insert(key + QString::number(step), CalibrationSteps::rowRecord(table->objectName(), shown));
    keys.insert(QStringLiteral("calibrationStepCounter"), step);
    keys.insert(QStringLiteral("spillCount"), run.spillCount);
    addDataToCalibrationFile(keys);
}

void TankCalibrationController::confirmCalibration(double spill, bool endFlag)
{
    calibrationTimer->stop();
    const int step = run.calibrationStepCounter;
    const quint16 level = run.sampler.tank1Value();
    qDebug().noquote() << "**************Tank calibration spill INFO:**************/C:15";
    qDebug().noquote() << QStringLiteral("* calibrationStepCounter: %1/C:2").arg(step);
    qDebug().noquote() << QStringLiteral("* tank1CurrentValue: %1/C:2").arg(level);
    qDebug().noquote() << QStringLiteral("* spill: %1/C:2").arg(spill);
    qDebug().noquote() << "********************************************************\n/C:15";
    tank1Series->append(step, level);
    // Step 0 is the starting level, so its spill is not added. Spills of 20 at steps 1 and 2 give
    // running volumes of 0, 20 and 40.
    if (step > 0)
        run.spillCount += spill;
    const QStringList cells = CalibrationSteps::tank1Row(step, run.spillCount, spill, level,
                                                         {run.clock.stepTicks(), run.clock.unsettledTicks()});
    QTableWidget *table = ui->tank1CalibrationTable;
    recordRow(table, cells, QStringLiteral("spill_"), {});
    // Only the newest step's volume stays editable.
    for (int column = 0; column < table->columnCount(); ++column) {
        // recordRow makes every cell editable, so the locking is done here. After step 2 only row
        // 2, column 1 is open: row 0 was locked whole when it was made, and the volume in row 1 is
        // locked below.
        if (QTableWidgetItem *item = table->item(step, column); item && !(column == 1 && step >= 1))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    if (step >= 1) {
        if (QTableWidgetItem *previous = table->item(step - 1, 1))
            previous->setFlags(previous->flags() & ~Qt::ItemIsEditable);
    }
    if (!endFlag)
        nextCalibrationStep();
}

// Takes the same course as confirmCalibration with tank 2's level, series, table and key prefix.
// The step counter and spillCount are the ones tank 1 uses, so the first row of tank 2 needs the
// counter back at 0.
void TankCalibrationController::confirmCalibration2(double spill, bool endFlag)
{
    calibrationTimer->stop();
    const int step = run.calibrationStepCounter;
    const quint16 level = run.sampler.tank2Value();
    tank2Series->append(step, level);
    if (step > 0)
        run.spillCount += spill;
    recordRow(ui->tank2CalibrationTable,
              CalibrationSteps::tank2Row(step, run.spillCount, spill, level,
                                         {run.clock.stepTicks(), run.clock.unsettledTicks()}),
              QStringLiteral("spill_t2_"), {});
    if (!endFlag)
        nextCalibrationStep();
}

// Records both sensors in one step: a point on each of chart 1's two series, and one shared row in
// tank 1's table.
void TankCalibrationController::confirmCalibrationMulti(double spill, bool endFlag)
{
    calibrationTimer->stop();
    const int step = run.calibrationStepCounter;
    const quint16 level1 = run.sampler.tank1Value();
    const quint16 level2 = run.sampler.tank2Value();
    tank1Series->append(step, level1);
    tank1Fls2Series->append(step, level2);
    if (step > 0)
        run.spillCount += spill;
    // The running volumes of the sum mode live in the table's cells.
    QTableWidget *table = ui->tank1CalibrationTable;
    QStringList volumes1, volumes2;
    // Read before recordRow inserts the new row, so only earlier steps are seen, and at step 0
    // both lists stay empty. The cells are editable, so a volume corrected by hand is what
    // lastVolume receives.
    for (int row = 0; row < step && row < table->rowCount(); ++row) {
        volumes1 << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
        volumes2 << (table->item(row, 3) ? table->item(row, 3)->text() : QString());
    }
    const QStringList cells = CalibrationSteps::pairRow(
        step, run.spillCount, spill, level1, level2, ui->amountType->isChecked(), CalibrationSteps::lastVolume(volumes1),
        CalibrationSteps::lastVolume(volumes2), run.pair, {run.clock.stepTicks(), run.clock.unsettledTicks()});
    // run.pair is read after pairRow has run, so the record holds the pair state as it stands
    // after this row.
    recordRow(table, cells, QStringLiteral("spill_"),
              {{QStringLiteral("tank1PrevValue"), run.pair.previous1},
               {QStringLiteral("tank2PrevValue"), run.pair.previous2},
               {QStringLiteral("spellFls1Counter"), run.pair.credited1},
               {QStringLiteral("spellFls2Counter"), run.pair.credited2}});
    if (!endFlag)
        nextCalibrationStep();
}

// Called after a confirmation that is not the last. spillCount already includes the confirmed
// spill, so the dialog shows the whole volume so far. The timer starts only after the counter has
// moved on, so the next tick belongs to the new step.
void TankCalibrationController::nextCalibrationStep()
{
    run.lastConfirmEndFlag = false;
    ++run.calibrationStepCounter;
    ui->endSpill->setEnabled(false);
    if (waitNextCalibrationForm) {
        waitNextCalibrationForm->setExpectedVol(volumeText(run.spillCount));
        waitNextCalibrationForm->waitNextSpill();
    }
    Clock::start(calibrationTimer, run.tankCalibrationTickMs);
}

// Leaves the step counter and lastConfirmEndFlag alone, which lets continueCalibration tell a stop
// from a last step.
void TankCalibrationController::stopCalibration()
{
    ui->endSpill->setEnabled(true);
    calibrationTimer->stop();
}

// "Продолжить тарировку": after a stop the same step is measured again;
// after a step confirmed as the last one the next step follows it.
void TankCalibrationController::continueCalibration()
{
    // After step 4 was confirmed as the last, row 4 is in the table and measuring goes on with
    // step 5. Otherwise a second row would be inserted at index 4 and its key used again. After a
    // stop at step 4 that row is still to come. Clearing the flag keeps a second call from
    // skipping a step.
    if (run.lastConfirmEndFlag) {
        ++run.calibrationStepCounter;
        run.lastConfirmEndFlag = false;
    }
    ui->endSpill->setEnabled(false);
    if (waitNextCalibrationForm) {
        waitNextCalibrationForm->setExpectedVol(volumeText(run.spillCount));
        waitNextCalibrationForm->waitNextSpill();
    }
    Clock::start(calibrationTimer, run.tankCalibrationTickMs);
}
