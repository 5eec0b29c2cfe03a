#include "batchmatch.h"

#include "commands/answerkeywords.h"
#include "commands/commandid.h"
#include "commands/secretmask.h"
#include "link/linerules.h"

namespace {

const QString notSupported = QStringLiteral("Not supported!");

void store(BatchRound &round, int id, const QString &part, const QString &logLine = QString())
{
    round.matched.insert(id, BatchMatch{part, logLine});
}

// The first open command, in line order, that the part answers by its
// leading word taken whole: "BLESCAN=1" answers "BLESCAN STATUS", "SERVER="
// answers "SETSERV", "PASS OK" answers none of "GSMBYPASSMODE". The two
// "UPDATE" reads both answer "UPDATE ..."; the field count tells which
// (fewer than three fields: the boot loader read).
void matchByKeyword(BatchRound &round, const QString &word, const QString &part)
{
    const QStringList keys = round.open.keys();
    for (const QString &key : keys) {
        if (!AnswerKeywords::answersLine(key, word))
            continue;
        if (key == QLatin1String("UPDATE BOOT") || key == QLatin1String("UPDATE STATUS")) {
            const int fields = part.split(QLatin1Char(',')).size();
            const int id = fields < 3 ? CMD_UPDATE_BOOT_READ : CMD_UPDATE_STATUS_READ;
            const QString settled = round.open.key(id);
            round.open.remove(settled.isEmpty() ? key : settled);
            store(round, id, part);
            return;
        }
        const int id = round.open.take(key);
        // Neither the line nor the answer is logged in clear where it holds a secret.
        const QString command = LineRules::carriesSecret(key) ? word : key;
        store(round, id, part,
              QStringLiteral("Num: %1 Command: %2 Answer: %3 CMD Full: %4")
                  .arg(id)
                  .arg(word, SecretMask::readAnswer(part), command));
        return;
    }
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
        const QString word = AnswerKeywords::leadingWord(part);
        if (!word.isEmpty() && round.open.contains(word)) {
            store(round, round.open.take(word), part);
            continue;
        }
        matchByKeyword(round, word, part);
    }
}
