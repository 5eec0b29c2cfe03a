/*
 * Bisects the record numbers between low and high. start() sets the bounds and the first probe;
 * take() compares the answer with the day, moves one bound to the number just asked and picks the
 * middle of what is left. Answers must come one per probe, since take() ties each to probeNumber.
 */
#include "history/datesearch.h"

#include <QStringList>

namespace {
const QString recordPrefix = QStringLiteral("HISTORY=");
}

void DateSearch::start(const QDate &day, qint64 topNumber, qint64 recordCount)
{
    searchDay = day;
    top = topNumber;
    high = topNumber;
    if (topNumber < recordCount) {
        low = 0;
        probeNumber = topNumber / 2;
    } else {
        // With top 1000 and 200 records, low is 800 and the first probe 900.
        low = topNumber - recordCount;
        probeNumber = low + recordCount / 2;
    }
}

QDate DateSearch::recordDate(const QString &fields)
{
    return QDate::fromString(fields.section(QLatin1Char(','), 1, 1), QStringLiteral("dd.MM.yyyy"));
}

DateSearch::Step DateSearch::take(const QString &answerItem)
{
    const QString fields = QString(answerItem).remove(recordPrefix, Qt::CaseInsensitive);
    if (fields == QLatin1String("?"))
        return Step::NotFound;

    // A record without a readable date counts as earlier than every day.
    const QDate date = recordDate(fields);
    const qint64 asked = probeNumber;
    if (date.isValid() && date == searchDay)
        return Step::Found;
    if (date.isValid() && date > searchDay) {
        high = asked;
        // From 900 with low 800 this gives 850; an unchanged probe ends the search.
        probeNumber = low + (asked - low) / 2;
        return probeNumber >= 1 && probeNumber != asked ? Step::Ask : Step::NotFound;
    }
    low = asked;
    probeNumber = asked + (high - asked) / 2;
    return top - probeNumber > 1 && probeNumber != asked ? Step::Ask : Step::NotFound;
}
