#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

#include <utility>

namespace OffThread {

// Work too long for the window's thread (reading a file the user opened)
// runs on the thread pool; `then` gets its result on the owner's thread
// once it has ended. Nothing waits for it: the window goes on meanwhile,
// and a result that comes after its owner is gone is dropped. The work
// must touch nothing of the window's.
template<class Work, class Then>
void run(QObject *owner, Work work, Then then)
{
    using Result = decltype(work());
    auto *watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, then = std::move(then)]() mutable {
        watcher->deleteLater();
        then(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace OffThread
