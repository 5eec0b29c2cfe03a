/*
 * Runs a control spill from the entry pages to its PDF and CSV: it checks the fields, switches the
 * sensors' smoothing off, records one table row per settled portion, restores the smoothing and
 * writes the documents. Sensor samples feed the sampler while spillTimer drives the step clock;
 * once a step is fixed the timer stops until the form's confirmation adds the row and starts the
 * next step. Both smoothing passes are re-entered after every write until no sensor is left, and
 * share their counter and flags with the fuel sensor controller. The step counter and the running
 * expected volume tie the steps together, so they are reset before each spill.
 */
#include "fuel/controlspillcontroller.h"

#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "fuel/calibrationplan.h"
#include "fuel/startsensor.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tanksources.h"
#include "fuel/passportpieces.h"
#include "fuel/reportfiles.h"
#include "fuel/spillcalc.h"
#include "fuel/tone.h"
#include "fuel/waitnextcalibrationform.h"
#include "commands/deviceinterface.h"
#include "shell/pollactivities.h"
#include "shell/spillhosting.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

using namespace CalibrationPlan;

namespace {

// Must match the number of header labels and the cells of a SpillCalc portion, whose cell 6 is the
// deviation in percent.
constexpr int spillColumns = 7;



// A volume the field cannot take is named as the hosting service's when the
// field still holds what the service gave: the installer did not type it.
QString tankVolumeFailure(const QString &volume, const QString &serverVolume)
{
    QString text = ControlSpillController::tr("Некорректный объём бака!");
    if (!serverVolume.isEmpty() && volume == serverVolume)
        text += QLatin1Char('\n')
            + ControlSpillController::tr("Объём %1 л получен с сервера хостинга; введите объём бака целым числом литров.")
                  .arg(volume);
    return text;
}

// The spill's checks: those of the calibration start without the second
// tank, and the tank volume checked right after the first sensor's fields.
std::optional<QString> spillFailure(const StartInput &in, const QString &serverVolume)
{
    // Checks run in list order and the first failure wins. Two of them are picked out by name, so
    // renaming one in startChecks would silently bring the second tank's check back or drop the
    // volume check made here.
    for (const StartCheck &check : startChecks()) {
        if (qstrcmp(check.name, "tank 2 fields") == 0)
            continue;
        if (const std::optional<QString> message = check.failure(in))
            return message;
        if (qstrcmp(check.name, "sensor 1 fields") == 0 && !SpillCalc::tankVolume(in.volTank1))
            return tankVolumeFailure(in.volTank1, serverVolume);
    }
    return std::nullopt;
}

QString pictureOf(LevelSampler::Picture picture)
{
    switch (picture) {
    case LevelSampler::Picture::Settled: return WaitNextCalibrationForm::settledPicture();
    case LevelSampler::Picture::Unsettled: return WaitNextCalibrationForm::unsettledPicture();
    // Collecting leaves the switch and shares the final return, so a value outside the enumeration
    // also shows the collecting picture.
    case LevelSampler::Picture::Collecting: break;
    }
    return WaitNextCalibrationForm::collectingPicture();
}

// A cell without an item gives an empty text, so the texts keep their column positions.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

} // namespace

ControlSpillController::ControlSpillController(const WindowContext &context, FuelSensorController &fuelSensors,
                                               SpillHosting &hosting, ModelSetupController &modelSetup,
                                               PollActivities &statusPoll)
    : FeatureController(context, QStringLiteral("controlSpill")),
      ui(context.ui),
      fuelSensors(fuelSensors),
      hosting(hosting),
      modelSetup(modelSetup),
      statusPoll(statusPoll),
      spillTimer(new QTimer(this))
{
    spillTimer->setObjectName(QStringLiteral("spillTimer"));
    // The column count comes first, because a table widget takes header labels only for columns it
    // already has.
    ui->checkCalibrationSpillTable->setColumnCount(spillColumns);
    ui->checkCalibrationSpillTable->setHorizontalHeaderLabels(
        {tr("Объём порции"), tr("Значение\nДУТ1"), tr("Значение\nДУТ2"), tr("Значение\nсервера, л"),
         tr("Ожидаемое\nзначение, л"), tr("Отклонение \nот пролива, л"), tr("Отклонение \nот пролива, %")});
    // Nothing to export before a file of this run exists.
    ui->exportSpillCsvButton->setEnabled(false);
}

ControlSpillController::~ControlSpillController()
{
    // The form is made on the main window and not as this controller's child, so it has to be
    // deleted here.
    delete dialog;
}

