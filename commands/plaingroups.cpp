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
    ConfigGroup spec;
    spec.keyword = keyword;
    spec.prefix = keyword + QLatin1Char('=');
    spec.group = group;
    spec.fields = fields;
    spec.inWriteMode = inWriteMode;
    spec.stripFieldNames = false;
    return spec;
}

QString restAfter(const QString &answer, const QString &keyword)
{
    return AnswerText::removeText(answer, keyword + QLatin1Char('='));
}

AnswerHandler wholeRestGroup(const QString &keyword, const QString &group, const QString &field,
                             AnswerContext::WhenUnrecognised inWriteMode)
{
    return [=](AnswerContext &ctx) {
        if (!AnswerText::contains(ctx.answer(), keyword)) {
            ctx.notRecognised(inWriteMode);
            return;
        }
        ctx.storeGroup(group, {field, restAfter(ctx.answer(), keyword)});
    };
}
