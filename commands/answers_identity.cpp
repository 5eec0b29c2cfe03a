/*
 * Turns the tracker's answers to identity, login, PIN, update and service commands into stored
 * groups, signals and reports. The table at the end maps each command code to a handler; a handler
 * gets the AnswerContext, tests the answer text for its keyword and then stores, emits or reports,
 * or hands an answer it does not know back to the context. A connection starts with the WHO
 * answer, which stores the identity, announces the firmware and, in read mode, loads the read list
 * before the login starts. The handlers hold no state of their own: parse flag, write mode, read
 * list, pending command and passwords are reached through the context.
 */
#include "commands/answerdispatch.h"

#include "commands/deviceinterface.h"

#include <QCoreApplication>
#include <QDebug>

// Identification, login and the answers that open, keep and end a connection:
// WHO, the login, NAME/SN/IMEI, PINs, SIM permissions, remote configuration,
// update state, tamper reset, debug output, restart and erase.

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

// The pattern is matched with regard to case, so "pass ok" does not pass for "PASS OK".
QRegularExpression withCase(const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern));
}

// The parts of a "WHO" answer: 1 model word, 2 firmware, 3 serial number,
// 4 option words, 5 IMEI; what stands before the first label is not used.
QStringList whoParts(const QString &answer)
{
    // A label is up to four capitals, a colon and a space, with the space before it if there is
    // one. "WHO: M1 FW: 2.3 SN: 77 OPT: AB IMEI: 55" splits into "", "M1", "2.3", "77", "AB",
    // "55". Empty parts are kept because the caller reads by position: without them an empty
    // serial number would move the options and the IMEI one place down. A value that itself holds
    // ": " also shifts what follows.
    static const QRegularExpression label(QStringLiteral(" ?[A-Z]{0,4}: "));
    return answer.split(label, Qt::KeepEmptyParts);
}

// Builds the name form of the id from the model word: the brand text goes and each dot becomes an
// underscore, so "A1.2" gives "A1_2".
QString modelId(const QString &model)
{
    return AnswerText::removeText(model, QStringLiteral("Orvik")).replace(QLatin1Char('.'), QLatin1Char('_'));
}

void who(Ctx &ctx)
{
    DeviceInterface &dev = ctx.device();
    // The firmware label decides whether this is a WHO answer at all. The parse flag tells the
    // first failure from the second: while it is clear the answer goes back as not recognised, and
    // once it is set the handler stops asking and moves on.
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("FW"))) {
        if (!ctx.parseFlag()) {
            ctx.notRecognised(Unrecognised::Waits); // asks "WHO" again in read mode
            return;
        }
        // Second failure: the read goes on without identity and without login.
        ctx.clearParseFlag();
        // In write mode the next step is the next parameter to send, so no read list is loaded. In
        // read mode the list has to be loaded first, since both the progress value and the next
        // command depend on it.
        if (ctx.writeMode()) {
            dev.nextProcessParam();
            return;
        }
        ctx.loadReadList();
        emit dev.setProgress(ctx.readListPosition());
        dev.nextReadCommand();
        return;
    }

    const QStringList parts = whoParts(ctx.answer());
    qDebug().noquote() << QStringLiteral("WHO Params: ") + parts.join(QLatin1Char(','));
    const QString model = AnswerText::part(parts, 1);
    const QString firmware = AnswerText::part(parts, 2);
    const QString serial = AnswerText::part(parts, 3);
    const QString options = AnswerText::part(parts, 4);
    const QString imei = AnswerText::part(parts, 5);
    const QString id = modelId(model);

    ctx.addElement(QStringLiteral("fw_ver"), {QStringLiteral("param"), firmware});
    ctx.addElement(QStringLiteral("serial_number"), {QStringLiteral("param"), serial});
    ctx.addElement(QStringLiteral("imei"), {QStringLiteral("param"), imei});

    // The order here is not that of the answer: firmware, options, id, model, IMEI, serial number.
    // All six are strings, so a swapped pair would still compile and put the values in the wrong
    // fields.
    const QString identity[6] = {firmware, options, id, model, imei, serial};
    // The catalogue step runs inside this call and sets the command forms and the BLE module.
    emit dev.setCurrentFwVer(DEVICE_PARAMS(identity));

    ctx.addElement(QStringLiteral("dev_info"), {QStringLiteral("device"), model, QStringLiteral("dev_id_by_name"), id,
                                                QStringLiteral("opt"), options});
    // A good answer clears what an earlier failure may have left, so that the next bad WHO answer
    // counts as a first failure again.
    ctx.clearParseFlag();
    if (ctx.writeMode()) {
        dev.nextProcessParam();
        return;
    }
    // The list is loaded before the login starts, and the next step is the login rather than
    // nextReadCommand as in the failure branch above. Progress is sent only for a position above
    // 0.
    ctx.loadReadList();
    if (ctx.readListPosition() > 0)
        emit dev.setProgress(ctx.readListPosition());
    ctx.startLogin();
}

