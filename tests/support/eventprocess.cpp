/*
 * Runs a helper program and keeps its standard output as a list of trimmed lines, which waitFor()
 * searches onward from the line after its last match.
 */
#include "eventprocess.h"

#include <QElapsedTimer>
#include <QTest>

EventProcess::~EventProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(3000);
    }
}

bool EventProcess::start(const QString &program, const QStringList &arguments)
{
    process.start(program, arguments);
    return process.waitForStarted(5000);
}

void EventProcess::collect()
{
    while (process.canReadLine())
        events.append(QString::fromUtf8(process.readLine()).trimmed());
}

QString EventProcess::waitFor(const QString &prefix, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        collect();
        // Events before a match are passed over for good: with "a", "b", "c" read, a wait for "b"
        // sets consumed to 2, and a later wait for "a" starts at "c". A wait that times out leaves
        // consumed as it was.
        for (int i = consumed; i < events.size(); ++i) {
            if (events.at(i).startsWith(prefix)) {
                consumed = i + 1;
                const QString rest = events.at(i).mid(prefix.size()).trimmed();
                return rest.isEmpty() ? QStringLiteral("") : rest; // seen: never null
            }
        }
        QTest::qWait(10);
    }
    return QString();
}

QStringList EventProcess::allEvents()
{
    collect();
    return events;
}
