/*
 * Works out the wizard's step plan and scenario, decides whether a calibration may begin, and
 * turns dates, temperature and levels into what the pages show. Volumes travel as text:
 * volumeValue() reads a field, the arithmetic runs on doubles, and the result goes back as text.
 * For the start, firstFailure() walks the table of startChecks(), whose entries use the small
 * helpers at the top and firmwareVerdict(). Apart from CoordinateWait, which counts its ticks,
 * nothing here changes state between calls.
 */
#include "fuel/calibrationplan.h"

#include "core/naturalcompare.h"

#include <QTime>

#include <cmath>
#include <limits>

namespace CalibrationPlan {

namespace {

bool empty(const QString &text)
{
    return text.isEmpty();
}

// An empty optional means that the check passed; a text is the warning to show.
std::optional<QString> noSignal(const StartSensor &sensor)
{
    if (sensor.hasSignal)
        return std::nullopt;
    return CalibrationTexts::tr("С ДУТа ") + sensor.sourceText + CalibrationTexts::tr(" нет сигнала!");
}

std::optional<QString> firmware(const StartSensor &sensor)
{
    switch (firmwareVerdict(sensor.info, sensor.modelIndex)) {
    case FirmwareVerdict::Accepted: return std::nullopt;
    case FirmwareVerdict::TooOld:
        return CalibrationTexts::tr("Не актуальная версия прошивки ДУТа ") + sensor.sourceText + CalibrationTexts::tr(" необходимо обновить!");
    case FirmwareVerdict::UnknownModel:
        return CalibrationTexts::tr("ИД ДУТа ") + sensor.sourceText + CalibrationTexts::tr(" не определен, необходимо выбрать из списка в ручную");
    }
    return std::nullopt;
}

QString fieldsMissing()
{
    return CalibrationTexts::tr("Для начала тарирования необходимо заполнить все активные поля!");
}

} // namespace

// 33.3333333 gives 33.3333; from a million on the text turns to exponent form, 1234567 giving
// 1.23457e+06, which volumeValue() still reads.
QString volumeText(double litres)
{
    return QString::number(litres, 'g', 6);
}

double volumeValue(const QString &text)
{
    return text.toDouble(); // C locale: a dot; 0 when it is no number
}

QString tickTime(int ticks)
{
    return QTime(0, 0).addSecs(ticks).toString(QStringLiteral("mm:ss"));
}

// The order of the tests matters: without a second sensor the averaging flag does not count, and
// independentTanks wins over averageType, since each tank then has its own sensor and there is
// nothing to sum or average.
int scenario(bool useFls2, bool useTank2, bool independentTanks, bool averageType)
{
    if (!useFls2)
        return useTank2 ? 0 : 1;
    if (!useTank2)
        return averageType ? 3 : 2;
    if (independentTanks)
        return 4;
    return averageType ? 6 : 5;
}

QString scenarioLogText(int scenario)
{
    static const char *const texts[] = {
        "Calibration scenario set 1 tank 1 fls",
        "Calibration scenario set 1 tank 2 fls amount",
        "Calibration scenario set 1 tank 2 fls average",
        "Calibration scenario set 2 tank 2 fls independend",
        "Calibration scenario set 2 tank 2 fls communicating amount",
        "Calibration scenario set 2 tank 2 fls communicating average",
    };
    // The array starts with scenario 1, hence the minus one; the range test keeps scenario 0 off
    // the array.
    return scenario >= 1 && scenario <= 6 ? QString::fromLatin1(texts[scenario - 1]) : QString();
}

int tickMs(int scenario)
{
    return scenario == 1 ? 1000 : 2000;
}

StepPlan fromTankVolume(const QString &tankVolume)
{
    const double volume = volumeValue(tankVolume);
    const double perStep = volume / minimumSteps;
    // Floor and ceiling agree just when the value is whole: 100 litres give 5 litres in 20 steps.
    if (std::floor(perStep) == std::ceil(perStep))
        return {volumeText(perStep), QString::number(minimumSteps)};
    // Smaller steps mean more of them: 50 litres give 2.5, cut to 2, and so 25 steps. The count is
    // rounded up to give a remainder its own step: 90 litres give 4 per step and 22.5, so 23
    // steps.
    const double whole = std::floor(perStep);
    // For a tank below 20 litres the whole part is 0, and the count is set to 0 without dividing
    // by it.
    const QString steps = whole < 1 ? QStringLiteral("0") : QString::number(qint64(std::ceil(volume / whole)));
    return {QString::number(qint64(whole)), steps};
}

// For a tank of 100 litres, a typed 4 gives 25 steps and is kept; a typed 10 gives only 10 steps,
// so the plan becomes 5 litres in 20 steps and is marked refused.
StepPlan fromStepVolume(const QString &tankVolume, const QString &stepVolume)
{
    const double step = volumeValue(stepVolume);
    // Catches zero, negative and non-numeric texts before the division below.
    if (step <= 0) {
        StepPlan plan = fromTankVolume(tankVolume);
        plan.refused = !stepVolume.isEmpty();
        return plan;
    }
    const double steps = std::ceil(volumeValue(tankVolume) / step);
    if (steps <= minimumSteps) {
        StepPlan plan = fromTankVolume(tankVolume);
        // Compared as numbers, so a typed 5.0 for 100 litres is not refused: the tank plan's 5 is
        // the same volume.
        plan.refused = volumeValue(plan.stepVolume) != step;
        return plan;
    }
    return {stepVolume, QString::number(qint64(steps))};
}

FirmwareVerdict firmwareVerdict(const FLS_PARAMS &sensor, int modelIndex)
{
    // Version 0 is accepted before the model code is looked at.
    if (sensor.fw == 0)
        return FirmwareVerdict::Accepted;
    switch (sensor.modelCode) {
    case 1: return FirmwareVerdict::Accepted;
    case 2: return sensor.fw >= 200 ? FirmwareVerdict::Accepted : FirmwareVerdict::TooOld;
    case 3:
    case 4:
    case 96:
    case 98:
    case 99: return sensor.fw >= 207 ? FirmwareVerdict::Accepted : FirmwareVerdict::TooOld;
    // Other codes pass once modelIndex is 1 or more; 0 and the default -1 leave the model unknown.
    default: return modelIndex >= 1 ? FirmwareVerdict::Accepted : FirmwareVerdict::UnknownModel;
    }
}

// The order decides which warning is seen: an empty field is reported before a missing signal, and
// that before a firmware warning. Checks on the second sensor or tank pass when it is not in use.
const QVector<StartCheck> &startChecks()
{
    static const QVector<StartCheck> checks = {
        {"same sensor twice",
         [](const StartInput &in) -> std::optional<QString> {
             if (in.useFls2 && in.fls1.sourceIndex == in.fls2.sourceIndex)
                 return CalibrationTexts::tr("Источником данных выбран один и тот же ДУТ!");
             return std::nullopt;
         }},
        {"sensor 1 fields",
         [](const StartInput &in) -> std::optional<QString> {
             // With italon set the model text of sensor 1 may stay empty; the other fields are
             // still needed.
             const bool missing = empty(in.volTank1) || empty(in.fls1.sourceText)
                 || (!in.italon && empty(in.fls1.modelText)) || empty(in.fls1.serial) || empty(in.tank1StepVolume);
             return missing ? std::optional<QString>(fieldsMissing()) : std::nullopt;
         }},
        {"sensor 2 fields",
         [](const StartInput &in) -> std::optional<QString> {
             const bool missing = in.useFls2
                 && (empty(in.fls2.sourceText) || empty(in.fls2.modelText) || empty(in.fls2.serial));
             return missing ? std::optional<QString>(fieldsMissing()) : std::nullopt;
         }},
        {"tank 2 fields",
         [](const StartInput &in) -> std::optional<QString> {
             const bool missing = in.useTank2 && (empty(in.volTank2) || empty(in.tank2StepVolume));
             return missing ? std::optional<QString>(fieldsMissing()) : std::nullopt;
         }},
        {"sensor 1 signal", [](const StartInput &in) { return noSignal(in.fls1); }},
        {"sensor 2 signal",
         [](const StartInput &in) { return in.useFls2 ? noSignal(in.fls2) : std::nullopt; }},
        {"sensor 1 firmware", [](const StartInput &in) { return firmware(in.fls1); }},
        {"sensor 2 firmware",
         [](const StartInput &in) { return in.useFls2 ? firmware(in.fls2) : std::nullopt; }},
        {"tracker firmware",
         [](const StartInput &in) { return trackerFirmwareFailure(in.trackerFirmware, in.requiredFirmware); }},
    };
    return checks;
}

std::optional<QString> trackerFirmwareFailure(const QString &trackerFirmware, const QString &requiredFirmware)
{
    // Equal versions compare as 0, so the required version itself passes.
    if (naturalCompare(trackerFirmware, requiredFirmware) >= 0)
        return std::nullopt;
    return CalibrationTexts::tr("Необходимо обновить прошивку терминала не ниже ") + requiredFirmware;
}

std::optional<QString> firstFailure(const StartInput &input)
{
    for (const StartCheck &check : startChecks()) {
        if (const std::optional<QString> message = check.failure(input))
            return message;
    }
    return std::nullopt;
}

double coordinate(const QString &text)
{
    return text.trimmed().toDouble();
}

bool placeKnown(const QString &latText, const QString &lonText)
{
    // A text that is no number reads as 0, so a zero in either coordinate leaves the place
    // unknown.
    return coordinate(latText) != 0 && coordinate(lonText) != 0;
}

QDate trackerDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QDate full = QDate::fromString(trimmed, QStringLiteral("dd.MM.yyyy"));
    if (full.isValid())
        return full;
    // Two-digit years are of this century.
    const QDate two = QDate::fromString(trimmed, QStringLiteral("dd.MM.yy"));
    return two.isValid() ? two.addYears(100) : QDate();
}