// Makes the connections that the constructor leaves out. The two connections to the fuel sensor
// controller at the end close the loop of the smoothing passes: each signal calls the step
// function again for the next sensor.
void ControlSpillController::wire()
{
    // The last cell the tracker was registered in, as the status page keeps it.
    connect(link, &DeviceInterface::updateLbsParams, this, [this](LBS_PARAMS params) {
        if (params.valid)
            lbsParams = params;
    });
    connect(spillTimer, &QTimer::timeout, this, &ControlSpillController::getCalibrationValues);
    connect(ui->checkTankCalibrationPushButton, &QPushButton::clicked, this, &ControlSpillController::openWizard);
    connect(ui->gotoSpiilTankInformationPage, &QPushButton::clicked, this,
            &ControlSpillController::gotoTankInformationPage);
    connect(ui->backToCheckCalibrationPage, &QPushButton::clicked, this, [this] {
        window->changePage(CHECK_CALIBRATION_PAGE);
        window->setSelectedSubItem(CHECK_CALIBRATION_PAGE);
    });
    // Whole litres, as the calibration's tank volume.
    ui->volTank1SpillLine->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]+")), ui->volTank1SpillLine));
    // Every change of the tank volume recomputes the portion from the volume and the number of
    // steps, replacing a portion typed before.
    connect(ui->volTank1SpillLine, &QLineEdit::textChanged, this, [this] {
        ui->calibrationTank1VolSpillLine->setText(SpillCalc::portionVolume(
            ui->volTank1SpillLine->text(), ui->calibrationTank1StepsSpillLine->text()));
    });
    connect(ui->setFlsLevelsBeforeSpillCheckBox, &QCheckBox::toggled, this, &ControlSpillController::showNextStepText);
    connect(ui->useFls2Spill, &QCheckBox::toggled, this, &ControlSpillController::enableFls2);
    // The activated signal comes from the user's choice only, so resetting the box from code does
    // not start another sensor request. The manufacturer box below uses currentIndexChanged, which
    // also fires on changes made by code.
    connect(ui->fls1SpillSource, qOverload<int>(&QComboBox::activated), this, [this](int i) { sourceChanged(1, i); });
    connect(ui->fls2SpillSource, qOverload<int>(&QComboBox::activated), this, [this](int i) { sourceChanged(2, i); });
    connect(ui->fls1SpillManufacturer, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { fuelSensors.changeFlsManufacturer(index); });
    connect(ui->goToCheckCalibrationSpillPage, &QPushButton::clicked, this, &ControlSpillController::goToSpillPage);
    connect(ui->backToSpiilTankInformationPage, &QPushButton::clicked, this,
            &ControlSpillController::backFromLevelsPage);
    connect(ui->goToCheckCalibrationSpillPage_2, &QPushButton::clicked, this, [this] {
        // "Начать пролив" waits for the last switch-off answer (or its giving up).
        const FuelSensorState &sensors = fuelSensors.state();
        if (sensors.sequence.spillSmoothDisabled && sensors.smoothSetFlsCount > 0) {
            Prompt::warning(window, tr("Предупреждение"), tr("Дождитесь отключения сглаживания ДУТ"));
            return;
        }
        checkCalibrationSpill();
    });
    connect(ui->continueSpill, &QPushButton::clicked, this, &ControlSpillController::continueSpill);
    connect(ui->goToSpillReportPage, &QPushButton::clicked, this, &ControlSpillController::endSpill);
    // An empty folder makes the report ask the user for a path; the end of the spill passes a real
    // folder instead.
    connect(ui->exportSpillPdfButton, &QPushButton::clicked, this, [this] { createCheckCalibrationSpillReport(QString()); });
    connect(ui->exportSpillCsvButton, &QPushButton::clicked, this, &ControlSpillController::exportCsv);
    connect(ui->abortCheckCalibrationSpillButton, &QPushButton::clicked, this, [this] {
        if (Prompt::question(window, tr("Предупреждение"), tr("Удалить все данные пролива?"),
                             Prompt::Buttons(Prompt::Yes) | Prompt::Cancel)
            == Prompt::Yes)
            closeWizard();
    });
    connect(ui->endCheckCalibrationSpillButton, &QPushButton::clicked, this, &ControlSpillController::closeWizard);
    connect(&fuelSensors, &FuelSensorController::spillSwitchOffStepNeeded, this,
            &ControlSpillController::disableSmoothAfterCalibration);
    connect(&fuelSensors, &FuelSensorController::spillEndStepNeeded, this,
            &ControlSpillController::endingCheckCalibrationSpill);
}

// The button says where it leads: to the levels page, or straight into the spill.
void ControlSpillController::showNextStepText()
{
    ui->goToCheckCalibrationSpillPage->setText(ui->setFlsLevelsBeforeSpillCheckBox->isChecked() ? tr("Далее")
                                                                                                : tr("Начать пролив"));
}

// The button's text depends on the check box, so a language change has to choose it again and not
// just translate it.
void ControlSpillController::retranslate()
{
    showNextStepText();
}

// The flag lives in the shared sensor state, so this controller keeps no copy that could disagree
// with it.
bool ControlSpillController::isRunning() const
{
    return fuelSensors.state().sequence.spillCalibrationStarted;
}

// Keeps the shared flag, the poll activity and the hosting polling in step. Pausing a spill
// switches only the hosting polling, so a paused spill still counts as running.
void ControlSpillController::setRunning(bool on)
{
    fuelSensors.state().sequence.spillCalibrationStarted = on;
    statusPoll.setActivity(PollActivities::Activity::ControlSpill, on);
    hosting.setSpillPolling(on);
}