void login(Ctx &ctx)
{
    // The two verdicts are tested independently, and this flag records that at least one was
    // found. An answer with neither text must not count as a refusal, because authenticationFail
    // would then be raised for a stray line.
    bool settled = false;
    if (AnswerText::contains(ctx.answer(), QStringLiteral("PASS OK"))) {
        settled = true;
        ctx.loginAccepted();
    }
    if (AnswerText::contains(ctx.answer(), QStringLiteral("PASS FAIL"))) {
        settled = true;
        emit ctx.device().authenticationFail();
    }
    if (!settled)
        ctx.awaitAnotherAnswer(); // no verdict: handled like a silence (resend, then the question)
}

void deviceName(Ctx &ctx)
{
    // The brackets are a set of single characters: white space, a bar or an equals sign.
    // "NAME=Truck", "NAME Truck" and "NAME|Truck" are all accepted.
    static const QRegularExpression name(QStringLiteral("NAME[\\s|=]"));
    const QString &answer = ctx.answer();
    if (!AnswerText::contains(answer, QStringLiteral("Device Name")) && !AnswerText::matches(answer, name)) {
        ctx.notRecognised();
        return;
    }
    // Both spellings of the label are taken off in turn, then the quotes. Only the first match of
    // the short label is removed, so "NAME=MY NAME X" keeps its value "MY NAME X".
    QString rest = AnswerText::removeText(answer, QStringLiteral("Device Name "));
    rest = AnswerText::removeQuotes(AnswerText::removeFirstMatch(rest, name));
    ctx.storeGroup(QStringLiteral("device_name"), {QStringLiteral("name"), rest});
}

// Answers that only have to be there: nothing is stored.
AnswerHandler acknowledged(std::function<bool(const QString &)> recognise)
{
    // The test is captured by value because the handler lives on in the table long after this call
    // has returned.
    return [recognise](Ctx &ctx) {
        if (recognise(ctx.answer()))
            ctx.recognised();
        else
            ctx.notRecognised();
    };
}

// Sends the IMEI on as a signal, without its label, and stores nothing. An answer without the
// label is passed over silently: there is no call to notRecognised here.
void imeiStatus(Ctx &ctx)
{
    static const QRegularExpression imei(QStringLiteral("IMEI[\\s|=]"));
    if (AnswerText::matches(ctx.answer(), imei))
        emit ctx.device().updateImei(AnswerText::removeFirstMatch(ctx.answer(), imei));
}

// Makes the handler for one SIM's PIN state; the group name is the only difference between the two
// table rows. "PIN0=OK" is stored with the status "OK".
AnswerHandler pinStatus(const QString &group)
{
    return [group](Ctx &ctx) {
        static const QRegularExpression pin(QStringLiteral("PIN\\d[\\s|=]"));
        if (!AnswerText::contains(ctx.answer(), QStringLiteral("PIN"))) {
            ctx.notRecognised();
            return;
        }
        ctx.storeGroup(group, {QStringLiteral("status"), AnswerText::removeFirstMatch(ctx.answer(), pin)});
    };
}

// The expression is built once, when the table is made, and the returned test keeps its own copy
// for every later answer.
std::function<bool(const QString &)> matchesPattern(const char *pattern)
{
    const QRegularExpression expression = withCase(pattern);
    return [expression](const QString &answer) { return AnswerText::matches(answer, expression); };
}

void passwordChange(Ctx &ctx)
{
    // The new password replaces the known one only after the tracker has confirmed it. On any
    // other answer the old one stays in use, as the tracker may still expect it.
    if (AnswerText::matches(ctx.answer(), withCase("PASS[\\s|=]OK"))) {
        ctx.setDevPassword(ctx.newPassword());
        ctx.report(DEV_PASS_CHANGE_OK);
    } else {
        ctx.report(DEV_PASS_CHANGE_ERROR);
    }
}

// Both answer forms begin with "REMCFG", so one test lets both in. After "REMCFGCONFIG=" the first
// value is stored as it came; after "REMCFG=" the second value is turned into "1" if it contains
// "Enable" and into "0" otherwise. Either way the group holds a single param.
void remoteConfig(Ctx &ctx)
{
    const QString &answer = ctx.answer();
    if (!AnswerText::contains(answer, QStringLiteral("REMCFG"))) {
        ctx.notRecognised(Unrecognised::GoesOnAtOnce);
        return;
    }
    QString param;
    if (AnswerText::contains(answer, QStringLiteral("REMCFGCONFIG="))) {
        param = AnswerText::part(AnswerText::values(AnswerText::removeText(answer, QStringLiteral("REMCFGCONFIG="))), 0);
    } else {
        const QStringList parts = AnswerText::values(AnswerText::removeText(answer, QStringLiteral("REMCFG=")));
        param = AnswerText::contains(AnswerText::part(parts, 1), QStringLiteral("Enable")) ? QStringLiteral("1")
                                                                                           : QStringLiteral("0");
    }
    ctx.storeGroup(QStringLiteral("remote_config"), {QStringLiteral("param"), param});
}

