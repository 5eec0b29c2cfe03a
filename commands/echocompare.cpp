#include "commands/echocompare.h"

#include "commands/answerkeywords.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

void removeTrailingCommas(QString &text)
{
    static const QRegularExpression trailingCommas(QStringLiteral("[\\,]+$"));
    text.remove(trailingCommas);
}

QString beforeFirst(const QString &text, QChar separator)
{
    const int at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

QRegularExpression anyCase(const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
}

// The echo's head: any keyword the read takes for the request, and "=".
QRegularExpression answeredUnder(const char *requestKeyword)
{
    QStringList heads = AnswerKeywords::of(QLatin1String(requestKeyword));
    for (QString &head : heads)
        head = QRegularExpression::escape(head);
    return QRegularExpression(QStringLiteral("^(%1)=").arg(heads.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption);
}

// The forms in which the tracker answers some keywords: a blank for the "="
// after the keyword, labels before the values ("PERIOD min=30, max=120")
// and blanks after the commas. The echo of such a set command is read as
// the configuration read reads the keyword's answer: its head and labels
// taken off, and its blanks where the read drops them, so that the values
// are compared and not the way they are written.
struct LabelledForm
{
    const char *keyword;      // the sent keyword
    QRegularExpression head;  // the keyword and its separator, as the echo starts
    QStringList labels;       // the tracker's names of the values
    Qt::CaseSensitivity labelCase;
    bool blanksDropped;
    bool blanksAfterCommasDropped = false; // the list's own layout, not a value's blank
};

const std::vector<LabelledForm> &labelledForms()
{
    static const std::vector<LabelledForm> forms = {
        {"PERIOD", anyCase("^PERIOD[ =]"), {"min=", "max="}, Qt::CaseSensitive, true},
        {"SETGPRS0", anyCase("^(SET)?GPRS0[ =:]"), {"APN=", "user=", "pass="}, Qt::CaseInsensitive, true},
        {"SETGPRS1", anyCase("^(SET)?GPRS1[ =:]"), {"APN=", "user=", "pass="}, Qt::CaseInsensitive, true},
        {"MAXHDOP", anyCase("^MAXHDOP="), {}, Qt::CaseSensitive, true},
        {"SATHDOP", anyCase("^SATHDOP="), {}, Qt::CaseSensitive, true},
        {"TRACK", QRegularExpression(QStringLiteral("^TRACK[ =]")), {}, Qt::CaseSensitive, false},
        {"NAME", QRegularExpression(QStringLiteral("^(Device Name |NAME[ =])")), {}, Qt::CaseSensitive, false},
        // Older firmware answers the server list under its former keyword;
        // a host goes out without blanks, and a blank after a comma is layout;
        // any other blank the read keeps.
        {"SETSERV", answeredUnder("SETSERV"), {}, Qt::CaseSensitive, false, true},
    };
    return forms;
}

// The echo's values as the read takes them, or nothing when the echo is not
// in one of the keyword's forms.
std::optional<QString> readLabelled(const QString &sentKeyword, const QString &echo)
{
    for (const LabelledForm &form : labelledForms()) {
        if (sentKeyword != QLatin1String(form.keyword))
            continue;
        const QRegularExpressionMatch head = form.head.match(echo);
        if (!head.hasMatch())
            return std::nullopt;
        QString values = echo.mid(head.capturedEnd());
        if (form.blanksDropped)
            values.remove(QLatin1Char(' '));
        if (form.blanksAfterCommasDropped) {
            static const QRegularExpression afterComma(QStringLiteral(", +"));
            values.replace(afterComma, QStringLiteral(","));
        }
        for (const QString &label : form.labels)
            values.remove(label, form.labelCase);
        return values;
    }
    return std::nullopt;
}

// The phone list of older firmware: the line "PHONES <password> (0)=n0 (1)=n1
// ...", and its answer "PHONES (1=n0 2=n1 ...)". Both give the numbers
// joined by "," (nothing when the text is in another form); the password is
// never among them.
std::optional<QString> olderPhonesSent(const QString &line)
{
    static const QRegularExpression label(QStringLiteral(" \\(\\d\\)="));
    if (!line.startsWith(QLatin1String("PHONES ")) || !line.contains(label))
        return std::nullopt;
    return line.split(label).mid(1).join(QLatin1Char(','));
}

std::optional<QString> olderPhonesEcho(const QString &echo)
{
    static const QRegularExpression head(QStringLiteral("^PHONES *\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression label(QStringLiteral("(^| )\\d="));
    const QRegularExpressionMatch match = head.match(echo);
    if (!match.hasMatch())
        return std::nullopt;
    QString rest = echo.mid(match.capturedEnd());
    rest.remove(QLatin1Char(')'));
    return rest.split(label).mid(1).join(QLatin1Char(','));
}

} // namespace

EchoComparison compareEcho(const QString &lastCommand, const QString &writeAnswer)
{
    EchoComparison result;
    QString sentKeyword = beforeFirst(lastCommand, QLatin1Char(' '));

    // Every value of the line takes part, blanks inside a value included.
    QString sentLine = lastCommand;
    removeTrailingCommas(sentLine);
    const int firstBlank = sentLine.indexOf(QLatin1Char(' '));
    QString sentParams = firstBlank < 0 ? QString() : sentLine.mid(firstBlank + 1);

    QString echo = writeAnswer;
    QString echoKeyword;
    // The keyword alone ("CHARGE", no "=") confirms the line; the keyword and
    // "=" with nothing after it is an echo without the values sent.
    bool keywordAlone = false;
    const std::optional<QString> olderPhones = olderPhonesSent(sentLine);
    if (const std::optional<QString> labelled = readLabelled(sentKeyword, echo)) {
        echoKeyword = sentKeyword;
        echo = *labelled;
    } else if (const std::optional<QString> phones
               = sentKeyword == QLatin1String("PHONES") ? olderPhonesEcho(echo) : std::nullopt) {
        echoKeyword = sentKeyword;
        echo = *phones;
    } else if (!echo.contains(QLatin1Char('='))) {
        // The keyword alone (or a line of another form): no values to compare.
        echoKeyword = echo;
        echo.clear();
        keywordAlone = true;
    } else {
        echoKeyword = beforeFirst(echo, QLatin1Char('='));
        echo.remove(echoKeyword + QLatin1Char('='));
        if (sentKeyword == QLatin1String("PERIOD")) {
            echoKeyword = sentKeyword;
            echo.remove(QStringLiteral("min=")).remove(QStringLiteral("max="));
        }
        if (sentKeyword.contains(QLatin1String("SETGPRS"))) {
            echoKeyword = sentKeyword;
            echo.remove(QStringLiteral("APN=")).remove(QStringLiteral("user=")).remove(QStringLiteral("pass="));
        }
    }
    removeTrailingCommas(echo);
    QString echoParams = echo;

    if (sentKeyword == QLatin1String("NAME")) {
        echoParams.remove(QLatin1Char('"'));
        if (sentParams == QLatin1String("\"\""))
            sentParams.clear();
    } else if (sentKeyword == QLatin1String("PHONES")) {
        // The password leads the line; it takes no part and is never shown.
        if (olderPhones) {
            sentParams = *olderPhones;
            removeTrailingCommas(sentParams);
        } else {
            const int comma = sentParams.indexOf(QLatin1Char(','));
            sentParams = comma < 0 ? QString() : sentParams.mid(comma + 1);
        }
    } else if (sentKeyword == QLatin1String("LLS485") && sentParams == QLatin1String("-")) {
        // The list without entries, as the read gives it too ("-" or
        // nothing); a "-" inside an address is the address's.
        sentParams.clear();
        if (echoParams == QLatin1String("-"))
            echoParams.clear();
    } else if (sentKeyword == QLatin1String("BLEIDBEACON") || sentKeyword.contains(QLatin1String("WIFISSID"))
               || sentKeyword == QLatin1String("UPDATE")) {
        sentParams = echoParams;
    } else if (sentKeyword.contains(QLatin1String("NETLIST")) || sentKeyword.contains(QLatin1String("BLACKLIST"))) {
        sentKeyword.clear();
        echoKeyword.clear();
        sentParams.clear();
        echoParams.clear();
    }
    result.keyword = sentKeyword;

    // An echo of the keyword alone confirms the line; otherwise every value
    // sent must come back, each whole: a part of the line (fewer values, a
    // value cut short) is no confirmation.
    if (sentKeyword == echoKeyword && (keywordAlone || (echoParams.isEmpty() && sentParams.isEmpty())))
        return result;
    const QStringList sentFields = sentParams.split(QLatin1Char(','));
    const QStringList echoFields = echoParams.split(QLatin1Char(','));
    bool anyRed = false;
    for (int i = 0; i < sentFields.size(); ++i) {
        EchoComparison::Row row;
        row.sent = sentFields.at(i);
        row.echoed = i < echoFields.size() ? echoFields.at(i) : QString();
        row.equal = i < echoFields.size() && row.sent.compare(row.echoed, Qt::CaseInsensitive) == 0;
        anyRed = anyRed || !row.equal;
        result.rows << row;
    }
    const bool sameKeyword = sentKeyword == echoKeyword;
    // Every value back, under the keyword sent or followed by more values.
    result.askUser = anyRed || (!sameKeyword && echoFields.size() <= sentFields.size());
    if (!result.askUser)
        result.rows.clear();
    return result;
}

QString mismatchQuestionHtml(const EchoComparison &comparison, const QString &settingCaption,
                             const QString &tableHeader, const QString &continueQuestion)
{
    QString html = settingCaption + comparison.keyword.toHtmlEscaped() + QStringLiteral("</strong></p>\n\n");
    html += tableHeader;
    for (const EchoComparison::Row &row : comparison.rows) {
        const QString cell = QStringLiteral("<td style=\"text-align: center; color: %1;\">")
                                 .arg(row.equal ? QStringLiteral("green") : QStringLiteral("red"));
        html += QStringLiteral("<tr>") + cell + row.sent.toHtmlEscaped() + QStringLiteral("</td>") + cell
            + row.echoed.toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</tbody></table>\n") + continueQuestion;
    return html;
}
