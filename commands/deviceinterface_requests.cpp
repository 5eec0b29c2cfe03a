// The request operations of DeviceInterface: each stores its id as the
// pending request and sends one line (commands/requests.h holds the tables).
#include "commands/deviceinterface.h"

#include "commands/requests.h"

#include <QDebug>

#include <algorithm>

using namespace Requests;

namespace {

// An id that the command table does not hold gives an empty string, so the callers below check the
// id against their own list before they write.
QString keywordOf(quint16 id)
{
    const CommandInfo *info = CommandIds::find(id);
    return info ? QString::fromLatin1(info->keyword) : QString();
}

} // namespace

// The common way out for a request. The id is stored before the line is written because the answer
// is matched to its request by the pending id alone. When the core does not accept the id, nothing
// is written and the caller is not told. Lines that carry a password or a PIN must set secret,
// which routes them through writeSecretCommand().
void DeviceInterface::sendRequest(quint16 id, const QString &line, bool secret)
{
    if (!core->setPending(id))
        return;
    if (secret)
        writeSecretCommand(line);
    else
        writeCommand(line);
}

FlsRequests &DeviceInterface::fuelSensors()
{
    if (!flsLink) {
        // The helper gets two callbacks, one to send a line under an id and one to switch write
        // mode on, so it needs no access to the link core itself.
        flsLink = new FlsRequests([this](quint16 id, const QString &line) { sendRequest(id, line); },
                                  [this] { setWriteMode(true); }, this);
    }
    flsLink->newProtocol = newProtocolForms;
    return *flsLink;
}

// Sends a request known by its id alone. The fixed table is tried first; the switch covers ids
// whose line or side effects need a method. Any other id is logged and leaves the pending request
// as it was.
void DeviceInterface::request(quint16 id)
{
    if (const FixedRequest *fixed = fixedRequest(id)) {
        sendRequest(id, QString::fromLatin1(fixed->line));
        return;
    }
    // Requests without arguments whose line depends on the tracker.
    switch (id) {
    case CMD_STATUS_READ:
        getStatus();
        return;
    case CMD_REMCFGCONFIG_READ:
        getRemConfig();
        return;
    case CMD_BASEMASK_READ:
        getCanBaseMaskParams();
        return;
    default:
        qWarning().noquote() << QStringLiteral("Request %1 not sent: it has no line of its own/C:12").arg(id);
    }
}

// Requests with arguments or a line that depends on the tracker.

void DeviceInterface::getStatus()
{
    emit changeDeviceStatus(DEV_READ_STATUS);
    sendRequest(CMD_STATUS_READ, QStringLiteral("STATUS"));
}

void DeviceInterface::getRemConfig()
{
    // Both spellings go out under the same id, so the answer reaches the same handling whichever
    // form the firmware understands.
    sendRequest(CMD_REMCFGCONFIG_READ,
                newProtocolForms ? QStringLiteral("REMCFGCONFIG") : QStringLiteral("REMCFG STATUS"));
}

void DeviceInterface::changeOutputState(bool state, int outNum)
{
    sendRequest(CMD_OUTPUT_WRITE, QStringLiteral("OUTPUT%1 %2").arg(outNum).arg(state ? 1 : 0));
}

void DeviceInterface::changePass(QString newPass)
{
    if (!core->setPending(CMD_PASS_WRITE))
        return;
    if (newPass.isEmpty() || unsafeValue(newPass, true)) {
        qWarning().noquote() << "Password change refused: the new password holds a separator/C:12";
        emit changeDeviceStatus(DEV_PASS_CHANGE_ERROR);
        return;
    }
    // Kept apart from the password in use, because the line below still has to prove itself with
    // the old one: "PASS old,new".
    requestedPassword = newPass;
    sendRequest(CMD_PASS_WRITE, QStringLiteral("PASS ") + core->password() + QLatin1Char(',') + newPass, true);
}

void DeviceInterface::clearTamperState()
{
    sendRequest(CMD_TAMPER_CLEAR_EXEC, QStringLiteral("TAMPER ") + core->password(), true);
}

void DeviceInterface::desablePin(uchar simNum)
{
    // Asked before write mode is touched: if the core refuses the id, the link must not be left in
    // write mode for a command that never went out. sendRequest() then stores the same id again.
    if (!core->setPending(CMD_PIN_DISABLE_WRITE))
        return;
    core->setWriteMode(true);
    sendRequest(CMD_PIN_DISABLE_WRITE, QStringLiteral("PIN%1 -").arg(simNum));
}

