#pragma once

#include "fuel/calibrationplan.h"

#include <QMap>

class QComboBox;
class QLineEdit;

// A sensor of a wizard's start checks as its page shows it: the source and
// model boxes, the serial number, whether the source has a signal and what
// the sensor reported. The calibration and the control spill read theirs alike.
CalibrationPlan::StartSensor startSensorOf(const QComboBox *source, const QComboBox *model, const QLineEdit *serial,
                                           const QMap<int, bool> &signalPresent, const FLS_PARAMS &info);