QString reportDate(const QString &trackerDateText)
{
    // The length tells the forms apart: 05.03.24 has 8 characters, 05.03.2024 has 10. Qt reads the
    // short year as 1924, but only its last two digits are written after the fixed 20, which gives
    // 20240305.
    if (trackerDateText.size() < 9) {
        return QStringLiteral("20")
            + QDate::fromString(trackerDateText, QStringLiteral("dd.MM.yy")).toString(QStringLiteral("yyMMdd"));
    }
    return QDate::fromString(trackerDateText, QStringLiteral("dd.MM.yyyy")).toString(QStringLiteral("yyyyMMdd"));
}

QString reportDateForCsv(const QString &reportDate, const QString &trackerTimeText)
{
    return reportDate
        + QTime::fromString(trackerTimeText, QStringLiteral("hh:mm:ss")).toString(QStringLiteral("hhmmss"));
}

QString fixedStepVolume(int step, bool tank2Shown, int scenario, const QString &tank1Volume,
                        const QString &tank2Volume)
{
    if (step <= 0)
        return QStringLiteral("0");
    if (tank2Shown)
        return tank2Volume;
    if (scenario == 1 || scenario == 4)
        return tank1Volume;
    // Two sensors read together: 5 and 2.5 litres give 7.5. An empty volume counts as 0.
    return volumeText(volumeValue(tank1Volume) + volumeValue(tank2Volume));
}

