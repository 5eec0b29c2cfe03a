/*
 * Takes configuration answers apart into flat name, value, name, value lists. settingGroup,
 * numberedGroup and walkGroup return handlers that test the keyword first, then either store the
 * fields through the answer context or report the answer as not recognised. The parsing functions
 * behind them never touch the context and work on text alone. Prefixes are removed before the
 * split at commas, because otherwise they would stay inside the first value.
 */
#include "settingsparse.h"

#include "commands/answerkeywords.h"

#include <QDebug>

#include <iterator>

using namespace AnswerText;

namespace {

QStringList takeFields(Take take, const QStringList &names, const QString &rest)
{
    // With EveryPart and the name "net_%1", "a,,b" becomes net_0=a, net_1 empty and net_2=b. Rest
    // does not split, so a value that holds commas stays whole.
    switch (take) {
    case Take::Rest:
        return {part(names, 0), rest};
    case Take::EveryPart:
        return SettingsParse::indexedFields(part(names, 0), values(rest));
    case Take::Parts:
        break;
    }
    return fieldPairs(names, values(rest));
}

QString removeWithCase(QString text, const QString &label)
{
    return text.remove(label, Qt::CaseSensitive);
}

} // namespace

std::optional<QStringList> parseSettingGroup(const SettingGroup &row, const QString &answer)
{
    if (!contains(answer, row.keyword))
        return std::nullopt;
    const QString prefix = row.keyword + QLatin1Char('=');
    QString rest = row.prefixWithCase ? removeWithCase(answer, prefix) : removeText(answer, prefix);
    // Blanks go after the prefix, not before, so that a prefix holding a blank of its own is still
    // found.
    if (row.removeBlanks)
        rest = removeBlanks(rest);
    return takeFields(row.take, row.fields, rest);
}

AnswerHandler settingGroup(const SettingGroup &row)
{
    // The row is captured by value because the handler runs after this call, when a temporary row
    // would be gone.
    return [row](AnswerContext &ctx) {
        if (const auto fields = parseSettingGroup(row, ctx.answer()))
            ctx.storeGroup(row.group, *fields);
        else
            ctx.notRecognised(row.inWriteMode);
    };
}

std::optional<NumberedAnswer> parseNumberedGroup(const NumberedGroup &row, const QString &answer)
{
    if (!contains(answer, row.keyword))
        return std::nullopt;
    NumberedAnswer parsed;
    const QList<QRegularExpressionMatch> found = matchAll(answer, row.numberPattern);
    // The last match counts: with groupPrefix "input_limits_" and a last capture of "3" the group
    // is input_limits_3. Without a match the number stays empty and the bare prefix is the group.
    const QString number = found.isEmpty() ? QString() : found.last().captured(1);
    parsed.numbered = !number.isEmpty();
    parsed.group = row.groupPrefix + number;
    parsed.fields = takeFields(row.take, row.fields, removeMatches(answer, row.prefixPattern));
    return parsed;
}

AnswerHandler numberedGroup(const NumberedGroup &row)
{
    return [row](AnswerContext &ctx) {
        const auto parsed = parseNumberedGroup(row, ctx.answer());
        if (!parsed) {
            ctx.notRecognised(row.inWriteMode);
            return;
        }
        if (!parsed->numbered)
            qDebug().noquote() << QStringLiteral("Answer without its number, stored as %1/C:12").arg(parsed->group);
        ctx.storeGroup(parsed->group, parsed->fields);
    };
}

AnswerHandler walkGroup(const QString &keyword, const QString &group, AnswerWalk fields)
{
    // AnswerWalk is a plain function pointer, so gprsFields with its optional result and
    // operatorListFields with its flag do not fit here. The keyword is only tested: the walk gets
    // the whole answer and removes its own prefix.
    return [=](AnswerContext &ctx) {
        if (!contains(ctx.answer(), keyword)) {
            ctx.notRecognised();
            return;
        }
        ctx.storeGroup(group, fields(ctx.answer()));
    };
}

