/*
 * Remembers the leading words of the request in flight and of a few before it, and judges from
 * them whether an incoming answer belongs to the pending request. judge() can only compare with
 * what sent() recorded, so sent() has to be called for each line as it goes out.
 */
#include "commands/answerpairing.h"

#include "commands/answerkeywords.h"

#include <algorithm>

namespace {

bool answersAny(const QStringList &words, const QString &leadingWord)
{
    return std::any_of(words.cbegin(), words.cend(),
                       [&leadingWord](const QString &word) { return AnswerKeywords::answersLine(word, leadingWord); });
}

} // namespace

QStringList AnswerPairing::commandWords(const QString &line)
{
    QStringList words;
    // "A||B" gives two words. A command with no leading word adds an empty string, which matches
    // no answer but still counts towards the size that marks a batch.
    for (const QString &command : line.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        words << AnswerKeywords::leadingWord(command);
    return words;
}

void AnswerPairing::sent(quint16 id, const QString &line, quint64 round)
{
    if (inFlight) {
        earlier.append(inFlight->words);
        while (earlier.size() > maxEarlier)
            earlier.removeFirst();
    }
    inFlight = InFlight{id, commandWords(line), round};
}

void AnswerPairing::forget()
{
    inFlight.reset();
    earlier.clear();
}

AnswerPairing::Verdict AnswerPairing::judge(quint16 pending, const QString &answer, quint64 round) const
{
    if (!inFlight || inFlight->id != pending)
        return Verdict::Fits;
    if (inFlight->round == round)
        return Verdict::BeforeRequest;

    // A batch answer is one line of parts, each led by its command's keyword.
    const QStringList parts = inFlight->words.size() > 1 ? answer.split(QLatin1Char('|')) : QStringList{answer};
    bool answersEarlier = false;
    for (const QString &part : parts) {
        const QString word = AnswerKeywords::leadingWord(part);
        if (word.isEmpty())
            continue;
        // One fitting part settles the whole answer, so a match with an earlier request is only
        // noted until the remaining parts have been looked at.
        if (answersAny(inFlight->words, word))
            return Verdict::Fits;
        answersEarlier = answersEarlier
                         || std::any_of(earlier.cbegin(), earlier.cend(), [&word](const QStringList &words) {
                                return answersAny(words, word);
                            });
    }
    return answersEarlier ? Verdict::OtherRequest : Verdict::Fits;
}
