/*
 * Runs the input side of the tank calibration wizard: it enables fields to match the chosen tanks
 * and sensors, derives the step plan from the volumes, and clears the wizard when it closes. The
 * constructor prepares timers, validators, lists and charts; wire() then connects the widgets and
 * creates the end and resume helpers, which share this object's run record, charts and flags. On
 * entry a stored state file leads to a choice between resuming, discarding and leaving. Changes of
 * the running state go through setRunning(), so that the run record, the sensor sequence, the
 * polling and the navigation lock agree.
 */
#include "fuel/tankcalibrationcontroller.h"

#include "catalogue/db_worker.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "fuel/calibrationend.h"
#include "fuel/calibrationform.h"
#include "fuel/calibrationresume.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tanksources.h"
#include "fuel/waitnextcalibrationform.h"
#include "commands/deviceinterface.h"
#include "shell/disabledhints.h"
#include "shell/pollactivities.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QLineSeries>

namespace {

// Milliseconds, so a close request waits for the report for 30 seconds before the timer fires.
constexpr int ReportWaitMs = 30000;

} // namespace

TankCalibrationController::TankCalibrationController(const WindowContext &context, FuelSensorController &fuelSensors,
                                                     ModelSetupController &modelSetup,
                                                     PollActivities &statusPoll)
    : FeatureController(context, QStringLiteral("tankCalibration")),
      ui(context.ui),
      wholeForm(context.ui),
      fuelSensors(fuelSensors),
      modelSetup(modelSetup),
      statusPoll(statusPoll),
      calibrationTimer(new QTimer(this)),
      fiveMinTimer(new QTimer(this)),
      reportWait(new QTimer(this))
{
    reportWait->setObjectName(QStringLiteral("reportWait"));
    // One close request gives one timeout; a repeating timer would go on calling reportEnded().
    reportWait->setSingleShot(true);
    calibrationTimer->setObjectName(QStringLiteral("calibrationTimer"));
    fiveMinTimer->setObjectName(QStringLiteral("fiveMinTimer"));
    // Here the answer is just logged. The question about an unfinished calibration waits until
    // enterWizard().
    qDebug().noquote() << QStringLiteral("Check calibration file is: %1")
                              .arg(QLatin1String(checkCalibrationFile() ? "true" : "false"));
    // Runs before wire() connects the check box, so loading the stored value does not write it
    // straight back to the settings.
    readSettings();
    // Volumes and step counts are whole numbers.
    for (QLineEdit *number : {ui->volTank1Line, ui->volTank2Line, ui->calibrationTank1VolLine,
                              ui->calibrationTank1StepsLine, ui->calibrationTank2VolLine,
                              ui->calibrationTank2StepsLine, ui->autoContinuationTimeLine})
        number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]+")), number));
    emptySourceLists();
    plotsInit();
}

TankCalibrationController::~TankCalibrationController()
{
    // The dialog is held by a QPointer, which turns null when the dialog is destroyed elsewhere,
    // so this never deletes it twice.
    delete waitNextCalibrationForm;
}

// Reached both when a report finishes and when the wait times out. The flag is read and cleared in
// one step before close() is called, so a report that ends with no close pending leaves the window
// open.
void TankCalibrationController::reportEnded()
{
    reportWait->stop();
    if (std::exchange(closeAfterReport, false))
        window->close();
}

void TankCalibrationController::readSettings()
{
    const QString group = QStringLiteral("TankCalibration");
    ui->autoContinuationcheckBox->setChecked(settingValue(group, QStringLiteral("AutoContinuationEnable")).toBool());
    // The field shows at most 30; the setting keeps its value.
    const int continuation = settingValue(group, QStringLiteral("AutoContinuationTime")).toInt();
    // A stored 45 is shown as 30, a stored 12 as 12.
    ui->autoContinuationTimeLine->setText(QString::number(continuation >= 31 ? 30 : continuation));
}

