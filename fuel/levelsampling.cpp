/*
 * Turns level readings into what the step dialog shows and tells when a calibration step is to be
 * fixed. A reading enters the sampler through one of three add calls, goes into a tank's window
 * and, once a window has filled, comes back as an average with a settled or unsettled picture. The
 * step clock has no link to the sampler: its caller passes a settled flag into each tick and
 * reports arriving readings. Flags, averages and counters outlive the calls, so a fresh start
 * needs both the sampler and the clock reset.
 */
#include "fuel/levelsampling.h"

#include <algorithm>
#include <numeric>

void LevelWindow::reset()
{
    samples.fill(0);
    count = 0;
}

bool LevelWindow::add(quint16 reading)
{
    const bool filled = count == size;
    if (filled)
        count = 0;
    samples[size_t(count)] = reading;
    ++count;
    return filled;
}

// Divides by 40 however many readings are stored, so slots not yet written count as zeros. The
// sampler asks for it only once averagingActive is set.
int LevelWindow::average() const
{
    // Forty 16-bit values fit an int.
    return std::accumulate(samples.cbegin(), samples.cend(), 0) / size;
}

int LevelWindow::minimum() const
{
    return *std::min_element(samples.cbegin(), samples.cend());
}

int LevelWindow::maximum() const
{
    return *std::max_element(samples.cbegin(), samples.cend());
}

bool LevelWindow::settled() const
{
    // With 39 readings of 100 and one of 103 the sum 4003 gives 100, and 103 < 104 passes; a 104
    // in its place still averages 100 but fails.
    const int avg = average();
    return minimum() > avg - 4 && maximum() < avg + 4;
}

void LevelSampler::reset()
{
    tank1.reset();
    tank2.reset();
    averagingActive = false;
    tank1Stable = false;
    tank2Stable = false;
    tank1Current = 0;
    tank2Current = 0;
    log.clear();
}

// Has to run before the reading is stored, while the index still stands at 40. The forty-first
// reading thus switches averaging on and replaces the oldest, so the first average covers readings
// 2 to 41. Only reset() switches it off.
bool LevelSampler::advance(LevelWindow &window)
{
    if (window.writeIndex() == LevelWindow::size)
        averagingActive = true;
    return averagingActive;
}

QString LevelSampler::windowLog(const char *label, const LevelWindow &window) const
{
    return QStringLiteral("%1%2 MIN val: %3 MAX val:%4/C:14\n")
        .arg(QLatin1String(label))
        .arg(window.average())
        .arg(window.minimum())
        .arg(window.maximum());
}

// The struct is const but holds references: writes to tank.stable and tank.current land in the
// sampler's own members.
LevelSampler::Display LevelSampler::addSingle(const Single &tank, quint16 reading)
{
    log.clear();
    advance(tank.window);
    tank.window.add(reading);
    auto shown = [&tank](const QString &value) {
        return tank.secondColumn ? Display{QString(), value, Picture::Collecting}
                                 : Display{value, QString(), Picture::Collecting};
    };
    if (!averagingActive) {
        tank.stable = false;
        return shown(QString::number(reading));
    }
    const int avg = tank.window.average();
    log = windowLog(tank.averageLabel, tank.window);
    tank.stable = tank.window.settled();
    // An unsettled window leaves the last settled average in place. The cast loses nothing, as an
    // average of 16-bit values is at most 65535.
    if (tank.stable)
        tank.current = quint16(avg);
    log += QStringLiteral("%1%2/C:%3")
               .arg(QLatin1String(tank.stable ? tank.stableLabel : tank.unstableLabel))
               .arg(avg)
               .arg(tank.stable ? 10 : 12);
    Display display = shown(QString::number(avg));
    display.picture = tank.stable ? Picture::Settled : Picture::Unsettled;
    return display;
}

LevelSampler::Display LevelSampler::addTank1(quint16 reading)
{
    return addSingle({tank1, tank1Stable, tank1Current, false, "AVG: ", "Stable value: ", "Unstable value: "}, reading);
}

LevelSampler::Display LevelSampler::addTank2(quint16 reading)
{
    return addSingle({tank2, tank2Stable, tank2Current, true, "AVG TANK 2: ", "Tank 2 Stable value: ",
                      "Tank 2 Unstable value: "},
                     reading);
}

LevelSampler::Display LevelSampler::addBoth(quint16 reading1, quint16 reading2)
{
    log.clear();
    // Both windows are written at the index of the tank 1 window.
    advance(tank1);
    // The index of tank 2 is neither read nor moved here; sharing one slot number keeps readings
    // taken together side by side.
    const int index = tank1.writeIndex() == LevelWindow::size ? 0 : tank1.writeIndex();
    tank1.store(index, reading1);
    tank2.store(index, reading2);
    tank1.setWriteIndex(index + 1);
    if (!averagingActive) {
        tank1Stable = false;
        return {QString::number(reading1), QString::number(reading2), Picture::Collecting};
    }
    const int avg1 = tank1.average();
    const int avg2 = tank2.average();
    log = windowLog("AVG TANK1: ", tank1).replace(QLatin1String(" MIN val"), QLatin1String(" MIN TANK1 val"))
              .replace(QLatin1String(" MAX val"), QLatin1String(" MAX  TANK1 val"))
        + windowLog("AVG TANK2: ", tank2).replace(QLatin1String(" MIN val"), QLatin1String(" MIN TANK2 val"))
              .replace(QLatin1String(" MAX val"), QLatin1String(" MAX  TANK2 val"));
    // One flag stands for the pair: a single unsettled tank keeps both stored values as they were.
    // tank2Stable is not written on this path.
    tank1Stable = tank1.settled() && tank2.settled();
    if (tank1Stable) {
        tank1Current = quint16(avg1);
        tank2Current = quint16(avg2);
        log += QStringLiteral("Stable tank 1 value: %1 Stable tank 2 value: %2/C:10").arg(avg1).arg(avg2);
    } else {
        log += QStringLiteral("Unstable tank 1 value: %1 Unstable tank 2 value: %2/C:12").arg(avg1).arg(avg2);
    }
    return {QString::number(avg1), QString::number(avg2), tank1Stable ? Picture::Settled : Picture::Unsettled};
}

void StepClock::reset()
{
    settledCount = 0;
    stepTickCount = 0;
    unsettledTickCount = 0;
    ticksSinceReading = 0;
}

// The fix test sees the counter as earlier ticks left it. An unsettled tick zeroes it and the
// increment at the end makes it 1, so 29 settled ticks bring it to 30 and the thirtieth reports
// the fix. The next one finds 31 and stays silent.
StepClock::Tick StepClock::tick(bool settled)
{
    Tick result;
    ++stepTickCount;
    // Read before the increment: after readingArrived() three ticks are fresh (0, 1, 2), and the
    // fourth counts as unsettled whatever the flag says.
    const bool fresh = ticksSinceReading < freshTicks;
    ++ticksSinceReading;
    result.fix = settledCount == settledTicksToFix && fresh;
    if (!settled || !fresh) {
        result.unsettled = true;
        ++unsettledTickCount;
        settledCount = 0;
    }
    ++settledCount;
    return result;
}

// settledCount is left alone: zeroing it here would let the same settled level fix another step.
void StepClock::stepRecorded()
{
    stepTickCount = 0;
    unsettledTickCount = 0;
}
