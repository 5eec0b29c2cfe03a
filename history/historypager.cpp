#include "history/historypager.h"

#include "history/historymodel.h"

#include "core/clock.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

const QString recordPrefix = QStringLiteral("HISTORY=");

bool hasDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace

HistoryPager::HistoryPager(QObject *parent)
    : QObject(parent)
    , lastSearchDay(Clock::today())
{
}

qint64 HistoryPager::recordNumber(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok && number >= 0 ? qMin(number, maxRecordNumber) : 0;
}

QString HistoryPager::countersProblem(const BBOX_PARAMS &counters)
{
    const auto outOfRange = [](const QString &counter, qint64 value, qint64 lowest, qint64 highest) {
        return tr("Счётчик чёрного ящика вне допустимого диапазона: %1 = %2 (допустимо от %3 до %4).")
            .arg(counter)
            .arg(value)
            .arg(lowest)
            .arg(highest);
    };
    const QString top = tr("первое число ответа BBOX (номер над последней записью)");
    const QString count = tr("второе число ответа BBOX (число записей)");
    if (counters.allRecords < 0 || counters.allRecords > maxRecordCount)
        return outOfRange(count, counters.allRecords, 0, maxRecordCount);
    if (counters.recordCount < 0 || counters.recordCount > maxRecordNumber + 1)
        return outOfRange(top, counters.recordCount, 0, maxRecordNumber + 1);
    // Records are numbered up to 255 x their count: a count too small for
    // the first number cannot be.
    const qint64 leastCount = (counters.recordCount + numbersPerRecord - 1) / numbersPerRecord;
    if (counters.recordCount > 0 && counters.allRecords > 0 && counters.allRecords < leastCount)
        return outOfRange(count, counters.allRecords, leastCount, maxRecordCount);
    return QString();
}

void HistoryPager::logCounters() const
{
    qDebug().noquote() << QStringLiteral("Last DOWN records: %1/C:17").arg(first);
    qDebug().noquote() << QStringLiteral("Last UP records: %1/C:9").arg(last);
    qDebug().noquote() << QStringLiteral("History records counter: %1/C:16").arg(requestCount);
}

void HistoryPager::replaceModel(HistoryModel *model)
{
    HistoryModel *old = historyModel;
    historyModel = model;
    emit modelChanged(model);
    if (old) {
        old->clear();
        old->deleteLater();
    }
}

void HistoryPager::takeHeader(const QStringList &names)
{
    qDebug().noquote() << QStringLiteral("Set history column header----------/C:14");
    logCounters();
    qDebug().noquote() << QStringLiteral("-----------------------------------/C:14");

    if (requestCount != 0 && headerSet && historyModel) {
        // Read before on this connection: fetch what was written since.
        direction = Newer;
        recordsLeft = pageSize;
        nextPage();
        return;
    }
    auto *model = new HistoryModel(this);
    model->setHeader(names);
    replaceModel(model);
    // The counters are the first step of the first read.
    reading = true;
    countersAsked = true;
    emit countersWanted();
}

void HistoryPager::takeCounters(const BBOX_PARAMS &counters)
{
    if (!historyModel || !countersAsked)
        return;
    countersAsked = false;
    qDebug().noquote() << QStringLiteral("Record count:") << counters.recordCount
                       << QStringLiteral(" all records: ") << counters.allRecords;
    const QString problem = countersProblem(counters);
    if (!problem.isEmpty()) {
        qWarning().noquote() << problem;
        endRead();
        emit countersRefused(problem);
        return;
    }
    if (counters.recordCount == 0 || counters.allRecords == 0) {
        endRead();
        return;
    }
    recordCount = counters.allRecords;
    first = counters.recordCount;
    searchTop = counters.recordCount;
    last = counters.recordCount - 1;
    qDebug().noquote() << QStringLiteral("Bbox records: %1/C:15").arg(recordCount);
    logCounters();
    direction = Older;
    recordsLeft = pageSize;
    headerSet = true;
    nextPage();
}

void HistoryPager::nextPage()
{
    ++requestCount;
    if (recordsLeft < 1) {
        endRead();
        return;
    }
    reading = true;
    emit recordsWanted(direction == Older ? last : first, direction, pageSize);
}

void HistoryPager::stepOlder()
{
    if (--last < 0)
        last = recordCount < 1 ? 0 : 255 * recordCount - 1;
}

