#include "commands/echocompare.h"

#include <QRegularExpression>
#include <QStringList>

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

} // namespace

EchoComparison compareEcho(const QString &lastCommand, const QString &writeAnswer)
{
    EchoComparison result;
    QString sentKeyword = beforeFirst(lastCommand, QLatin1Char(' '));

    QString sentLine = lastCommand;
    removeTrailingCommas(sentLine);
    const QStringList sentPieces = sentLine.split(QLatin1Char(' '));
    QString sentParams = sentPieces.size() > 1 ? sentPieces.at(1) : QString();

    QString echo = writeAnswer;
    QString echoKeyword = beforeFirst(echo, QLatin1Char('='));
    echo.remove(echoKeyword + QLatin1Char('='));

    if (sentKeyword == QLatin1String("PERIOD")) {
        echoKeyword = sentKeyword;
        echo.remove(QStringLiteral("min=")).remove(QStringLiteral("max="));
    }
    if (sentKeyword.contains(QLatin1String("SETGPRS"))) {
        echoKeyword = sentKeyword;
        echo.remove(QStringLiteral("APN=")).remove(QStringLiteral("user=")).remove(QStringLiteral("pass="));
    }
    removeTrailingCommas(echo);
    QString echoParams = echo;

    if (sentKeyword == QLatin1String("NAME")) {
        echoParams.remove(QLatin1Char('"'));
    } else if (sentKeyword == QLatin1String("PHONES")) {
        // The password leads the line; it takes no part and is never shown.
        const int comma = sentParams.indexOf(QLatin1Char(','));
        sentParams = comma < 0 ? QString() : sentParams.mid(comma + 1);
    } else if (sentKeyword == QLatin1String("LLS485")) {
        sentParams.remove(QLatin1Char('-'));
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

    if (sentKeyword == echoKeyword && sentParams.contains(echoParams, Qt::CaseInsensitive))
        return result;

    const QStringList sentFields = sentParams.split(QLatin1Char(','));
    const QStringList echoFields = echoParams.split(QLatin1Char(','));
    bool anyRed = false;
    for (int i = 0; i < sentFields.size(); ++i) {
        EchoComparison::Row row;
        row.sent = sentFields.at(i);
        row.echoed = i < echoFields.size() ? echoFields.at(i) : QString();
        row.equal = row.sent == row.echoed;
        anyRed = anyRed || !row.equal;
        result.rows << row;
    }
    result.askUser = anyRed || echoFields.size() <= sentFields.size();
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
