/*
 * Implements the stateless text steps the answer handlers are built from. Functions that remove
 * something take the answer by value and edit that copy, so the caller's text stays as it was. The
 * list functions build on each other: values() splits, valuesOf() strips the names through
 * valueOf(), and fieldPairs() reads through part(), which makes short lists harmless.
 */
#include "answertext.h"

namespace AnswerText {

bool contains(const QString &answer, const QString &keyword)
{
    return answer.contains(keyword, Qt::CaseInsensitive);
}

bool matches(const QString &answer, const QRegularExpression &pattern)
{
    return pattern.match(answer).hasMatch();
}

QString removeText(QString answer, const QString &text)
{
    if (!text.isEmpty())
        answer.remove(text, Qt::CaseInsensitive);
    return answer;
}

QString removeFirstMatch(QString answer, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(answer);
    if (match.hasMatch())
        answer.remove(match.capturedStart(), match.capturedLength());
    return answer;
}

QString removeMatches(QString answer, const QRegularExpression &pattern)
{
    return answer.remove(pattern);
}

QString removeBlanks(QString answer)
{
    return answer.remove(QLatin1Char(' '));
}

QString removeQuotes(QString answer)
{
    return answer.remove(QLatin1Char('"'));
}

QStringList values(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QString part(const QStringList &parts, int index)
{
    return (index >= 0 && index < parts.size()) ? parts.at(index) : QString();
}

QString valueOf(const QString &part)
{
    const int equals = part.indexOf(QLatin1Char('='));
    // Cuts at the first "=" only, so "a=b=c" gives "b=c" and "a=" gives empty text.
    return equals < 0 ? part : part.mid(equals + 1);
}

QStringList valuesOf(const QStringList &parts)
{
    QStringList result;
    result.reserve(parts.size());
    for (const QString &p : parts)
        result.append(valueOf(p));
    return result;
}

QStringList fieldPairs(const QStringList &names, const QStringList &values)
{
    QStringList pairs;
    pairs.reserve(names.size() * 2);
    for (int i = 0; i < names.size(); ++i) {
        pairs.append(names.at(i));
        pairs.append(part(values, i));
    }
    return pairs;
}

QList<QRegularExpressionMatch> matchAll(const QString &answer, const QRegularExpression &pattern)
{
    QList<QRegularExpressionMatch> found;
    int from = 0;
    while (from <= answer.size()) {
        // Searches the whole answer from an offset instead of cutting it, so captured positions
        // stay relative to the full text.
        const QRegularExpressionMatch match = pattern.match(answer, from);
        if (!match.hasMatch())
            break;
        found.append(match);
        // With \d+ on "12,34" the search starts at 0, then 2, then 5, where nothing is left and
        // the loop ends.
        from = match.capturedStart() + qMax(1, match.capturedLength());
    }
    return found;
}

} // namespace AnswerText