void HistoryPager::takeRecords(const QStringList &items)
{
    if (!historyModel)
        return;
    if (searching) {
        takeSearchAnswer(items);
        return;
    }
    for (const QString &item : items) {
        const QString text = QString(item).remove(recordPrefix, Qt::CaseInsensitive);
        const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (readingRange && recordsLeft < 1) {
            endRead();
            return;
        }
        if (text.endsWith(QLatin1Char('*'))) {
            // A record cut short gives no row, but its number is passed, so
            // that a page of such records is never asked for again. A range
            // is of numbers: the number counts against it.
            if (readingRange)
                --recordsLeft;
            if (direction == Older)
                stepOlder();
            else
                ++first;
            continue;
        }
        if (!hasDigits(fields.value(0))) {
            endRead();
            return;
        }
        --recordsLeft;
        if (direction == Older) {
            historyModel->prependRecord(fields);
            stepOlder();
        } else {
            historyModel->appendRecord(fields);
            ++first;
        }
    }
    nextPage();
}

void HistoryPager::fetch(Direction towards)
{
    if (!historyModel || reading || searching)
        return;
    direction = towards;
    recordsLeft = pageSize;
    nextPage();
}

void HistoryPager::fetchNewer()
{
    fetch(Newer);
}

void HistoryPager::fetchOlder()
{
    fetch(Older);
}

void HistoryPager::endRead()
{
    if (readingAll) {
        readingAll = false;
        emit readAllRunning(false);
    }
    if (readingRange) {
        readingRange = false;
        emit readRangeRunning(false);
    }
    recordsLeft = 0;
    logCounters();
    reading = false;
    emit readEnded();
}

void HistoryPager::toggleReadAll()
{
    // A search's probe answers are on their way: a read now would take them.
    if (!historyModel || searching)
        return;
    if (readingAll || reading) {
        endRead();
        return;
    }
    // Reading from here on: the view's scroll bar moves when the rows go,
    // and must not start a read of its own.
    reading = true;
    if (savedFirst > 0 && first < savedFirst) {
        // A range read replaced the table: start again at the newest record.
        historyModel->clearData();
        first = savedFirst;
        last = savedFirst - 1;
        savedFirst = 0;
    }
    readingAll = true;
    emit readAllRunning(true);
    direction = Older;
    recordsLeft = recordCount;
    nextPage();
}

void HistoryPager::toggleReadRange(const QString &from, const QString &to)
{
    if (!historyModel || searching)
        return;
    if (readingRange || reading) {
        endRead();
        return;
    }
    // The newest record read before any range read: a second range read
    // keeps it, so that the whole box starts there again.
    savedFirst = qMax(savedFirst, first);
    readingRange = true;
    reading = true; // before the rows go (see toggleReadAll)
    historyModel->clearData();
    emit readRangeRunning(true);
    direction = Older;

    const qint64 a = recordNumber(from);
    const qint64 b = recordNumber(to);
    qDebug().noquote() << QStringLiteral("Start range: %1 end range: %2").arg(a).arg(b);
    last = qMax(a, b);
    first = last + 1;
    recordsLeft = qAbs(a - b) + 1;
    qDebug().noquote() << QStringLiteral("Selected range: %1 up: %2").arg(first).arg(last);
    nextPage();
}

void HistoryPager::searchDay(const QDate &day)
{
    // A page of a read is on its way: its answer is no probe of the search,
    // and the read would lose the rest of its records.
    if (!historyModel || reading || searching) {
        qWarning().noquote() << QStringLiteral("History search not started: a history read runs/C:12");
        return;
    }
    searching = true;
    historyModel->clearData();
    lastSearchDay = day;
    search.start(day, searchTop, recordCount);
    emit recordsWanted(search.probe(), Older, 1);
}

void HistoryPager::takeSearchAnswer(const QStringList &items)
{
    switch (search.take(items.value(0))) {
    case DateSearch::Step::Ask:
        emit recordsWanted(search.probe(), Older, 1);
        return;
    case DateSearch::Step::NotFound:
        searching = false;
        emit searchFailed();
        return;
    case DateSearch::Step::Found:
        searching = false;
        first = search.probe();
        last = search.probe();
        stepOlder();
        // The table was emptied for the search, so it stands at its end:
        // show the found record and the ones after it.
        fetchNewer();
        return;
    }
}

void HistoryPager::clear()
{
    qDebug().noquote() << QStringLiteral("Clear history/C:18");
    replaceModel(nullptr);
    requestCount = 0;
    recordsLeft = 0;
    reading = false;
    countersAsked = false;
    first = 0;
    last = 0;
    direction = Older;
    recordCount = 0;
    headerSet = false;
    savedFirst = 0;
    searchTop = 0;
    searching = false;
}
