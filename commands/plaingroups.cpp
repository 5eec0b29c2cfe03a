/*
 * Builds two kinds of configuration entry: plainGroup fills a ConfigGroup whose prefix is the
 * keyword with "=", while wholeRestGroup returns a handler that stores what restAfter leaves as
 * one value.
 */
#include "plaingroups.h"

QStringList fieldNames(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

ConfigGroup plainGroup(const QString &keyword, const QString &group, const QStringList &fields,
                       AnswerContext::WhenUnrecognised inWriteMode)
{
    ConfigGroup row;
    row.keyword = keyword;
    row.prefix = keyword + QLatin1Char('=');
    row.group = group;
    row.fields = fields;
    row.inWriteMode = inWriteMode;
    row.stripFieldNames = false;
    return row;
}

QString restAfter(const QString &answer, const QString &keyword)
{
    return AnswerText::removeText(answer, keyword + QLatin1Char('='));
}

AnswerHandler wholeRestGroup(const QString &keyword, const QString &group, const QString &field,
                             AnswerContext::WhenUnrecognised inWriteMode)
{
    // Captures by copy: the handler can run after this call has returned, when references to the
    // arguments would dangle.
    return [=](AnswerContext &ctx) {
        if (!AnswerText::contains(ctx.answer(), keyword)) {
            ctx.notRecognised(inWriteMode);
            return;
        }
        // "KEY=a,b" is stored as the single value "a,b".
        ctx.storeGroup(group, {field, restAfter(ctx.answer(), keyword)});
    };
}
