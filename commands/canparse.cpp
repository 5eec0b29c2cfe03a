/*
 * Turns CAN answers into settings groups, records, maps and flags. Some functions search the text
 * with patterns; others take it apart into values and tell these by position or by a leading key.
 * Configuration groups found by pattern go through walkGroups(), and the current-layer functions
 * go through layerOne(), which lets only layer 1 pass. Where a keyword is tested first, an empty
 * optional means that the answer is of another kind, not that its content was bad. The functions
 * share only constant patterns, so they can be called in any order.
 */
#include "canparse.h"

#include "commands/answertext.h"

#include <QRegularExpression>

namespace CanParse {

namespace {

QRegularExpression anyCase(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

// A run of groups prefix0, prefix1 ... from every match of the pattern.
QList<Group> walkGroups(const QString &text, const QRegularExpression &pattern, const QString &prefix,
                        const QStringList &fields)
{
    // The field names must stand in the order in which the pattern opens its capture groups,
    // because name i-1 is paired with capture i. Captures beyond the last name are not stored.
    QList<Group> groups;
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(text, pattern)) {
        QStringList captures;
        for (int i = 1; i <= fields.size(); ++i)
            captures.append(match.captured(i));
        // The number is the list size before this append, so the first match gets 0 and the
        // numbering has no gaps.
        groups.append({prefix + QString::number(groups.size()), AnswerText::fieldPairs(fields, captures)});
    }
    return groups;
}

// Success of a current-layer answer: the pattern matches somewhere and names layer 1.
std::optional<QRegularExpressionMatch> layerOne(const QString &answer, const QRegularExpression &pattern)
{
    // Only the first match is looked at: if it names another layer, the result is nothing even
    // when a layer 1 item follows. Answers with several items are therefore split before they come
    // here. The pattern must have a group called conf_layer, or no answer is accepted.
    const QRegularExpressionMatch match = pattern.match(answer);
    if (!match.hasMatch() || match.captured(QStringLiteral("conf_layer")) != QLatin1String("1"))
        return std::nullopt;
    return match;
}

} // namespace

QList<Group> filterGroups(const QString &answer)
{
    // The id needs exactly eight hex digits, while offset, size, formula and description may be
    // empty. For example "0x18FEF100,8,16,1,x*0.5,Speed" gives offset "8", size "16", type "1",
    // formula "x*0.5" and description "Speed".
    static const QRegularExpression filter(QStringLiteral(
        "(0x[0-9a-fA-F]{8}),(\\d{0,2}),(\\d{0,2}),(\\d),([\\w\\.\\-\\*\\+\\%\\^/\\(\\)]{0,10}),(\\w{0,10})"));
    const QString rest = AnswerText::removeText(answer, QStringLiteral("CANFILTERS="));
    return walkGroups(rest, filter, QStringLiteral("canFilterParams_"),
                      {"id", "offset", "size", "type", "formula", "description"});
}

QList<Group> pusherGroups(const QString &answer)
{
    // The sixth capture is the whole data run, and a byte belongs to it only with its comma behind
    // it: "100,0x123,0,0,2,0x11,0x22," gives the data "0x11,0x22,". The seventh, inner group only
    // serves the repetition and has no field name. A frame without data still yields six fields,
    // the last one empty.
    static const QRegularExpression frame(QStringLiteral(
        "(\\d+),(0x[0-9a-fA-F]{1,8}),([0-1]),(\\d+),([0-8]),*((0x[0-9a-fA-F]{1,2},){1,8})*"));
    const QString rest = AnswerText::removeText(answer, QStringLiteral("CANPUSH="));
    return walkGroups(rest, frame, QStringLiteral("can_pusher_"), {"period", "id", "ext", "rtr", "lenght", "data"});
}

QMap<int, QString> liveValues(const QString &answer)
{
    // A value of other characters gives no entry: "F3=-12.5" yields 3 -> "-12.5", but "F4=abc"
    // yields nothing for 4.
    static const QRegularExpression item(QStringLiteral("F(\\d{1,2})=([0-9\\.\\-]+)"));
    QMap<int, QString> values;
    const QString rest = QString(answer).remove(QStringLiteral("CAN "));
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(rest, item))
        values.insert(match.captured(1).toInt(), match.captured(2));
    return values;
}