void DeviceInterface::eraseMemory(QString param)
{
    if (!core->setPending(CMD_ERASE_EXEC))
        return;
    if (unsafeValue(param, false)) {
        qWarning().noquote() << "Erase refused: the memory name holds a separator/C:12";
        return;
    }
    core->setWriteMode(true);
    sendRequest(CMD_ERASE_EXEC, QStringLiteral("ERASE ") + param);
}

void DeviceInterface::getHostIp(uchar ipID)
{
    // Remembered because the id CMD_SETHOST_READ does not say which host was asked;
    // repeatRequest() rebuilds the line from this field. For ipID 2 both send "SETHOST2".
    hostId = ipID;
    sendRequest(CMD_SETHOST_READ, QStringLiteral("SETHOST%1").arg(ipID));
}

void DeviceInterface::getOutput(int outNum)
{
    // Output 1 has an id of its own; every other output shares the id of output 0.
    const quint16 id = outNum == 1 ? CMD_OUTPUT1_READ : CMD_OUTPUT_READ;
    sendRequest(id, QStringLiteral("OUTPUT%1").arg(outNum));
}

// The argument is a command id, not an input number: it becomes the pending id and also selects
// the keyword that is sent. The four methods after this one that check an id list work the same
// way.
void DeviceInterface::getAnalogInputLimitIn(int inLimNum)
{
    if (!core->setPending(quint16(inLimNum)))
        return;
    if (analogInputLimitIds.contains(CommandId(inLimNum)))
        writeCommand(keywordOf(quint16(inLimNum)));
}

void DeviceInterface::getBounceIn(int bounceIn)
{
    if (!core->setPending(quint16(bounceIn)))
        return;
    if (bounceInIds.contains(CommandId(bounceIn)))
        writeCommand(keywordOf(quint16(bounceIn)));
}

void DeviceInterface::getIoFuelLim(int inFuelLimNum)
{
    if (!core->setPending(quint16(inFuelLimNum)))
        return;
    if (ioFuelLimIds.contains(CommandId(inFuelLimNum)))
        writeCommand(keywordOf(quint16(inFuelLimNum)));
}

void DeviceInterface::getOutScenairo(int outNum)
{
    if (!core->setPending(quint16(outNum)))
        return;
    if (outScenarioIds.contains(CommandId(outNum)))
        writeCommand(keywordOf(quint16(outNum)));
}

void DeviceInterface::getWiFiSta(int staNum)
{
    if (!core->setPending(quint16(staNum)))
        return;
    if (wifiStaIds.contains(CommandId(staNum)))
        writeCommand(keywordOf(quint16(staNum)));
}

void DeviceInterface::getBleScanRecord(int recNum)
{
    sendRequest(CMD_BLESCAN_GET_READ, QStringLiteral("BLESCAN GET=%1").arg(recNum));
}

// The line depends on canBaseProgramme at the moment of sending, which is why this request cannot
// be a row of the fixed table. With programme 12 it is "BASEMASK 12".
void DeviceInterface::getCanBaseMaskParams()
{
    sendRequest(CMD_BASEMASK_READ, QStringLiteral("BASEMASK %1").arg(canBaseProgramme));
}

void DeviceInterface::getCanScanRecord(int offset, int count)
{
    sendRequest(CMD_CANSCAN_GET_READ, QStringLiteral("CANSCAN GET=%1,%2").arg(offset).arg(count));
}

void DeviceInterface::getDddFile(int slotNum, int destanation)
{
    QString line = QStringLiteral("TACHOGETDDD %1").arg(slotNum);
    // A negative destination means none was given, and the field is left out: slot 1 gives
    // "TACHOGETDDD 1", while destination 0 gives "TACHOGETDDD 1,0".
    if (destanation >= 0)
        line += QStringLiteral(",%1").arg(destanation);
    sendRequest(CMD_TACHOGETDDD_EXEC, line);
}

void DeviceInterface::getSnapShot(int destanation, int chanel)
{
    sendRequest(CMD_CAMSNAPSHOT_EXEC, QStringLiteral("CAMSNAPSHOT %1,%2").arg(destanation).arg(chanel));
}