void TankCalibrationController::wire()
{
    connect(window, &MainWindow::calibrationGroupOpened, this, &TankCalibrationController::enterWizard);
    // A disconnect ends the validity of the note, so the next tracker connected can be told about
    // its firmware again.
    reactions->addReaction({DEV_DISCONNECTED}, this, [this](DevStates) { firmwareNoteShown = false; });
    // A report being written is finished first: the window closes once it
    // is done, or when its time is up.
    window->addCloseGuard(HookOrder::CalibrationReport, this, [this] {
        if (!reportInProgress)
            return true;
        qDebug().noquote() << "Closing once the calibration report is written/C:16";
        closeAfterReport = true;
        Clock::start(reportWait, ReportWaitMs);
        // Refuses this close request; reportEnded() makes a new one, because closeAfterReport is
        // now set.
        return false;
    });
    connect(this, &TankCalibrationController::generateReportFinished, this, &TankCalibrationController::reportEnded);
    connect(reportWait, &QTimer::timeout, this, &TankCalibrationController::reportEnded);
    // The last cell the tracker was registered in, as the status page keeps it.
    connect(link, &DeviceInterface::updateLbsParams, this, [this](LBS_PARAMS params) {
        // An answer without a valid cell leaves the last valid one in place; reset() is what
        // empties it.
        if (params.valid)
            lbsParams = params;
    });
    connect(calibrationTimer, &QTimer::timeout, this, &TankCalibrationController::getCalibrationValues);
    connect(fiveMinTimer, &QTimer::timeout, this, &TankCalibrationController::fiveMinTimeout);
    // The sensor controller asks for the start to go on after an answer to the smoothing
    // switch-off, so startCalibration() is entered repeatedly for one start and must cope with
    // that.
    connect(&fuelSensors, &FuelSensorController::calibrationStartStepNeeded, this, [this] {
        ui->goToTankCalibrationPage->setEnabled(true);
        startCalibration();
    });
    connect(window->shortcut(MainWindow::Shortcut::TestFill), &QShortcut::activated, this,
            &TankCalibrationController::testFill);

    // Page 15. Return in a job field moves on to the next one, as Tab does.
    const QList<QLineEdit *> jobFields = {ui->contrAgentLine,   ui->customerLine,     ui->postCustomerLine,
                                          ui->installer1Line,   ui->installer2Line,   ui->vehicleBrandLine,
                                          ui->vehicleModelLine, ui->vehicleNumLine};
    // Stops one short of the end because the last field has no successor: eight fields give seven
    // connections. The lambda copies the pointer, since next is a new variable in each round.
    for (int i = 0; i + 1 < jobFields.size(); ++i) {
        QLineEdit *next = jobFields.at(i + 1);
        connect(jobFields.at(i), &QLineEdit::returnPressed, this, [next] { next->setFocus(Qt::TabFocusReason); });
    }
    connect(ui->gotoTankCalibrationPage, &QPushButton::clicked, this, &TankCalibrationController::showTanksAndSensors);
    // Page 16, made once: the slots never run twice for one change.
    connect(ui->backToGeneralInfoPage, &QPushButton::clicked, this, [this] {
        ui->stackedWidget->setCurrentIndex(GENERAL_INFO_SUB_PAGE);
        window->setSelectedSubItem(GENERAL_INFO_SUB_PAGE);
    });
    // activated comes from a choice by the user, not from setCurrentIndex(). Code that changes
    // these boxes must therefore update the dependent fields itself.
    connect(ui->fls1Source, qOverload<int>(&QComboBox::activated), this, [this](int i) { flsSourceChanged(1, i); });
    connect(ui->fls2Source, qOverload<int>(&QComboBox::activated), this, [this](int i) { flsSourceChanged(2, i); });
    connect(ui->fls1Model, qOverload<int>(&QComboBox::activated), this, [this] { flsTypeChanged(1); });
    connect(ui->fls2Model, qOverload<int>(&QComboBox::activated), this, [this] { flsTypeChanged(2); });
    connect(ui->fls1Manufacturer, qOverload<int>(&QComboBox::currentIndexChanged), &fuelSensors,
            &FuelSensorController::changeFlsManufacturer);
    // textChanged also fires for setText() and clear(), so a volume filled in or emptied by code
    // recalculates the step fields too.
    connect(ui->volTank1Line, &QLineEdit::textChanged, this, [this] { tankCalculateFlsCalibration(1); });
    connect(ui->volTank2Line, &QLineEdit::textChanged, this, [this] { tankCalculateFlsCalibration(2); });
    // Waits for the end of editing, so a half-typed number is not judged: on the way to 50 the
    // field briefly holds 5. The signal comes only for text the validator accepts, so an emptied
    // field starts no recalculation.
    connect(ui->calibrationTank1VolLine, &QLineEdit::editingFinished, this,
            [this] { tankCalculateFlsCalibrationStepsCount(1); });
    connect(ui->calibrationTank2VolLine, &QLineEdit::editingFinished, this,
            [this] { tankCalculateFlsCalibrationStepsCount(2); });
    // clicked is not emitted by setChecked(). Code that changes these boxes and radio buttons has
    // to enable or disable the dependent fields itself, as enableFls2() does and as
    // setSecondTankFields() does on entry.
    connect(ui->useTank2, &QCheckBox::clicked, this, &TankCalibrationController::enableTank2);
    connect(ui->independentTanks, &QRadioButton::clicked, this, &TankCalibrationController::enableTank2);
    connect(ui->useFls2, &QCheckBox::clicked, this, &TankCalibrationController::enableFls2);
    connect(ui->communicatingTanks, &QRadioButton::clicked, this, &TankCalibrationController::enableFls2);
    connect(ui->autoContinuationcheckBox, &QCheckBox::toggled, this, [](bool on) {
        writeSetting(QStringLiteral("TankCalibration"), QStringLiteral("AutoContinuationEnable"), on);
    });
    // The validator holds the signal back while the field is empty, so an empty text is not stored
    // as 0.
    connect(ui->autoContinuationTimeLine, &QLineEdit::editingFinished, this, [this] {
        writeSetting(QStringLiteral("TankCalibration"), QStringLiteral("AutoContinuationTime"),
                     ui->autoContinuationTimeLine->text().toInt());
    });
    connect(ui->goToTankCalibrationPage, &QPushButton::clicked, this, &TankCalibrationController::startCalibration);
    (new DisabledHints(this))
        ->add(ui->goToTankCalibrationPage,
              QT_TRANSLATE_NOOP("DisabledHints", "Доступно, когда тарировка не идёт: завершите её или закройте мастер"));

    // Pages 17 and 18.
    connect(ui->endSpill, &QPushButton::clicked, this, &TankCalibrationController::continueCalibration);
    connect(ui->goToReportPage, &QPushButton::clicked, this, &TankCalibrationController::calibrationEndNeeded);
    // The end and the resume of a calibration work on the wizard's pieces.
    const CalibrationWizardParts parts{run, calibrationTimer, waitNextCalibrationForm, plot1View, plot2View,
                                      tank1Series, tank1Fls2Series, tank2Series, reportInProgress, lbsParams,
                                      [this] { setUpTables(); }, [this] { setChartRanges(); }};
    // The helpers get the whole form here, because ui is a view limited to the pages this class
    // names.
    const WindowContext context{window, wholeForm, link, catalogue, reactions};
    auto *end = new CalibrationEnd(context, *this, fuelSensors, parts);
    auto *resume = new CalibrationResume(context, *this, fuelSensors, parts);
    // The end has two entries: the button's signal starts it here, and the sensor controller's
    // signal below carries it on in the same object.
    connect(this, &TankCalibrationController::calibrationEndNeeded, this, [end] { end->onGoToReportPage(); });
    connect(&fuelSensors, &FuelSensorController::calibrationEndStepNeeded, this, [end] { end->continueEnding(); });
    connect(this, &TankCalibrationController::resumeNeeded, this, [resume] { resume->resumeCalibration(); });
    // This button closes without a question; the abort button below asks first and then takes the
    // same path.
    connect(ui->endCalibrationButton, &QPushButton::clicked, this, &TankCalibrationController::closeWizard);
    connect(ui->abortCalibrationButton, &QPushButton::clicked, this, &TankCalibrationController::abortCalibration);
}

