/*
 * Turns the text answers of the fuel level sensors into the records of FuelSensorState and the
 * widgets showing them. A read is a chain in which each answer sends the next request:
 * updateFlsInfo stores the identity and asks for the settings, updateFlsSmooth passes those to the
 * decoder of the chosen maker, and an Italon sensor on the page is then asked for its levels.
 * flsInfoTank has to name the record before the identity arrives and stays put until the Escort
 * settings are stored. Smoothing writes come back through answerSetSmoothing, which repeats, gives
 * up or signals the wizard's next step. Escort reads and writes count failures in one shared
 * counter.
 */
#include "fuel/fuelsensorcontroller.h"

#include "commands/flsframes.h"
#include "core/prompt.h"
#include "fuel/flsanswers.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// The sensors' answers: identity, settings and levels, for the RS-485 page
// (record 0) and the two sensors of the wizards (records 1 and 2), and the
// answer of every smoothing write.

namespace {

// Finds the entry of a model box for a sensor's model code, or -1 when none matches. Given to
// setCurrentIndex, -1 leaves the box with nothing selected.
int modelIndex(const QComboBox *box, quint8 code)
{
    // The item data is compared with the code read as a signed byte.
    for (int i = 0; i < box->count(); ++i) {
        // Code 5 matches item data 5, but code 254 turns into -2 and matches only an entry holding
        // -2. An entry without data reads as 0 and so matches code 0.
        if (box->itemData(i).toInt() == int(qint8(code)))
            return i;
    }
    return -1;
}

} // namespace

// Maps a tank number to its record inside the shared state; the pointer is not owned by the
// caller. Numbers other than 0, 1 and 2 give null, so test the result unless the number is already
// known to be valid.
FLS_PARAMS *FuelSensorController::record(int tank)
{
    switch (tank) {
    case 0: return &sensors.flsInfo;
    case 1: return &sensors.fls1Info;
    case 2: return &sensors.fls2Info;
    default: return nullptr;
    }
}

// Decides whether a settings read may replace a tank sensor's remembered smoothing, and whether
// the exchange is left open after it. startSpillCalibrationFlag alone does not count here.
bool FuelSensorController::wizardRuns() const
{
    return sensors.sequence.calibrationStarted || sensors.sequence.spillCalibrationStarted;
}

// The two pages have separate check boxes: the spill one is read only while the spill calibration
// runs, the other at all other times, also when no wizard is active.
bool FuelSensorController::twoSensors() const
{
    return sensors.sequence.spillCalibrationStarted ? ui->useFls2Spill->isChecked() : ui->useFls2->isChecked();
}

// Step of "fuel sensor choice": the settings asked on the identity's answer.
void FuelSensorController::updateFlsInfo(const QString &answer)
{
    // Cleared before decoding, so that neither a failed answer nor an Escort one leaves an earlier
    // Italon configuration behind.
    sensors.flsRawAnswer.clear();
    // The maker chosen selects the decoding, so flsManufacturer must still name the maker that was
    // asked.
    const FlsAnswers::Information info = FlsAnswers::information(sensors.flsManufacturer, answer);
    if (!info.ok) {
        // Nothing, or less than the answer must hold.
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка чтения информации с ДУТа"));
        // No settings request follows a failed identity, so the exchange ends here. On success it
        // stays open for the settings answer.
        link->exchangeEnded();
        return;
    }
    const bool escort = sensors.flsManufacturer == FlsFrames::Escort;
    if (!escort) {
        sensors.flsRawAnswer = info.italonConfig;
        qDebug().noquote() << "Italon config: " + QString::fromLatin1(info.italonConfig.toHex().toUpper());
        // Only the Italon identity carries the range; for Escort the same two buttons are set in
        // showPageSettings.
        ui->flsMaxVal1023->setChecked(info.max1023);
        ui->flsMaxVal4095->setChecked(!info.max1023);
    }
    const int tank = sensors.flsInfoTank;
    FLS_PARAMS *sensor = record(tank);
    if (!sensor)
        return;
    sensor->sn = info.serial;
    sensor->fw = info.fw;
    sensor->fwText = info.fwText;
    sensor->adr = info.address;
    // escortSettings fills the page's controls only when flsInfo has this flag, so the identity
    // has to be handled before the settings.
    if (escort)
        sensor->isEscort = true;
    if (tank == 0) {
        ui->flsAveragingLineEdit->setText(QString::number(info.averaging));
    } else {
        // A tank's sensor is shown on both the calibration and the spill page, so the serial
        // number goes into both lines.
        QLineEdit *serialLine = tank == 1 ? ui->fls1SnLine : ui->fls2SnLine;
        QLineEdit *spillSerialLine = tank == 1 ? ui->fls1SnSpillLine : ui->fls2SnSpillLine;
        serialLine->setText(info.serial);
        spillSerialLine->setText(info.serial);
        // A sensor without a serial number has it typed on the spill page.
        if (info.serial.isEmpty())
            spillSerialLine->setReadOnly(false);
    }
    // flsInfoTank is left unchanged, so the settings answer lands in the record just given its
    // identity.
    link->fuelSensors().getFlsSmoothing(info.address);
}