// ---- Pages 45 to 47 ----

void ControlSpillController::openWizard()
{
    window->changePage(CHECK_CALIBRATION_PAGE);
    window->setSelectedSubItem(CHECK_CALIBRATION_PAGE);
    // Closing the wizard empties both installer boxes, so the list is requested again on each
    // opening.
    hosting.getInstallersList();
}

// The second installer is not among the required fields; the other entries of this page must be
// filled before the sensor page opens.
void ControlSpillController::gotoTankInformationPage()
{
    const bool missing = ui->contrAgentSpillLine->text().isEmpty() || ui->customerSpillLine->text().isEmpty()
                         || ui->postCustomerSpillLine->text().isEmpty()
                         || ui->installer1SpillComboBox->currentText().isEmpty()
                         || ui->vehicleBrandSpillLine->text().isEmpty() || ui->vehicleModelSpillLine->text().isEmpty()
                         || ui->vehicleNumSpillLine->text().isEmpty();
    if (missing) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Для продолжения необходимо заполнить все обязательные поля отмеченные *"));
        return;
    }
    window->changePage(CHECK_CALIBRATION_FLS_PAGE);
    window->setSelectedSubItem(CHECK_CALIBRATION_PAGE);
    // The toggled signal comes only on a change, so the second sensor's fields are matched to the
    // check box here when the page opens.
    enableFls2(ui->useFls2Spill->isChecked());
}

// Only enables or disables the fields; their contents stay. Other code therefore has to ask the
// check box, not the fields, whether sensor 2 takes part.
void ControlSpillController::enableFls2(bool on)
{
    for (QWidget *fls2 : std::initializer_list<QWidget *>{ui->fls2SpillSource, ui->fls2SpillModel, ui->fls2SnSpillLine})
        fls2->setEnabled(on);
}

void ControlSpillController::sourceChanged(int tank, int index)
{
    QComboBox *source = tank == 1 ? ui->fls1SpillSource : ui->fls2SpillSource;
    // The picker also holds the other tank's source box, so both choices are at hand when the new
    // one is judged.
    const TankSources::Picker picker{tank, source, tank == 1 ? ui->fls2SpillSource : ui->fls1SpillSource,
                                     tank == 1 ? ui->fls1SpillModel : ui->fls2SpillModel,
                                     tank == 1 ? ui->fls1SnSpillLine : ui->fls2SnSpillLine};
    FuelSensorState &sensors = fuelSensors.state();
    if (!TankSources::accept(window, picker, index, sensors.flsSourceMap))
        return;
    // Index 0 is the entry without a sensor and -1 means no selection; neither has anything to
    // read.
    if (index <= 0)
        return;
    // The position is stored before the request, and a failed read sets it back to -1. The tank
    // number is captured by value because the callback can run after this method has returned.
    const TankSources::Sensor entry = TankSources::named(source->itemText(index)).value_or(TankSources::Sensor());
    (tank == 1 ? sensors.fls1Info : sensors.fls2Info).inNum = entry.position;
    sensors.flsInfoRequested = true;
    // Not read: no sensor is chosen, rather than one whose identity is unknown.
    fuelSensors.requestTankSensor(tank, quint8(entry.address), [this, tank, source] {
        source->setCurrentIndex(0);
        FuelSensorState &state = fuelSensors.state();
        (tank == 1 ? state.fls1Info : state.fls2Info).inNum = -1;
        state.flsInfoRequested = false;
    });
}

// Collects the fields and the sensors' identities into one StartInput and shows the first failed
// check. Nothing is changed on the tracker or in the pages until all checks have passed.
void ControlSpillController::goToSpillPage()
{
    const FuelSensorState &sensors = fuelSensors.state();
    StartInput in;
    in.useFls2 = ui->useFls2Spill->isChecked();
    in.italon = sensors.flsManufacturer == 1;
    in.volTank1 = ui->volTank1SpillLine->text();
    in.tank1StepVolume = ui->calibrationTank1VolSpillLine->text();
    in.fls1 = startSensorOf(ui->fls1SpillSource, ui->fls1SpillModel, ui->fls1SnSpillLine, sensors.flsSourceMap,
                          sensors.fls1Info);
    in.fls2 = startSensorOf(ui->fls2SpillSource, ui->fls2SpillModel, ui->fls2SnSpillLine, sensors.flsSourceMap,
                          sensors.fls2Info);
    in.trackerFirmware = ui->softVer_lbl->text();
    in.requiredFirmware = catalogue->getReqVerByName(modelSetup.model().fwVer);
    if (const std::optional<QString> failure = spillFailure(in, serverTankVolume)) {
        Prompt::warning(window, tr("Предупреждение"), *failure);
        return;
    }
    // The step clock counts ticks, not seconds, so a slow tank doubles each wait: 30 ticks last 60
    // seconds instead of 30.
    spillTickMs = ui->slowFlowTankCheckBox->isChecked() ? 2000 : 1000;
    link->fuelSensors().setCalibrationFls(sensors.fls1Info.adr, sensors.fls2Info.adr);
    // The page has to change before the switch-off starts. With no sensor to write,
    // disableSmoothAfterCalibration begins the spill at once if the sensor page is still shown,
    // which would skip the levels page.
    if (ui->setFlsLevelsBeforeSpillCheckBox->isChecked()) {
        window->changePage(CHECK_CALIBRATION_FLS_LEVEL_PAGE);
        window->setSelectedSubItem(CHECK_CALIBRATION_FLS_LEVEL_PAGE);
    }
    disableSmoothAfterCalibration();
}