// Drops the source lists, the stored cell and the five-minute wait flag. The run record, the job
// fields and the state file stay as they are, so an unfinished calibration can still be resumed.
void TankCalibrationController::reset()
{
    fiveMinWaiting = false;
    emptySourceLists();
    lbsParams = LBS_PARAMS();
}

// The form's retranslation gives the end button its text for one tank, also
// while the first or the second of two independent tanks is calibrated.
void TankCalibrationController::retranslate()
{
    QString text = tr("Завершить тарировку");
    // Tab index 1 stands for tank 2; any other index gives the text for tank 1. In the other
    // scenarios, and while nothing runs, the general text stays.
    if (run.calibrationStarted && run.calibrationScenario == 4)
        text = ui->tabWidget->currentIndex() == 1 ? tr("Завершить тарировку бака 2") : tr("Завершить тарировку бака 1");
    ui->goToReportPage->setText(text);
}

// The running state is held in several places, and this is where they are changed together.
// Setting calibrationStarted directly would leave the polling or the navigation lock in the old
// state. Calling it twice with the same value stores the same state again, which closeWizard()
// relies on.
void TankCalibrationController::setRunning(bool on)
{
    run.calibrationStarted = on;
    fuelSensors.state().sequence.calibrationStarted = on;
    statusPoll.setActivity(PollActivities::Activity::TankCalibration, on);
    window->setNavigationLocked(on);
}