void roamingUpdateStatus(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("UPDATE"))) {
        ctx.notRecognised();
        return;
    }
    // The stored value follows the word "NotRoaming", compared with regard to case: "1" when it is
    // there, "0" for any other text.
    const QString rest = AnswerText::removeText(ctx.answer(), QStringLiteral("UPDATE="));
    const bool notRoaming = rest.contains(QLatin1String("NotRoaming"));
    ctx.storeGroup(QStringLiteral("roaming_upd_stat"),
                   {QStringLiteral("enable"), notRoaming ? QStringLiteral("1") : QStringLiteral("0")});
}

void bootVersion(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("UPDATE"))) {
        ctx.awaitAnotherAnswer(); // the read would otherwise stop here
        return;
    }
    const QStringList parts = AnswerText::values(AnswerText::removeText(ctx.answer(), QStringLiteral("UPDATE=")));
    // The boot version is the second value of the answer. It goes out as a signal and no group is
    // stored, so the handler itself has to ask for the next read command.
    emit ctx.device().updateBootVer(AnswerText::part(parts, 1));
    ctx.device().nextReadCommand();
}

// Runs for answers that arrive while no command is pending. Only "SYSLOG=0" matters, which is how
// the answer to the second line sent by syslog below is noticed; everything else is ignored.
void idle(Ctx &ctx)
{
    if (AnswerText::contains(ctx.answer(), QStringLiteral("SYSLOG=0")))
        emit ctx.device().syslogCmdRecv();
}

void syslog(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("SYSLOG=0")))
        return;
    // Second half of a two-step exchange: the target is set only after the first command was
    // answered with "SYSLOG=0". On any other answer nothing more is sent.
    ctx.device().writeCommand(QStringLiteral("SYSLOG TARGET=USB"));
    ctx.setPending(CMD_NONE); // its answer is handled as idle
}

void canLogSyslog(Ctx &ctx)
{
    // Three commands are answered in one line, joined by bars, and all three must have succeeded:
    // "SYSLOG=0|SYSLOG=0" alone is an error. The guard is started before the report, so it is
    // already set up when listeners hear that the log has started.
    if (AnswerText::contains(ctx.answer(), QStringLiteral("SYSLOG=0|SYSLOG=0|SYSLOG=0"))) {
        ctx.startCanLogGuard();
        ctx.report(DEV_CAN_LOG_STARTED);
    } else {
        ctx.report(DEV_CAN_LOG_ERROR);
    }
}

void restart(Ctx &ctx)
{
    // The link is closed before the answer is judged, so it is down in both cases. Only
    // "Reloading..." also forgets the port and reports the reload; otherwise the user gets a
    // message and no state is reported.
    ctx.closeLink();
    if (AnswerText::contains(ctx.answer(), QStringLiteral("Reloading..."))) {
        ctx.forgetSerialPort();
        ctx.report(DEV_RELOAD);
    } else {
        // The first argument is the translation context and part of the lookup key, so it has to
        // stay as it is for the translated text to be found.
        ctx.notify(Prompt::Kind::Critical, QCoreApplication::translate("DeviceInterface", "Перезагрузка"),
                   QCoreApplication::translate("DeviceInterface", "Ошибка перезапуска терминала"));
    }
}

// The tracker confirms an erase with "ERASE=OK" or, as it echoes every set
// line, with the area it was asked for ("ERASE=ALL" after "ERASE ALL").
// Anything else ("ERASE=ERROR" too) is a refusal.
bool eraseConfirmed(const QString &sentLine, const QString &answer)
{
    const QString reply = answer.trimmed();
    if (reply.compare(QLatin1String("ERASE=OK"), Qt::CaseInsensitive) == 0)
        return true;
    // Everything after the first space is the area: "ERASE ALL" gives "ALL", a bare "ERASE" gives
    // nothing. Without the test for an empty area a bare "ERASE=" would pass as a confirmation.
    // The whole reply is compared, not searched, so "ERASE=ALLX" is refused.
    const QString area = sentLine.section(QLatin1Char(' '), 1).trimmed();
    return !area.isEmpty() && reply.compare(QLatin1String("ERASE=") + area, Qt::CaseInsensitive) == 0;
}

