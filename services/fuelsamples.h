#pragma once

#include "commands/records.h"

#include <QList>

#include <optional>

// Receives the level samples of a tank calibration or control spill step.
// A sample is a level, or none where the sensor gave no value ("?").
class FuelSampleSink
{
public:
    virtual ~FuelSampleSink() = default;

    // Whether the step waits for samples now (its wait dialog is open).
    virtual bool waitingForSample() const = 0;
    virtual void tank1Sample(std::optional<quint16> level) = 0;
    virtual void tank2Sample(std::optional<quint16> level) = 0;
    // Two sensors read together: of the first and of the second source.
    virtual void bothSample(std::optional<quint16> level1, std::optional<quint16> level2) = 0;
};

// The calibration's choices that decide where a sample goes.
struct FuelSampleChoice
{
    bool tankCalibration = false;
    bool controlSpill = false;
    bool waitingForSample = false;
    bool tank2TabCurrent = false;
    bool communicatingTanks = false;
    bool useTank2 = false;
    bool useFls2 = false;
    int fls1Position = 0; // positions in the list of wired sensors
    int fls2Position = 0;
    bool useFls2Spill = false;
    int fls1SpillPosition = 0;
    int fls2SpillPosition = 0;
};

struct FuelSample
{
    enum class Route { Display, Tank1, Tank2, Both };
    Route route = Route::Display;
    std::optional<quint16> first;
    std::optional<quint16> second;
};

namespace FuelLevels {

// The level of the wired entry at a position: none when the position is
// outside the list or the level is no 16-bit number ("?").
std::optional<quint16> levelAt(const QList<FUEL_PARAMS> &wired, int position);

// Where a fuel answer goes: to a waiting calibration or spill step as a
// sample, or to the display. Without wired sensors it is always shown.
FuelSample route(const QList<FUEL_PARAMS> &wired, const FuelSampleChoice &choice);

// The table row of a source number of one kind (BLE from 7, inputs from 15,
// FMS/CAN from 19), or -1 when the number is not one of that kind's rows.
enum class Kind { Wired, Ble, Input, FmsCan };
int rowOf(Kind kind, const QString &number);

} // namespace FuelLevels
