/*
 * Binds the request codes of the communication settings to the handlers of their answers. Each
 * handler follows the same path: test for the keyword, call notRecognised() if it is missing,
 * otherwise take the label off, turn the rest into name and value pairs and store them as one
 * group. Plain settings are described by a settingGroup() row, while settings with odd labels,
 * lists or positional values have a handler of their own. The group name is fixed when the table
 * is built and is not taken from the answer.
 */
#include "commands/answerdispatch.h"
#include "commands/answerkeywords.h"
#include "commands/settingsparse.h"

#include <QDebug>

// Communication settings: authorised phones, GPRS access of both SIM cards,
// servers and protocols, SIM switching, roaming, traffic, network lists,
// voice and ring settings, white and dial lists, base-station upload.

namespace {

using namespace SettingsParse;

// Both SETGPRS0 and SETGPRS1 may be answered under plain "GPRS", so the text does not always name
// the SIM card. The group bound to the request decides where the values go.
AnswerHandler gprs(const QString &keyword, const QString &group)
{
    return [keyword, group](AnswerContext &ctx) {
        if (!AnswerKeywords::recognised(keyword, ctx.answer())) {
            ctx.notRecognised();
            return;
        }
        // Only a set of fields that gprsFields() could build is stored, so a doubtful answer
        // cannot overwrite part of the group.
        if (const auto fields = gprsFields(ctx.answer())) {
            ctx.storeGroup(group, *fields);
            return;
        }
        // A value that holds a comma cannot be told apart from the next one: keep what we had.
        qDebug().noquote() << QStringLiteral("GPRS answer without exactly three values, %1 left unchanged/C:12")
                                  .arg(group);
        // The answer did belong to this request, so the sequence goes on although nothing was
        // stored; calling notRecognised() would treat it as somebody else's.
        ctx.recognised();
    };
}

void servers(AnswerContext &ctx)
{
    const QString &answer = ctx.answer();
    // Goes through the keyword table because the answer may be led by "SERVER" instead of the
    // request's own word. A plain search for "SETSERV" would turn such an answer away.
    if (!AnswerKeywords::recognised(QStringLiteral("SETSERV"), answer)) {
        ctx.notRecognised();
        return;
    }
    // The parser gets the whole answer with its label still on, unlike the list handlers below,
    // which strip the label first.
    ctx.storeGroup(QStringLiteral("server_params"), serverFields(answer));
}

void protocols(AnswerContext &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("SETPROTOCOL"))) {
        ctx.notRecognised(Unrecognised::GoesOnAtOnce);
        return;
    }
    // Each value stays in its slot: an empty second protocol before a third
    // one is the second, not the third moved up.
    const QString rest = AnswerText::removeText(ctx.answer(), QStringLiteral("SETPROTOCOL="));
    // split() keeps empty parts by default: "SETPROTOCOL=1,,2" gives "1", "" and "2", so main is
    // 1, alt is empty and third is 2. Skipping empty parts would store the 2 as alt.
    const QStringList values = rest.split(QLatin1Char(','));
    ctx.storeGroup(QStringLiteral("protocol"),
                   AnswerText::fieldPairs({QStringLiteral("main"), QStringLiteral("alt"), QStringLiteral("third")}, values));
}

// Either SIM card's roaming answer: any "ROAMING<digit>=" is taken off, so the
// group is the one of the read that is pending, whatever digit the answer names.
AnswerHandler roaming(const QString &group)
{
    return [group](AnswerContext &ctx) {
        // Static, so the pattern is compiled once and shared by the handlers of both SIM cards. It
        // takes exactly one digit: "ROAMING1=2" leaves "2".
        static const QRegularExpression label(QStringLiteral("ROAMING\\d="), QRegularExpression::CaseInsensitiveOption);
        if (!AnswerText::contains(ctx.answer(), QStringLiteral("ROAMING"))) {
            ctx.notRecognised(Unrecognised::GoesOnAtOnce);
            return;
        }
        ctx.storeGroup(group, {QStringLiteral("param"), AnswerText::removeMatches(ctx.answer(), label)});
    };
}

// Preferred (empty code stored as "0") and forbidden operator lists.
AnswerHandler operatorList(const QString &keyword, const QString &group, bool emptyAsZero)
{
    // Captured by value because the handler outlives this call: it is kept in the static table,
    // while the parameters are gone once the function returns.
    return [=](AnswerContext &ctx) {
        if (!AnswerText::contains(ctx.answer(), keyword)) {
            ctx.notRecognised();
            return;
        }
        // The keyword includes the list's digit, so the label taken off is "NETLIST0=" or
        // "BLACKLIST1=", with the same digit that the test above asked for.
        const QString rest = AnswerText::removeText(ctx.answer(), keyword + QLatin1Char('='));
        ctx.storeGroup(group, operatorListFields(rest, emptyAsZero));
    };
}