QString temperatureAdvice(const QString &temperatureText)
{
    const int degrees = temperatureText.trimmed().toInt();
    // Whole degrees from -5 to 2 get this text, colder ones the next, and 3 or more none.
    if (degrees >= -5 && degrees < 3)
        return CalibrationTexts::tr("Необходимо выровнять температуру топлива и ДУТа");
    if (degrees < -5) {
        return CalibrationTexts::tr("Убедитесь  что топливо зимнее, а так же в его фильтруемости в соответствии с "
                  "погодными условиями");
    }
    return QString();
}

QString CoordinateWait::tick(bool *expired)
{
    // The first call shows 04:59 and the 300th 00:00. After that the counter stays at its limit,
    // so further calls keep reporting the end until start() resets it.
    if (counter < ticks) {
        ++counter;
        *expired = false;
        return CalibrationTexts::tr("Начать через: ") + tickTime(ticks - counter);
    }
    *expired = true;
    return CalibrationTexts::tr("Начать тарировку");
}

int levelRange(quint8 backUpByte)
{
    return (backUpByte & FLS_PARAMS::Max4095Bit) ? 4095 : 1023;
}

int levelRangeHolding(double level)
{
    for (qint64 range : {qint64(1023), qint64(4095)}) {
        if (level <= range)
            return int(range);
    }
    qint64 range = 8191;
    // 5000 stays at 8191, 9000 goes on to 16383. The limit keeps the result within an int: growth
    // stops at 1073741823, even for a level above that.
    while (level > range && range < std::numeric_limits<int>::max() / 2)
        range = range * 2 + 1;
    return int(range);
}

int stepsRange(const QString &steps1, const QString &steps2)
{
    // The larger count wins, so the steps of both tanks fit the axis: 20 and 25 give 25.
    return int(std::trunc(qMax(volumeValue(steps1), volumeValue(steps2))));
}

} // namespace CalibrationPlan