// The blank first entry means that no source is chosen. Real sources therefore start at index 1,
// which is why flsSourceChanged() stops at index 0 and startSensorOf() subtracts 1. The control
// spill's two lists are emptied along with the wizard's.
void TankCalibrationController::emptySourceLists()
{
    for (QComboBox *source : {ui->fls1Source, ui->fls2Source, ui->fls1SpillSource, ui->fls2SpillSource}) {
        source->clear();
        source->addItem(QString());
    }
}

// ---- Pages 15 and 16 ----

// An unfinished calibration may go on, start anew, or the user leaves the wizard.
void TankCalibrationController::enterWizard()
{
    ui->averageType->setEnabled(false);
    ui->amountType->setEnabled(false);
    setSecondTankFields();
    // A tracker whose firmware the calibration does not take is told so
    // before the pages are filled, once a connection, on the state line: the
    // pages stay open, and the start refuses with the reason.
    const QString trackerFirmware = ui->softVer_lbl->text();
    // An empty label means the version is not known yet. The flag then stays false, so a later
    // entry checks again.
    if (!trackerFirmware.isEmpty() && !firmwareNoteShown) {
        const QString required = catalogue->getReqVerByName(modelSetup.model().fwVer);
        if (CalibrationPlan::trackerFirmwareFailure(trackerFirmware, required)) {
            firmwareNoteShown = true;
            // Both versions are captured by value, because the window may call the function after
            // this method has returned.
            const auto note = [trackerFirmware, required] {
                return CalibrationPlan::trackerFirmwareFailure(trackerFirmware, required).value_or(QString());
            };
            window->showNotice(uchar(LinkStateDisplay::Light::Yellow), note, note);
        }
    }
    // Without a stored calibration there is nothing to ask, and the wizard opens on its fields as
    // they are.
    if (!checkCalibrationFile())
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
        // This asks for confirmation once more. If the user declines, the file and the fields stay
        // and the wizard remains open; if the user agrees, closeWizard() goes to the status page.
        abortCalibration();
        break;
    default:
        // Leaving keeps the state file, so the same question comes up at the next entry.
        window->changePage(STATUS_PAGE);
        break;
    }
}

// Only switches fields off, never on; enabling is left to enableFls2() and enableTank2(), which
// run on the user's clicks.
void TankCalibrationController::setSecondTankFields()
{
    if (!ui->useTank2->isChecked()) {
        for (QWidget *tank2 : std::initializer_list<QWidget *>{ui->volTank2Line, ui->tankTypesGroup,
                                                               ui->calibrationTank2VolLine,
                                                               ui->calibrationTank2StepsLine})
            tank2->setEnabled(false);
        // Without a second tank the communicating choice has no meaning, so the selection falls
        // back to independent tanks.
        ui->independentTanks->setChecked(true);
    }
    if (!ui->useFls2->isChecked()) {
        for (QWidget *fls2 : std::initializer_list<QWidget *>{ui->fls2Model, ui->fls2SnLine, ui->fls2Source})
            fls2->setEnabled(false);
    }
}

void TankCalibrationController::showTanksAndSensors()
{
    // The second installer is not in this list and may stay empty. The first empty field ends the
    // check, so several gaps still give one warning, and the page does not change.
    for (QLineEdit *required : {ui->contrAgentLine, ui->customerLine, ui->postCustomerLine, ui->installer1Line,
                                ui->vehicleBrandLine, ui->vehicleModelLine, ui->vehicleNumLine}) {
        if (required->text().isEmpty()) {
            Prompt::warning(window, tr("Предупреждение"),
                            tr("Для продолжения необходимо заполнить все обязательные поля отмеченные *"));
            return;
        }
    }
    ui->stackedWidget->setCurrentIndex(TANKS_AND_FLS_SUB_PAGE);
    window->setSelectedSubItem(TANKS_AND_FLS_SUB_PAGE);
    ui->useTank2->setEnabled(false);
    // With no source chosen, a model or serial number left from an earlier choice would describe a
    // sensor that is not selected. Index -1 leaves the model box without a selection.
    if (ui->fls1Source->currentText().isEmpty()) {
        ui->fls1Model->setCurrentIndex(-1);
        ui->fls1SnLine->clear();
    }
    if (ui->fls2Source->currentText().isEmpty()) {
        ui->fls2Model->setCurrentIndex(-1);
        ui->fls2SnLine->clear();
    }
}

