/*
 * Builds the text cells of a calibration step's table row and turns rows into semicolon records
 * and back. The row builders put volumes and levels first and leave the two times to withTimes.
 * Only pairRow carries values from row to row, in the caller's PairState, so its steps must come
 * in order, beginning with step 0. lastVolume reads earlier cells back and skips the dash the
 * builders write for no value.
 */
#include "fuel/calibrationsteps.h"

#include "fuel/calibrationplan.h"

#include <cstdlib>

namespace CalibrationSteps {

namespace {

const QString none = QStringLiteral("-");

QString volume(double litres)
{
    return CalibrationPlan::volumeText(litres);
}

QStringList withTimes(QStringList cells, const StepTimes &times)
{
    return cells << CalibrationPlan::tickTime(times.stepTicks) << CalibrationPlan::tickTime(times.unsettledTicks);
}

} // namespace

QStringList tank1Row(int step, double spillCount, double spill, quint16 level, const StepTimes &times)
{
    const bool empty = step <= 0;
    return withTimes({empty ? QStringLiteral("0") : volume(spillCount), empty ? QStringLiteral("0") : volume(spill),
                      QString::number(level), none, none},
                     times);
}

QStringList tank2Row(int step, double spillCount, double spill, quint16 level, const StepTimes &times)
{
    const bool empty = step <= 0;
    return withTimes({empty ? QStringLiteral("0") : volume(spillCount), empty ? QStringLiteral("0") : volume(spill),
                      none, QString::number(level)},
                     times);
}

QStringList pairRow(int step, double spillCount, double spill, quint16 level1, quint16 level2, bool sumMode,
                    double last1, double last2, PairState &state, const StepTimes &times)
{
    QStringList cells;
    if (step <= 0) {
        // Clears the levels and credits of an earlier run; the assignments at the end then store
        // the levels step 1 is measured from.
        state = PairState();
        cells = QStringList{QStringLiteral("0"), QStringLiteral("0"), QString::number(level1), QStringLiteral("0"),
                 QString::number(level2)};
    } else {
        const int moved1 = std::abs(int(level1) - int(state.previous1));
        const int moved2 = std::abs(int(level2) - int(state.previous2));
        // One sensor alone counts from 5, the pair together from 4.
        const bool alone1 = moved1 >= 5;
        const bool alone2 = moved2 >= 5;
        QString volume1 = none;
        QString volume2 = none;
        QString value1 = QString::number(level1);
        QString value2 = QString::number(level2);
        if (sumMode) {
            // With 40 and 60 litres before and a pour of 20, moves of 10 and 4 give 50 and 70;
            // moves of 10 and 3 give 60 and a dash.
            if (moved1 >= 4 && moved2 >= 4) {
                volume1 = volume(last1 + spill / 2);
                volume2 = volume(last2 + spill / 2);
            } else {
                if (alone1)
                    volume1 = volume(last1 + spill);
                if (alone2)
                    volume2 = volume(last2 + spill);
            }
            if (!alone1)
                value1 = none;
            if (!alone2)
                value2 = none;
        } else {
            // Credits grow even behind a dash: two pours of 20 with moves of 3 and then 8 show a
            // dash, then 40.
            state.credited1 += spill;
            state.credited2 += spill;
            if (alone1)
                volume1 = volume(state.credited1);
            if (alone2)
                volume2 = volume(state.credited2);
        }
        cells = QStringList{volume(spillCount), volume1, value1, volume2, value2};
    }
    // Stored after a small move too, so movement is measured per step and slow drift does not add
    // up.
    state.previous1 = level1;
    state.previous2 = level2;
    return withTimes(cells, times);
}

double lastVolume(const QStringList &earlierTexts)
{
    for (auto it = earlierTexts.crbegin(); it != earlierTexts.crend(); ++it) {
        if (*it != none)
            return CalibrationPlan::volumeValue(*it);
    }
    return 0;
}

QString rowRecord(const QString &tableName, const QStringList &cells)
{
    return QStringList(QStringList{tableName} + cells).join(QLatin1Char(';'));
}

QStringList rowCells(const QString &record, int columns)
{
    // The first field is the table name. Joining escapes nothing, so a semicolon inside a cell
    // would shift the later columns.
    QStringList cells = record.split(QLatin1Char(';')).mid(1);
    while (cells.size() < columns)
        cells.append(QString());
    return cells.mid(0, columns);
}

} // namespace CalibrationSteps
