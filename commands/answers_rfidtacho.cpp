/*
 * Handles answers about RFID readers, 1-Wire addresses, Modbus and the tachograph. Settings end up
 * as stored groups, most of them through rows that only name keyword, group and fields; RFID
 * addresses and the Modbus table have handlers of their own because their layout needs parsing
 * first. Live Modbus and tachograph values become signals, and the DDD fetch becomes a success or
 * error report. The parsing itself is left to RfidTachoParse: the handlers check the keyword, cut
 * it off and pass on the rest.
 */
#include "commands/answerdispatch.h"
#include "commands/plaingroups.h"
#include "commands/rfidtachoparse.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// RFID readers, fixed 1-Wire sensor addresses, the Modbus parameter table and
// the sending of Modbus values, the tachograph link and its sending, driver
// identification; the live Modbus and tachograph values and the fetch of a
// tachograph DDD file.

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

// One keyword serves both the test and the cut, so the text handed to the parser is what follows
// the word that was found. An answer without it is passed back as one to wait on, and the stored
// group is left alone.
void rfidAddresses(Ctx &ctx)
{
    const QString keyword = QStringLiteral("SETRFID");
    if (!AnswerText::contains(ctx.answer(), keyword)) {
        ctx.notRecognised(Unrecognised::Waits);
        return;
    }
    ctx.storeGroup(QStringLiteral("rfid"), RfidTachoParse::rfidAddressFields(restAfter(ctx.answer(), keyword)));
}

// Both the table read and the single-row echo take their group name from here, which is what makes
// an echo of row 3 replace the mdb_param_3 that the read stored.
QString modbusRowGroup(int row)
{
    return QStringLiteral("mdb_param_%1").arg(row);
}

// The read answer carries the whole table; the writer sets one row at a time
// and the tracker echoes "MDBPARAM<r>=" with that row only. The echo replaces
// its own row: read as a table it would move the row to row 0 and blank the
// other 31.
void modbusParams(Ctx &ctx)
{
    // The brackets match one character: S, a bar, a digit or a plus sign. "MDBPARAMS=" matches
    // through its S and "MDBPARAM12=" through its 1, so this test lets in both the table and the
    // echo of a row.
    static const QRegularExpression keyword(QStringLiteral("MDBPARAM[S|\\d+]"));
    static const QRegularExpression prefix(QStringLiteral("MDBPARAM[S|\\d+]="));
    if (!AnswerText::matches(ctx.answer(), keyword)) {
        ctx.notRecognised(Unrecognised::Waits);
        return;
    }
    const RfidTachoParse::ModbusRowEcho echo = RfidTachoParse::modbusRowEcho(ctx.answer());
    if (echo.isEcho) {
        // A negative row means that the echo fits no row of the table. It is logged and not
        // stored, but still counts as recognised below, so the write can go on.
        if (echo.row >= 0) {
            ctx.addElement(modbusRowGroup(echo.row),
                           AnswerText::fieldPairs(RfidTachoParse::modbusRowFields(), AnswerText::values(echo.rest)));
        } else {
            qWarning().noquote() << QStringLiteral("Modbus parameter echo names no row of the table/C:12");
        }
        ctx.recognised();
        return;
    }
    // Reached only when the answer is no echo. The position in the parsed list is the row number,
    // so the order of the rows must be kept.
    const QVector<QStringList> rows = RfidTachoParse::modbusRows(AnswerText::removeMatches(ctx.answer(), prefix));
    for (int r = 0; r < rows.size(); ++r)
        ctx.addElement(modbusRowGroup(r), rows.at(r));
    ctx.recognised();
}

// A live answer: it is either sent on as a signal or dropped with a debug line, and no stored
// group changes.
void modbusValues(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("MDB"))) {
        qDebug().noquote() << QStringLiteral("Modbus values answer without \"MDB\" dropped");
        return;
    }
    const QString rest = AnswerText::removeText(ctx.answer(), QStringLiteral("MDB "));
    emit ctx.device().updateModbusValues(RfidTachoParse::modbusValues(rest));
}

void tachoValues(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("TACHO"))) {
        qDebug().noquote() << QStringLiteral("Tachograph values answer without \"TACHO\" dropped");
        return;
    }
    // The tachograph line separates its keyword with an equals sign, where the Modbus line above
    // uses a space. Each handler has to cut its own form, or the keyword would stay in the first
    // value.
    const QString rest = AnswerText::removeText(ctx.answer(), QStringLiteral("TACHO="));
    emit ctx.device().updateTachoValues(RfidTachoParse::tachoValues(rest));
}

void dddFile(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("TACHOGETDDD"))) {
        qDebug().noquote() << QStringLiteral("DDD file answer without \"TACHOGETDDD\" dropped");
        return;
    }
    // Works on a copy, because remove edits in place. The rest must be exactly "1":
    // "TACHOGETDDD=1" reports success, while "TACHOGETDDD=10" or a trailing space reports an
    // error.
    const QString rest = QString(ctx.answer()).remove(QStringLiteral("TACHOGETDDD="));
    ctx.report(rest == QLatin1String("1") ? DEV_DDD_OK : DEV_DDD_ERROR);
}

} // namespace

// The dispatch table for these commands, built on the first call and shared afterwards. In the
// settings rows the read and write codes stand together, so a write echo updates the same group as
// a read. The last three rows store nothing: they emit live values or report the result of the DDD
// fetch.
const AnswerHandlerTable &rfidTachoAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_SETRFID_READ, CMD_SETRFID_WRITE}, rfidAddresses},
        {{CMD_RFIDMODE_READ, CMD_RFIDMODE_WRITE},
         configGroup(plainGroup(QStringLiteral("RFIDMODE"), QStringLiteral("rfid_mode"),
                                fieldNames({"rfid0", "rfid1", "rfid2", "rfid3"}), Unrecognised::Waits))},
        {{CMD_OWFIXED_READ, CMD_OWFIXED_WRITE},
         configGroup(plainGroup(QStringLiteral("OWFIXED"), QStringLiteral("ow_adr_settings"),
                                fieldNames({"ow_adr0", "ow_adr1", "ow_adr2", "ow_adr3"}), Unrecognised::GoesOnAtOnce))},
        {{CMD_MDBPARAMS_READ, CMD_MDBPARAM_WRITE}, modbusParams},
        {{CMD_SETMDB_READ, CMD_SETMDB_WRITE},
         configGroup(plainGroup(QStringLiteral("SETMDB"), QStringLiteral("mdb_send_params"), fieldNames({"enable", "mask"}),
                                Unrecognised::Waits))},
        {{CMD_SETTACHO_READ, CMD_SETTACHO_WRITE},
         configGroup(plainGroup(QStringLiteral("SETTACHO"), QStringLiteral("tacho_send_params"),
                                fieldNames({"enable", "mask"}), Unrecognised::Waits))},
        {{CMD_TACHOCONFIG_READ, CMD_TACHOCONFIG_WRITE},
         configGroup(plainGroup(QStringLiteral("TACHOCONFIG"), QStringLiteral("tacho_config"),
                                fieldNames({"type", "user_id", "auth_key"}), Unrecognised::Waits))},
        {{CMD_DRCID_READ, CMD_DRCID_WRITE},
         wholeRestGroup(QStringLiteral("DRCID"), QStringLiteral("drc_id"), QStringLiteral("user_id"),
                        Unrecognised::Waits)},

        {{CMD_MDB_READ}, modbusValues},
        {{CMD_TACHO_READ}, tachoValues},
        {{CMD_TACHOGETDDD_EXEC}, dddFile},
    };
    return table;
}
