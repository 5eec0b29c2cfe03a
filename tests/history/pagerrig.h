#pragma once

#include "linkrig.h"
#include "outsidetools.h"

#include "history/historymodel.h"
#include "history/historypager.h"

#include <QSignalSpy>
#include <QtTest>

// A HistoryPager wired to a real DeviceInterface whose simulated tracker
// holds a black box: what the pager asks for goes on the wire as the program
// sends it, and the answers come back through the answer parser.
struct PagerRig : LinkRig
{
    PagerRig(int top, int count)
    {
        tracker.blackBox.top = top;
        tracker.blackBox.count = count;
        link.setDeviceConnected(true);
        QObject::connect(&link, &DeviceInterface::setHistoryColumnHeader, &pager, &HistoryPager::takeHeader);
        QObject::connect(&link, &DeviceInterface::answerBboxParams, &pager, &HistoryPager::takeCounters);
        QObject::connect(&link, &DeviceInterface::setRecordParams, &pager, &HistoryPager::takeRecords);
        QObject::connect(&pager, &HistoryPager::countersWanted, &link, [this] { link.request(CMD_BBOX_PARAMS_READ); });
        QObject::connect(&pager, &HistoryPager::recordsWanted, &link, &DeviceInterface::getHistoryRecord);
    }

    // Runs the action and waits until the read or search it starts is over.
    bool run(const std::function<void()> &action)
    {
        const int before = ended.count() + failed.count();
        action();
        return QTest::qWaitFor([&] { return ended.count() + failed.count() > before; }, 10000);
    }

    // The history page is shown: the header, then the counters and a page.
    bool open()
    {
        return run([this] { link.request(CMD_HISTORY_HEADER_READ); });
    }

    QStringList recordLines() const
    {
        QStringList lines;
        for (const QString &line : wire()) {
            if (line.startsWith(QLatin1String("HISTORY ")))
                lines.append(line);
        }
        return lines;
    }

    // Column 0 (the record number) of every row, in row order.
    QList<qint64> rowNumbers() const
    {
        QList<qint64> numbers;
        for (int row = 0; pager.model() && row < pager.model()->rowCount(); ++row)
            numbers.append(pager.model()->text(row, 0).toLongLong());
        return numbers;
    }

    HistoryPager pager;
    QSignalSpy ended{&pager, &HistoryPager::readEnded};
    QSignalSpy failed{&pager, &HistoryPager::searchFailed};
};

inline QList<qint64> numbersFrom(qint64 from, qint64 to)
{
    QList<qint64> numbers;
    for (qint64 n = from; n <= to; ++n)
        numbers.append(n);
    return numbers;
}
