#include "batchmatch.h"

#include "commands/answerkeywords.h"
#include "commands/commandid.h"

#include <QRegularExpression>

namespace {

const QString notSupported = QStringLiteral("Not supported!");

QString leadingWord(const QString &part)
{
    static const QRegularExpression word(QStringLiteral("^(\\w+)"));
    const QRegularExpressionMatch match = word.match(part);
    return match.hasMatch() ? match.captured(1) : QString();
}

void store(BatchRound &round, int id, const QString &part, const QString &logLine = QString())
{
    round.matched.insert(id, BatchMatch{part, logLine});
}

// Every open command that contains the word, in line order.
void matchByContainment(BatchRound &round, const QString &word, const QString &part)
{
    if (word.isEmpty())
        return;
    const QStringList keys = round.open.keys();
    for (const QString &key : keys) {
        if (!key.contains(word, Qt::CaseInsensitive))
            continue;
        if (key == QLatin1String("UPDATE BOOT") || key == QLatin1String("UPDATE STATUS")) {
            // Both answer "UPDATE="; the field count tells which one this is,
            // and that one (not merely the first met) is settled.
            const int fields = part.split(QLatin1Char(',')).size();
            const int id = fields < 3 ? CMD_UPDATE_BOOT_READ : CMD_UPDATE_STATUS_READ;
            const QString settled = round.open.key(id);
            round.open.remove(settled.isEmpty() ? key : settled);
            store(round, id, part);
            return;
        }
        const int id = round.open.take(key);
        store(round, id, part,
              QStringLiteral("Num: %1 Command: %2 Answer: %3 CMD Full: %4").arg(id).arg(word, part, key));
        if (part.contains(QLatin1String("S485=")))
            return; // one pass-through answer serves one pass-through request
    }
}

// The first open command answered under the word although its own keyword
// is another ("SERVER=" for "SETSERV"), as the read parser takes it.
QString pairedByAnswerKeyword(const BatchRound &round, const QString &word)
{
    const QStringList keys = round.open.keys();
    for (const QString &key : keys) {
        const QString keyword = key.section(QLatin1Char(' '), 0, 0);
        if (keyword.compare(word, Qt::CaseInsensitive) != 0 && AnswerKeywords::answersUnder(keyword, word))
            return key;
    }
    return QString();
}

} // namespace

void matchBatchAnswer(const QString &answer, BatchRound &round)
{
    const QStringList parts = answer.split(QLatin1Char('|'));
    for (int position = 0; position < parts.size(); ++position) {
        const QString &part = parts.at(position);
        if (part.isEmpty())
            continue;
        if (part.contains(notSupported, Qt::CaseInsensitive)) {
            const QString key = round.sentKeys.value(position);
            if (!key.isEmpty() && round.open.contains(key)) {
                round.open.remove(key);
                round.unsupported.append(key);
            }
            continue;
        }
        if (part.endsWith(QLatin1Char('*')))
            continue; // cut short: its command stays open
        const QString word = leadingWord(part);
        if (!word.isEmpty() && round.open.contains(word)) {
            store(round, round.open.take(word), part);
            continue;
        }
        const QString paired = pairedByAnswerKeyword(round, word);
        if (!paired.isEmpty())
            store(round, round.open.take(paired), part);
        else
            matchByContainment(round, word, part);
    }
}