void ControlSpillController::backFromLevelsPage()
{
    // Clears the two flags set when the switch-off began, so going forward again starts from the
    // field checks with neither of them standing.
    SmoothingSequence::Flags &flags = fuelSensors.state().sequence;
    flags.startSpillCalibrationFlag = false;
    flags.spillSmoothDisabled = false;
    window->changePage(CHECK_CALIBRATION_FLS_PAGE);
}

// One smoothing write of the spill's sequence (sensor 2 first): level 0
// before the spill, the level before the spill at its end. False when no
// sensor is left; one the busy tracker does not take is passed over.
bool ControlSpillController::writeSmoothing(bool switchOff)
{
    FuelSensorState &sensors = fuelSensors.state();
    // The first sensor decides for both: unless it is marked isEscort, no smoothing is written at
    // all, not even to sensor 2.
    if (!sensors.fls1Info.isEscort)
        return false;
    // The first call of a pass sets the counter, later calls go on with it. With two sensors it
    // runs 2 (sensor 2), 1 (sensor 1), 0 (done); with one it starts at 1.
    if (!sensors.smoothExchangeStarted) {
        sensors.smoothExchangeStarted = true;
        sensors.smoothSetFlsCount = ui->useFls2Spill->isChecked() && sensors.fls2Info.isEscort ? 2 : 1;
    }
    const int count = sensors.smoothSetFlsCount;
    if (count <= 0)
        return false;
    const FLS_PARAMS &sensor = count == 2 ? sensors.fls2Info : sensors.fls1Info;
    // The restoring pass needs smoothLevelBeforeSpill, the level kept apart from the current one,
    // because the switch-off writes 0 to the sensor.
    const quint8 level = switchOff ? 0 : sensor.smoothLevelBeforeSpill;
    qDebug().noquote() << QStringLiteral("%1 SPILL CALIBRATION LLS%2, FLS Adress: %3 Level: %4")
                              .arg(QLatin1String(switchOff ? "DISABLE SMOOTH BEFORE" : "SET SMOOTH AFTER"))
                              .arg(count)
                              .arg(sensor.adr)
                              .arg(level);
    fuelSensors.writeSmoothing(sensor, level, [this, switchOff, count] {
        // A busy tracker took no write: that sensor is left as it is, the
        // sequence goes on as after its answer.
        qWarning().noquote() << "Smoothing write not sent: the tracker was busy/C:12";
        // Assigned from the captured count rather than decremented, so the next call moves on to
        // exactly the sensor after the skipped one.
        fuelSensors.state().smoothSetFlsCount = count - 1;
        if (switchOff)
            disableSmoothAfterCalibration();
        else
            endingCheckCalibrationSpill();
    });
    // True also when the busy callback has already run and carried the pass on; the caller must
    // then stop, or the following step would run twice.
    return true;
}

// Entered once from the sensor page and again after each answer or skipped sensor. Each entry
// starts at most one write itself, and the part after the return runs only when no sensor is left.
void ControlSpillController::disableSmoothAfterCalibration()
{
    SmoothingSequence::Flags &flags = fuelSensors.state().sequence;
    flags.startSpillCalibrationFlag = true;
    flags.spillSmoothDisabled = true;
    qDebug().noquote() << "Setup FLS after spill calibration.../C:12";
    if (writeSmoothing(true))
        return;
    flags.spillSmoothDisabled = false;
    // From the sensor page the spill starts by itself. On the levels page nothing happens here,
    // and the spill waits for that page's start button.
    if (ui->stackedWidget->currentIndex() == CHECK_CALIBRATION_FLS_PAGE)
        checkCalibrationSpill();
}

// ---- The spill ----

