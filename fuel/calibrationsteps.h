#pragma once

#include <QString>
#include <QStringList>

// The rows a confirmed calibration step adds to the step tables, and the row
// records that keep them in the state file.
namespace CalibrationSteps {

// What every row carries besides the volumes and levels.
struct StepTimes
{
    int stepTicks = 0;      // pour time
    int unsettledTicks = 0; // settling time
};

// One sensor in tank 1 (seven columns: poured, step volume, level, two
// columns of the second sensor, times). Step 0 is the empty tank.
QStringList tank1Row(int step, double spillCount, double spill, quint16 level, const StepTimes &times);
// The second tank of two independent ones (six columns).
QStringList tank2Row(int step, double spillCount, double spill, quint16 level, const StepTimes &times);

// Two sensors read together: the levels of the step before, and the volumes
// credited to each sensor in the average mode.
struct PairState
{
    quint16 previous1 = 0;
    quint16 previous2 = 0;
    double credited1 = 0;
    double credited2 = 0;
};
// Sum mode: a pour is shared between the sensors whose level moved (by 4 or
// more each when both moved: half each; by 5 or more when one alone moved:
// all of it); last1/last2 are the running volumes of the rows before.
// Average mode: both sensors are credited with every pour, shown only for a
// sensor that moved by 5 or more. The state is brought forward.
QStringList pairRow(int step, double spillCount, double spill, quint16 level1, quint16 level2, bool sumMode,
                    double last1, double last2, PairState &state, const StepTimes &times);

// The running volume of a sensor: the nearest earlier text of its volume
// column that is not "-" (0 when there is none; a text that is no number is 0).
double lastVolume(const QStringList &earlierTexts);

// "tank1CalibrationTable;0;0;512;-;-;00:42;00:30": the table's name and the
// cells of the row.
QString rowRecord(const QString &tableName, const QStringList &cells);
// The cells of a record, padded with empty texts to the table's columns.
QStringList rowCells(const QString &record, int columns);

} // namespace CalibrationSteps
