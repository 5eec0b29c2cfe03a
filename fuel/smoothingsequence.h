#pragma once

#include "fuel/flsparams.h"

#include <QList>

// What follows the answer of a smoothing write. A manual write on the
// RS-485 page is one exchange; the wizards switch the sensors' smoothing off
// before a calibration or control spill and set it back at its end, one
// sensor per write (sensor 2 first), handing control back to the wizard
// after every answer.
namespace SmoothingSequence {

struct Flags
{
    bool calibrationStarted = false;
    bool startCalibrationFlag = false; // the calibration's switch-off (else its restore)
    bool spillCalibrationStarted = false;
    bool startSpillCalibrationFlag = false; // the spill's switch-off (else its restore)
    bool spillSmoothDisabled = false;       // a spill switch-off is under way
};

enum class Next {
    ManualDone,       // a write of the RS-485 page: "set" shown
    CalibrationStart, // the calibration start goes on (next sensor or the real start)
    CalibrationEnd,   // the calibration end goes on
    SpillSwitchOff,   // the spill's switch-off goes on
    SpillEnd,         // the spill's end goes on
    Nothing,
};

// After an accepted answer: where the sequence goes on, and whether it is a
// switch-off (true) or a restore (false); ManualDone and Nothing have no turn.
struct Accepted
{
    Next next = Next::Nothing;
    bool switchOff = false;
};
Accepted afterAccepted(const Flags &flags);

// After the last failed repeat: the sequence is given up (no sensor is
// marked) and every running wizard goes on from where it handed over.
QList<Next> afterGivingUp(const Flags &flags);

// Marks the sensor of this turn (count 2: sensor 2, count 1: sensor 1) and
// returns the count of sensors left.
int markTurn(int count, bool switchOff, quint8 answeredLevel, FLS_PARAMS &fls1, FLS_PARAMS &fls2);

} // namespace SmoothingSequence
