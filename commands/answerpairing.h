#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Which answer may be the answer to the request in flight. A tracker that
// answers a line twice, or late (after the request's time-out, together with
// the answer to its resend), puts an answer on the wire that nobody asks for
// any more; taken for the answer of the request after it, it would be
// stored as that request's group or spoil its batch. Two tests tell such an
// answer:
// - it was complete before the request in flight went out: received in the
//   same read of the link as the answer whose handling sent that request;
// - its leading word answers one of the last few requests sent before
//   (commands/answerkeywords.h, whole words only) and no command of the
//   request in flight.
// An answer neither test rejects (one without a keyword, "Not supported!",
// or any line the handlings may still make sense of) fits. Pure: the link's
// facade tells it what goes out and asks about what comes in.
class AnswerPairing
{
public:
    // A request line went out under `id`, during the link's read `round`.
    void sent(quint16 id, const QString &line, quint64 round);
    // The link is gone: nothing sent on it is awaited.
    void forget();

    enum class Verdict {
        Fits,
        BeforeRequest, // complete before the request in flight was sent
        OtherRequest,  // the answer of a request sent earlier
    };
    // An answer received in the link's read `round` while `pending` is the
    // request outstanding. A request whose line was not seen going out
    // (pending set without a send) takes any answer.
    Verdict judge(quint16 pending, const QString &answer, quint64 round) const;

    // The leading words of the commands of a line (a batch's, or one).
    static QStringList commandWords(const QString &line);

private:
    struct InFlight
    {
        quint16 id = 0;
        QStringList words; // leading words of its commands; never the line, which may carry a secret
        quint64 round = 0;
    };
    std::optional<InFlight> inFlight;
    QList<QStringList> earlier; // the leading words of the requests sent before it, newest last
    // A copy or a late answer follows its own request closely: the request
    // before, or one resent or passed over a step or two earlier.
    static constexpr int maxEarlier = 4;
};
