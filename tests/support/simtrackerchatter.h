#pragma once

#include "simtracker.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// What a misbehaving simulated tracker sends on its own, whatever it is
// asked (SimTracker::Unruly): a flood of log lines, and bytes without a line
// end while nobody asks it anything. A transport creates one with the
// function that puts bytes on its wire, starts it once the tracker's
// misbehaviours are set, and tells it of every request line.
class SimTrackerChatter : public QObject
{
    Q_OBJECT

public:
    using Writer = std::function<void(const QByteArray &)>;

    SimTrackerChatter(const SimTracker *tracker, Writer writer, QObject *parent = nullptr);

    // Begins what the tracker's misbehaviours ask for, as they are now.
    void start();
    // A request line came: the tracker is not idle any more.
    void requestArrived();

    int floodLinesSent() const { return floodCount; }
    qint64 streamBytesSent() const { return streamed; }

private:
    void flood();
    void stream();

    static constexpr int streamPeriodMs = 10;

    const SimTracker *tracker;
    Writer writer;
    QTimer floodTimer;
    QElapsedTimer floodClock;
    QTimer streamTimer;
    QElapsedTimer sinceRequest;
    int floodCount = 0;
    qint64 streamed = 0;
    bool lineOpen = false; // stream bytes sent since the last line end
};