std::optional<AutoBaud> autoBaud(const QString &answer, const QString &keyword)
{
    if (!AnswerText::contains(answer, keyword))
        return std::nullopt;
    // The keyword has to be that of the interface asked. With "CANAUTOBAUD", the answer
    // "CANAUTOBAUD1=500000" keeps its prefix, does not read as a number and comes out as an error.
    const QString rest = AnswerText::removeText(answer, keyword + QLatin1Char('='));
    bool number = false;
    const int speed = rest.toInt(&number);
    if (!number || speed < 1)
        return AutoBaud{};
    return AutoBaud{true, rest};
}

bool resetDone(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("CANRESET")))
        return false;
    bool number = false;
    const uint value = AnswerText::removeText(answer, QStringLiteral("CANRESET=")).toUInt(&number);
    return number && value == 1;
}

std::optional<can_params_t> currentMode(const QString &answer, bool secondInterface)
{
    // "0*" accepts both "CANMODE=" and "CANMODE0=" but not "CANMODE1=", so an answer of the second
    // interface is not taken for the first. "CANMODE=L:1,2,250000,1" gives mode "2", baud "250000"
    // and active "1"; a baud of fewer than five or more than seven digits gives nothing.
    static const QRegularExpression can0(QStringLiteral(
        "CANMODE0*=L:(?<conf_layer>\\d),(?<mode>\\d),(?<baud>\\d{5,7}),(?<active>[0-1])"));
    static const QRegularExpression can1(QStringLiteral(
        "CANMODE1=L:(?<conf_layer>\\d),(?<mode>\\d),(?<baud>\\d{5,7}),(?<active>[0-1])"));
    const auto match = layerOne(answer, secondInterface ? can1 : can0);
    if (!match)
        return std::nullopt;
    can_params_t params;
    params.mode = match->captured(QStringLiteral("mode"));
    params.baud = match->captured(QStringLiteral("baud"));
    params.active = match->captured(QStringLiteral("active"));
    return params;
}

std::optional<uint> currentBaseProgram(const QString &answer)
{
    static const QRegularExpression program(QStringLiteral("BASECONFIG=L:(?<conf_layer>\\d),(?<prog_num>\\d+)"));
    const auto match = layerOne(answer, program);
    if (!match)
        return std::nullopt;
    return match->captured(QStringLiteral("prog_num")).toUInt();
}

QMap<quint32, can_flt_t> currentFilters(const QString &answer)
{
    static const QRegularExpression line(QStringLiteral(
        "CANFILTER(?<flt_num>\\d{1,2})=L:(?<conf_layer>\\d),(?<id>0x[0-9a-fA-F]{8}),(?<offset>\\d{0,2}),"
        "(?<size>\\d{0,2}),(?<type>\\d),(?<formula>[\\w\\.\\-\\*\\+\\%\\^/\\(\\)]{0,10}),(?<name>\\w{0,10})"));
    QMap<quint32, can_flt_t> filters;
    // Each item is matched alone because layerOne() sees one match per text. An item that is
    // unreadable or of another layer is skipped without losing the rest, and a filter number that
    // comes twice keeps the later item.
    for (const QString &part : answer.split(QLatin1Char('|'), Qt::KeepEmptyParts)) {
        const auto match = layerOne(part, line);
        if (!match)
            continue;
        can_flt_t filter;
        filter.id = match->captured(QStringLiteral("id"));
        filter.offset = match->captured(QStringLiteral("offset"));
        filter.size = match->captured(QStringLiteral("size"));
        filter.type = match->captured(QStringLiteral("type"));
        filter.formula = match->captured(QStringLiteral("formula"));
        filter.name = match->captured(QStringLiteral("name"));
        filters.insert(match->captured(QStringLiteral("flt_num")).toUInt(), filter);
    }
    return filters;
}