// Handles a new source for one sensor in three stages: the choice is checked together with the
// other sensor's box, the old identity is dropped, and the sensor at the chosen address is asked
// for its data. The model and serial fields belong to the same sensor and are passed along for the
// check.
void TankCalibrationController::flsSourceChanged(int tank, int index)
{
    QComboBox *source = tank == 1 ? ui->fls1Source : ui->fls2Source;
    const TankSources::Picker picker{tank, source, tank == 1 ? ui->fls2Source : ui->fls1Source,
                                     tank == 1 ? ui->fls1Model : ui->fls2Model,
                                     tank == 1 ? ui->fls1SnLine : ui->fls2SnLine};
    FuelSensorState &sensors = fuelSensors.state();
    // A refused choice ends here, before the stored sensor data are touched.
    if (!TankSources::accept(window, picker, index, sensors.flsSourceMap))
        return;
    FLS_PARAMS &chosen = tank == 1 ? sensors.fls1Info : sensors.fls2Info;
    chosen.sn.clear(); // the serial number of the sensor chosen before
    // The blank entry needs no request; the serial number is already cleared at this point.
    if (index <= 0)
        return;
    // The position and address are read from the entry's text, so the texts in the source lists
    // must keep the form that named() understands. Other text gives a default-constructed sensor.
    const TankSources::Sensor entry = TankSources::named(source->itemText(index)).value_or(TankSources::Sensor());
    // Stored before the sensor has answered; the callback below takes it back if the reading
    // fails.
    chosen.inNum = entry.position;
    // Not read: no sensor is chosen, rather than one whose identity is unknown.
    fuelSensors.requestTankSensor(tank, quint8(entry.address), [this, tank, source] {
        // Changing the index from code does not emit activated, so this slot does not run again
        // and inNum has to be reset here as well.
        source->setCurrentIndex(0);
        (tank == 1 ? fuelSensors.state().fls1Info : fuelSensors.state().fls2Info).inNum = -1;
    });
}

void TankCalibrationController::flsTypeChanged(int tank)
{
    QComboBox *model = tank == 1 ? ui->fls1Model : ui->fls2Model;
    QLineEdit *serial = tank == 1 ? ui->fls1SnLine : ui->fls2SnLine;
    // Model 255: the serial number is typed by hand. Any other model shows
    // the one the sensor reported, whichever was chosen first, source or model.
    const bool typed = model->currentData().toInt() == 255;
    // On a change to model 255 the shown serial number stays in the field and becomes editable,
    // instead of being emptied.
    if (!typed) {
        const FuelSensorState &sensors = fuelSensors.state();
        serial->setText((tank == 1 ? sensors.fls1Info : sensors.fls2Info).sn);
    }
    serial->setReadOnly(!typed);
}

// A second tank depends on a second sensor, so switching the sensor off also unticks the tank and
// disables the fields of both.
void TankCalibrationController::enableFls2()
{
    const bool fls2 = ui->useFls2->isChecked();
    if (!fls2) {
        // setChecked() does not emit clicked, so enableTank2() does not run; the tank's fields are
        // disabled in the loop below instead.
        ui->useTank2->setChecked(false);
        ui->independentTanks->setChecked(true);
        for (QWidget *off : std::initializer_list<QWidget *>{ui->useTank2, ui->volTank2Line, ui->fls2Model,
                                                             ui->fls2SnLine, ui->fls2Source, ui->tankTypesGroup,
                                                             ui->calibrationTank2VolLine,
                                                             ui->calibrationTank2StepsLine, ui->averageType,
                                                             ui->amountType})
            off->setEnabled(false);
        return;
    }
    for (QWidget *on : std::initializer_list<QWidget *>{ui->fls2Model, ui->fls2SnLine, ui->fls2Source, ui->useTank2,
                                                        ui->averageType, ui->amountType})
        on->setEnabled(true);
    // Two sensors in one tank: their levels have to be combined, so the average and amount choices
    // enabled above stay available.
    if (!ui->useTank2->isChecked())
        return;
    // Runs last because, for independent tanks, it switches the average and amount choices off
    // again.
    enableTankKinds();
}

