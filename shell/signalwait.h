#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// The window's waits: a local event loop that ends when the sender emits the
// signal or when the bound has passed, whichever comes first. Events keep
// being handled meanwhile, so callers must tolerate re-entry. Without a bound
// (NoBound) only the signal ends it: a wait for the user, as on a dialog.
constexpr int NoBound = -1;

template<class Sender, class Signal>
void waitForSignal(const Sender *sender, Signal signal, int timeoutMs)
{
    if (!sender)
        return;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    if (timeoutMs != NoBound)
        bound.start(timeoutMs);
    loop.exec();
}
