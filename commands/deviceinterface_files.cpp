/*
 * Turns fuel level sensor operations into frame requests and hands them to one FlsRequests object,
 * created on first use, which sends its lines back through sendRequest(). Sensor requests
 * therefore share the pending id with the other commands. The plain reads and the full and empty
 * level writes meet in fuelSensorRequest(); the smoothing write fills in its own arguments. The
 * file check and the sensor firmware update bypass that object and send a text line directly.
 */
#include "commands/deviceinterface.h"

#include "commands/flsrequests.h"

#include <QDebug>

// The fuel level sensor requests of DeviceInterface: frames of commands/
// flsframes.h on the "S485" pass-through, sent through FlsRequests (paused
// writes and repeats, one request at a time).

using FlsFrames::Request;

// Both settings are copied on each call, not just at creation, so a later change of flsProtocol or
// newProtocolForms reaches the next request.
FlsRequests &DeviceInterface::fuelSensors()
{
    if (!flsLink)
        flsLink = new FlsRequests([this](quint16 id, const QString &line) { sendRequest(id, line); }, this);
    flsLink->protocol = flsProtocol;
    flsLink->newProtocol = newProtocolForms;
    return *flsLink;
}

// Tests the pointer instead of calling fuelSensors(), so asking creates nothing; before the first
// sensor request the answer is false.
bool DeviceInterface::fuelSensorRequestWaiting() const
{
    return flsLink && flsLink->isPausing();
}

quint8 DeviceInterface::calcFlsCrc(const QByteArray &bytes) const
{
    return FlsFrames::checksum(flsProtocol, bytes);
}

bool DeviceInterface::fuelSensorRequest(int request, quint16 id, quint8 address, const char *label)
{
    FlsFrames::Arguments arguments;
    arguments.address = address;
    // Only writes carry the write code; for reads the field keeps its default.
    if (FlsFrames::isWrite(Request(request)))
        arguments.writeCode = FlsFrames::writeCode();
    return fuelSensors().request(Request(request), id, arguments, QString::fromLatin1(label));
}

void DeviceInterface::getFlsInfo(quint8 address)
{
    fuelSensorRequest(int(Request::InformationRead), CMD_S485_FLS_INFO_READ, address, "Get FLS Info req: ");
}

void DeviceInterface::getFlsSmoothing(quint8 address)
{
    fuelSensorRequest(int(Request::SettingsRead), CMD_S485_SMOOTH_READ, address, "Get Smooht req: ");
}

void DeviceInterface::getItalonFlsLevels(quint8 address)
{
    fuelSensorRequest(int(Request::ItalonLevelsRead), CMD_S485_ITALON_LEVELS_READ, address,
                      "Get Italon FLS Levels req: ");
}

bool DeviceInterface::requestCalibrationLevel(quint16 id)
{
    // Any id other than CMD_S485_CALIB2_READ uses the first address. The mask keeps the low byte,
    // so 257 becomes 1.
    const int address = id == CMD_S485_CALIB2_READ ? calibFlsAddr2 : calibFlsAddr1;
    return fuelSensorRequest(int(Request::SettingsRead), id, quint8(address & 0xFF), "Get Smooht req: ");
}

void DeviceInterface::getCalibrationFls1()
{
    requestCalibrationLevel(CMD_S485_CALIB1_READ);
}

void DeviceInterface::getCalibrationFls2()
{
    requestCalibrationLevel(CMD_S485_CALIB2_READ);
}

void DeviceInterface::setFlsMaxLevel(quint8 address)
{
    fuelSensorRequest(int(Request::FullLevelSet), CMD_S485_MAX_LEVEL_WRITE, address, "Set max level: ");
}

void DeviceInterface::setFlsMinLevel(quint8 address)
{
    fuelSensorRequest(int(Request::EmptyLevelSet), CMD_S485_MIN_LEVEL_WRITE, address, "Set min level: ");
}

void DeviceInterface::setFlsSmoothing(quint8 address, quint8 smoothLevel, quint8 smoothType, quint8 backupByte,
                                      QByteArray italonConfig)
{
    FlsFrames::Arguments arguments;
    arguments.address = address;
    arguments.smoothLevel = smoothLevel;
    arguments.smoothType = smoothType;
    arguments.backupByte = backupByte;
    arguments.italonConfig = italonConfig;
    arguments.writeCode = FlsFrames::writeCode();
    fuelSensors().request(Request::SmoothingSet, CMD_S485_SMOOTH_WRITE, arguments, QStringLiteral("Set Smooht req: "));
}

void DeviceInterface::reGetFlsSmooth()
{
    fuelSensors().repeat(CMD_S485_SMOOTH_READ, QStringLiteral("ReGet Smooht req: "));
}

void DeviceInterface::reSendFlsSmooth()
{
    fuelSensors().repeat(CMD_S485_SMOOTH_WRITE);
}

void DeviceInterface::checkFile(QString path)
{
    // A "|" joins commands and a line break ends one, so a path holding either is refused before
    // the pending id changes.
    if (path.contains(QLatin1Char('|')) || path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) {
        qWarning().noquote() << "File check refused: the path would change the command line";
        return;
    }
    sendRequest(CMD_TSTFILE_READ, QStringLiteral("TSTFILE ") + path);
}

void DeviceInterface::startUpdateFlsFw(quint8 address, int model, bool resetParams)
{
    setWriteMode(true);
    // Address 3 and model 2 with a reset give "ESCORTUPDATE 3,2,/flash/fls_fw.cri,1"; without the
    // reset the last field is left out.
    QString line = QStringLiteral("ESCORTUPDATE %1,%2,/flash/fls_fw.cri").arg(address).arg(model);
    if (resetParams)
        line += QStringLiteral(",1");
    sendRequest(CMD_ESCORTUPDATE_EXEC, line);
}