QMap<quint32, can_push_t> currentPushers(const QString &answer)
{
    // The data items are taken as one run after the length (up to eight, each
    // after its comma); a first-match engine must not stop at an empty run.
    static const QRegularExpression line(QStringLiteral(
        "CANPUSH(?<push_num>\\d{1,2})=L:(?<conf_layer>\\d),(?<period>\\d+),(?<id>0x[0-9a-fA-F]{1,8}),"
        "(?<ext>[0-1]),(?<rtr>[0-1]),(?<dlc>\\d)(?<bytes>(,+0x[0-9a-fA-F]{1,2}){0,8}),*"));
    QMap<quint32, can_push_t> frames;
    for (const QString &part : answer.split(QLatin1Char('|'), Qt::KeepEmptyParts)) {
        const auto match = layerOne(part, line);
        if (!match)
            continue;
        can_push_t frame;
        frame.period = match->captured(QStringLiteral("period"));
        frame.id = match->captured(QStringLiteral("id"));
        frame.ext = match->captured(QStringLiteral("ext"));
        frame.rtr = match->captured(QStringLiteral("rtr"));
        frame.dlc = match->captured(QStringLiteral("dlc"));
        // The run starts with a comma, as in ",0x11,0x22". Skipping empty parts drops the piece
        // before it, so that "0x11" lands in bytes[0] and not in bytes[1].
        const QStringList bytes = match->captured(QStringLiteral("bytes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The count comes from the data found, not from dlc; entries past it stay as can_push_t
        // sets them up.
        for (int i = 0; i < qMin(8, bytes.size()); ++i)
            frame.bytes[i] = bytes.at(i);
        frames.insert(match->captured(QStringLiteral("push_num")).toUInt(), frame);
    }
    return frames;
}

CANLOG_DATA canLog(const QString &answer)
{
    // Item key, the text removed from the item, the slot it fills.
    struct Key
    {
        const char *key;
        const char *removed;
        int slot;
    };
    // Keys that share a slot, such as "E=" and "F=", are alternatives for one value. For "S=",
    // "P=" and "WA=" the "0x" is removed too, so "S=0x1F" is stored as "1F". Keys are compared
    // with the start of the item, which keeps "B=" from catching "WB=5". A slot has to stay within
    // 0 to 20.
    static const Key keys[] = {
        {"E=", "E=", 0},     {"F=", "F=", 0},     {"H=", "H=", 1},     {"I=", "I=", 2},    {"A=", "A=", 3},
        {"B=", "B=", 3},     {"C=", "C=", 4},     {"D=", "D=", 4},     {"G=", "G=", 5},    {"R=", "R=", 5},
        {"S=", "S=0x", 6},   {"P=", "P=0x", 7},   {"K=", "K=", 8},     {"L=", "L=", 9},    {"M=", "M=", 10},
        {"N=", "N=", 11},    {"O=", "O=", 12},    {"WB=", "WB=", 13},  {"WC=", "WC=", 14}, {"WE=", "WE=", 15},
        {"WF=", "WF=", 16},  {"WA=", "WA=0x", 17}, {"XB=", "XB=", 18}, {"U=", "U=", 19},   {"V=", "V=", 19},
        {"J=", "J=", 20},
    };

    QString rest = answer;
    if (rest.contains(QLatin1String("CANLOG")))
        rest.remove(QStringLiteral("CANLOG "));
    CANLOG_DATA data;
    const QStringList items = AnswerText::values(rest);
    // Backwards, so that the first item of a key in the answer decides its slot.
    for (int i = items.size() - 1; i >= 0; --i) {
        const QString &item = items.at(i);
        for (const Key &key : keys) {
            if (item.startsWith(QLatin1String(key.key))) {
                // A later assignment overwrites an earlier one: for "E=5,F=7" the walk first puts
                // "7" into slot 0 and then replaces it with "5".
                data.values[key.slot] = QString(item).remove(QLatin1String(key.removed));
                break;
            }
        }
    }
    return data;
}

std::optional<QStringList> scanState(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("CANSCAN")))
        return std::nullopt;
    return AnswerText::values(AnswerText::removeText(answer, QStringLiteral("CANSCAN=")));
}

QList<CAN_SCAN_PARAMS> scanRecords(const QString &answer)
{
    // The data run ends at the first value that does not begin with "0x", which is where the next
    // record's count starts. In "15,0x100,2,0x11,0x22,7,0x200,1,0x33" the first record has the
    // data "0x11,0x22," and the second begins at 7.
    static const QRegularExpression record(QStringLiteral("(\\d+),(0x\\w+),(\\d),((0x\\w+,*){1,8})"));
    static const QRegularExpression trailingComma(QStringLiteral(",$"));
    const QString rest = QString(answer).remove(QStringLiteral("CANSCAN="));
    QList<CAN_SCAN_PARAMS> records;
    for (const QRegularExpressionMatch &match : AnswerText::matchAll(rest, record)) {
        CAN_SCAN_PARAMS params;
        params.msgCount = match.captured(1);
        params.msgId = match.captured(2);
        params.byteCount = match.captured(3).toInt();
        // The comma that separates this record from the next is caught with the data and is taken
        // off here.
        params.data = match.captured(4).remove(trailingComma);
        records.append(params);
    }
    return records;
}

