#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// The window's waits: a local event loop that ends when the sender emits the
// signal or when the bound has passed, whichever comes first. Events keep
// being handled meanwhile, so callers must tolerate re-entry.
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
    bound.start(timeoutMs);
    loop.exec();
}
