// DeviceInterface: the facade. It builds the parts, relays their signals,
// answers what the link core asks of the command side, and hands the window's
// link slots to the part that does the work.
#include "commands/deviceinterface.h"

#include "commands/filetransfer.h"
#include "commands/setcommandbuilder.h"
#include "link/devicesearch.h"
#include "link/linerules.h"

#include <QDebug>

DeviceInterface::DeviceInterface(QObject *parent)
    : QObject(parent), core(new LinkCore(*this, this)), search(new DeviceSearch(*core, *this, this))
{
    registerAnswerRecordTypes();

    connect(core, &LinkCore::changeDeviceStatus, this, &DeviceInterface::changeDeviceStatus);
    connect(core, &LinkCore::deviceAnswerWaitCancel, this, &DeviceInterface::deviceAnswerWaitCancel);
    connect(core, &LinkCore::questionRaised, this, &DeviceInterface::questionRaised);
    connect(core, &LinkCore::questionDropped, this, &DeviceInterface::questionDropped);

    connect(search, &DeviceSearch::changeDeviceStatus, this, &DeviceInterface::changeDeviceStatus);
    connect(search, &DeviceSearch::selectDevice, this, &DeviceInterface::selectDevice);
    connect(search, &DeviceSearch::hideRefreshButton, this, &DeviceInterface::hideRefreshButton);
    connect(search, &DeviceSearch::checkGetStatusState, this, &DeviceInterface::checkGetStatusState);
    connect(search, &DeviceSearch::openBtDev, this, &DeviceInterface::openBtDev);
    connect(search, &DeviceSearch::scanBtDevs, this, &DeviceInterface::scanBtDevs);
    connect(search, &DeviceSearch::appendDeviceToBtList, this, &DeviceInterface::appendDeviceToBtList);
    connect(search, &DeviceSearch::btRadioFound, this, &DeviceInterface::btRadioFound);
}

DeviceInterface::~DeviceInterface()
{
    search->stopBtWorker();
    core->shutDown();
}

QString DeviceInterface::factoryPassword()
{
    return LinkCore::factoryPassword();
}

// ---- What the link core asks of the command side ----

QString DeviceInterface::shownCommand(const QString &line) const
{
    return SecretMask::commandLine(line);
}

QString DeviceInterface::shownAnswer(const QString &line) const
{
    return SecretMask::readAnswer(writer.maskedEcho(line));
}

void DeviceInterface::terminalLine(const QString &html)
{
    emit printToTerminal(html);
}

void DeviceInterface::modemState(const QString &state)
{
    MODEM_STATUS modem;
    modem.statusCode = -1;
    modem.State = state;
    emit updateModemStatus(modem);
}

bool DeviceInterface::holdsReceiving() const
{
    return batches.isHandingOver();
}

void DeviceInterface::trackerLogLine(const QString &line)
{
    if (core->pending() == CMD_WHO_READ && core->takeFirstLogLine()) {
        // Once per identification, however many log lines come.
        activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    }
    if (canLogTimer && line.contains(QLatin1String("CAN")))
        endCanLogGuard(); // the capture delivers
}

void DeviceInterface::readWanted()
{
    readConfiguration();
}

void DeviceInterface::exchangeForgotten()
{
    batches.linkLost();
}

// ---- The link's state ----

void DeviceInterface::setTransport(TrackerTransport *transport)
{
    core->setTransport(transport);
}

TrackerTransport *DeviceInterface::transport(TrackerTransport::Kind kind) const
{
    return core->transport(kind);
}