void FuelSensorController::updateFlsSmooth(const QString &answer)
{
    qDebug().noquote() << "SMOOTH PARAMS: " + answer;
    // The answer is dropped before decoding, so records, labels and the repeat counter stay
    // untouched while the dialog is open.
    if (sensors.smoothSetupActive) {
        qDebug().noquote() << "Wait setup smooth params...";
        return;
    }
    const QByteArray frame = FlsAnswers::frameFromHex(FlsAnswers::lastField(answer));
    if (sensors.flsManufacturer == FlsFrames::Italon)
        italonSettings(frame);
    else if (sensors.flsManufacturer == FlsFrames::Escort)
        escortSettings(frame);
}

// Step of "fuel sensor choice": the levels asked on the settings' answer.
void FuelSensorController::italonSettings(const QByteArray &frame)
{
    // Italon settings bring only the temperature and the current level; the empty and full levels
    // need a request of their own.
    const FlsAnswers::ItalonSettings settings = FlsAnswers::italonSettings(frame);
    if (!settings.ok)
        return;
    emit updFlsCurLevel(sensors.fls1Info.address(), settings.level, twoSensors());
    if (sensors.flsInfoTank == 0) {
        sensors.flsInfo.temperature = settings.temperature;
        sensors.flsInfo.curLevel = settings.level;
        ui->flsCurLevelLabel->setText(QString::number(settings.level));
        // updateItalonFlsLevels ends the exchange opened by this request. During a calibration
        // only the current level is refreshed.
        if (!sensors.sequence.calibrationStarted)
            link->fuelSensors().getItalonFlsLevels(sensors.flsInfo.address());
    } else if (sensors.flsInfoTank == 1) {
        sensors.fls1Info.temperature = settings.temperature;
        sensors.fls1Info.curLevel = settings.level;
    }
}