namespace SettingsParse {

QStringList indexedFields(const QString &namePattern, const QStringList &values, int firstIndex)
{
    QStringList fields;
    fields.reserve(values.size() * 2);
    for (int i = 0; i < values.size(); ++i) {
        fields.append(namePattern.arg(firstIndex + i));
        fields.append(values.at(i));
    }
    return fields;
}

QStringList phoneFields(const QString &answer)
{
    if (contains(answer, QStringLiteral("PHONES=")))
        return indexedFields(QStringLiteral("number_%1"), values(removeText(answer, QStringLiteral("PHONES="))));

    // Older firmware: "PHONES (1=111 2=222)"; what stands before the first label is not a number.
    static const QRegularExpression label(QStringLiteral(" \\d="));
    // The blank before the bracket must survive, since each label needs a leading one. The example
    // becomes " 1=111 2=222", splits into an empty piece, 111 and 222, and mid(1) drops the empty
    // piece. The label digits are lost, so numbering follows position from 0.
    QString rest = removeText(answer, QStringLiteral("PHONES"));
    rest.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return indexedFields(QStringLiteral("number_%1"), rest.split(label, Qt::KeepEmptyParts).mid(1));
}

std::optional<QStringList> gprsFields(const QString &answer)
{
    static const QRegularExpression label(QStringLiteral("(SETGPRS|GPRS)\\d[:\\s|\\s]"));
    QString rest = removeMatches(answer, label);
    rest = removeBlanks(removeText(rest, QStringLiteral("GPRS: ")));
    const QStringList parts = values(rest);
    // A comma inside a value makes a fourth part, so the whole answer is then turned down rather
    // than stored shifted.
    if (parts.size() != 3)
        return std::nullopt;
    return QStringList{QStringLiteral("apn"),  removeText(part(parts, 0), QStringLiteral("APN=")),
                       QStringLiteral("user"), removeText(part(parts, 1), QStringLiteral("user=")),
                       QStringLiteral("pass"), removeText(part(parts, 2), QStringLiteral("pass="))};
}

QStringList serverFields(const QString &answer)
{
    static const char *const names[][2] = {{"ip", "port"}, {"dn", "dn_port"}, {"third_ip", "third_port"}};
    QString rest = answer;
    for (const QString &keyword : AnswerKeywords::of(QStringLiteral("SETSERV")))
        rest = removeText(rest, keyword + QLatin1Char('='));
    const QStringList servers = values(rest);
    QStringList fields;
    for (int i = 0; i < int(std::size(names)) && i < servers.size(); ++i) {
        const QStringList hostPort = part(servers, i).split(QLatin1Char(':'), Qt::KeepEmptyParts);
        fields << QLatin1String(names[i][0]) << part(hostPort, 0) << QLatin1String(names[i][1]) << part(hostPort, 1);
    }
    return fields;
}

QStringList operatorListFields(const QString &rest, bool emptyAsZero)
{
    QStringList codes = values(rest);
    // Filled before numbering, so "1,,3" becomes net_0=1, net_1=0, net_2=3.
    if (emptyAsZero) {
        for (QString &code : codes) {
            if (code.isEmpty())
                code = QStringLiteral("0");
        }
    }
    return indexedFields(QStringLiteral("net_%1"), codes);
}

QStringList numberListFields(const QString &rest)
{
    const QStringList parts = values(rest);
    // The first part is the enabled value, so numbering starts at 1 here, unlike the phone list's
    // 0; a lone "1" yields just enabled.
    return QStringList{QStringLiteral("enabled"), part(parts, 0)}
           + indexedFields(QStringLiteral("number_%1"), parts.mid(1), 1);
}

QStringList periodFields(const QString &answer)
{
    const QStringList parts = values(removeBlanks(removeText(answer, QStringLiteral("PERIOD "))));
    QStringList fields{QStringLiteral("min"), removeWithCase(part(parts, 0), QStringLiteral("min="))};
    if (parts.size() > 1)
        fields << QStringLiteral("max") << removeWithCase(part(parts, 1), QStringLiteral("max="));
    return fields;
}

QStringList trackFields(const QString &answer)
{
    static const QStringList names{QStringLiteral("speed_min"),
                                   QStringLiteral("angle"),
                                   QStringLiteral("distance"),
                                   QStringLiteral("speed_change"),
                                   QStringLiteral("min_diastance_between_points"),
                                   QStringLiteral("threshold_speed"),
                                   QStringLiteral("additional_points")};
    static const QRegularExpression label(QStringLiteral("TRACK[\\s|=]"));
    const QStringList parts = values(removeMatches(answer, label));
    // The names are cut to the number of parts, so three values store speed_min, angle and
    // distance and leave no empty fields for the other four.
    return fieldPairs(names.mid(0, qMin(parts.size(), names.size())), parts);
}

OutputState outputState(const QString &answer)
{
    static const QRegularExpression output(QStringLiteral("OUTPUT(\\d)=(\\d)"));
    const QList<QRegularExpressionMatch> found = matchAll(answer, output);
    if (found.isEmpty())
        return {};
    // With "OUTPUT1=0 OUTPUT2=1" the last match wins: number 2, state 1.
    return {found.last().captured(1), found.last().captured(2)};
}

} // namespace SettingsParse
