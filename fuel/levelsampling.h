#pragma once

#include <QString>

#include <array>

// Level sampling of a calibration step: windows of the last 40 readings per
// tank, the settling test and the step tick.

// A ring of the last 40 level readings of one sensor. The level is settled
// while every reading lies within 3 of the window's average (the sum of the
// 40 readings divided by 40, truncated).
class LevelWindow
{
public:
    static constexpr int size = 40;

    void reset();
    // Stores a reading at the write index and advances it; when the index
    // stands at 40 the window has just been filled: it wraps to 0 first and
    // true is returned (the first averaged reading).
    bool add(quint16 reading);
    // Stores at a given index (two sensors read together share one index).
    void store(int index, quint16 reading) { samples[size_t(index)] = reading; }
    int writeIndex() const { return count; }
    void setWriteIndex(int index) { count = index; }

    int average() const;
    int minimum() const;
    int maximum() const;
    bool settled() const;

private:
    std::array<quint16, size> samples{};
    int count = 0;
};

// The three ways readings reach the windows (one sensor in tank 1, one in
// tank 2, two read together) with one shared "averaging" flag, the settled
// flags and the last settled averages.
class LevelSampler
{
public:
    enum class Picture { Collecting, Settled, Unsettled };
    // What the step dialog shows after a reading: the values ("" where the
    // tank has none) and the state picture.
    struct Display
    {
        QString value1;
        QString value2;
        Picture picture = Picture::Collecting;
    };

    void reset();
    Display addTank1(quint16 reading);
    Display addTank2(quint16 reading);
    Display addBoth(quint16 reading1, quint16 reading2);

    bool averaging() const { return averagingActive; }
    bool tank1Settled() const { return tank1Stable; }
    bool tank2Settled() const { return tank2Stable; }
    quint16 tank1Value() const { return tank1Current; }
    quint16 tank2Value() const { return tank2Current; }
    // The log lines of the last reading (averages, limits, result).
    const QString &lastLog() const { return log; }

private:
    // One sensor alone: its window, flags, log texts and dialog column.
    struct Single
    {
        LevelWindow &window;
        bool &stable;
        quint16 &current;
        bool secondColumn;
        const char *averageLabel;
        const char *stableLabel;
        const char *unstableLabel;
    };
    Display addSingle(const Single &tank, quint16 reading);
    bool advance(LevelWindow &window);
    QString windowLog(const char *label, const LevelWindow &window) const;

    LevelWindow tank1;
    LevelWindow tank2;
    bool averagingActive = false;
    bool tank1Stable = false;
    bool tank2Stable = false;
    quint16 tank1Current = 0;
    quint16 tank2Current = 0;
    QString log;
};

// The step tick. A step is fixed on the tick that finds 30 settled ticks
// since the last unsettled one; the counter is not reset by the fix, so the
// next step needs an unsettled tick (the pour) before it can be fixed.
class StepClock
{
public:
    static constexpr int settledTicksToFix = 30;
    // Readings older than this many ticks no longer count as settled: a
    // silent sensor never fixes a step from its last average.
    static constexpr int freshTicks = 3;

    struct Tick
    {
        bool fix = false;       // fix the step now
        bool unsettled = false; // the dialog goes back to waiting
    };

    void reset();
    // One tick with the settled flag of the tank watched now.
    Tick tick(bool settled);
    // A reading has arrived since the last tick.
    void readingArrived() { ticksSinceReading = 0; }
    // A step has been recorded: its pour and settling times begin anew.
    void stepRecorded();

    int counter() const { return settledCount; }
    int stepTicks() const { return stepTickCount; }
    int unsettledTicks() const { return unsettledTickCount; }

private:
    int settledCount = 0;
    int stepTickCount = 0;
    int unsettledTickCount = 0;
    int ticksSinceReading = 0;
};