bool DeviceInterface::isBtMode() const { return core->isBtMode(); }
bool DeviceInterface::isRemoteMode() const { return core->isRemoteMode(); }
bool DeviceInterface::isEnumerating() const { return search->isEnumerating(); }
void DeviceInterface::setBtMode(bool on) { core->setBtMode(on); }
void DeviceInterface::setRemoteMode(bool on) { core->setRemoteMode(on); }
void DeviceInterface::setDeviceConnected(bool connected) { core->setDeviceConnected(connected); }
bool DeviceInterface::isDeviceConnected() const { return core->isDeviceConnected(); }
quint16 DeviceInterface::pendingCommand() const { return core->pending(); }
void DeviceInterface::setPendingCommand(quint16 id) { core->setPending(id); }
bool DeviceInterface::isWriteMode() const { return core->isWriteMode(); }
void DeviceInterface::setWriteMode(bool on) { core->setWriteMode(on); }
void DeviceInterface::setAppVersion(const QString &version) { core->setAppVersion(version); }
bool DeviceInterface::getDeviceWaitAnswerState() const { return core->isAwaitingAnswer(); }
bool DeviceInterface::isAwaitingChoice() const { return core->isAwaitingChoice(); }
qulonglong DeviceInterface::getDebugMsgCount() const { return core->debugMessages(); }
int DeviceInterface::readTimeout() const { return core->readTimeout(); }
int DeviceInterface::writeTimeout() const { return core->writeTimeout(); }
int DeviceInterface::requestCount() const { return core->requestCount(); }
int DeviceInterface::packetSize() const { return core->packetSize(); }
bool DeviceInterface::logsHidden() const { return core->logsHidden(); }
bool DeviceInterface::colorsConsoleMessages() const { return core->colorsConsoleMessages(); }
void DeviceInterface::setColorConsoleMessages(bool on) { core->setColorConsoleMessages(on); }
QString DeviceInterface::devPassword() const { return core->password(); }
void DeviceInterface::setDevPassword(const QString &password) { core->setPassword(password); }

QString DeviceInterface::currentPortName() const
{
    return core->usb() ? core->usb()->portName() : QString();
}

void DeviceInterface::setCalibrationFls(int addr1, int addr2)
{
    calibFlsAddr1 = addr1;
    calibFlsAddr2 = addr2;
}

SetCommandContext DeviceInterface::setCommandContext() const
{
    SetCommandContext context;
    context.newProtocol = newProtocolForms;
    context.devPassword = core->password();
    context.netListMaxCount = netListMaxCount;
    return context;
}

// ---- Sending ----

bool DeviceInterface::writeCommand(const QString &commandData)
{
    return sendCommandLine(commandData, false);
}

bool DeviceInterface::writeSecretCommand(const QString &commandData)
{
    return sendCommandLine(commandData, true);
}

// Configuration writer: a set command with secret fields is shown and logged
// in its masked form; a resend of the same line keeps that form.
bool DeviceInterface::writeMaskedCommand(const QString &commandData, const QString &shownAs)
{
    return sendCommandLine(commandData, false, shownAs);
}

bool DeviceInterface::sendCommandLine(const QString &commandData, bool markedSecret, const QString &shownAs)
{
    if (LinkCore::refusedLine(commandData))
        return false;
    const bool secret =
        markedSecret || LineRules::carriesSecret(commandData) || batches.carriesSecret(commandData);
    if (batches.isCollecting()) {
        // A later line with the same text keeps only the newer id.
        batches.collect(commandData, core->pending(), secret);
        nextReadCommand();
        return true;
    }
    return core->send(commandData, secret, shownAs);
}

void DeviceInterface::readComPortData()
{
    core->readComPortData();
}

void DeviceInterface::sendTerminalCmd(const QString &cmd)
{
    core->sendTerminalLine(cmd);
    // The answer is shown in the terminal, never parsed as that of an earlier request.
    core->setPending(CMD_NONE);
}

void DeviceInterface::activateDebugMode(const QString &cmd)
{
    core->sendDebugLine(cmd);
    if (core->pending() != CMD_WHO_READ)
        core->setPending(CMD_SYSLOG_EXEC);
}