// Step of "fuel sensor choice": asked again on an unusable answer.
void FuelSensorController::escortSettings(const QByteArray &frame)
{
    const FlsAnswers::EscortSettings settings = FlsAnswers::escortSettings(frame);
    if (!settings.ok) {
        // During a wizard the calibration reads come again by themselves.
        if (wizardRuns())
            return;
        // Counts the failure and decides between another try and giving up; the limit lives in the
        // counter.
        switch (sensors.repeats.onAnswer(false)) {
        case FlsSmoothing::RepeatCounter::Next::Repeat:
            // flsInfoTank is not reset on this path, so the repeated answer still fills the record
            // first meant.
            link->fuelSensors().reGetFlsSmooth();
            qDebug().noquote() << QStringLiteral("ReGet fls smooth params, err count: %1/C:16")
                                      .arg(sensors.repeats.count());
            break;
        case FlsSmoothing::RepeatCounter::Next::GiveUp:
            Prompt::critical(window, tr("Ошибка"), tr("Ошибка чтения параметров с ДУТа"));
            link->exchangeEnded();
            break;
        case FlsSmoothing::RepeatCounter::Next::Done:
            break;
        }
        return;
    }
    // A usable answer clears the count, so only failures in a row lead to giving up.
    sensors.repeats.reset();

    // The calibration reads are told apart by the sensor's address.
    if (sensors.flsInfoTank == 0 && (sensors.sequence.calibrationStarted || sensors.sequence.startSpillCalibrationFlag)) {
        qDebug().noquote() << QStringLiteral("Answer adr: %1 fls1 adr: %2 fls2 adr: %3")
                                  .arg(settings.address)
                                  .arg(sensors.fls1Info.adr)
                                  .arg(sensors.fls2Info.adr);
        // With tank 1 at address 1 and tank 2 at address 2, an answer from 2 goes to fls2Info. An
        // address matching neither stays with record 0; if both tanks share one address, the
        // second test wins.
        if (settings.address == sensors.fls1Info.adr)
            sensors.flsInfoTank = 1;
        if (settings.address == sensors.fls2Info.adr)
            sensors.flsInfoTank = 2;
    }
    // Sent for every usable answer, even one not decoded further, and before the records are
    // updated: receivers should take the level from the signal.
    emit updFlsCurLevel(settings.address, settings.curLevel, twoSensors());

    // An answer that is usable but not decoded changes no record; only its level has been passed
    // on.
    if (settings.decoded) {
        const QString head = QStringLiteral("Answer %1 Bytes. Adr: %2").arg(settings.length).arg(settings.address);
        if (settings.length == 24)
            qDebug().noquote() << head + QStringLiteral(" mode: %1 type: ESCORT").arg(settings.loggedLevel);
        else
            qDebug().noquote() << head + QStringLiteral(" smooth level: %1 type: %2").arg(settings.loggedLevel)
                                             .arg(settings.modelCode);
        FLS_PARAMS *sensor = record(sensors.flsInfoTank);
        if (sensor) {
            sensor->adr = settings.address;
            sensor->temperature = settings.temperature;
            sensor->curLevel = settings.curLevel;
            sensor->minLevel = settings.minLevel;
            sensor->maxLevel = settings.maxLevel;
            sensor->modelCode = settings.modelCode;
            // While a wizard runs its sensors' smoothing is off: their records
            // keep the smoothing they had before, which the wizard's end puts back.
            if (sensors.flsInfoTank == 0 || !wizardRuns()) {
                sensor->backUpByte = settings.backUpByte;
                sensor->configByte = settings.configByte;
                sensor->smoothLevel = settings.smoothLevel;
                sensor->smoothTypeText = sensor->isMedian() ? QStringLiteral("m") : QStringLiteral("i");
            }
        }
        if (sensors.flsInfoTank == 0) {
            qDebug().noquote() << (sensors.flsInfo.isMedian() ? "Fls M mode" : "Fls I mode");
            if (sensors.flsInfo.isEscort)
                showPageSettings(sensors.flsInfo);
        } else if (sensor) {
            storeTankSettings(sensors.flsInfoTank, frame);
        }
    }

    // Back to 0 for the next read. The matching by address above starts only from 0, so a tank
    // number left here would send the other sensor's answer to the wrong record.
    sensors.flsInfoTank = 0;
    // Taken after storeTankSettings may have changed the selection. The text is whatever the box
    // shows, so a model picked by hand is kept too, and no selection gives an empty type.
    sensors.fls1Info.type = ui->fls1Model->currentText();
    sensors.fls2Info.type = ui->fls2Model->currentText();
    // While a wizard runs the exchange is not ended here.
    if (!wizardRuns())
        link->exchangeEnded();
}

