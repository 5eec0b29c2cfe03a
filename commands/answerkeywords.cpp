/*
 * Widens a request keyword into the list of words its answer may carry and tests answers against
 * that list. All the tests rest on of(): recognised() searches the whole answer for each word,
 * answersUnder() compares one leading word, and answersLine() first cuts a request line down to
 * its leading word. The table is constant, so calls do not affect one another.
 */
#include "commands/answerkeywords.h"

#include "commands/answertext.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct AnswerForms
{
    const char *request;
    QStringList answers; // besides the request's own keyword
};

const AnswerForms kForms[] = {
    {"SETSERV", {QStringLiteral("SERVER")}},
    {"SETGPRS0", {QStringLiteral("GPRS0"), QStringLiteral("GPRS")}},
    {"SETGPRS1", {QStringLiteral("GPRS1"), QStringLiteral("GPRS")}},
    {"NAME", {QStringLiteral("Device Name")}},
    // The login, by transport.
    {"USB", {QStringLiteral("PASS")}},
    {"BT", {QStringLiteral("PASS")}},
    {"REMOTE", {QStringLiteral("PASS")}},
};

} // namespace

namespace AnswerKeywords {

QStringList of(const QString &requestKeyword)
{
    QStringList keywords{requestKeyword};
    for (const AnswerForms &forms : kForms) {
        if (requestKeyword.compare(QLatin1String(forms.request), Qt::CaseInsensitive) == 0)
            keywords += forms.answers;
    }
    return keywords;
}

bool recognised(const QString &requestKeyword, const QString &answer)
{
    const QStringList keywords = of(requestKeyword);
    return std::any_of(keywords.cbegin(), keywords.cend(),
                       [&answer](const QString &keyword) { return AnswerText::contains(answer, keyword); });
}

bool answersUnder(const QString &requestKeyword, const QString &leadingWord)
{
    // Without this, an empty request keyword would match an empty word, because of("") returns a
    // list holding "".
    if (leadingWord.isEmpty())
        return false;
    const QStringList keywords = of(requestKeyword);
    return std::any_of(keywords.cbegin(), keywords.cend(), [&leadingWord](const QString &keyword) {
        // A leading word ends at a space, so only the first word of a longer keyword can match:
        // "Device Name" is compared as "Device".
        return keyword.section(QLatin1Char(' '), 0, 0).compare(leadingWord, Qt::CaseInsensitive) == 0;
    });
}

QString leadingWord(const QString &answer)
{
    static const QRegularExpression word(QStringLiteral("^\\w+"));
    return word.match(answer).captured(0);
}

bool answersLine(const QString &line, const QString &leadingWord)
{
    // The namespace is spelled out because the parameter hides the function of the same name.
    return answersUnder(AnswerKeywords::leadingWord(line), leadingWord);
}

} // namespace AnswerKeywords
