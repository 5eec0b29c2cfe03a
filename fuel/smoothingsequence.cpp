/*
 * Decides from the wizard flags which step follows a smoothing write, and records the answer in
 * the sensor whose turn it was. It keeps no state of its own: the caller holds the flags, the
 * count and both sensor records.
 */
#include "fuel/smoothingsequence.h"

namespace SmoothingSequence {

namespace {

Next spill(const Flags &flags)
{
    return flags.startSpillCalibrationFlag ? Next::SpillSwitchOff : Next::SpillEnd;
}

Next calibration(const Flags &flags)
{
    return flags.startCalibrationFlag ? Next::CalibrationStart : Next::CalibrationEnd;
}

} // namespace

Accepted afterAccepted(const Flags &flags)
{
    if (flags.calibrationStarted && !flags.spillCalibrationStarted)
        return {calibration(flags), flags.startCalibrationFlag};
    // With both wizards started, spillSmoothDisabled decides: when set, the spill goes on; when
    // clear, the default result with Next::Nothing is returned.
    if (flags.calibrationStarted)
        return flags.spillSmoothDisabled ? Accepted{spill(flags), flags.startSpillCalibrationFlag} : Accepted{};
    if (flags.spillCalibrationStarted || flags.spillSmoothDisabled)
        return {spill(flags), flags.startSpillCalibrationFlag};
    return {Next::ManualDone, false};
}

QList<Next> afterGivingUp(const Flags &flags)
{
    QList<Next> next;
    if (flags.calibrationStarted)
        next.append(calibration(flags));
    if (flags.spillCalibrationStarted)
        next.append(spill(flags));
    return next;
}

int markTurn(int count, bool switchOff, quint8 answeredLevel, FLS_PARAMS &fls1, FLS_PARAMS &fls2)
{
    // A count other than 1 or 2 marks no sensor, yet the returned count still drops by one.
    FLS_PARAMS *sensor = count == 2 ? &fls2 : count == 1 ? &fls1 : nullptr;
    if (sensor) {
        if (switchOff) {
            sensor->disableBeforeCalibration = true;
        } else {
            sensor->smoothRestored = true;
            sensor->smoothLevel = answeredLevel;
        }
    }
    return count - 1;
}

} // namespace SmoothingSequence
