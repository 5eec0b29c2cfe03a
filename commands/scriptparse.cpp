/*
 * Parses the answers about script runs, autorun, script values and file checks into small structs,
 * lists and maps. Each function works on its argument alone, and number() turns text that is not
 * an int into an empty optional, so a failed read stays distinct from a real 0.
 */
#include "scriptparse.h"

#include "commands/answertext.h"

#include <QRegularExpression>

using namespace AnswerText;

namespace ScriptParse {

namespace {

std::optional<int> number(const QString &text, int base = 10)
{
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

RunState runState(const QString &rest)
{
    if (!rest.contains(QLatin1Char(',')))
        return {rest, QString()};
    const QStringList parts = values(rest);
    // The path is the last part, not the second: "1,5,/a.amx" gives state "1" and path "/a.amx".
    return {part(parts, 0), part(parts, parts.size() - 1)};
}

std::optional<int> runResult(const QString &rest)
{
    return number(rest.contains(QLatin1Char(',')) ? part(values(rest), 0) : rest);
}

QStringList autorunFields(const QString &rest)
{
    static const QRegularExpression setting(QStringLiteral("(\\d),([0-9\\w\\.\\/]+)(,)*(.+)*"));
    // Each match replaces the values of the one before: the last match wins.
    QStringList fields;
    for (const QRegularExpressionMatch &match : matchAll(rest, setting)) {
        // A match without an argument still gives all six entries, with an empty string after
        // "arg".
        fields = QStringList{QStringLiteral("mode"), match.captured(1), QStringLiteral("path"), match.captured(2),
                             QStringLiteral("arg"), match.captured(4)};
    }
    return fields;
}

QMap<QString, QString> amxValues(const QString &rest)
{
    static const QRegularExpression value(QStringLiteral("P(\\d+)=(.+)"));
    QMap<QString, QString> found;
    // Splitting comes first because ".+" is greedy: on the whole "P1=12,P2=abc" it would store
    // "12,P2=abc" under "1".
    for (const QString &piece : values(rest)) {
        for (const QRegularExpressionMatch &match : matchAll(piece, value))
            found.insert(match.captured(1), match.captured(2));
    }
    return found;
}

FileCheck fileCheck(const QString &rest)
{
    const QStringList parts = values(rest);
    FileCheck check;
    check.code = number(part(parts, 0));
    bool sizeRead = false;
    bool crcRead = false;
    check.size = part(parts, 1).toInt(&sizeRead);
    // Read as unsigned, since a CRC above 7FFFFFFF does not fit an int.
    check.crc = part(parts, 2).toUInt(&crcRead, 16);
    check.complete = sizeRead && crcRead;
    return check;
}

} // namespace ScriptParse
