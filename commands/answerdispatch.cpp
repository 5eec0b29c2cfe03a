/*
 * Finds the handling of an answer by the id of the outstanding request, and builds the handlers
 * that many table rows share. The area tables are merged into one index on the first lookup, and
 * later lookups reuse it. A built handler tests the answer text, then either stores the group and
 * moves the sequence on, or leaves the retry decision to the context. Acknowledgement handlers
 * only report a state and start no next step.
 */
#include "answerdispatch.h"

#include "commands/commandid.h"

#include <QDebug>
#include <QHash>

namespace {

// The central list: one table function per area file (commands/answers_<area>.cpp).
// Adding an area is one line here.
using AreaTable = const AnswerHandlerTable &(*)();
const AreaTable areaTables[] = {
    &identityAnswerHandlers,
    &scriptAnswerHandlers,
    &commAnswerHandlers,
    &timeWifiAnswerHandlers,
    &trackingAnswerHandlers,
    &ioAnswerHandlers,
    &uploadAnswerHandlers,
    &serialAnswerHandlers,
    &rfidTachoAnswerHandlers,
    &cameraAnswerHandlers,
    &vehicleAnswerHandlers,
    &bleAnswerHandlers,
    &canAnswerHandlers,
    &liveValueAnswerHandlers,
    &moduleAnswerHandlers,
    &fileAnswerHandlers,
};

struct Dispatch
{
    // Points into the area tables, so each table must outlive the index and stay unchanged once it
    // is built.
    QHash<quint16, const AnswerHandler *> byId;
    QMap<quint16, int> claims;
};

const Dispatch &dispatch()
{
    static const Dispatch table = [] {
        Dispatch built;
        for (AreaTable area : areaTables) {
            for (const AnswerHandlerRow &row : area()) {
                for (quint16 id : row.ids) {
                    // The first row to claim an id keeps it; a later claim is only logged.
                    if (built.claims.value(id) > 0)
                        qWarning().noquote() << "Answer handling claimed twice: " + CommandIds::name(id);
                    else
                        built.byId.insert(id, &row.handle);
                    // Counted for rejected claims too, so an id named by two rows shows up as 2 in
                    // answerHandlerClaims().
                    built.claims[id] += 1;
                }
            }
        }
        return built;
    }();
    return table;
}

QRegularExpression keywordPrefix(const QString &keyword)
{
    // The keyword is escaped so that its characters match literally. At most one blank or "=" goes
    // with it: "PERIOD=10,20" leaves "10,20".
    return QRegularExpression(QRegularExpression::escape(keyword) + QStringLiteral("[ =]?"),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList toPairs(QString rest, const QStringList &fields, bool stripFieldNames)
{
    QStringList parts = AnswerText::values(rest);
    if (stripFieldNames)
        parts = AnswerText::valuesOf(parts);
    return AnswerText::fieldPairs(fields, parts);
}

} // namespace

const AnswerHandler *findAnswerHandler(quint16 id)
{
    return dispatch().byId.value(id, nullptr);
}

QMap<quint16, int> answerHandlerClaims()
{
    return dispatch().claims;
}

std::optional<QStringList> parseConfigGroup(const ConfigGroup &row, const QString &answer)
{
    if (!AnswerText::contains(answer, row.keyword))
        return std::nullopt;
    // The prefix goes before any blanks or quotes do, since a prefix that contains them would no
    // longer match afterwards.
    QString rest = row.prefix.isEmpty()
                       ? AnswerText::removeFirstMatch(answer, keywordPrefix(row.keyword))
                       : AnswerText::removeText(answer, row.prefix);
    if (row.removeBlanks)
        rest = AnswerText::removeBlanks(rest);
    if (row.removeQuotes)
        rest = AnswerText::removeQuotes(rest);
    return toPairs(rest, row.fields, row.stripFieldNames);
}

AnswerHandler configGroup(const ConfigGroup &row)
{
    // The row is captured by value because the handler lives on in a table after the caller's row
    // is gone.
    return [row](AnswerContext &ctx) {
        if (const auto pairs = parseConfigGroup(row, ctx.answer()))
            ctx.storeGroup(row.group, *pairs);
        else
            ctx.notRecognised(row.inWriteMode);
    };
}

AnswerHandler configGroup(const ConfigGroupByPattern &row)
{
    return [row](AnswerContext &ctx) {
        if (!AnswerText::matches(ctx.answer(), row.pattern)) {
            ctx.notRecognised(row.inWriteMode);
            return;
        }
        // Only the first match is cut, so the same text further on stays part of the values.
        const QString rest = AnswerText::removeFirstMatch(ctx.answer(), row.pattern);
        ctx.storeGroup(row.group, toPairs(rest, row.fields, row.stripFieldNames));
    };
}

namespace {

AnswerHandler acknowledged(std::function<bool(const QString &)> ok, DevStates okState,
                           std::optional<DevStates> errorState, bool endsWriteMode)
{
    return [=](AnswerContext &ctx) {
        // Write mode ends whether or not the answer is a success, and before the report, so
        // directly connected receivers of the status signal already see it off.
        if (endsWriteMode)
            ctx.setWriteMode(false);
        if (ok(ctx.answer()))
            ctx.report(okState);
        else if (errorState)
            ctx.report(*errorState);
    };
}

} // namespace

AnswerHandler acknowledgement(const QString &okText, DevStates okState, std::optional<DevStates> errorState,
                              bool endsWriteMode)
{
    return acknowledged([okText](const QString &answer) { return AnswerText::contains(answer, okText); }, okState,
                        errorState, endsWriteMode);
}

AnswerHandler acknowledgement(const QRegularExpression &okPattern, DevStates okState,
                              std::optional<DevStates> errorState, bool endsWriteMode)
{
    return acknowledged([okPattern](const QString &answer) { return AnswerText::matches(answer, okPattern); },
                        okState, errorState, endsWriteMode);
}
