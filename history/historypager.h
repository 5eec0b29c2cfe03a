#pragma once

#include "history/datesearch.h"

#include "commands/records.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>

class HistoryModel;

// Reads the black box page by page into a HistoryModel: the 21 newest
// records after the counters, then more towards older records (rows go in
// front) or newer ones (rows go at the end), the whole box, a range of record
// numbers, or the day found by a DateSearch. It keeps the paging state and
// says what to ask next; the caller sends the requests and hands the answers
// back. No widgets: the controller maps the signals onto the page.
class HistoryPager : public QObject
{
    Q_OBJECT

public:
    static constexpr int pageSize = 21;
    enum Direction { Older = 0, Newer = 1 };
    // The tracker counts its records in 32 bits and numbers them up to 255 x
    // that count; counters beyond are refused before any arithmetic.
    static constexpr qint64 maxRecordCount = 2147483647;
    static constexpr qint64 numbersPerRecord = 255;
    static constexpr qint64 maxRecordNumber = numbersPerRecord * maxRecordCount - 1;

    explicit HistoryPager(QObject *parent = nullptr);

    // Null before the first header and after clear().
    HistoryModel *model() const { return historyModel; }
    bool isReading() const { return reading; }
    bool isReadingAll() const { return readingAll; }
    bool isReadingRange() const { return readingRange; }
    bool isSearching() const { return searching; }
    // The day last searched for; today before the first search.
    QDate lastSearchedDay() const { return lastSearchDay; }
    // The next number to ask towards newer / older records. Record numbers
    // run up to 255 x the record count, past what 32 bits hold.
    qint64 firstIndex() const { return first; }
    qint64 lastIndex() const { return last; }

    // A record number typed by the user: a non-negative decimal, else 0; at
    // most maxRecordNumber.
    static qint64 recordNumber(const QString &text);
    // Why the counters of a "BBOX" answer are refused (the counter named,
    // with its range); empty when both lie in their range.
    static QString countersProblem(const BBOX_PARAMS &counters);

public slots:
    // Answers.
    void takeHeader(const QStringList &names);
    void takeCounters(const BBOX_PARAMS &counters);
    void takeRecords(const QStringList &items);

    // The user. Each does nothing without a model. A read and a search never
    // run together: a search waits for no read (it is not started while one
    // runs) and a read is not started while a search runs.
    void fetchNewer(); // scrolled past the bottom
    void fetchOlder(); // scrolled past the top
    void toggleReadAll();
    void toggleReadRange(const QString &from, const QString &to);
    void searchDay(const QDate &day);
    void endRead();

    // Forgets the history: the model goes, the paging state is reset.
    void clear();

signals:
    // A new model replaces the old one (null after clear()); the old one is
    // deleted later.
    void modelChanged(HistoryModel *model);
    void countersWanted();
    // One request line: up to count numbers from start on, downwards for
    // Older and upwards for Newer (numbers below 0 left out).
    void recordsWanted(qint64 start, int direction, int count);
    void readEnded();
    void readAllRunning(bool running);
    void readRangeRunning(bool running);
    void searchFailed();
    // The tracker's counters are out of range: nothing is read.
    void countersRefused(const QString &message);

private:
    void nextPage();
    void fetch(Direction towards);
    void takeSearchAnswer(const QStringList &items);
    void stepOlder();
    void logCounters() const;
    void replaceModel(HistoryModel *model);

    QPointer<HistoryModel> historyModel;
    DateSearch search;
    QDate lastSearchDay;

    int requestCount = 0;
    qint64 recordsLeft = 0;
    bool reading = false;
    bool readingAll = false;   // survives clear(), as the button text does
    bool readingRange = false;
    bool headerSet = false;
    // Counters are taken only when asked for: a "BBOX" answer to someone
    // else's request starts no read.
    bool countersAsked = false;
    int direction = Older;
    qint64 first = 0;
    qint64 last = 0;
    qint64 recordCount = 0;
    qint64 savedFirst = 0;
    qint64 searchTop = 0;
    bool searching = false;
};