void ControlSpillController::checkCalibrationSpill()
{
    FuelSensorState &sensors = fuelSensors.state();
    qDebug().noquote() << "Starting spill calibration.../C:17";
    // The switch-off pass has counted down to 0. Without this reset the restoring pass would find
    // no sensor left and the smoothing would stay at 0 after the spill.
    sensors.smoothExchangeStarted = false;
    sensors.sequence.startSpillCalibrationFlag = false;
    ui->checkCalibrationSpillTable->resizeColumnsToContents();
    // The sampler, the step clock and the counter start together, so no level or tick of an
    // earlier spill can settle the first step.
    sampler.reset();
    clock.reset();
    calibrationStepCounter = 0;
    spillCount = 0;
    serverVolumeValue = 0;
    // Each spill starts its own deviation: nothing of an earlier one is carried over.
    spillDeviation = 0;
    lastSpillConfirmEndFlag = false;

    // Deleting the old form also ends its connections, so a level update or confirmation cannot be
    // handled twice.
    delete dialog;
    dialog = new WaitNextCalibrationForm(window);
    connect(dialog, &WaitNextCalibrationForm::confirmCalibration, this, [this](double spill, bool endFlag) {
        confirmCalibrationSpill(spill, endFlag);
        ui->continueSpill->setEnabled(true);
    });
    connect(dialog, &WaitNextCalibrationForm::stopCalibration, this, &ControlSpillController::stopCheckCalibrationSpill);
    connect(&fuelSensors, &FuelSensorController::updFlsCurLevel, dialog, &WaitNextCalibrationForm::updFlsCurLevel);
    dialog->setFlsAddesses(sensors.fls1Info.address(), sensors.fls2Info.address());
    dialog->setExpectedVol(QStringLiteral("-"));
    dialog->startCalibration(false);

    // Time, date and position are copied from the labels now, because the labels go on changing
    // during the spill while the documents need the values of its start.
    const QString time = ui->time_lbl->text();
    reportStartTime = time;
    reportDate = CalibrationPlan::reportDate(ui->date_lbl->text());
    reportDateForCsv = CalibrationPlan::reportDateForCsv(reportDate, time);
    reportLat = ui->lat_lbl->text();
    reportLon = ui->lon_lbl->text();

    window->changePage(CHECK_CALIBRATION_SPILL_PAGE);
    window->setSelectedSubItem(CHECK_CALIBRATION_PAGE);
    // Stays disabled through pauses and the report page; only closeWizard enables it again.
    ui->terminalMenu->setEnabled(false);
    // Samples and hosting answers are ignored while the spill is not running, so this comes before
    // the timer starts.
    setRunning(true);
    Clock::start(spillTimer, spillTickMs);
}

// Both are needed: the running flag outlasts the form's waiting, and the sample handlers use the
// form without a further check.
bool ControlSpillController::waitingForSample() const
{
    return isRunning() && dialog;
}

void ControlSpillController::tank1Sample(std::optional<quint16> level)
{
    // A missing level is dropped entirely: it neither tells the clock that a reading arrived nor
    // enters the sampler.
    if (waitingForSample() && level) {
        clock.readingArrived();
        const LevelSampler::Display display = sampler.addTank1(*level);
        dialog->setFlsValueAndState(display.value1, display.value2, pictureOf(display.picture));
    }
}

void ControlSpillController::tank2Sample(std::optional<quint16> level)
{
    Q_UNUSED(level) // a spill reads tank 1's sensors only
}

void ControlSpillController::bothSample(std::optional<quint16> level1, std::optional<quint16> level2)
{
    // The sampler takes levels in pairs, so if either is missing the other is dropped too and the
    // two series stay equally long.
    if (waitingForSample() && level1 && level2) {
        clock.readingArrived();
        const LevelSampler::Display display = sampler.addBoth(*level1, *level2);
        dialog->setFlsValueAndState(display.value1, display.value2, pictureOf(display.picture));
    }
}

// One timer tick. The clock gets the sampler's settled state and answers whether to fix the step
// or show it as unsettled; with two sensors it is still tank1Settled that is passed.
void ControlSpillController::getCalibrationValues()
{
    const StepClock::Tick tick = clock.tick(sampler.tank1Settled());
    if (tick.fix)
        fixStep();
    if (tick.unsettled && dialog) {
        // The display is refreshed on unsettled ticks, and the flag tells the form whether the
        // sampler is averaging.
        dialog->startCalibration(sampler.averaging());
        // The empty-tank step expects what the hosting service shows now.
        if (calibrationStepCounter == 0)
            dialog->setExpectedSpillVol(serverVolumeValue, ui->spillDrainRadioButton->isChecked());
    }
}

void ControlSpillController::fixStep()
{
    qDebug().noquote() << "Fix fls value!/C:16";
    // Stopped before anything else, so no further tick can fix the same step while the user
    // decides. Confirming or continuing starts the timer again.
    spillTimer->stop();
    Tone::play(750, 300);
    if (!dialog)
        return;
    // The form is offered the portion from the tank page, except at step 0, where nothing has been
    // poured and the volume is 0. With two sensors the typed text is first turned into a number
    // and back; with one it goes in as typed.
    const QString typed = ui->calibrationTank1VolSpillLine->text();
    if (ui->useFls2Spill->isChecked()) {
        const QString volume = calibrationStepCounter == 0 ? QStringLiteral("0") : volumeText(volumeValue(typed));
        dialog->levelMultiStableOk(volume, QString::number(sampler.tank1Value()), QString::number(sampler.tank2Value()));
    } else {
        dialog->levelStableOk(calibrationStepCounter == 0 ? QStringLiteral("0") : typed,
                              QString::number(sampler.tank1Value()));
    }
}