std::optional<CAN_BASE_VALUES> baseValues(const QString &answer)
{
    // Anchored at the start, so an "EXBASE" answer is not read as a "BASE" one.
    static const QRegularExpression keyword = anyCase(QStringLiteral("^BASE"));
    if (!AnswerText::matches(answer, keyword))
        return std::nullopt;
    // Ties each key to the member it fills, so a further value needs only a row here and its
    // member in the record.
    static const struct
    {
        const char *key;
        QString CAN_BASE_VALUES::*slot;
    } keys[] = {
        {"HOUR=", &CAN_BASE_VALUES::HOUR}, {"VDHR=", &CAN_BASE_VALUES::VDHR}, {"LFC=", &CAN_BASE_VALUES::LFC},
        {"LFE=", &CAN_BASE_VALUES::LFE},   {"FL=", &CAN_BASE_VALUES::FL},     {"RPM=", &CAN_BASE_VALUES::RPM},
        {"ET=", &CAN_BASE_VALUES::ET},     {"VS=", &CAN_BASE_VALUES::VS},     {"FLAGS=", &CAN_BASE_VALUES::FLAGS},
    };
    CAN_BASE_VALUES values;
    const QStringList items = AnswerText::values(AnswerText::removeText(answer, QStringLiteral("BASE ")));
    for (const QString &item : items) {
        for (const auto &key : keys) {
            if (item.startsWith(QLatin1String(key.key))) {
                // The items are walked forwards, so a repeated key keeps its last value, unlike in
                // canLog(). "RPM=1500" sets RPM to "1500".
                values.*key.slot = QString(item).remove(QLatin1String(key.key));
                break;
            }
        }
    }
    return values;
}

std::optional<QMap<QString, QString>> extBaseValues(const QString &answer)
{
    // The space belongs to the test: it keeps "EXBASEMASK=" and "EXBASELOAD=" answers out.
    if (!answer.startsWith(QLatin1String("EXBASE "), Qt::CaseInsensitive))
        return std::nullopt;
    QMap<QString, QString> values;
    for (const QString &item : AnswerText::values(AnswerText::removeText(answer, QStringLiteral("EXBASE ")))) {
        const QStringList nameValue = item.split(QLatin1Char('='), Qt::KeepEmptyParts);
        // Only the first two pieces count, so "X=1=2" stores X -> "1". A name that comes again
        // replaces the earlier value.
        values.insert(AnswerText::part(nameValue, 0), AnswerText::part(nameValue, 1));
    }
    return values;
}

std::optional<QList<Group>> extBaseMaskGroups(const QString &answer)
{
    if (!answer.startsWith(QLatin1String("EXBASEMASK"), Qt::CaseInsensitive))
        return std::nullopt;
    QList<Group> groups;
    const QStringList masks = AnswerText::values(AnswerText::removeText(answer, QStringLiteral("EXBASEMASK=")));
    // The group number is the position of the mask in the answer, so the order of the masks
    // decides the names under which they are stored.
    for (int i = 0; i < masks.size(); ++i)
        groups.append({QStringLiteral("ext_can_base_params_mask_block_") + QString::number(i),
                       {QStringLiteral("mask"), masks.at(i)}});
    return groups;
}

std::optional<QStringList> baseFindState(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("BASEFIND")))
        return std::nullopt;
    return AnswerText::values(AnswerText::removeText(answer, QStringLiteral("BASEFIND=")));
}

std::optional<bool> extBaseLoaded(const QString &answer)
{
    if (!answer.startsWith(QLatin1String("EXBASELOAD"), Qt::CaseInsensitive))
        return std::nullopt;
    // An unreadable result counts as false, not as nothing. Callers have to look at the value
    // inside the optional, since the optional itself also tests true for a load that was reported
    // as failed.
    bool number = false;
    const int result = AnswerText::removeText(answer, QStringLiteral("EXBASELOAD=")).toInt(&number);
    return number && result == 1;
}

} // namespace CanParse
