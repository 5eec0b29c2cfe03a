/*
 * Holds the state of a batch read, in which many commands are joined into one line and answered
 * together. A start method opens the collecting, collect() adds commands and takeLine() ends it
 * with the line to send. takeAnswer() settles what the answer covers and returns AskRest, to send
 * another takeLine(), or HandOver; then beginHandOver() and repeated takeHighestAnswer() calls
 * pass the answers on. The map open holds the unsettled commands throughout, and statusKind tells
 * a status batch from a configuration batch.
 */
#include "batchexchange.h"

#include "commands/batchmatch.h"
#include "commands/commandid.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

void BatchExchange::newRead()
{
    unsupportedKeywords.clear();
    unansweredKeywords.clear();
    statusKind = false;
}

void BatchExchange::startConfig(bool allowed, int total)
{
    collectingConfig = allowed;
    open.clear();
    answers.clear();
    sentKeys.clear();
    stallCount = 0;
    statusKind = false;
    // When not allowed, the old state is still cleared but the former total is kept.
    if (allowed)
        totalCommands = total;
}

void BatchExchange::startStatus(const QList<int> &ids)
{
    collectingStatus = true;
    statusKind = true;
    statusIds = ids;
    open.clear();
    answers.clear();
    stallCount = 0;
}

// Unlike startStatus() this keeps statusIds and stallCount, so fruitless rounds go on adding up.
void BatchExchange::restartStatus()
{
    collectingStatus = true;
    statusKind = true;
    open.clear();
    answers.clear();
}

void BatchExchange::collect(const QString &line, int id, bool secret)
{
    open.insert(line, id);
    if (secret)
        secretLines.insert(line);
}

bool BatchExchange::carriesSecret(const QString &line) const
{
    if (secretLines.isEmpty())
        return false;
    // The line may be a joined one, so each command is looked up by itself.
    const QStringList commands = line.split(QLatin1Char('|'));
    return std::any_of(commands.cbegin(), commands.cend(),
                       [this](const QString &command) { return secretLines.contains(command); });
}

QString BatchExchange::takeLine()
{
    collectingConfig = false;
    collectingStatus = false;
    // Remembers what was asked, for matching the next answer. open is not emptied: if B of A, B
    // and C was settled, the next line holds A and C.
    sentKeys = open.keys();
    return sentKeys.join(QLatin1Char('|'));
}

quint16 BatchExchange::requestId() const
{
    return statusKind ? CMD_BATCH_STATUS_READ : CMD_BATCH_CONFIG_READ;
}

BatchExchange::Next BatchExchange::takeAnswer(const QString &answer, bool status, int stallLimit)
{
    BatchRound round;
    round.open = open;
    round.sentKeys = sentKeys;
    matchBatchAnswer(answer, round);

    for (auto it = round.matched.cbegin(); it != round.matched.cend(); ++it) {
        if (!it->logLine.isEmpty())
            qDebug().noquote() << it->logLine + QStringLiteral("/C:16");
        answers.insert(it.key(), it->answer);
    }
    // Must run before open is replaced below, because the ids of the dropped lines are looked up
    // in the old map.
    for (const QString &dropped : qAsConst(round.unsupported)) {
        // Named by its keyword: the line may carry a secret.
        const QString keyword = CommandIds::shownName(quint16(open.value(dropped)));
        qDebug().noquote() << QStringLiteral("Not supported: ") + keyword + QStringLiteral("/C:12");
        if (!status && !unsupportedKeywords.contains(keyword))
            unsupportedKeywords.append(keyword);
    }
    const bool progress = round.open.size() < open.size();
    open = round.open;
    if (open.isEmpty())
        return Next::HandOver;

    // The tracker cut its answer short or left commands out: ask the rest
    // again, but only while answers settle something.
    stallCount = progress ? 0 : stallCount + 1;
    // With a limit of 2, two answers in a row without progress ask again and the third gives up;
    // any progress sets the count back to 0.
    if (stallCount <= stallLimit) {
        qDebug().noquote() << QStringLiteral("Answer large, get other commands... %1/C:12").arg(open.size());
        return Next::AskRest;
    }
    // Open status commands are only logged, while configuration commands are also noted for
    // takeUnanswered().
    if (status) {
        qDebug().noquote() << QStringLiteral("No answer for %1 status commands/C:12").arg(open.size());
        open.clear();
    } else {
        giveUpOpen(QStringLiteral("answers settle nothing more"));
    }
    return Next::HandOver;
}

void BatchExchange::giveUpOpen(const QString &why)
{
    if (open.isEmpty())
        return;
    QStringList given;
    for (const int id : qAsConst(open)) {
        const QString keyword = CommandIds::shownName(quint16(id));
        given.append(keyword);
        if (!unansweredKeywords.contains(keyword))
            unansweredKeywords.append(keyword);
    }
    qDebug().noquote() << QStringLiteral("No answer for %1 batch commands (%2): %3/C:12")
                              .arg(given.size())
                              .arg(why, given.join(QStringLiteral(", ")));
    open.clear();
}

void BatchExchange::beginHandOver()
{
    qDebug().noquote() << "Get multi commands OK, parse answer.../C:17";
    if (statusKind)
        handingOverStatus = true;
    else
        handingOverConfig = true;
}

std::optional<std::pair<int, QString>> BatchExchange::takeHighestAnswer()
{
    if (answers.isEmpty())
        return std::nullopt;
    const auto last = std::prev(answers.end());
    // Copied before the erase, which invalidates the iterator. Ids 3, 7 and 9 come out as 9, 7, 3,
    // then nullopt.
    std::pair<int, QString> answer{last.key(), last.value()};
    answers.erase(last);
    return answer;
}

// Leaves the unsupported and unanswered keywords and the total alone, so they can still be read
// after the exchange.
void BatchExchange::clear()
{
    collectingConfig = false;
    collectingStatus = false;
    handingOverConfig = false;
    handingOverStatus = false;
    statusKind = false;
    open.clear();
    answers.clear();
    statusIds.clear();
    sentKeys.clear();
    secretLines.clear();
    stallCount = 0;
}

// Narrower than clear(): the collecting and hand-over flags, statusIds, sentKeys and stallCount
// survive.
void BatchExchange::linkLost()
{
    statusKind = false;
    open.clear();
    answers.clear();
    secretLines.clear();
}

QStringList BatchExchange::takeUnanswered()
{
    // The swap empties the member, so each keyword is handed out once.
    QStringList taken;
    taken.swap(unansweredKeywords);
    return taken;
}