// Turns the fixed levels and the confirmed volume into one table row. Unless the user ends here,
// the next step starts from the same call; with endFlag set the counter stays on the recorded step
// until continueSpill moves it.
void ControlSpillController::confirmCalibrationSpill(double spill, bool endFlag)
{
    lastSpillConfirmEndFlag = endFlag;
    qDebug().noquote() << "************Tank check calibration spill INFO:************/C:15";
    qDebug().noquote() << QStringLiteral("* calibrationStepCounter: %1/C:2").arg(calibrationStepCounter);
    qDebug().noquote() << QStringLiteral("* tank1CurrentValue: %1/C:2").arg(sampler.tank1Value());
    qDebug().noquote() << QStringLiteral("* spill: %1/C:2").arg(spill);
    spillTimer->stop();
    // A spill with one sensor passes 0 as the second level instead of whatever the sampler holds
    // for it.
    const quint16 level2 = ui->useFls2Spill->isChecked() ? sampler.tank2Value() : 0;
    const SpillCalc::Portion portion =
        SpillCalc::confirm(calibrationStepCounter, ui->spillDrainRadioButton->isChecked(), serverVolumeValue,
                           spillCount, spill, sampler.tank1Value(), level2);
    // The expected volume becomes the base of the next portion, so it must be stored before the
    // next step is prepared.
    spillCount = portion.expected;
    // Step 0 only records the starting state and has no portion to deviate from, so it leaves the
    // deviation alone.
    if (calibrationStepCounter > 0) {
        spillDeviation = portion.deviation;
        qDebug().noquote() << QStringLiteral("Raznica, L: %1 %: %2/C:17").arg(portion.deviation).arg(portion.cells.at(6));
    }
    QTableWidget *table = ui->checkCalibrationSpillTable;
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < spillColumns; ++column) {
        auto *item = new QTableWidgetItem(portion.cells.value(column));
        // Cells are read-only because the documents take their rows back from the table's texts.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    table->resizeColumnsToContents();
    clock.stepRecorded();
    if (!endFlag)
        nextCheckCalibrationSpillStep();
}

void ControlSpillController::nextCheckCalibrationSpillStep()
{
    lastSpillConfirmEndFlag = false;
    const bool drain = ui->spillDrainRadioButton->isChecked();
    if (dialog) {
        // The step just recorded was the starting one, so the form gets the volume after the first
        // portion. With 100 litres and a portion of 20 it expects 120 when filling and 80 when
        // draining. A portion text that is no number counts as 0.
        if (calibrationStepCounter == 0) {
            const double portion = ui->calibrationTank1VolSpillLine->text().toDouble();
            dialog->setExpectedSpillVol(drain ? spillCount - portion : portion + spillCount, drain);
        } else {
            dialog->setExpectedSpillVol(spillCount, drain);
        }
    }
    // Raised only after the test above, which asks for the step being left and not the one being
    // entered.
    ++calibrationStepCounter;
    ui->continueSpill->setEnabled(false);
    if (dialog)
        dialog->waitNextSpill();
    Clock::start(spillTimer, spillTickMs);
}

void ControlSpillController::takeServerTankVolume(const QString &volume)
{
    // Kept as text beside the field, so a failed volume check can tell whether the field still
    // holds this value. Setting text from code bypasses the field's validator, so something like
    // 120.5 can stand there until that check.
    serverTankVolume = volume;
    ui->volTank1SpillLine->setText(volume);
}

void ControlSpillController::parseServerValues(const QJsonArray &sensors)
{
    // An answer that arrives after the spill has ended must not change its server volume.
    if (!isRunning())
        return;
    qDebug().noquote() << "REG SENSORS: " + QString::fromUtf8(QJsonDocument(sensors).toJson(QJsonDocument::Compact));
    const QString draft = SpillCalc::serverDraft(sensors, ui->useFls2Spill->isChecked());
    qDebug().noquote() << "Draft value: " + draft;
    // A draft that gives no number leaves the previous volume in place, and the form is then shown
    // that older value.
    if (const std::optional<double> volume = SpillCalc::serverVolume(draft))
        serverVolumeValue = *volume;
    // Seconds since the vehicle information was requested; the form colours the server value by
    // this age.
    const qint64 delay = Clock::now().toSecsSinceEpoch() - hosting.vehicleInfoRequestTime().toSecsSinceEpoch();
    if (dialog)
        dialog->setServerVolValue(SpillCalc::number(serverVolumeValue), QColor(SpillCalc::delayColour(delay)));
    qDebug().noquote() << QStringLiteral("Current server volume value: %1/C:14").arg(serverVolumeValue);
}

// Pauses only: the running flag, counters, table and expected volume stay, so continueSpill can
// pick the spill up again.
void ControlSpillController::stopCheckCalibrationSpill()
{
    ui->continueSpill->setEnabled(true);
    hosting.setSpillPolling(false);
    spillTimer->stop();
}