// Only a confirmation counts: the tracker then restarts and comes back under
// a new port. A refusal leaves the link open and the window ready, and the
// user is told.
void erase(Ctx &ctx)
{
    // Write mode ends whatever the answer says, so neither the confirmed nor the refused path
    // leaves it on.
    ctx.setWriteMode(false);
    qDebug().noquote() << QStringLiteral("Erase answer: ") + ctx.answer();
    if (eraseConfirmed(ctx.sentLine(), ctx.answer())) {
        ctx.closeSerialPort();
        ctx.forgetSerialPort();
        ctx.report(DEV_RELOAD);
        return;
    }
    ctx.notify(Prompt::Kind::Critical, QCoreApplication::translate("DeviceInterface", "Очистка памяти"),
               QCoreApplication::translate("DeviceInterface", "Терминал не очистил память."));
    ctx.report(DEV_READY);
}

// Describes one SIM's permission group for configGroup. The prefix is derived from the keyword, so
// the keyword must be set first: "SIMPERM0" gives "SIMPERM0=".
ConfigGroup simPermissions(const char *keyword, const char *group)
{
    ConfigGroup row;
    row.keyword = QString::fromLatin1(keyword);
    row.prefix = row.keyword + QLatin1Char('=');
    row.group = QString::fromLatin1(group);
    row.fields = QStringList{QStringLiteral("home_net"), QStringLiteral("roaming_net")};
    row.stripFieldNames = false;
    return row;
}

} // namespace

// The dispatch table for this group of commands. It is built on the first call and the same object
// is returned afterwards, so the reference stays valid and the handler factories in it run once.
const AnswerHandlerTable &identityAnswerHandlers()
{
    // A row may list several codes: where a read and a write share one, the echo of a written line
    // is handled, and stored, like a read answer. Paired success and error codes belong to
    // commands that report an outcome instead of storing a group.
    static const AnswerHandlerTable table = {
        {{CMD_NONE}, idle},
        {{CMD_WHO_READ}, who},
        {{CMD_AUTH_EXEC}, login},
        {{CMD_NAME_READ, CMD_NAME_WRITE}, deviceName},
        {{CMD_SN_READ}, acknowledged([](const QString &a) { return AnswerText::contains(a, QStringLiteral("SN")); })},
        {{CMD_IMEI_READ}, acknowledged(matchesPattern("IMEI[\\s|=]"))},
        {{CMD_IMEI_STATUS_READ}, imeiStatus},
        {{CMD_PIN0_READ}, pinStatus(QStringLiteral("pin0"))},
        {{CMD_PIN1_READ}, pinStatus(QStringLiteral("pin1"))},
        {{CMD_PASS_WRITE}, passwordChange},
        {{CMD_PIN_WRITE}, acknowledgement(withCase("PIN\\d[\\s|=]OK"), DEV_PIN_SET_OK, DEV_PIN_SET_ERROR, true)},
        {{CMD_PIN_DISABLE_WRITE},
         acknowledgement(withCase("PIN\\d[\\s|=]OK"), DEV_PIN_DISABLE_OK, DEV_PIN_DISABLE_ERROR, true)},
        {{CMD_SIMPERM0_READ, CMD_SIMPERM0_WRITE}, configGroup(simPermissions("SIMPERM0", "sim0_perm"))},
        {{CMD_SIMPERM1_READ, CMD_SIMPERM1_WRITE}, configGroup(simPermissions("SIMPERM1", "sim1_perm"))},
        {{CMD_REMCFGCONFIG_READ}, remoteConfig},
        {{CMD_REMCFG_ENABLE_EXEC},
         acknowledgement(QStringLiteral("REMCFG=OK"), DEV_REMCFG_ENABLE_OK, DEV_REMCFG_ENABLE_ERROR, true)},
        {{CMD_REMCFG_DISABLE_EXEC},
         acknowledgement(QStringLiteral("REMCFG=OK"), DEV_REMCFG_DISABLE_OK, DEV_REMCFG_DISABLE_ERROR, true)},
        {{CMD_UPDATE_STATUS_READ, CMD_UPDATE_STATUS_WRITE}, roamingUpdateStatus},
        {{CMD_UPDATE_BOOT_READ}, bootVersion},
        {{CMD_UPDATE_VER_EXEC}, acknowledgement(QStringLiteral("Updating..."), DEV_REMOTE_UPDATE_SENT, std::nullopt)},
        {{CMD_TAMPER_CLEAR_EXEC},
         acknowledgement(QStringLiteral("TAMPER=OK"), DEV_TAMPER_RESET_OK, DEV_TAMPER_RESET_ERROR)},
        {{CMD_SYSLOG_EXEC}, syslog},
        {{CMD_SYSLOG_CANLOG_EXEC}, canLogSyslog},
        {{CMD_RELOAD_EXEC, CMD_RESET_EXEC}, restart},
        {{CMD_ERASE_EXEC}, erase},
    };
    return table;
}
