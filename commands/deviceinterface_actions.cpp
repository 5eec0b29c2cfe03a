#include "commands/deviceinterface.h"

#include "commands/requests.h"

#include <QDebug>

// Device actions and scans: each stores its id as the pending request and sends one
// line; the answer parser reports the outcome under the same id. The fixed
// lines are rows of Requests::fixedRequests().

void DeviceInterface::reloadDevice() { request(CMD_RELOAD_EXEC); }
void DeviceInterface::resetDevice() { request(CMD_RESET_EXEC); }
void DeviceInterface::stopScript() { request(CMD_ABORT_EXEC); }
void DeviceInterface::startBleScan() { request(CMD_BLESCAN_START_EXEC); }
void DeviceInterface::stopBleScan() { request(CMD_BLESCAN_STOP_EXEC); }
void DeviceInterface::startCanScan() { request(CMD_CANSCAN_START_EXEC); }
void DeviceInterface::stopCanScan() { request(CMD_CANSCAN_STOP_EXEC); }
void DeviceInterface::startAutodetectCan() { request(CMD_BASEFIND_START_EXEC); }
void DeviceInterface::stopAutodetectCan() { request(CMD_BASEFIND_STOP_EXEC); }
void DeviceInterface::startCalibrationPosition() { request(CMD_ECOZERO_EXEC); }
void DeviceInterface::startCalibrationIncl() { request(CMD_INCLINEZERO_EXEC); }
void DeviceInterface::startExtCanBaseLoad() { request(CMD_EXBASELOAD_EXEC); }

void DeviceInterface::runScript(QString scriptPath, QString scriptArgs)
{
    if (Requests::unsafeValue(scriptPath, true) || Requests::unsafeValue(scriptArgs, false)) {
        qWarning().noquote() << "Script start refused: the path or the arguments hold a separator/C:12";
        emit changeDeviceStatus(DEV_SCRIPT_RUN_ERROR);
        return;
    }
    QString line = QStringLiteral("RUN ") + scriptPath;
    if (!scriptArgs.isEmpty())
        line += QLatin1Char(',') + scriptArgs;
    sendRequest(CMD_RUN_EXEC, line);
}

void DeviceInterface::setPin(QString pin, uchar simNum)
{
    if (Requests::unsafeValue(pin, true)) {
        qWarning().noquote() << "PIN refused: it holds a separator/C:12";
        emit changeDeviceStatus(DEV_PIN_SET_ERROR);
        return;
    }
    // The answer switches write mode off again; until then a silence resends the line.
    core->setWriteMode(true);
    sendRequest(CMD_PIN_WRITE, QStringLiteral("PIN%1 ").arg(simNum) + pin, true);
}

void DeviceInterface::viewAuthPhones()
{
    // Older firmware wants the password with the list; the line is then secret.
    if (newProtocolForms)
        sendRequest(CMD_PHONES_READ, QStringLiteral("PHONES"));
    else
        sendRequest(CMD_PHONES_READ, QStringLiteral("PHONES ") + core->password(), true);
}

void DeviceInterface::startRemoteUpdate(QString fwVer)
{
    if (Requests::unsafeValue(fwVer, true)) {
        qWarning().noquote() << "Remote update refused: the version holds a separator/C:12";
        return;
    }
    sendRequest(CMD_UPDATE_VER_EXEC, QStringLiteral("UPDATE VER=") + fwVer);
}

void DeviceInterface::setMaxPackSize(int size)
{
    core->setPacketSize(size);
}
