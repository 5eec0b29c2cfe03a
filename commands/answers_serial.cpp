/*
 * Stores serial and fuel sensor settings as named groups of field and value pairs, and forwards
 * pass-through text to signals of the device. The table pairs command ids either with plain
 * functions or with handlers made by sensorRuns() and passThrough(), which differ only in their
 * arguments. A settings handler checks its keyword, removes the prefix and lets SerialParse split
 * the rest; without the keyword it tells the context whether to wait or to go on at once.
 * Pass-through handlers leave that state alone and drop an answer they cannot place.
 */
#include "commands/answerdispatch.h"
#include "commands/plaingroups.h"
#include "commands/serialparse.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// Serial interfaces (RS-485, RS-232), fuel level sensors on RS-485 and BLE
// (addresses, filters, refuel and drain detectors), track smoothing, and the
// RS-485 pass-through exchanges with one fuel level sensor ("S485").

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

void llsAddresses(Ctx &ctx)
{
    const QString keyword = QStringLiteral("LLS485");
    if (!AnswerText::contains(ctx.answer(), keyword)) {
        // The one setting in this table that waits when its keyword is missing; the others go on
        // at once.
        ctx.notRecognised(Unrecognised::Waits);
        return;
    }
    ctx.storeGroup(QStringLiteral("lls_adreses"), SerialParse::llsAddressFields(restAfter(ctx.answer(), keyword)));
}

void llsBle(Ctx &ctx)
{
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("LLSBLE"))) {
        ctx.notRecognised(Unrecognised::GoesOnAtOnce);
        return;
    }
    // Takes digits or plus signs, or nothing, between the keyword and "=", so "LLSBLE=" and
    // "LLSBLE12=" both go. Unlike the keyword check above, the pattern minds case.
    static const QRegularExpression prefix(QStringLiteral("LLSBLE[\\d+]*="));
    const QList<SerialParse::BleSensor> sensors =
        SerialParse::llsBleSensors(AnswerText::removeMatches(ctx.answer(), prefix));
    for (int n = 0; n < sensors.size(); ++n) {
        // The group number is the position in the parsed list, not a number read from the prefix:
        // the third sensor is stored as llsble_2. An empty list stores nothing and still counts as
        // recognised.
        ctx.addElement(QStringLiteral("llsble_%1").arg(n),
                       {QStringLiteral("type"), sensors.at(n).type, QStringLiteral("mac"), sensors.at(n).mac});
    }
    ctx.recognised();
}

// Filters and detectors: one group per run of numbers, named by the sensor
// number the run starts with; sensors the answer does not name keep theirs.
AnswerHandler sensorRuns(const QString &keyword, const QString &groupPrefix, const QStringList &fields)
{
    // Captures by copy, since the handler is kept in the static table long after the arguments of
    // this call are gone.
    return [=](Ctx &ctx) {
        if (!AnswerText::contains(ctx.answer(), keyword)) {
            ctx.notRecognised(Unrecognised::GoesOnAtOnce);
            return;
        }
        const QString rest = restAfter(ctx.answer(), keyword);
        // The number of field names sets the run length. With the three detector fields, a run
        // 2,1,0 is stored as llsDetector_2 with flsNum 2, refuel 1 and drain 0. The run must not
        // be empty, because first() needs an element.
        for (const QStringList &run : SerialParse::numberRuns(rest, int(fields.size())))
            ctx.addElement(groupPrefix + run.first(), AnswerText::fieldPairs(fields, run));
        ctx.recognised();
    };
}

// Pass-through answers go to the fuel sensor side; they store nothing and
// ask nothing. The keyword is matched with case: "s485" is not an answer.
using PassThroughSignal = void (DeviceInterface::*)(QString);

enum class Pass { Frame, WholeAnswer };

// The signal is passed as a member pointer, so one body serves the different exchanges;
// endsWithReady is set just for the two level writes.
AnswerHandler passThrough(PassThroughSignal signal, Pass what, bool endsWithReady = false)
{
    return [=](Ctx &ctx) {
        if (!ctx.answer().contains(QLatin1String("S485"))) {
            qDebug().noquote() << QStringLiteral("RS-485 pass-through answer without \"S485\" dropped");
            return;
        }
        const QString text = what == Pass::Frame ? SerialParse::passThroughFrame(ctx.answer()) : ctx.answer();
        // The brackets around the member access are required, as a call binds tighter than ".*".
        // The text goes out before DEV_READY is reported.
        emit (ctx.device().*signal)(text);
        if (endsWithReady)
            ctx.report(DEV_READY);
    };
}

QStringList interfaceFields(const char *name)
{
    // The name is the common stem: "rs485" gives rs485_mode, rs485_speed and rs485_parity.
    const QString base = QString::fromLatin1(name);
    return {base + QStringLiteral("_mode"), base + QStringLiteral("_speed"), base + QStringLiteral("_parity")};
}

} // namespace

const AnswerHandlerTable &serialAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_RS485_READ, CMD_RS485_WRITE},
         configGroup(plainGroup(QStringLiteral("RS485"), QStringLiteral("rs485"), interfaceFields("rs485"),
                                Unrecognised::GoesOnAtOnce))},
        {{CMD_RS232_READ, CMD_RS232_WRITE},
         configGroup(plainGroup(QStringLiteral("RS232"), QStringLiteral("rs232"), interfaceFields("rs232"),
                                Unrecognised::GoesOnAtOnce))},
        {{CMD_LLS485_READ, CMD_LLS485_WRITE}, llsAddresses},
        {{CMD_LLSBLE_READ, CMD_LLSBLE_WRITE}, llsBle},
        {{CMD_LLSFILTERS_READ, CMD_LLSFILTER_WRITE},
         sensorRuns(QStringLiteral("LLSFILTERS"), QStringLiteral("llsFilters_"),
                    {QStringLiteral("flsNum"), QStringLiteral("mode"), QStringLiteral("level"),
                     QStringLiteral("step")})},
        {{CMD_LLSDETECTORS_READ, CMD_LLSDETECTOR_WRITE},
         sensorRuns(QStringLiteral("LLSDETECTORS"), QStringLiteral("llsDetector_"),
                    {QStringLiteral("flsNum"), QStringLiteral("refuel"), QStringLiteral("drain")})},
        {{CMD_SMOOTH_READ, CMD_SMOOTH_WRITE},
         wholeRestGroup(QStringLiteral("SMOOTH"), QStringLiteral("track_smooth"), QStringLiteral("param"),
                        Unrecognised::GoesOnAtOnce)},

        {{CMD_S485_SMOOTH_WRITE}, passThrough(&DeviceInterface::answerSetSmoothing, Pass::Frame)},
        {{CMD_S485_SMOOTH_READ, CMD_S485_CALIB1_READ, CMD_S485_CALIB2_READ},
         passThrough(&DeviceInterface::updateFlsSmooth, Pass::WholeAnswer)},
        {{CMD_S485_FLS_INFO_READ}, passThrough(&DeviceInterface::updateFlsInfo, Pass::Frame)},
        {{CMD_S485_MIN_LEVEL_WRITE}, passThrough(&DeviceInterface::answerSetFlsMinLevel, Pass::Frame, true)},
        {{CMD_S485_MAX_LEVEL_WRITE}, passThrough(&DeviceInterface::answerSetFlsMaxLevel, Pass::Frame, true)},
        {{CMD_S485_ITALON_LEVELS_READ}, passThrough(&DeviceInterface::updateItalonFlsLevels, Pass::Frame)},
    };
    return table;
}
