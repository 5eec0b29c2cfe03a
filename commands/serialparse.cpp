/*
 * Cuts the text of tracker answers into field lists, sensor pairs, digit groups or a frame, with
 * no state kept between calls.
 */
#include "serialparse.h"

#include "commands/answertext.h"

#include <QRegularExpression>

namespace SerialParse {

QStringList llsAddressFields(const QString &rest)
{
    if (rest.isEmpty() || rest == QLatin1String("-"))
        return {QStringLiteral("lls_adr0"), QStringLiteral("-")};
    const QStringList parts = AnswerText::values(rest);
    QStringList fields;
    fields.reserve(parts.size() * 2);
    for (int i = 0; i < parts.size(); ++i) {
        fields.append(QStringLiteral("lls_adr%1").arg(i));
        fields.append(parts.at(i));
    }
    return fields;
}

QList<BleSensor> llsBleSensors(const QString &rest)
{
    const QStringList parts = AnswerText::values(rest);
    QList<BleSensor> sensors;
    // With three parts the second round asks for index 3, past the end, so this relies on part()
    // accepting such an index.
    for (int i = 0; i < parts.size(); i += 2)
        sensors.append({AnswerText::part(parts, i), AnswerText::part(parts, i + 1)});
    return sensors;
}

QList<QStringList> numberRuns(const QString &rest, int length)
{
    // The pattern below starts with one number, so a length of 0 would otherwise match single
    // numbers.
    if (length < 1)
        return {};
    // Length 3 builds \d+,\d+,\d+; "1,2,3,4" then gives one run, 1 2 3, and the leftover 4 is
    // dropped.
    QString pattern = QStringLiteral("\\d+");
    for (int i = 1; i < length; ++i)
        pattern += QStringLiteral(",\\d+");
    const QRegularExpression run(pattern);
    QList<QStringList> runs;
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(rest, run))
        runs.append(match.captured(0).split(QLatin1Char(',')));
    return runs;
}

QString passThroughFrame(const QString &answer)
{
    // An answer ending in ":" gives an empty frame.
    return answer.section(QLatin1Char(':'), -1);
}

} // namespace SerialParse