// Two tanks and two sensors: independent tanks have steps of their own and
// nothing to combine; communicating tanks share tank 1's steps and combine
// their levels.
void TankCalibrationController::enableTankKinds()
{
    ui->tankTypesGroup->setEnabled(true);
    const bool independent = ui->independentTanks->isChecked();
    ui->calibrationTank2VolLine->setEnabled(independent);
    ui->calibrationTank2StepsLine->setEnabled(independent);
    ui->averageType->setEnabled(!independent);
    ui->amountType->setEnabled(!independent);
}

// Serves both the second tank's check box and the independent tanks button, so it works from the
// current state of the boxes and not from which one was clicked.
void TankCalibrationController::enableTank2()
{
    if (!ui->useTank2->isChecked()) {
        ui->volTank2Line->setEnabled(false);
        ui->tankTypesGroup->setEnabled(false);
        ui->independentTanks->setChecked(true);
        ui->calibrationTank2VolLine->setEnabled(false);
        ui->calibrationTank2StepsLine->setEnabled(false);
        return;
    }
    ui->volTank2Line->setEnabled(true);
    // Without a second sensor only the tank's volume can be entered; the kind of tanks and the
    // steps of tank 2 need both.
    if (!ui->useFls2->isChecked())
        return;
    enableTankKinds();
}

// Each change of the tank volume replaces both step fields, including a step volume typed by hand.
// Writing them with setText() does not emit editingFinished, so the recalculation from the step
// volume is not set off.
void TankCalibrationController::tankCalculateFlsCalibration(int tank)
{
    const CalibrationPlan::StepPlan plan =
        CalibrationPlan::fromTankVolume((tank == 1 ? ui->volTank1Line : ui->volTank2Line)->text());
    (tank == 1 ? ui->calibrationTank1VolLine : ui->calibrationTank2VolLine)->setText(plan.stepVolume);
    (tank == 1 ? ui->calibrationTank1StepsLine : ui->calibrationTank2StepsLine)->setText(plan.stepCount);
}

void TankCalibrationController::tankCalculateFlsCalibrationStepsCount(int tank)
{
    QLineEdit *stepVolume = tank == 1 ? ui->calibrationTank1VolLine : ui->calibrationTank2VolLine;
    // Kept before the field is overwritten, because the warning names the refused number beside
    // the accepted one. If 500 is refused, the box still says 500 while the field already shows
    // the plan's volume.
    const QString typed = stepVolume->text();
    const CalibrationPlan::StepPlan plan =
        CalibrationPlan::fromStepVolume((tank == 1 ? ui->volTank1Line : ui->volTank2Line)->text(), typed);
    // The fields hold the plan before the box is shown: its focus change
    // ends the editing once more, and then finds nothing to refuse.
    stepVolume->setText(plan.stepVolume);
    (tank == 1 ? ui->calibrationTank1StepsLine : ui->calibrationTank2StepsLine)->setText(plan.stepCount);
    if (plan.refused) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Объём пролива %1 л не принят: бак тарируется не меньше чем за %2 проливов. "
                           "Объём пролива: %3 л.")
                            .arg(typed)
                            .arg(CalibrationPlan::minimumSteps)
                            .arg(plan.stepVolume));
    }
}

// Fills the job fields of the control spill when its row is selected in the navigation list,
// otherwise those of the calibration. Text already typed in them is overwritten.
void TankCalibrationController::testFill()
{
    const bool spillPage = ui->terminalMenu->currentRow() == CHECK_CALIBRATION_PAGE;
    const QList<QLineEdit *> fields =
        spillPage ? QList<QLineEdit *>{ui->contrAgentSpillLine, ui->customerSpillLine, ui->postCustomerSpillLine,
                                       ui->vehicleBrandSpillLine, ui->vehicleModelSpillLine, ui->vehicleNumSpillLine}
                  : QList<QLineEdit *>{ui->contrAgentLine, ui->customerLine, ui->postCustomerLine,
                                       ui->installer1Line, ui->vehicleBrandLine, ui->vehicleModelLine,
                                       ui->vehicleNumLine, ui->installer2Line};
    for (QLineEdit *field : fields)
        field->setText(QStringLiteral("test"));
}