void DeviceInterface::startWriteBinLogFile(const QString &fPath)
{
    const bool opened = core->startBinLog(fPath);
    qDebug().noquote() << QStringLiteral("Open bin LOG file is: ") + (opened ? "true" : "false");
}

void DeviceInterface::stopWriteBinLogFile()
{
    core->stopBinLog();
}

// ---- The link's life ----

void DeviceInterface::readConfiguration()
{
    qDebug().noquote() << "Start read configuration.../C:14";
    core->dropOpenQuestion(); // a new read answers no earlier question
    batches.newRead();
    hostId = 0;
    if (!core->openForRead())
        return;
    core->setWriteMode(false);
    sendRequest(CMD_WHO_READ, QStringLiteral("WHO"));
}

void DeviceInterface::disconnectDevice()
{
    core->disconnectDevice();
}

void DeviceInterface::releasePort()
{
    core->releasePort();
}

void DeviceInterface::closePort()
{
    core->closePort();
}

void DeviceInterface::errorHandler(QSerialPort::SerialPortError error)
{
    core->errorHandler(error);
}

void DeviceInterface::devIsDisconnected()
{
    core->dropOpenQuestion();
    FileTransfer::of(*this).linkLost();
    core->setPassword(LinkCore::factoryPassword());
}

void DeviceInterface::answerQuestion(int id, Prompt::Button choice)
{
    core->answerQuestion(id, choice);
}

// ---- Configuration server ----

void DeviceInterface::connectToServer(const QString &imei, const QString &password)
{
    core->connectToServer(imei, password);
}

QString DeviceInterface::calcMKey(const QString &imei) const
{
    return core->calcMKey(imei);
}

void DeviceInterface::closeRemoteSocket()
{
    core->closeRemoteSocket();
}

void DeviceInterface::disconnectedRemoteCfg()
{
    core->disconnectedRemoteCfg();
}

void DeviceInterface::setupRemoteConfig(bool state)
{
    core->setWriteMode(true);
    if (state)
        sendRequest(CMD_REMCFG_ENABLE_EXEC, QStringLiteral("REMCFG ENABLE"));
    else
        sendRequest(CMD_REMCFG_DISABLE_EXEC, QStringLiteral("REMCFG DISABLE"));
}

// ---- Finding the tracker ----

void DeviceInterface::setPortLister(PortLister lister) { search->setPortLister(std::move(lister)); }
void DeviceInterface::setWaitBeforeRead(int ms) { search->setWaitBeforeRead(ms); }
int DeviceInterface::waitBeforeRead() const { return search->waitBeforeRead(); }
const QStringList &DeviceInterface::offeredPorts() const { return search->offeredPorts(); }
bool DeviceInterface::isSwitchingToUsb() const { return search->isSwitchingToUsb(); }
void DeviceInterface::enumerateDevices() { search->enumerateDevices(); }
void DeviceInterface::setCurrentDevice(int index) { search->setCurrentDevice(index); }

void DeviceInterface::setBtBackendFactory(std::function<BtBackend *()> factory)
{
    search->setBtBackendFactory(std::move(factory));
}

BtWorker *DeviceInterface::bluetoothWorker() const { return search->bluetoothWorker(); }
void DeviceInterface::checkBt() { search->checkBt(); }
void DeviceInterface::searchBtDevs() { search->searchBtDevs(); }
void DeviceInterface::stopSearchBtDevs() { search->stopSearchBtDevs(); }
void DeviceInterface::appendDeviceToList(const QString &raw) { search->appendDeviceToList(raw); }
void DeviceInterface::updateAvailableBtDevList() { search->updateAvailableBtDevList(); }
void DeviceInterface::updateBtButton(bool found) { search->updateBtButton(found); }
void DeviceInterface::btDevConnected(bool up) { search->btDevConnected(up); }
void DeviceInterface::closeBtConnection() { search->closeBtConnection(); }
void DeviceInterface::connectToBtDevivce(const QString &name) { search->connectToBtDevice(name); }
