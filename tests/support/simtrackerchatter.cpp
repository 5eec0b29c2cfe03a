#include "simtrackerchatter.h"

SimTrackerChatter::SimTrackerChatter(const SimTracker *tracker, Writer writer, QObject *parent)
    : QObject(parent), tracker(tracker), writer(std::move(writer))
{
    connect(&floodTimer, &QTimer::timeout, this, &SimTrackerChatter::flood);
    connect(&streamTimer, &QTimer::timeout, this, &SimTrackerChatter::stream);
}

void SimTrackerChatter::start()
{
    const SimTracker::Unruly &unruly = tracker->unruly;
    if (unruly.floodPerSecond > 0) {
        floodClock.start();
        floodTimer.start(qMax(1, 1000 / unruly.floodPerSecond));
    }
    if (unruly.streamIdleMs > 0 && unruly.streamBytesPerSecond > 0)
        streamTimer.start(streamPeriodMs);
}

void SimTrackerChatter::requestArrived()
{
    sinceRequest.restart();
    if (lineOpen && tracker->unruly.streamBreaks)
        writer("\r\n");
    lineOpen = false;
}

void SimTrackerChatter::flood()
{
    // A timer ticks at most every millisecond, and late under load: the
    // lines due by now go out together, so the rate holds at thousands a second.
    const qint64 due = floodClock.elapsed() * tracker->unruly.floodPerSecond / 1000;
    QByteArray lines;
    do {
        lines += SimTracker::floodLine(++floodCount).toUtf8() + "\r\n";
    } while (floodCount < due);
    writer(lines);
}

void SimTrackerChatter::stream()
{
    // Only between requests: before the first one the program is still
    // starting, and how long that takes is no part of the fault.
    if (!sinceRequest.isValid() || sinceRequest.elapsed() < tracker->unruly.streamIdleMs)
        return;
    // Text that never ends a line, as a stuck debug output or a wrong baud rate gives.
    static const QByteArray pattern = "0123456789ABCDEF";
    const int size = qMax(1, tracker->unruly.streamBytesPerSecond * streamPeriodMs / 1000);
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes += pattern;
    bytes.truncate(size);
    streamed += size;
    lineOpen = true;
    writer(bytes);
}