// Shows a tank's settings, which escortSettings has already put into the record. The tank must be
// 1 or 2, since the record is dereferenced untested and tank - 1 indexes the labels; of the frame
// only the length is used.
void FuelSensorController::storeTankSettings(int tank, const QByteArray &frame)
{
    FLS_PARAMS &sensor = *record(tank);
    QComboBox *model = tank == 1 ? ui->fls1Model : ui->fls2Model;
    QComboBox *spillModel = tank == 1 ? ui->fls1SpillModel : ui->fls2SpillModel;
    // No model is taken from a 24-byte frame, so the boxes keep their selection and the user is
    // asked to choose. The box is held back during a calibration, where repeated reads would raise
    // it again and again.
    if (frame.size() == 24) {
        if (!sensors.sequence.calibrationStarted)
            Prompt::warning(window, tr("Предупреждение"), tr("Не удалось определить модель ДУТа, выберите модель из списка"));
    } else {
        // Each box is searched on its own, so their entries need not be in the same order.
        model->setCurrentIndex(modelIndex(model, sensor.modelCode));
        spillModel->setCurrentIndex(modelIndex(spillModel, sensor.modelCode));
    }
    qDebug().noquote() << QStringLiteral("Min level: %1, max level: %2 temper: %3")
                              .arg(sensor.minLevel)
                              .arg(sensor.maxLevel)
                              .arg(sensor.temperature);
    // One row per tank, with the current, empty and full level as columns: tank 2 uses row 1.
    QLabel *const levels[2][3] = {{ui->fls1CurLevelLabel, ui->fls1MinLevelLabel, ui->fls1MaxLevelLabel},
                                  {ui->fls2CurLevelLabel, ui->fls2MinLevelLabel, ui->fls2MaxLevelLabel}};
    levels[tank - 1][0]->setText(QString::number(sensor.curLevel));
    levels[tank - 1][1]->setText(QString::number(sensor.minLevel));
    levels[tank - 1][2]->setText(QString::number(sensor.maxLevel));
    // Works once per request: the flag is cleared after the copy, so later reads do not overwrite
    // the levels from before the spill.
    if (sensors.flsInfoRequested) {
        sensor.minLevelBefore = sensor.minLevel;
        sensor.maxLevelBefore = sensor.maxLevel;
        sensors.flsInfoRequested = false;
    }
    qDebug().noquote() << QStringLiteral("Fls %1 %2 mode").arg(tank).arg(sensor.isMedian() ? "M" : "I");
    // Frozen while the spill calibration runs, so the level from before it stays available.
    if (!sensors.sequence.spillCalibrationStarted)
        sensor.smoothLevelBeforeSpill = sensor.smoothLevel;
}

void FuelSensorController::showPageSettings(const FLS_PARAMS &sensor)
{
    const bool median = sensor.isMedian();
    // Entry 1 is the median type and entry 0 the other one; the level presets are disabled for
    // median.
    ui->flsSmoothTypeComboBox->setCurrentIndex(median ? 1 : 0);
    ui->flsSmoothLevelComboBox->setEnabled(!median);
    ui->flsTermoCheckBox->setChecked(sensor.isThermoOff());
    ui->flsMaxVal4095->setChecked(sensor.isMax4095());
    ui->flsMaxVal1023->setChecked(!sensor.isMax4095());
    ui->flsSmoothLevelLineEdit->setText(QString::number(sensor.smoothLevel));
    // A level that is no preset gives a negative index: the box then keeps its earlier entry, and
    // only the line edit shows the real level.
    const int preset = FlsSmoothing::presetIndexForLevel(sensor.smoothLevel);
    if (preset >= 0)
        ui->flsSmoothLevelComboBox->setCurrentIndex(preset);
    ui->flsCurLevelLabel->setText(QString::number(sensor.curLevel));
    ui->flsMinLevelLabel->setText(QString::number(sensor.minLevel));
    ui->flsMaxLevelLabel->setText(QString::number(sensor.maxLevel));
}

void FuelSensorController::updateItalonFlsLevels(const QString &answer)
{
    const FlsAnswers::ItalonLevels levels =
        FlsAnswers::italonLevels(FlsAnswers::frameFromHex(FlsAnswers::lastField(answer)));
    if (levels.ok) {
        // The page's sensor and tank 1 both get these levels; the record of tank 2 is not touched.
        for (FLS_PARAMS *sensor : {&sensors.flsInfo, &sensors.fls1Info}) {
            sensor->minLevel = levels.minLevel;
            sensor->maxLevel = levels.maxLevel;
        }
        ui->flsMinLevelLabel->setText(QString::number(levels.minLevel));
        ui->flsMaxLevelLabel->setText(QString::number(levels.maxLevel));
    }
    // Last step of the Italon read, so the exchange ends with or without usable levels; without
    // them the earlier values stay.
    link->exchangeEnded();
}