void ControlSpillController::continueSpill()
{
    // The last confirmation recorded its row without preparing another step. Confirmed at step 3,
    // the spill goes on with step 4; after a stop without such a confirmation the same step is
    // measured again.
    if (lastSpillConfirmEndFlag) {
        ++calibrationStepCounter;
        lastSpillConfirmEndFlag = false;
    }
    ui->continueSpill->setEnabled(false);
    if (dialog) {
        dialog->setExpectedVol(SpillCalc::number(spillCount));
        dialog->waitNextSpill();
    }
    // Timer and polling are the two things a pause switched off; both must be started again or the
    // step gets no ticks or no server volume.
    Clock::start(spillTimer, spillTickMs);
    hosting.setSpillPolling(true);
}

void ControlSpillController::endSpill()
{
    // The spill is paused before the question is asked. Answering No therefore leaves it paused,
    // with the continue button enabled.
    ui->continueSpill->setEnabled(true);
    hosting.setSpillPolling(false);
    spillTimer->stop();
    if (Prompt::question(window, tr("Предупреждение"), tr("Завершить пролив бака?"),
                         Prompt::Buttons(Prompt::Yes) | Prompt::No)
        != Prompt::Yes)
        return;
    // Below step 1 no portion has been started, so the wizard closes without smoothing writes or
    // documents.
    if (calibrationStepCounter < 1)
        closeWizard();
    else
        endingCheckCalibrationSpill();
}

void ControlSpillController::endingCheckCalibrationSpill()
{
    hosting.setSpillPolling(false);
    spillTimer->stop();
    // While a smoothing write is pending, the rest waits. The answer, or the busy callback, enters
    // this method again, and the documents are made on the entry that finds no sensor left.
    if (writeSmoothing(false))
        return;
    setRunning(false);
    // Replaces the last portion's deviation by the one for the whole tank. The documents read this
    // field, so it has to come before them.
    spillDeviation = SpillCalc::tankDeviation(spillDeviation, ui->volTank1SpillLine->text());
    const QString folder = AppPaths::writablePath(QStringLiteral("spill_reports"));
    // A folder that cannot be made is reported, yet the end goes on, so the report page still
    // opens and its buttons can save elsewhere.
    if (!QDir().mkpath(folder))
        ReportFiles::reportFailure(window, folder);
    // Taken once for both documents, so the passport and the CSV name the same end.
    reportEndTime = ui->time_lbl->text();
    createCheckCalibrationSpillReport(folder);
    createSpillCsvFiles(folder);
    ui->stackedWidget->setCurrentIndex(CHECK_CALIBRATION_REPORT_PAGE);
    window->setSelectedSubItem(CHECK_CALIBRATION_PAGE);
}

void ControlSpillController::closeWizard()
{
    delete dialog;
    // Lets the next switch-off pass count its sensors afresh; left set, it would go on from the
    // old counter.
    fuelSensors.state().smoothExchangeStarted = false;
    setRunning(false);
    ui->terminalMenu->setEnabled(true);
    spillTimer->stop();
    window->changePage(STATUS_PAGE);
    // Comes last, when the form is gone and the running flag is off, so no sample or server answer
    // acts on the emptied fields.
    removeAllCheckCalibrationSpillData();
}

void ControlSpillController::removeAllCheckCalibrationSpillData()
{
    // The order matters: clearing the tank volume recomputes the portion field through its signal,
    // so the portion field is cleared after it.
    for (QLineEdit *line : {ui->contrAgentSpillLine, ui->customerSpillLine, ui->postCustomerSpillLine,
                            ui->vehicleBrandSpillLine, ui->vehicleModelSpillLine, ui->vehicleNumSpillLine,
                            ui->volTank1SpillLine, ui->fls1SnSpillLine, ui->calibrationTank1VolSpillLine,
                            ui->fls2SnSpillLine})
        line->clear();
    ui->installer1SpillComboBox->clear();
    ui->installer2SpillComboBox->clear();
    for (QComboBox *box : {ui->fls1SpillSource, ui->fls1SpillModel, ui->fls2SpillSource, ui->fls2SpillModel}) {
        // Selects the entry with an empty text where the box has one. Changing the box from code
        // does not fire activated, so no sensor is queried.
        const int empty = box->findText(QString());
        if (empty >= 0)
            box->setCurrentIndex(empty);
        else
            box->setCurrentText(QString());
    }
    // Unchecking also disables the second sensor's fields through the toggled signal.
    ui->useFls2Spill->setChecked(false);
    sampler.reset();
    clock.reset();
    spillCount = 0;
    // The start of a spill does not empty the table and each confirmation appends to it, so rows
    // left here would reach the next spill's documents.
    ui->checkCalibrationSpillTable->setRowCount(0);
    calibrationStepCounter = 0;
}

// ---- The documents ----