// Asks for several records in one line under a single pending id. Numbers 41 and 42, for instance,
// go out as "HISTORY 41|HISTORY 42", so the answer to this id can hold more than one record. When
// no record lies in the wanted direction, nothing is written.
void DeviceInterface::getHistoryRecord(qint64 recordNum, int direction, int maxRecCount)
{
    if (!core->setPending(CMD_HISTORY_RECORD_READ))
        return;
    const QVector<qint64> numbers = historyRecordNumbers(recordNum, direction, maxRecCount);
    if (numbers.isEmpty()) {
        qWarning().noquote() << QStringLiteral("History read not sent: no record in direction %1/C:12")
                                    .arg(direction);
        return;
    }
    QStringList commands;
    for (qint64 number : numbers)
        commands.append(QStringLiteral("HISTORY %1").arg(number));
    writeCommand(commands.join(QLatin1Char('|')));
}

void DeviceInterface::getDirectoryList(QString dirPath)
{
    if (!core->setPending(CMD_RDDIR_LIST_READ))
        return;
    if (unsafeValue(dirPath, false)) {
        qWarning().noquote() << "Directory read refused: the path holds a separator/C:12";
        return;
    }
    writeCommand(QStringLiteral("RDDIR ") + dirPath);
}

// The read walk and the resend after a silence ask through the read table.

bool DeviceInterface::requestRead(quint16 id)
{
    // True tells nextReadCommand() to stop and wait for the answer; false makes it try the next id
    // of the list. An id without a row is therefore skipped, not treated as an error.
    const ReadRow *row = readRow(id);
    if (!row)
        return false;
    // Except for the fuel sensor case, true means that the operation was called, not that the core
    // accepted it. A new ReadCall value needs its own case here, otherwise its ids fall through to
    // the final false and are skipped by the walk.
    switch (row->call) {
    case ReadCall::Fixed:
        request(id);
        return true;
    case ReadCall::Line:
        sendRequest(id, QString::fromLatin1(row->text));
        return true;
    case ReadCall::WithId:
        (this->*row->numbered)(id);
        return true;
    case ReadCall::Status:
        getStatus();
        return true;
    case ReadCall::RemoteConfig:
        getRemConfig();
        return true;
    case ReadCall::Phones:
        viewAuthPhones();
        return true;
    case ReadCall::Tamper:
        clearTamperState();
        return true;
    case ReadCall::CanBaseMask:
        getCanBaseMaskParams();
        return true;
    case ReadCall::FuelSensorLevel:
        // Refused while a sensor write waits for its pause: the walk goes on.
        return fuelSensors().requestCalibrationLevel(id);
    }
    return false;
}

// Asks an unanswered request again and returns whether it did. A row in the read table decides
// alone through its flag, so a read that is not marked for repeating is never looked up in the
// repeat table.
bool DeviceInterface::repeatRequest(quint16 id)
{
    if (const ReadRow *row = readRow(id))
        return row->repeatedAfterSilence && requestRead(id);
    const auto &repeats = repeatTable();
    const auto it = std::find_if(repeats.cbegin(), repeats.cend(),
                                 [id](const RepeatRow &row) { return row.id == id; });
    if (it == repeats.cend())
        return false;
    if (it->line) {
        sendRequest(id, QString::fromLatin1(it->line));
    } else if (id == CMD_AUTH_EXEC) {
        // Passing the stored password back leaves it unchanged and lets the login choose its
        // keyword by link type again.
        authenticationDevice(core->password());
    } else {
        // Every repeat row without a line, other than the login, ends here and is sent as a host
        // read. A new row of that kind needs a branch of its own above.
        sendRequest(CMD_SETHOST_READ, QStringLiteral("SETHOST%1").arg(hostId));
    }
    return true;
}

// Device actions with arguments: each stores its id as the pending request and
// sends one line; the answer parser reports the outcome under the same id. The
// actions and scans without arguments are asked with request(id) (rows of
// Requests::fixedRequests()).

void DeviceInterface::runScript(QString scriptPath, QString scriptArgs)
{
    // Checked before any id is stored, so a refused start leaves the pending request alone and is
    // reported by the status only.
    if (Requests::unsafeValue(scriptPath, true) || Requests::unsafeValue(scriptArgs, false)) {
        qWarning().noquote() << "Script start refused: the path or the arguments hold a separator/C:12";
        emit changeDeviceStatus(DEV_SCRIPT_RUN_ERROR);
        return;
    }
    QString line = QStringLiteral("RUN ") + scriptPath;
    // The comma appears only with arguments: path "a" alone gives "RUN a", and with arguments "1"
    // it gives "RUN a,1".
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
    if (!core->setPending(CMD_PIN_WRITE))
        return;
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
    // A refusal here is only logged; unlike the script start and the PIN, no status is emitted for
    // it.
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
