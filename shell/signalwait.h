#pragma once

#include <QEventLoop>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <QtConcurrent>

#include <utility>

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

// Work too long for the window's thread (reading a file the user opened):
// it runs on the thread pool while the window waits for it as above, so the
// window keeps answering. The work must touch nothing of the window's.
template<class Work>
auto runOffWindowThread(Work work) -> decltype(work())
{
    using Result = decltype(work());
    QFutureWatcher<Result> watcher;
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    waitForSignal(&watcher, &QFutureWatcherBase::finished, NoBound);
    return watcher.result();
}
