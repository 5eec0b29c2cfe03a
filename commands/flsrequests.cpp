/*
 * Sends the sensor requests of the pages and the calibration through one sender callback. A
 * request becomes a pass-through line, is remembered for a repeat, and goes out at once if it is a
 * read or after a pause if it is a write or a repeat. The pausing flag guards this path: while it
 * is set, further sensor requests and repeats are turned away. The file check and the firmware
 * update are plain tracker commands that go straight to the sender, neither looking at the flag
 * nor changing the remembered line.
 */
#include "commands/flsrequests.h"

#include "commands/commandid.h"
#include "core/clock.h"

#include <QDebug>

// Leaves writeMode empty, which startUpdateFlsFw tests for before calling it.
FlsRequests::FlsRequests(Sender sender, QObject *parent)
    : QObject(parent), send(std::move(sender))
{
}

FlsRequests::FlsRequests(Sender sender, WriteMode writeMode, QObject *parent)
    : QObject(parent), send(std::move(sender)), writeMode(std::move(writeMode))
{
}

bool FlsRequests::refusedWhilePausing(const QString &what)
{
    if (!pausing)
        return false;
    qWarning().noquote() << QStringLiteral("Fuel sensor request refused while another waits to go out: %1/C:12")
                                .arg(what);
    return true;
}

// Callers must have passed refusedWhilePausing first, since nothing here stops a second timer. The
// id and line are captured by value, so the waiting request doesn't depend on later changes to
// lastS485Request.
void FlsRequests::sendAfter(int pauseMs, quint16 id, const QString &line)
{
    pausing = true;
    Clock::singleShot(pauseMs, this, [this, id, line] {
        // Cleared before sending, so a sensor request made from inside the sender is accepted.
        pausing = false;
        send(id, line);
    });
}

bool FlsRequests::request(FlsFrames::Request request, quint16 id, const FlsFrames::Arguments &arguments,
                          const QString &logLabel)
{
    const FlsFrames::Line line = FlsFrames::requestLine(request, protocol, arguments, newProtocol);
    // Refusal comes before lastS485Request is changed, so the remembered line still belongs to the
    // request that is waiting.
    if (refusedWhilePausing(line.stored))
        return false;
    qDebug().noquote() << logLabel + line.stored;
    lastS485Request = line.stored;
    if (FlsFrames::isWrite(request))
        sendAfter(writePauseMs, id, line.sent);
    else
        send(id, line.sent);
    return true;
}

// Only the line is remembered, not its id: the caller must pass the id that matches the last
// request, or the answer is awaited under the wrong one.
bool FlsRequests::repeat(quint16 id, const QString &logLabel)
{
    if (refusedWhilePausing(lastS485Request))
        return false;
    if (!logLabel.isEmpty())
        qDebug().noquote() << logLabel + lastS485Request;
    sendAfter(repeatPauseMs, id, lastS485Request);
    return true;
}

// The requests of the pages: frames of flsframes.h on the "S485" pass-through.

using FlsFrames::Request;

bool FlsRequests::addressed(Request request, quint16 id, quint8 address, const char *label)
{
    FlsFrames::Arguments arguments;
    arguments.address = address;
    // Reads carry no write code, so the setting is looked up for writes alone.
    if (FlsFrames::isWrite(request))
        arguments.writeCode = FlsFrames::writeCode();
    return this->request(request, id, arguments, QString::fromLatin1(label));
}

void FlsRequests::getFlsInfo(quint8 address)
{
    addressed(Request::InformationRead, CMD_S485_FLS_INFO_READ, address, "Get FLS Info req: ");
}

void FlsRequests::getFlsSmoothing(quint8 address)
{
    addressed(Request::SettingsRead, CMD_S485_SMOOTH_READ, address, "Get Smooht req: ");
}

void FlsRequests::getItalonFlsLevels(quint8 address)
{
    addressed(Request::ItalonLevelsRead, CMD_S485_ITALON_LEVELS_READ, address, "Get Italon FLS Levels req: ");
}

void FlsRequests::setFlsMaxLevel(quint8 address)
{
    addressed(Request::FullLevelSet, CMD_S485_MAX_LEVEL_WRITE, address, "Set max level: ");
}

void FlsRequests::setFlsMinLevel(quint8 address)
{
    addressed(Request::EmptyLevelSet, CMD_S485_MIN_LEVEL_WRITE, address, "Set min level: ");
}

// Fills the fields of both protocols; the frame builder picks the ones it needs. ESCORT uses
// address, level, type, backup byte and write code, Italon just the configuration.
void FlsRequests::setFlsSmoothing(quint8 address, quint8 smoothLevel, quint8 smoothType, quint8 backupByte,
                                  QByteArray italonConfig)
{
    FlsFrames::Arguments arguments;
    arguments.address = address;
    arguments.smoothLevel = smoothLevel;
    arguments.smoothType = smoothType;
    arguments.backupByte = backupByte;
    arguments.italonConfig = italonConfig;
    arguments.writeCode = FlsFrames::writeCode();
    request(Request::SmoothingSet, CMD_S485_SMOOTH_WRITE, arguments, QStringLiteral("Set Smooht req: "));
}

// Repeats whatever sensor line was sent last, so it fits only when that was the smoothing read.
void FlsRequests::reGetFlsSmooth()
{
    repeat(CMD_S485_SMOOTH_READ, QStringLiteral("ReGet Smooht req: "));
}

void FlsRequests::reSendFlsSmooth()
{
    repeat(CMD_S485_SMOOTH_WRITE);
}

quint8 FlsRequests::calcFlsCrc(const QByteArray &bytes) const
{
    return FlsFrames::checksum(protocol, bytes);
}

void FlsRequests::setCalibrationFls(int addr1, int addr2)
{
    calibFlsAddr1 = addr1;
    calibFlsAddr2 = addr2;
}

// Any id other than the second calibration read selects the first sensor. An address of 0x105 is
// cut to 0x05.
bool FlsRequests::requestCalibrationLevel(quint16 id)
{
    const int address = id == CMD_S485_CALIB2_READ ? calibFlsAddr2 : calibFlsAddr1;
    return addressed(Request::SettingsRead, id, quint8(address & 0xFF), "Get Smooht req: ");
}

void FlsRequests::getCalibrationFls1()
{
    requestCalibrationLevel(CMD_S485_CALIB1_READ);
}

void FlsRequests::getCalibrationFls2()
{
    requestCalibrationLevel(CMD_S485_CALIB2_READ);
}

void FlsRequests::checkFile(QString path)
{
    // "|" joins commands on one line, as the Italon write prefix does, and a line break would end
    // the command early.
    if (path.contains(QLatin1Char('|')) || path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) {
        qWarning().noquote() << "File check refused: the path would change the command line";
        return;
    }
    send(CMD_TSTFILE_READ, QStringLiteral("TSTFILE ") + path);
}

void FlsRequests::startUpdateFlsFw(quint8 address, int model, bool resetParams)
{
    // Switched before sending, so the write time-out is in place when the request goes out.
    if (writeMode)
        writeMode();
    // Address 1, model 2 and a parameter reset give "ESCORTUPDATE 1,2,/flash/fls_fw.cri,1";
    // without the reset the last field is left out. The firmware file must already be on the
    // tracker under this path.
    QString line = QStringLiteral("ESCORTUPDATE %1,%2,/flash/fls_fw.cri").arg(address).arg(model);
    if (resetParams)
        line += QStringLiteral(",1");
    send(CMD_ESCORTUPDATE_EXEC, line);
}