AnswerHandler numberList(const QString &keyword, const QString &group)
{
    return [=](AnswerContext &ctx) {
        if (!AnswerText::contains(ctx.answer(), keyword)) {
            ctx.notRecognised();
            return;
        }
        // Same steps as operatorList(), but the rest is read as a list of numbers and there is no
        // choice about empty entries.
        ctx.storeGroup(group, numberListFields(AnswerText::removeText(ctx.answer(), keyword + QLatin1Char('='))));
    };
}

} // namespace

const AnswerHandlerTable &commAnswerHandlers()
{
    // Built on the first call and then reused. The paired settings of the two SIM cards have a row
    // each with their own group, as sharing a row would let one card's answer replace the other's
    // values. A settingGroup() row that leaves out its last members gets their defaults, so
    // TRAFFIC names neither how the values are taken nor what happens when the answer is not
    // recognised.
    static const AnswerHandlerTable table = {
        {{CMD_PHONES_READ, CMD_PHONES_WRITE}, walkGroup(QStringLiteral("PHONES"), QStringLiteral("phones"), &phoneFields)},
        {{CMD_SETGPRS0_READ, CMD_SETGPRS0_WRITE}, gprs(QStringLiteral("SETGPRS0"), QStringLiteral("gprs_settings_0"))},
        {{CMD_SETGPRS1_READ, CMD_SETGPRS1_WRITE}, gprs(QStringLiteral("SETGPRS1"), QStringLiteral("gprs_settings_1"))},
        {{CMD_SETSERV_READ, CMD_SETSERV_WRITE}, &servers},
        {{CMD_SETPROTOCOL_READ, CMD_SETPROTOCOL_WRITE}, &protocols},
        {{CMD_SIMMODE_READ, CMD_SIMMODE_WRITE},
         settingGroup({"SIMMODE", "sim_mode", {"mode", "switch_time"}, Take::Parts, Unrecognised::GoesOnAtOnce})},
        {{CMD_ROAMING0_READ, CMD_ROAMING0_WRITE}, roaming(QStringLiteral("roaming_sim0"))},
        {{CMD_ROAMING1_READ, CMD_ROAMING1_WRITE}, roaming(QStringLiteral("roaming_sim1"))},
        {{CMD_TRAFFIC_READ, CMD_TRAFFIC_WRITE},
         settingGroup({"TRAFFIC", "traffic", {"record_count", "keepalive", "max_pack_size"}})},
        {{CMD_REGPAUSE_READ, CMD_REGPAUSE_WRITE}, settingGroup({"REGPAUSE", "net_reg_pause", {"time"}, Take::Rest})},
        {{CMD_NETLIST0_READ, CMD_NETLIST0_WRITE}, operatorList(QStringLiteral("NETLIST0"), QStringLiteral("net_list_0"), true)},
        {{CMD_NETLIST1_READ, CMD_NETLIST1_WRITE}, operatorList(QStringLiteral("NETLIST1"), QStringLiteral("net_list_1"), true)},
        {{CMD_BLACKLIST0_READ, CMD_BLACKLIST0_WRITE},
         operatorList(QStringLiteral("BLACKLIST0"), QStringLiteral("black_net_list_0"), false)},
        {{CMD_BLACKLIST1_READ, CMD_BLACKLIST1_WRITE},
         operatorList(QStringLiteral("BLACKLIST1"), QStringLiteral("black_net_list_1"), false)},
        {{CMD_GSMBYPASSMODE_READ, CMD_GSMBYPASSMODE_WRITE},
         settingGroup({"GSMBYPASSMODE", "gsm_bypass_mode", {"enable"}, Take::Rest})},
        {{CMD_VOICE_READ, CMD_VOICE_WRITE},
         settingGroup({"VOICE", "voice_param", {"loudness", "mic_gain"}, Take::Parts, Unrecognised::GoesOnAtOnce})},
        {{CMD_RINGS_READ, CMD_RINGS_WRITE},
         settingGroup({"RINGS", "rings_param", {"auto_answer", "ring_vol", "ring_melody"}, Take::Parts,
                       Unrecognised::GoesOnAtOnce})},
        {{CMD_WHITELIST_READ, CMD_WHITELIST_WRITE}, numberList(QStringLiteral("WHITELIST"), QStringLiteral("white_list"))},
        {{CMD_DIALLIST_READ, CMD_DIALLIST_WRITE}, numberList(QStringLiteral("DIALLIST"), QStringLiteral("dial_list"))},
        {{CMD_SETLBS_READ, CMD_SETLBS_WRITE},
         settingGroup({"SETLBS", "lbs_upload", {"param"}, Take::Rest, Unrecognised::GoesOnAtOnce})},
    };
    return table;
}