// Step of "fuel sensor smoothing": sent again on an unusable answer.
void FuelSensorController::answerSetSmoothing(const QString &answer)
{
    // The whole answer is the frame here, unlike the read answers, whose frame is the last field.
    const QByteArray frame = FlsAnswers::frameFromHex(answer);
    if (sensors.flsManufacturer == FlsFrames::Italon) {
        // An Italon write is neither repeated nor part of a sequence: its one answer sets the
        // final state.
        window->setGlobalState(FlsAnswers::smoothingAccepted(FlsFrames::Italon, frame, 0) ? DEV_FLS_SET_OK
                                                                                           : DEV_FLS_SET_ERROR);
        return;
    }
    if (sensors.flsManufacturer != FlsFrames::Escort)
        return;

    // The check is given the level last written, so smoothSetLevel must not change while an answer
    // is awaited.
    const bool accepted = FlsAnswers::smoothingAccepted(FlsFrames::Escort, frame, sensors.smoothSetLevel);
    switch (sensors.repeats.onAnswer(accepted)) {
    case FlsSmoothing::RepeatCounter::Next::Repeat:
        link->fuelSensors().reSendFlsSmooth();
        qDebug().noquote() << QStringLiteral("ReSend fls smooth params, err count: %1/C:16").arg(sensors.repeats.count());
        return;
    case FlsSmoothing::RepeatCounter::Next::GiveUp: {
        qDebug().noquote() << QStringLiteral("Set smoot params ERROR! Fls count: %1 Smooth value: %2/C:12")
                                  .arg(sensors.smoothSetFlsCount)
                                  .arg(sensors.smoothSetLevel);
        window->setGlobalState(DEV_FLS_SET_ERROR);
        // Zeroed before the sequences go on, so that a step which starts writing again counts from
        // the beginning.
        sensors.smoothSetFlsCount = 0;
        // Giving up can call for more than one step, and each is passed on in turn.
        for (SmoothingSequence::Next next : SmoothingSequence::afterGivingUp(sensors.sequence))
            continueSequence(next);
        return;
    }
    case FlsSmoothing::RepeatCounter::Next::Done:
        break;
    }

    qDebug().noquote() << QStringLiteral("Set smoot params OK! Fls count: %1 Smooth value: %2/C:2")
                              .arg(sensors.smoothSetFlsCount)
                              .arg(sensors.smoothSetLevel);
    const SmoothingSequence::Accepted turn = SmoothingSequence::afterAccepted(sensors.sequence);
    // A write made by hand belongs to no wizard: the page shows the mode confirmed in the answer,
    // and no step signal follows.
    if (turn.next == SmoothingSequence::Next::ManualDone) {
        showConfirmedMode(sensors.flsInfo.address(), FlsAnswers::smoothingMode(frame));
        window->setGlobalState(DEV_FLS_SET_OK);
        return;
    }
    if (turn.next == SmoothingSequence::Next::Nothing)
        return;
    // The new count comes from the old one, the direction of the write and the level in the
    // answer, and is stored before the next step can read it.
    sensors.smoothSetFlsCount = SmoothingSequence::markTurn(sensors.smoothSetFlsCount, turn.switchOff,
                                                            FlsAnswers::smoothingLevel(frame), sensors.fls1Info,
                                                            sensors.fls2Info);
    // Ended before the step is signalled, because the wizard's next write goes out only when the
    // link is free.
    link->exchangeEnded();
    const bool spill = turn.next == SmoothingSequence::Next::SpillSwitchOff
                       || turn.next == SmoothingSequence::Next::SpillEnd;
    qDebug().noquote() << QStringLiteral("%1 is: %2")
                              .arg(spill ? "startSpillCalibrationFlag" : "startCalibrationFlag")
                              .arg(turn.switchOff ? "true" : "false");
    continueSequence(turn.next);
}

// Turns a decision of SmoothingSequence into the signal the wizard waits for. ManualDone and
// Nothing emit nothing, so results of afterGivingUp can be passed in unfiltered.
void FuelSensorController::continueSequence(SmoothingSequence::Next next)
{
    switch (next) {
    case SmoothingSequence::Next::CalibrationStart: emit calibrationStartStepNeeded(); break;
    case SmoothingSequence::Next::CalibrationEnd: emit calibrationEndStepNeeded(); break;
    case SmoothingSequence::Next::SpillSwitchOff: emit spillSwitchOffStepNeeded(); break;
    case SmoothingSequence::Next::SpillEnd: emit spillEndStepNeeded(); break;
    case SmoothingSequence::Next::ManualDone:
    case SmoothingSequence::Next::Nothing: break;
    }
}
