#include "commands/secretmask.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

const QString kMasked = QStringLiteral("***");

// The fields that go to the tracker inside set commands but are secret: the
// configuration group (a prefix: numbered groups share it) with the field's
// name, and the command that carries it with the field's position among the
// values split at "," (the keyword sits in field 0). The secret is the last
// value of its line, so commas inside it make the fields after it secret too.
struct SecretField
{
    const char *groupPrefix;
    const char *field;
    const char *command; // the keyword as a pattern, at the start of a line or batch part
    int position;
};

const SecretField kSecretFields[] = {
    {"gprs_settings_", "pass", "SETGPRS[01]\\b", 2},     // APN password
    {"wifi_sta", "pass", "WIFISSID\\d", 1},              // Wi-Fi password
    {"tacho_config", "auth_key", "TACHOCONFIG\\b", 2},   // tachograph key
    {"pos_service", "token", "SETPOSITION\\b", 2},       // positioning token
};

struct CommandRule
{
    QRegularExpression keyword;
    int position;
};

const QVector<CommandRule> &commandRules()
{
    static const QVector<CommandRule> rules = [] {
        QVector<CommandRule> built;
        for (const SecretField &row : kSecretFields) {
            built.append({QRegularExpression(QStringLiteral("^\\s*") + QLatin1String(row.command),
                                             QRegularExpression::CaseInsensitiveOption),
                          row.position});
        }
        return built;
    }();
    return rules;
}

QStringList parametersOf(const QString &line)
{
    const int space = line.indexOf(QLatin1Char(' '));
    return space < 0 ? QStringList() : line.mid(space + 1).split(QLatin1Char(','));
}

} // namespace

SecretMask::SecretMask(QVector<int> secretPositions, QStringList secretValues)
    : positions(std::move(secretPositions))
{
    for (const QString &value : secretValues) {
        if (!value.isEmpty() && !values.contains(value))
            values.append(value);
    }
}

SecretMask SecretMask::between(const QString &line, const QString &maskedLine)
{
    const QStringList plain = parametersOf(line);
    const QStringList masked = parametersOf(maskedLine);
    QVector<int> differing;
    QStringList secrets;
    for (int i = 0; i < plain.size() && i < masked.size(); ++i) {
        if (plain.at(i) == masked.at(i))
            continue;
        if (i == masked.size() - 1 && plain.size() > masked.size()) {
            // The last value may hold commas of its own: all that follows is secret.
            for (int rest = i; rest < plain.size(); ++rest)
                differing.append(rest);
            secrets.append(plain.mid(i).join(QLatin1Char(',')));
            break;
        }
        differing.append(i);
        secrets.append(plain.at(i));
    }
    return SecretMask(differing, secrets);
}

QString SecretMask::withoutValues(const QString &text) const
{
    // A value counts where it stands as a whole: after the start, "=", a blank
    // or ",", and before the end, a blank or ",".
    QString result = text;
    for (const QString &value : values) {
        const QRegularExpression standing(QStringLiteral("(^|[=\\s,])") + QRegularExpression::escape(value)
                                          + QStringLiteral("(?=$|[\\s,])"));
        result.replace(standing, QStringLiteral("\\1") + kMasked);
    }
    return result;
}

QString SecretMask::field(const QString &text, int position) const
{
    if (text.contains(kMasked))
        return text;
    const QString masked = withoutValues(text);
    if (masked != text)
        return masked; // keeps a field name such as "pass=" in front
    return positions.contains(position) && !text.isEmpty() ? kMasked : text;
}

QString SecretMask::text(const QString &answer) const
{
    if (isEmpty())
        return answer;
    QStringList lines = answer.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const bool carriageReturn = line.endsWith(QLatin1Char('\r'));
        if (carriageReturn)
            line.chop(1);
        QStringList fields = withoutValues(line).split(QLatin1Char(','));
        for (int i = 0; i < fields.size(); ++i)
            fields[i] = field(fields.at(i), i);
        line = fields.join(QLatin1Char(','));
        if (carriageReturn)
            line += QLatin1Char('\r');
    }
    return lines.join(QLatin1Char('\n'));
}

QString SecretMask::readAnswer(const QString &answer)
{
    static const QRegularExpression partEnds(QStringLiteral("(\\||\\n)"));

    QString result;
    int start = 0;
    while (start <= answer.size()) {
        const QRegularExpressionMatch end = partEnds.match(answer, start);
        const int stop = end.hasMatch() ? end.capturedStart() : answer.size();
        QString part = answer.mid(start, stop - start);
        for (const CommandRule &rule : commandRules()) {
            if (rule.keyword.match(part).hasMatch()) {
                QVector<int> secretFields;
                for (int field = rule.position; field <= part.count(QLatin1Char(',')); ++field)
                    secretFields.append(field);
                part = SecretMask(secretFields, {}).text(part);
                break;
            }
        }
        result += part;
        if (!end.hasMatch())
            break;
        result += end.captured(1);
        start = end.capturedEnd();
    }
    return result;
}

QString SecretMask::commandLine(const QString &line)
{
    // A set command as sent reads like its echo: keyword, blank, values.
    return readAnswer(line);
}

bool SecretMask::isSecretField(const QString &groupKey, const QString &field)
{
    return std::any_of(std::begin(kSecretFields), std::end(kSecretFields), [&](const SecretField &row) {
        return groupKey.startsWith(QLatin1String(row.groupPrefix)) && field == QLatin1String(row.field);
    });
}
