/*
 * Fills eco-driving, refrigerator and FMS records from comma-separated text. Except for ecoConfig,
 * which reads its values by position, the functions look each item up in a table that pairs a key
 * with a record field, so supporting a new item means adding a table row. No state outlives a
 * call. The direction of the walk decides which of two items with the same key is kept.
 */
#include "vehicleparse.h"

#include "commands/answertext.h"

#include <QRegularExpression>

namespace VehicleParse {

namespace {

// The pointer to member lets one lookup serve different record types.
template <typename Record>
struct Item
{
    const char *key; // without its "="
    QString Record::*field;
};

// Items whose key begins the item, with case; the key and its "=" are
// removed wherever they occur in the item.
template <typename Record, std::size_t N>
void takeLeadingKey(Record &record, const Item<Record> (&items)[N], const QString &item)
{
    for (const Item<Record> &known : items) {
        // The "=" belongs to the test: "FL2=7" does not begin with "FL=", so it passes that row
        // and reaches FL2 whatever the row order.
        const QString key = QLatin1String(known.key) + QLatin1Char('=');
        if (item.startsWith(key)) {
            record.*known.field = QString(item).remove(key);
            return;
        }
    }
}

const Item<ECO_VALUES> ecoItems[] = {
    {"MaxAcc", &ECO_VALUES::MaxAcc},
    {"MaxBrk", &ECO_VALUES::MaxBrk},
    {"MaxCrn", &ECO_VALUES::MaxCrn},
    {"MaxVrt", &ECO_VALUES::MaxVrt},
};

using IQ = IQFREEZE_PARAMS;
const Item<IQ> iqfreezeItems[] = {
    {"flags", &IQ::flags}, {"t1", &IQ::t1},   {"t2", &IQ::t2},     {"t3", &IQ::t3},   {"sp1", &IQ::sp1},
    {"sp2", &IQ::sp2},     {"sp3", &IQ::sp3}, {"amb", &IQ::amb},   {"afz", &IQ::afz}, {"rpm", &IQ::rpm},
    {"cnf1", &IQ::cnf1},   {"st1", &IQ::st1}, {"st2", &IQ::st2},   {"st3", &IQ::st3}, {"btv", &IQ::btv},
    {"bta", &IQ::bta},     {"ad1", &IQ::ad1}, {"ad2", &IQ::ad2},   {"ad3", &IQ::ad3}, {"ad4", &IQ::ad4},
    {"ad5", &IQ::ad5},     {"ad6", &IQ::ad6}, {"hm", &IQ::hm},     {"hme", &IQ::hme}, {"hmt", &IQ::hmt},
    {"ut", &IQ::ut},       {"t", &IQ::t},     {"rtm", &IQ::rtm},   {"alc", &IQ::alc},
};

const Item<FMS_DATA> fmsItems[] = {
    {"TFU", &FMS_DATA::TFU},       {"FL", &FMS_DATA::FL},         {"ECT", &FMS_DATA::ECT},
    {"ES", &FMS_DATA::ES},         {"ETH", &FMS_DATA::ETH},       {"HRTVD", &FMS_DATA::HRTVD},
    {"EPL", &FMS_DATA::EPL},       {"APP", &FMS_DATA::APP},       {"AW1", &FMS_DATA::AW1},
    {"AW2", &FMS_DATA::AW2},       {"AW3", &FMS_DATA::AW3},       {"AW4", &FMS_DATA::AW4},
    {"AW5", &FMS_DATA::AW5},       {"HRLFC", &FMS_DATA::HRLFC},   {"FL2", &FMS_DATA::FL2},
    {"VS", &FMS_DATA::VS},         {"EOP", &FMS_DATA::EOP},       {"EOT", &FMS_DATA::EOT},
    {"EOL", &FMS_DATA::EOL},       {"BPP", &FMS_DATA::BPP},       {"ARPT", &FMS_DATA::ARPT},
    {"AEPT", &FMS_DATA::AEPT},     {"CG", &FMS_DATA::CG},         {"GCVW", &FMS_DATA::GCVW},
    {"SBAPC1", &FMS_DATA::SBAPC1}, {"SBAPC2", &FMS_DATA::SBAPC2}, {"FR", &FMS_DATA::FR},
    {"ADEFL", &FMS_DATA::ADEFL},
};

// The item carries "key=" in any case, the key standing as a whole word (not
// preceded by a letter or digit).
bool carriesKey(const QString &item, const QString &key)
{
    const QString withEquals = key + QLatin1Char('=');
    for (int at = item.indexOf(withEquals, 0, Qt::CaseInsensitive); at >= 0;
         at = item.indexOf(withEquals, at + 1, Qt::CaseInsensitive)) {
        // For key t1 in "st1=5", "t1=" is found at 1 behind the letter s and passed over; the
        // search goes on from 2 because a later place may still stand alone. Testing for 0 first
        // keeps at(-1) from being read.
        if (at == 0 || !item.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

ECO_VALUES ecoValues(const QString &rest)
{
    ECO_VALUES values;
    // Walks forward, so "MaxAcc=1,MaxAcc=2" ends with 2.
    for (const QString &item : AnswerText::values(rest))
        takeLeadingKey(values, ecoItems, item);
    return values;
}

ECO_CONFIG ecoConfig(const QString &rest)
{
    const QStringList parts = AnswerText::values(rest);
    ECO_CONFIG config;
    // The caller cannot tell a sent 0 from an unreadable mode.
    config.mode = AnswerText::part(parts, 0).toInt(); // 0 when not a number
    config.W = AnswerText::part(parts, 1);
    config.X = AnswerText::part(parts, 2);
    config.Y = AnswerText::part(parts, 3);
    config.Z = AnswerText::part(parts, 4);
    config.G = AnswerText::part(parts, 5);
    return config;
}

IQFREEZE_PARAMS iqfreezeParams(const QString &text)
{
    IQFREEZE_PARAMS params;
    // Empty items carry no key, so skipping them loses nothing.
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // From the last item to the first: the earliest item of a key wins.
    for (int i = items.size() - 1; i >= 0; --i) {
        // For "hm=1,hm=2" the walk stores 2 first and then 1 over it.
        const QString &item = items.at(i);
        for (const Item<IQ> &known : iqfreezeItems) {
            const QString key = QLatin1String(known.key);
            // Key t is held to the very start of the item and to lower case; the other keys may
            // stand further in.
            const bool carries = key == QLatin1String("t") ? item.startsWith(QLatin1String("t="))
                                                            : carriesKey(item, key);
            if (carries)
                params.*known.field = QString(item).remove(key + QLatin1Char('='));
        }
    }
    return params;
}

// Uses the same lookup as ecoValues, which overwrites a field that is already set, but walks
// backwards: "CG=1,CG=2" ends with 1.
FMS_DATA fmsData(const QString &text)
{
    FMS_DATA data;
    const QStringList items = AnswerText::values(text);
    // From the last item to the first: the earliest item of a key wins.
    for (int i = items.size() - 1; i >= 0; --i)
        takeLeadingKey(data, fmsItems, items.at(i));
    return data;
}

} // namespace VehicleParse