SpillDocInput ControlSpillController::documentInput() const
{
    // Gathers the fields as they stand at the call, so an edit made after the spill reaches a
    // later export. Start, end, date and position come from the copies taken during the spill
    // instead.
    const FuelSensorState &sensors = fuelSensors.state();
    SpillDocInput in;
    in.contrAgent = ui->contrAgentSpillLine->text();
    in.customer = ui->customerSpillLine->text();
    in.postCustomer = ui->postCustomerSpillLine->text();
    in.installer1 = ui->installer1SpillComboBox->currentText();
    in.installer2 = ui->installer2SpillComboBox->currentText();
    in.vehicleBrand = ui->vehicleBrandSpillLine->text();
    in.vehicleModel = ui->vehicleModelSpillLine->text();
    in.vehicleNum = ui->vehicleNumSpillLine->text();
    in.volTank = ui->volTank1SpillLine->text();
    in.useFls2 = ui->useFls2Spill->isChecked();
    in.drain = ui->spillDrainRadioButton->isChecked();
    in.fls1Model = ui->fls1SpillModel->currentText();
    in.fls2Model = ui->fls2SpillModel->currentText();
    // The spill page's serial fields: a serial typed there reaches the passport.
    in.fls1Sn = ui->fls1SnSpillLine->text();
    in.fls2Sn = ui->fls2SnSpillLine->text();
    in.flsManufacturer = sensors.flsManufacturer;
    in.fls1 = sensors.fls1Info;
    in.fls2 = sensors.fls2Info;
    in.reportDate = reportDate;
    in.reportDateForCsv = reportDateForCsv;
    in.startTime = reportStartTime;
    in.endTime = reportEndTime;
    in.lat = reportLat;
    in.lon = reportLon;
    in.mcc = lbsParams.Mcc;
    in.mnc = lbsParams.Mnc;
    in.lac = lbsParams.Lac;
    in.cid = lbsParams.Cid;
    in.trackerTime = ui->time_lbl->text();
    in.trackerSn = ui->snLabel->text();
    in.trackerFw = ui->softVer_lbl->text();
    // Holds the last portion's deviation while the spill runs and the whole tank's once the spill
    // has ended.
    in.tankDeviation = spillDeviation;
    for (int row = 0; row < ui->checkCalibrationSpillTable->rowCount(); ++row)
        in.rows << rowTexts(ui->checkCalibrationSpillTable, row);
    in.version = PassportPieces::programVersion();
    in.buildDate = PassportPieces::buildDate();
    return in;
}

bool ControlSpillController::createCheckCalibrationSpillReport(const QString &folder)
{
    SpillDocInput in = documentInput();
    const QString name = SpillPassport::fileName(in, Clock::now());
    QString path;
    // With a folder the file is written there without asking; otherwise the user picks the path
    // and may cancel, which leaves it empty.
    if (!folder.isEmpty()) {
        path = PassportPieces::pathInside(folder, name);
    } else {
        path = window->getSaveFileDlg(window, PassportTexts::tr("Сохранить паспорт пролива"), QString(), name,
                                      QStringLiteral("PDF Files (*.pdf)"));
    }
    const QString html = SpillPassport::html(in);
    // The sensors' smoothTypeText goes back into the shared state even when the save dialog was
    // cancelled, since the page is built before the path is tested.
    FuelSensorState &sensors = fuelSensors.state();
    sensors.fls1Info.smoothTypeText = in.fls1.smoothTypeText;
    sensors.fls2Info.smoothTypeText = in.fls2.smoothTypeText;
    if (path.isEmpty())
        return false;
    return ReportFiles::printPassport(window, html, path, ui->openSpillPdfAfterSave->isChecked());
}

bool ControlSpillController::createSpillCsvFiles(const QString &folder)
{
    const SpillDocInput in = documentInput();
    qDebug().noquote() << "Start generating multi CSV files...";
    const QString name = SpillCsv::fileName(in, Clock::now());
    const QString path = folder.isEmpty()
                             ? window->getSaveFileDlg(window, PassportTexts::tr("Сохранить CSV"),
                                                      ReportFiles::lastFolder(), name, QStringLiteral("CSV Files (*.csv)"))
                             : PassportPieces::pathInside(folder, name);
    qDebug().noquote() << "CSV file path: " + path;
    bool written = false;
    if (!path.isEmpty()) {
        const QByteArray bytes = SpillCsv::file(in);
        written = ReportFiles::saveReport(window, path, bytes);
        // Only bytes that were really saved are kept for the export button, so a failed write
        // leaves an earlier copy and the button's state unchanged.
        if (written) {
            spillCsvData = bytes;
            ui->exportSpillCsvButton->setEnabled(true);
            qDebug().noquote() << "End write CSV file";
        }
    }
    return written;
}

void ControlSpillController::exportCsv()
{
    // Writes the kept bytes again and does not rebuild them, so later edits do not change the
    // contents. Only the suggested file name is made from the present fields and time.
    if (spillCsvData.isEmpty())
        return;
    const QString path = window->getSaveFileDlg(window, PassportTexts::tr("Сохранить CSV"), ReportFiles::lastFolder(),
                                                SpillCsv::fileName(documentInput(), Clock::now()),
                                                QStringLiteral("CSV Files (*.csv)"));
    if (!path.isEmpty())
        ReportFiles::saveReport(window, path, spillCsvData);
}