// ---- The state file ----

bool TankCalibrationController::checkCalibrationFile()
{
    // A calibration counts as unfinished as soon as read() returns an object, even an empty one;
    // its keys are not examined here.
    const std::optional<QJsonObject> stored = calibrationFile.read();
    if (stored)
        qDebug().noquote() << "RD ARR: " + QString::fromUtf8(QJsonDocument(*stored).toJson());
    return stored.has_value();
}

void TankCalibrationController::addDataToCalibrationFile(const QJsonObject &data)
{
    QString error;
    // A failed write is shown to the user but not reported to the caller, so the calibration goes
    // on with its data in memory.
    if (!calibrationFile.add(data, &error)) {
        Prompt::critical(window, tr("Тарирование"),
                         tr("Не удалось сохранить состояние тарировки: ") + error);
    }
}

void TankCalibrationController::clearTable(QTableWidget *table)
{
    table->clearContents();
    // Counts down so that the remaining indexes stay valid: three rows go as 2, 1, 0. Counting up
    // would skip rows, as each removal moves the later ones forward.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    for (int column = table->columnCount() - 1; column >= 0; --column)
        table->removeColumn(column);
    table->clear();
}

void TankCalibrationController::removeAllCalibrationData()
{
    for (QLineEdit *line : {ui->contrAgentLine, ui->customerLine, ui->postCustomerLine, ui->installer1Line,
                            ui->vehicleBrandLine, ui->vehicleModelLine, ui->vehicleNumLine, ui->installer2Line,
                            ui->volTank1Line, ui->volTank2Line})
        line->clear();
    ui->fls1Source->setCurrentText(QString());
    ui->fls1Model->setCurrentText(QString());
    // Comes after the tank volumes are cleared, because their textChanged signal recalculates the
    // plan and writes into these step fields. In the opposite order the plan's text could be left
    // behind.
    for (QLineEdit *line : {ui->fls1SnLine, ui->calibrationTank1VolLine, ui->calibrationTank1StepsLine})
        line->clear();
    // No clicked signal follows, so the second tank's fields keep their enabled state for now;
    // setSecondTankFields() disables them at the next entry.
    ui->useTank2->setChecked(false);
    ui->useFls2->setChecked(false);
    ui->fls2Source->setCurrentText(QString());
    ui->fls2Model->setCurrentText(QString());
    for (QLineEdit *line : {ui->fls2SnLine, ui->calibrationTank2VolLine, ui->calibrationTank2StepsLine})
        line->clear();
    run.sampler.reset();
    run.spillCount = 0;
    run.clock.reset();
    for (QtCharts::QLineSeries *series : {tank1Series, tank1Fls2Series, tank2Series})
        series->clear();
    clearTable(ui->tank1CalibrationTable);
    clearTable(ui->tank2CalibrationTable);
    setRunning(false);
    run.calibrationStepCounter = 0;
    // A failed removal is only logged. A file that stays readable brings up the question about an
    // unfinished calibration at the next entry.
    if (!calibrationFile.remove())
        qWarning().noquote() << "The calibration state file could not be removed:" << calibrationFile.path();
}

void TankCalibrationController::abortCalibration()
{
    // Any answer other than Yes leaves the run, the fields and the state file untouched.
    if (Prompt::question(window, tr("Предупреждение"), tr("Удалить все данные тарировки?"),
                         Prompt::Buttons(Prompt::Yes) | Prompt::Cancel)
        == Prompt::Yes)
        closeWizard();
}

// "Закрыть мастер": the wizard goes back to idle and its data go.
void TankCalibrationController::closeWizard()
{
    // Deleting a null pointer does nothing, so this also works when no step dialog is open.
    // Afterwards the QPointer is null and stepDialog() returns null.
    delete waitNextCalibrationForm;
    FuelSensorState &sensors = fuelSensors.state();
    sensors.smoothExchangeStarted = false;
    setRunning(false);
    ui->terminalMenu->setEnabled(true);
    ui->goToTankCalibrationPage->setEnabled(true); // the next calibration may start
    // Stopped before the data are removed, so that no later step tick works on an emptied run.
    calibrationTimer->stop();
    window->changePage(STATUS_PAGE);
    removeAllCalibrationData();
}
