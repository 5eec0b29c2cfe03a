/*
 * Copies what a sensor's page widgets show, together with its reported parameters, into one plain
 * record for the start checks.
 */
#include "fuel/startsensor.h"

#include <QComboBox>
#include <QLineEdit>

CalibrationPlan::StartSensor startSensorOf(const QComboBox *source, const QComboBox *model, const QLineEdit *serial,
                                           const QMap<int, bool> &signalPresent, const FLS_PARAMS &info)
{
    CalibrationPlan::StartSensor sensor;
    sensor.sourceIndex = source->currentIndex();
    sensor.sourceText = source->currentText();
    sensor.modelIndex = model->currentIndex();
    sensor.modelText = model->currentText();
    sensor.serial = serial->text();
    // List index 3 looks up key 2; the first entry gives key -1, and a missing key means no
    // signal.
    sensor.hasSignal = signalPresent.value(source->currentIndex() - 1, false);
    sensor.info = info;
    return sensor;
}
