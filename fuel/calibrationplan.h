#pragma once

#include "fuel/flsparams.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The set-up and start rules of the tank calibration wizard, as plain
// functions over texts and flags the pages hold.
namespace CalibrationPlan {

// Volumes are written in general format with at most six significant digits
// and read with a dot as decimal separator; a text that is no number is 0.
QString volumeText(double litres);
double volumeValue(const QString &text);
// A tick count shown as the minutes and seconds of that many seconds.
QString tickTime(int ticks);

// 1: one tank, one sensor; 2/3: one tank, two sensors summed/averaged;
// 4: two independent tanks; 5/6: two communicating tanks summed/averaged;
// 0: no scenario (a second tank without a second sensor).
int scenario(bool useFls2, bool useTank2, bool independentTanks, bool averageType);
// The scenario's log line ("Calibration scenario set 1 tank 1 fls", ...).
QString scenarioLogText(int scenario);
// The step tick: 1000 ms in scenario 1, 2000 ms otherwise.
int tickMs(int scenario);

// Per-step volume and number of steps of one tank.
struct StepPlan
{
    QString stepVolume;
    QString stepCount;
    bool refused = false; // a typed volume gave way to the plan of the tank volume
};
constexpr int minimumSteps = 20;
// From the tank volume: the volume for 20 steps, rounded down to whole
// litres when it is not whole, and the steps that then fill the tank.
StepPlan fromTankVolume(const QString &tankVolume);
// From a per-step volume typed by the installer: kept when it gives more
// than 20 steps, otherwise the plan of the tank volume; a typed volume that
// this changes is refused (an empty field is not).
StepPlan fromStepVolume(const QString &tankVolume, const QString &stepVolume);

// Whether the sensor's firmware is recent enough for its model code.
enum class FirmwareVerdict { Accepted, TooOld, UnknownModel };
FirmwareVerdict firmwareVerdict(const FLS_PARAMS &sensor, int modelIndex);

// What the start checks look at.
struct StartSensor
{
    int sourceIndex = 0;
    QString sourceText;
    int modelIndex = -1;
    QString modelText;
    QString serial;
    bool hasSignal = false;
    FLS_PARAMS info;
};
struct StartInput
{
    bool useFls2 = false;
    bool useTank2 = false;
    bool italon = false;
    QString volTank1;
    QString volTank2;
    QString tank1StepVolume;
    QString tank2StepVolume;
    StartSensor fls1;
    StartSensor fls2;
    QString trackerFirmware; // as the status box shows it
    QString requiredFirmware; // the catalogue's lowest accepted version
};
struct StartCheck
{
    const char *name;
    std::function<std::optional<QString>(const StartInput &)> failure; // the warning, or none
};
// The checks in the order they run; the first failure is the one shown.
const QVector<StartCheck> &startChecks();
std::optional<QString> firstFailure(const StartInput &input);
// The tracker's firmware against the catalogue's lowest accepted version:
// the warning, or none.
std::optional<QString> trackerFirmwareFailure(const QString &trackerFirmware, const QString &requiredFirmware);

// A coordinate text of the status box; 0 when it is no number.
double coordinate(const QString &text);
bool placeKnown(const QString &latText, const QString &lonText);
// The tracker's date as the status box shows it ("dd.MM.yyyy" or "dd.MM.yy").
QDate trackerDate(const QString &text);
// The report dates: "yyyyMMdd" of the tracker date, and that followed by the
// tracker time as "hhmmss".
QString reportDate(const QString &trackerDateText);
QString reportDateForCsv(const QString &reportDate, const QString &trackerTimeText);

// The pour a fixed step shows: "0" at the empty tank; the second tank's
// volume while its tab is shown; the first tank's volume in scenarios 1 and
// 4; the two tanks' volumes summed when two sensors are read together.
QString fixedStepVolume(int step, bool tank2Shown, int scenario, const QString &tank1Volume,
                        const QString &tank2Volume);

// The advisory about the fuel temperature (degrees as text), or empty.
QString temperatureAdvice(const QString &temperatureText);

// The five-minute wait for coordinates: 300 ticks of one second.
class CoordinateWait
{
public:
    static constexpr int ticks = 300;
    void start() { counter = 0; }
    // One tick: the text of the start button; true in *expired at the tick
    // after the 300th, which ends the wait.
    QString tick(bool *expired);

private:
    int counter = 0;
};

// Chart ranges: steps on x, the sensor's range (1023, or 4095 with bit 7 of
// the saved configuration byte) on y.
int levelRange(quint8 backUpByte);
// The smallest sensor range that holds `level`: 1023, 4095, or 2^n - 1
// beyond (sensors with wider levels).
int levelRangeHolding(double level);
int stepsRange(const QString &steps1, const QString &steps2);

} // namespace CalibrationPlan

// Translation context of the wizard's texts outside widgets.
class CalibrationTexts
{
    Q_DECLARE_TR_FUNCTIONS(CalibrationTexts)
};
