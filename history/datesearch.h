#pragma once

#include <QDate>
#include <QString>

// Finds a record of one day by bisection over the black box's record
// numbers, one record per request, taking the records to be in date order by
// number. start() gives the first number to ask; take() judges the answer to
// the last one and says what follows.
class DateSearch
{
public:
    enum class Step { Ask, Found, NotFound };

    // top: the first black-box counter (number above the newest record);
    // recordCount: the second (records held).
    void start(const QDate &day, qint64 top, qint64 recordCount);
    // The answer to the probe: the first item of the answer line.
    Step take(const QString &answerItem);

    qint64 probe() const { return probeNumber; }
    QDate day() const { return searchDay; }

    // The date of a record answer ("HISTORY=<n>,dd.MM.yyyy,..."); invalid
    // when the second field is no such date.
    static QDate recordDate(const QString &fields);

private:
    QDate searchDay;
    qint64 low = 0;
    qint64 high = 0;
    qint64 probeNumber = 0;
    qint64 top = 0;
};
