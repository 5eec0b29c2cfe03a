#include "parserfuzz.h"

#include "commands/moduleparse.h"
#include "commands/requests.h"
#include "history/historymodel.h"
#include "history/historypager.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>

// The black-box pager fed by a script of answers and user actions, one per
// line, each chosen by its first byte:
//   H<names>  the header answer "HISTORY=<names>"
//   B<text>   the counters answer "BBOX=<text>", through the real parser
//   R<text>   a records answer (items joined by "|"), through the real parser
//   N O A     newer, older, the whole box
//   G<a>,<b>  a range typed by the user
//   S<date>   a search for the day yyyy-MM-dd
//   E C       end the read, forget the history
// Besides running without a sanitizer finding, every record number asked for
// lies between 0 and the largest a box can number (plus the records taken
// since, which move the reading on), and refused counters leave nothing
// reading.

namespace ParserFuzz {

QString historyPager(const QByteArray &input)
{
    HistoryPager pager;
    QString problem;
    qint64 itemsTaken = 0;
    QObject::connect(&pager, &HistoryPager::recordsWanted, [&](qint64 start, int direction, int count) {
        if (start < 0 || start > HistoryPager::maxRecordNumber + 1 + itemsTaken)
            problem = QStringLiteral("record %1 asked for").arg(start);
        // What the link would put on the wire.
        Requests::historyRecordNumbers(start, direction, count);
    });
    QObject::connect(&pager, &HistoryPager::countersRefused, [&](const QString &message) {
        if (pager.isReading())
            problem = QStringLiteral("refused counters left a read running");
        if (message.size() > 200)
            problem = QStringLiteral("a refusal of %1 characters").arg(message.size());
    });

    const QList<QByteArray> lines = input.split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || !problem.isEmpty())
            continue;
        const QString rest = QString::fromUtf8(line.mid(1));
        switch (line.at(0)) {
        case 'H':
            pager.takeHeader(*ModuleParse::historyHeader(QStringLiteral("HISTORY=") + rest));
            break;
        case 'B':
            if (const auto counters = ModuleParse::bboxParams(QStringLiteral("BBOX=") + rest))
                pager.takeCounters(*counters);
            break;
        case 'R':
            if (const auto records = ModuleParse::historyRecords(rest)) {
                itemsTaken += records->size();
                pager.takeRecords(*records);
            }
            break;
        case 'N':
            pager.fetchNewer();
            break;
        case 'O':
            pager.fetchOlder();
            break;
        case 'A':
            pager.toggleReadAll();
            break;
        case 'G':
            pager.toggleReadRange(rest.section(QLatin1Char(','), 0, 0), rest.section(QLatin1Char(','), 1));
            break;
        case 'S':
            pager.searchDay(QDate::fromString(rest, Qt::ISODate));
            break;
        case 'E':
            pager.endRead();
            break;
        case 'C':
            pager.clear();
            break;
        default:
            break;
        }
    }
    // The models replaced meanwhile go now, not at the end of the run.
    pager.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return problem;
}

} // namespace ParserFuzz
