#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The batch state of the link: the read commands of a configuration read or
// of a status poll collected into one line joined with "|", the answers of
// that line matched back to their ids, and what the batches of a read left
// out. It sends nothing itself: the link sends the line it hands out, and
// hands the matched answers to the parser one by one
// (commands/deviceinterface.cpp).
class BatchExchange
{
public:
    // A configuration read starts: no earlier batch is in flight, and
    // nothing of this read is left out yet.
    void newRead();
    // The login is accepted: the read list (`total` commands) is collected
    // into batches when the firmware allows it.
    void startConfig(bool allowed, int total);
    // A status poll asks `ids` as one batch.
    void startStatus(const QList<int> &ids);
    // A status batch left unanswered is collected and sent anew.
    void restartStatus();

    // A batch is being collected: request lines are queued, not sent.
    bool isCollecting() const { return collectingConfig || collectingStatus; }
    bool isCollectingStatus() const { return collectingStatus; }
    // The matched answers are being handed to the parser: nothing is read
    // and the read walk takes no step meanwhile.
    bool isHandingOver() const { return handingOverConfig || handingOverStatus; }
    // The batch in flight is a status batch.
    bool isStatus() const { return statusKind; }
    // Commands of the read list when the configuration batch started (progress).
    int total() const { return totalCommands; }
    // The status commands being collected.
    const QList<int> &statusList() const { return statusIds; }
    // Commands sent and not answered yet.
    int openCount() const { return int(open.size()); }

    // Queues one request line under its id; a later line with the same text
    // keeps only the newer id. A secret line hides the batch line that holds it.
    void collect(const QString &line, int id, bool secret);
    bool carriesSecret(const QString &line) const;

    // Collecting ends: the line that asks every open command (in text order,
    // joined with "|"; empty when nothing is open) and its request id.
    QString takeLine();
    quint16 requestId() const;

    // What follows an answer to the batch line.
    enum class Next {
        AskRest,  // commands are still open: a further batch asks them
        HandOver, // the matched answers go to the parser
    };
    // Matches one answer to the open commands. Open commands after an answer
    // that settled none of them are asked again at most `stallLimit` times in
    // a row; then a status batch drops them and a configuration batch gives
    // them up (they are named at the end of the read).
    Next takeAnswer(const QString &answer, bool status, int stallLimit);
    // Gives the open commands of a configuration batch up, naming them by keyword.
    void giveUpOpen(const QString &why);
    // Drops the open commands of a status batch.
    void dropOpen() { open.clear(); }

    // The hand-over: the matched answers, highest id first.
    void beginHandOver();
    std::optional<std::pair<int, QString>> takeHighestAnswer();
    int answerCount() const { return int(answers.size()); }

    // The end of every batch: nothing collected, open, matched or handed
    // over, and no batch in flight.
    void clear();
    // The link is gone: nothing of its batch is kept.
    void linkLost();
    // A single-command read ends: no matched answer is left.
    void dropAnswers() { answers.clear(); }

    // Commands the tracker answered "Not supported!" during this read, by keyword.
    const QStringList &unsupported() const { return unsupportedKeywords; }
    // Commands given up without an answer during this read, by keyword;
    // taken once, to be reported.
    QStringList takeUnanswered();

private:
    bool collectingConfig = false;
    bool collectingStatus = false;
    bool handingOverConfig = false;
    bool handingOverStatus = false;
    bool statusKind = false;
    QMap<QString, int> open;      // command line -> id, not answered yet
    QMap<int, QString> answers;   // id -> matched answer
    QSet<QString> secretLines;    // queued lines marked secret
    QList<int> statusIds;
    int totalCommands = 0;
    QStringList sentKeys;         // the commands of the line in flight, in line order
    int stallCount = 0;           // answers in a row that settled none of the open commands
    QStringList unsupportedKeywords;
    QStringList unansweredKeywords;
};
