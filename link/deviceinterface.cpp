/*
 * Sends commands to the tracker over USB, Bluetooth or the server and turns the received lines
 * into answers. sendCommandLine() shows, sends and logs a command and starts answerTimer.
 * readComPortData() cuts incoming bytes into lines, handleReceivedLine() sorts echoes, log output
 * and server notices from answers, and deliverAnswer() passes these on, with pendingCmd telling
 * which request they belong to. Secret text is masked or hidden in the terminal and logs, while
 * the parser gets the line unchanged. readConfiguration() starts an exchange and
 * disconnectDevice() clears it away.
 */
#include "deviceinterface.h"

#include "commands/filetransfer.h"
#include "link/linerules.h"
#include "link/serialporttransport.h"
#include "core/settings.h"

#include <QDebug>

#include <algorithm>

namespace {

int deviceSetting(const char *key)
{
    // Missing keys are written back, values out of their range replaced by
    // the default (core/settings.cpp holds both).
    return settingValue(QStringLiteral("Device"), QLatin1String(key)).toInt();
}

// How a serial port error is reported and whether it drops the link.
struct PortErrorRow
{
    QSerialPort::SerialPortError error;
    const char *logText; // nullptr: not logged
    // Read only for a row with a logText: errorHandler() returns earlier for the others.
    bool disconnects;
};

const PortErrorRow portErrorTable[] = {
    {QSerialPort::NoError, nullptr, false},
    {QSerialPort::DeviceNotFoundError, "DeviceNotFoundError", true},
    {QSerialPort::PermissionError, "PermissionError", true},
    {QSerialPort::OpenError, "OpenError", false},
    {QSerialPort::ParityError, nullptr, false},
    {QSerialPort::FramingError, nullptr, false},
    {QSerialPort::BreakConditionError, nullptr, false},
    {QSerialPort::WriteError, "WriteError", true},
    {QSerialPort::ReadError, "ReadError", true},
    {QSerialPort::ResourceError, "ResourceError", true},
    {QSerialPort::UnsupportedOperationError, "UnsupportedOperationError", false},
    {QSerialPort::UnknownError, "UnknownError", true},
    {QSerialPort::TimeoutError, "TimeoutError", false},
    {QSerialPort::NotOpenError, "NotOpenError", true},
};

QString terminalCommandEcho(const QString &line, bool hidden)
{
    return hidden ? QStringLiteral("<font color=blue>&lt; </font>") + LineRules::hiddenCommandText
                  : QStringLiteral("<font color=blue>&gt; </font>") + line;
}

} // namespace

DeviceInterface::DeviceInterface(QObject *parent)
    : QObject(parent)
{
    // Registration lets queued signal connections carry these types.
    registerAnswerRecordTypes();
    qRegisterMetaType<DevStates>("DevStates");
    qRegisterMetaType<LinkQuestion>("LinkQuestion");
    qRegisterMetaType<Prompt::Button>("Prompt::Button");
    qRegisterMetaType<QSerialPort::SerialPortError>("QSerialPort::SerialPortError");

    devPassword = factoryPassword();

    answerTimer = new QTimer(this);
    answerTimer->setSingleShot(true);
    connect(answerTimer, &QTimer::timeout, this, &DeviceInterface::answerTimeout);
    serverNoticeTimer = new QTimer(this);
    serverNoticeTimer->setSingleShot(true);
    connect(serverNoticeTimer, &QTimer::timeout, this, &DeviceInterface::serverSilent);

    // Gives usbTransport a value before anything can use it: disconnectDevice(), closePort() and
    // the USB branch of sendCommandLine() do not check it for null.
    setTransport(new SerialPortTransport);
    readSettings();
}

DeviceInterface::~DeviceInterface()
{
    stopBtWorker();
    if (usbTransport) {
        // Disconnected first, so that an error reported during the close does not reach
        // errorHandler() while this object is being destroyed.
        usbTransport->disconnect(this);
        usbTransport->close();
        qDebug().noquote() << "Port closed, handle deleted.";
    }
    if (serverTransport && serverTransport->isOpen()) {
        serverTransport->disconnect(this); // no state reports from a link object being destroyed
        closeRemoteSocket();
    }
    if (binLogFile.isOpen())
        binLogFile.close();
}

QString DeviceInterface::factoryPassword()
{
    // One character, as the tracker ships; kept as a setting and never logged.
    const QVariant stored = readSetting(QStringLiteral("Device"), QStringLiteral("DefaultPassword"));
    return stored.isNull() ? QStringLiteral("0") : stored.toString();
}

void DeviceInterface::readSettings()
{
    usbMaxPackSize = deviceSetting("UsbMaxPackSize");
    remMaxPackSize = deviceSetting("RemMaxPackSize");
    const QVariant hidden = readSetting(QStringLiteral("App"), QStringLiteral("HidenLogs"));
    // Without a stored value the logs start hidden, so a missing setting shows less rather than
    // more.
    hidenLogs = hidden.isNull() ? true : hidden.toBool();
    usbReadTimeout = deviceSetting("UsbReadTimeout");
    usbWriteTimeout = deviceSetting("UsbWriteTimeout");
    remoteReadTimeout = deviceSetting("RemoteReadTimeout");
    reqestCount = deviceSetting("ReqestCount");

    maxPackSize = usbMaxPackSize;
    readTimeoutMs = usbReadTimeout;
    writeTimeoutMs = usbWriteTimeout;
}

void DeviceInterface::setTransport(TrackerTransport *transport)
{
    if (!transport)
        return;
    // Takes ownership: the transport lives as long as this object or until another of its kind
    // replaces it.
    transport->setParent(this);
    switch (transport->kind()) {
    case TrackerTransport::Kind::Usb:
        if (usbTransport) {
            usbTransport->disconnect(this);
            usbTransport->close();
            // Deleted through the event loop, since this call may come from inside one of the old
            // transport's own signals.
            usbTransport->deleteLater();
        }
        usbTransport = transport;
        connect(usbTransport, &TrackerTransport::portError, this, &DeviceInterface::errorHandler);
        break;
    case TrackerTransport::Kind::Bluetooth:
        // Setting the current object again must keep it; without the comparison it would be
        // scheduled for deletion while still in use.
        if (btTransport && btTransport != transport)
            btTransport->deleteLater();
        btTransport = transport;
        break;
    case TrackerTransport::Kind::Server:
        if (serverTransport && serverTransport != transport)
            serverTransport->deleteLater();
        serverTransport = transport;
        break;
    }
}

TrackerTransport *DeviceInterface::transport(TrackerTransport::Kind kind) const
{
    switch (kind) {
    case TrackerTransport::Kind::Usb:
        return usbTransport;
    case TrackerTransport::Kind::Bluetooth:
        return btTransport;
    case TrackerTransport::Kind::Server:
        return serverTransport;
    }
    return nullptr;
}

TrackerTransport::Kind DeviceInterface::activeKind() const
{
    // A result of Server guarantees a non-null, open server transport, which sendCommandLine()
    // relies on when it writes without a check. Otherwise btMode decides, and USB is what remains.
    if (remoteMode && serverTransport && serverTransport->isOpen() && deviceConnected)
        return TrackerTransport::Kind::Server;
    if (btMode)
        return TrackerTransport::Kind::Bluetooth;
    return TrackerTransport::Kind::Usb;
}

TrackerTransport *DeviceInterface::activeTransport() const
{
    return transport(activeKind());
}

void DeviceInterface::listenTo(TrackerTransport *source)
{
    // Exactly one connection per source, however often a read starts.
    connect(source, &TrackerTransport::readyRead, this, &DeviceInterface::readComPortData,
            Qt::UniqueConnection);
}

QString DeviceInterface::currentPortName() const
{
    return usbTransport ? usbTransport->portName() : QString();
}

void DeviceInterface::setCalibrationFls(int addr1, int addr2)
{
    calibFlsAddr1 = addr1;
    calibFlsAddr2 = addr2;
}

void DeviceInterface::echoAndLog(const QString &line, bool hidden)
{
    emit printToTerminal(terminalCommandEcho(line, hidden));
    if (hidden)
        qDebug().noquote() << QStringLiteral("Command send: ") + LineRules::hiddenCommandText;
    else
        qDebug().noquote() << QStringLiteral("Command send: ") + line + QStringLiteral("/C:13");
}

void DeviceInterface::appendToBinLog(const QByteArray &bytes)
{
    if (!binLogFile.isOpen())
        return;
    binLogFile.write(bytes);
}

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

bool DeviceInterface::sendCommandLine(const QString &commandData, bool markedSecret, QString shownAs)
{
    if (commandData.contains(QLatin1Char('\r')) || commandData.contains(QLatin1Char('\n'))) {
        // A line end inside would put a second, unchecked command on the wire.
        qWarning().noquote() << "Command refused: it contains a line end/C:12";
        return false;
    }

    const bool secret = markedSecret || LineRules::carriesSecret(commandData)
                        || batches.carriesSecret(commandData);
    // While a batch is collected nothing is sent: the line is stored with its pendingCmd, and
    // nextReadCommand() is called at once instead of after an answer. The result is true although
    // no timer was started here.
    if (batches.isCollecting()) {
        batches.collect(commandData, pendingCmd, secret);
        nextReadCommand();
        return true;
    }

    // Two grades: a secret line is also hidden in the exchange log and remembered for its echo,
    // while a line hidden only by hidenLogs still reaches the exchange log in its shown form.
    const bool hidden = secret || (hidenLogs && LineRules::hiddenWhileLogsHidden(commandData));
    // Three cases in order: a form given now is stored, a line equal to the stored one reuses it,
    // and any other line gets the general mask.
    if (!shownAs.isEmpty()) {
        maskedLine = commandData;
        maskedLineShownAs = shownAs;
    } else if (!maskedLine.isEmpty() && commandData == maskedLine) {
        shownAs = maskedLineShownAs;
    } else {
        shownAs = SecretMask::commandLine(commandData);
    }
    echoAndLog(shownAs, hidden);
    // Stored before the write, so that an echo arriving straight away is already recognised.
    if (secret)
        rememberSecretLine(commandData);
    // Each command sent here allows one more log-off request; activateDebugMode() writes to the
    // link itself and so leaves the flag set.
    logOffAsked = false;

    const TrackerTransport::Kind kind = activeKind();
    TrackerTransport *link = transport(kind);
    const QByteArray utf8 = commandData.toUtf8();
    lastCommand.clear();
    switch (kind) {
    case TrackerTransport::Kind::Server:
        if (!link->write(utf8)) {
            // A command that did not go out has no answer to wait for, so the timer of an earlier
            // one is stopped and no time-out follows.
            answerTimer->stop();
            return false;
        }
        break;
    case TrackerTransport::Kind::Bluetooth:
        if (!link || !link->write(utf8 + "\r\n")) {
            answerTimer->stop();
            return false;
        }
        break;
    case TrackerTransport::Kind::Usb:
        if (!link->isOpen())
            link->open();
        // An open port is not enough: without deviceConnected nothing is written, and the caller
        // gets false.
        if (!link->isOpen() || !deviceConnected || !link->write(utf8 + "\r\n")) {
            answerTimer->stop();
            return false;
        }
        break;
    }

    appendToBinLog(secret ? LineRules::hiddenCommandText.toUtf8() + "\r\n" : shownAs.toUtf8() + "\r\n");
    // Set only after a successful write, and compared with whole lines in handleReceivedLine() to
    // tell the echo from the answer.
    awaitedEcho = commandData;

    if (LineRules::startsNoAnswerTimer(commandData, kind)) {
        // The tracker takes long over these, and sending one again repeats
        // the work: no resend, but a tracker that never answers still ends
        // the wait with the question after a silence.
        retryCount = quint8(reqestCount);
        startAnswerTimer(LineRules::longAnswerTimeoutMs);
    } else if (writeMode) {
        lastCommand = commandData;
        startAnswerTimer(writeTimeoutMs);
    } else {
        startAnswerTimer(readTimeoutMs);
    }
    return true;
}

void DeviceInterface::presentAnswer(const QString &line)
{
    ++debugMsgCount;
    const QString colour = LineRules::answerLineColour(line, colorConsoleMessages);
    if (const auto state = LineRules::modemStateFromLine(line)) {
        MODEM_STATUS modem;
        modem.statusCode = -1;
        modem.State = *state;
        emit updateModemStatus(modem);
    }
    // Escaping comes first; done after the replacement it would also escape the ampersand of every
    // inserted nbsp entity and show it as text.
    QString escaped = line.toHtmlEscaped();
    escaped.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    emit printToTerminal(QStringLiteral("<font color=green>&lt; </font><font color=") + colour
                         + QLatin1Char('>') + escaped + QStringLiteral("</font>"));
    qDebug().noquote() << QStringLiteral("Answer: ") + line + QStringLiteral("/C:10");
}

QString DeviceInterface::shownForm(const QString &line) const
{
    // A tracker that echoes what it is sent repeats a secret line: the echo
    // is hidden like the line itself. Secrets of the echo in flight and of
    // read answers are masked.
    const bool echoesSecret = std::any_of(
        secretEchoes.cbegin(), secretEchoes.cend(),
        [&line](const QString &echo) { return line.contains(echo, Qt::CaseInsensitive); });
    if (echoesSecret)
        return LineRules::hiddenCommandText;
    return SecretMask::readAnswer(echoMask.text(line));
}

void DeviceInterface::rememberSecretLine(const QString &line)
{
    // An empty form must not be stored: every line contains the empty string, and shownForm()
    // would hide them all. A repeated form is moved to the end, so the one unused for longest is
    // dropped first at the limit.
    for (const QString &echo : LineRules::echoForms(line)) {
        secretEchoes.removeAll(echo);
        secretEchoes.append(echo);
    }
    while (secretEchoes.size() > maxSecretEchoes)
        secretEchoes.removeFirst();
}

void DeviceInterface::forgetReceived()
{
    receivedLines.clear();
    awaitedEcho.clear();
    // Tells a running readComPortData() loop that its remaining lines belong to an exchange that
    // is over.
    ++receiveEpoch;
}

void DeviceInterface::readComPortData()
{
    // Nothing is read during the handover, so the bytes stay with the transport for a later call.
    if (batches.isHandingOver())
        return;

    TrackerTransport *source = receivingTransport();
    if (!source)
        return;
    const QByteArray received = source->readAll();
    // Until the server's first notice only a notice is valid: whatever else
    // comes is counted, not shown or logged (serverSilent() says how much).
    const bool screening = awaitingServerNotice();
    if (screening)
        bytesBeforeNotice += received.size();
    else if (source->kind() == TrackerTransport::Kind::Server)
        qDebug().noquote() << QStringLiteral("Socket bytes available: %1/C:15").arg(received.size());

    const LineSplitter::Lines cut = receivedLines.feed(received);
    if (cut.dropped > 0 && !screening) {
        // The request it may have answered goes on to its time-out or resend.
        qWarning().noquote() << QStringLiteral("Received line longer than %1 bytes dropped/C:12")
                                    .arg(receivedLines.maxLineBytes());
    }
    // The loop works on lines already cut, so clearing receivedLines in forgetReceived() would not
    // stop it; the changed epoch does.
    const quint64 epoch = receiveEpoch;
    for (const QByteArray &line : cut.lines) {
        if (epoch != receiveEpoch)
            break; // the link or its exchange ended: nothing more of it is handled
        // Asked again for each line, because a notice stops the timer and the lines after it in
        // the same read must pass.
        if (awaitingServerNotice() && !LineRules::serverNotice(QString::fromUtf8(line)))
            continue;
        handleReceivedLine(line);
    }
}

bool DeviceInterface::awaitingServerNotice() const
{
    return remoteMode && serverNoticeTimer->isActive();
}

void DeviceInterface::handleReceivedLine(const QByteArray &line)
{
    answerText = QString::fromUtf8(line);

    // What is shown and logged; the line itself reaches the parser unchanged.
    const QString shown = shownForm(answerText);
    // An unmasked line is logged as the received bytes, since a round trip through QString would
    // alter any that are not valid UTF-8.
    appendToBinLog((shown == answerText ? line : shown.toUtf8()) + "\r\n");

    if (!awaitedEcho.isEmpty() && answerText == awaitedEcho) {
        // The tracker repeats the line it was sent before it answers: not the
        // answer, which is still awaited (its timer keeps running).
        awaitedEcho.clear();
        presentAnswer(shown);
        return;
    }

    const bool binary = hidenLogs && LineRules::binaryAnswer(answerText);
    // A binary answer is never tested as log text; it counts as an answer and stops the timer
    // below.
    const bool logLine = !binary && LineRules::isTrackerLogText(answerText);
    if (!logLine)
        awaitedEcho.clear(); // answered: a later line that looks like it is an answer
    if (!logLine) {
        answerTimer->stop();
        emit deviceAnswerWaitCancel();
        retryCount = 0;
    }

    if (binary) {
        emit printToTerminal(QStringLiteral("<font color=green>&lt; </font>Binary answer."));
        qDebug().noquote() << "Answer: Hiden or binary answer.";
    } else {
        presentAnswer(shown);
    }

    if (logLine) {
        // The tracker's own log output, not an answer. An awaited answer is
        // still awaited: its timer keeps running, so its silence still counts.
        if (pendingCmd == CMD_WHO_READ && !logOffAsked) {
            logOffAsked = true; // once per identification, however many log lines come
            // activateDebugMode() leaves pendingCmd alone during CMD_WHO_READ, so the WHO answer
            // that is still to come is parsed as such.
            activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
        }
        if (canLogTimer && answerText.contains(QLatin1String("CAN"))) {
            // One log line with CAN in it is taken as proof that the log runs, so
            // logsCanBusTimeout() must no longer report an error.
            canLogTimer->stop();
            canLogTimer->deleteLater();
            canLogTimer = nullptr;
        }
        return;
    }

    if (remoteMode) {
        if (const auto notice = LineRules::serverNotice(answerText)) {
            // Ends the screening in readComPortData(). A notice is used up here and does not reach
            // the parser: it either closes the link or starts the read of the configuration.
            serverNoticeTimer->stop();
            emit changeDeviceStatus(notice->state);
            if (notice->closesLink)
                closeRemoteSocket();
            else
                readConfiguration();
            return;
        }
    }

    if (questionWait.isOpen()) {
        // Handled once the user has chosen (link/questions_deviceinterface.cpp).
        if (questionWait.hold(answerText))
            qDebug().noquote() << "Answer held until the user has chosen/C:16";
        else
            qDebug().noquote() << "Further answer while the user is asked dropped/C:12";
        return;
    }
    deliverAnswer();
}

void DeviceInterface::deliverAnswer()
{
    if (writeMode)
        writeAnswer = answerText;
    emit answerComplete(pendingCmd, answerText);
    // Batch answers go to their own handler, and answerHandled() is not emitted here for them.
    if (pendingCmd == CMD_BATCH_CONFIG_READ || pendingCmd == CMD_BATCH_STATUS_READ) {
        handleBatchAnswer();
        return;
    }
    // Copied because mainParser() may send the next request and change pendingCmd. A running
    // answerTimer afterwards means just that, and then answerHandled() is held back.
    const quint16 asked = pendingCmd;
    mainParser();
    // The one who asked steps on once the answer has been handled, whether a
    // handling showed it or not; not when the handling has asked again.
    if (!answerTimer->isActive())
        emit answerHandled(asked);
}

void DeviceInterface::startReadOn(const QString &exchangeLog)
{
    emit changeDeviceStatus(DEV_CONNECTED);
    qDebug().noquote() << exchangeLog;
    emit changeDeviceStatus(DEV_READ_CONFIG);
}

void DeviceInterface::readConfiguration()
{
    qDebug().noquote() << "Start read configuration.../C:14";
    dropOpenQuestion(); // a new read answers no earlier question
    batches.newRead();
    // Must be true again before the WHO below, since sendCommandLine() writes to USB or the server
    // only with it set.
    deviceConnected = false;
    hostId = 0;

    if (remoteMode) {
        if (serverTransport)
            listenTo(serverTransport);
        startReadOn(QStringLiteral("Started the data exchange with the REMOTE device."));
        readTimeoutMs = remoteReadTimeout;
        writeTimeoutMs = remoteWriteTimeout;
    } else if (btMode) {
        if (btTransport)
            listenTo(btTransport);
        startReadOn(QStringLiteral("Started the data exchange with the BT device."));
        readTimeoutMs = remoteReadTimeout;
        writeTimeoutMs = remoteWriteTimeout;
    } else {
        if (!usbTransport->isOpen()) {
            if (!usbTransport->open()) {
                qDebug().noquote() << QStringLiteral("Error open Com port: ") + usbTransport->portName()
                                          + QStringLiteral("/C:12");
                // Nothing has been sent and no status was emitted: the read ends here with
                // deviceConnected false.
                return;
            }
            qDebug().noquote() << QStringLiteral("Port open OK! ") + usbTransport->portName();
            listenTo(usbTransport);
            startReadOn(QStringLiteral("Started the data exchange with the USB device."));
        } else {
            qDebug().noquote() << "Selected port open OK!";
            listenTo(usbTransport);
            startReadOn(QStringLiteral("Started the data exchange with the device."));
        }
        readTimeoutMs = usbReadTimeout;
        writeTimeoutMs = usbWriteTimeout;
    }

    // WHO is a read: with writeMode left set, sendCommandLine() would use the write time-out and
    // keep it as lastCommand. pendingCmd is set before the send so that the answer is matched to
    // it.
    writeMode = false;
    pendingCmd = CMD_WHO_READ;
    writeCommand(QStringLiteral("WHO"));
}

void DeviceInterface::disconnectDevice()
{
    qDebug().noquote() << "Disconnecting device, clear buffers and errors.../C:16";
    dropOpenQuestion();
    // Tested before the flag is cleared below, as it tells that a configuration write was cut
    // short.
    if (writeMode) {
        notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"),
               tr("Запись конфигурации прервана из-за потери связи с устройством!"));
    }
    writeMode = false;
    batches.linkLost();
    retryCount = 0;
    // Nothing of the lost link's exchange may be taken for an answer later.
    pendingCmd = CMD_NONE;
    forgetReceived();
    usbTransport->clearError();
    usbTransport->close();
    // The name is dropped with the link, so a new one has to be set before the next open;
    // releasePort(), in contrast, copies it to portName.
    usbTransport->setPortName(QString());
    deviceConnected = false;
    answerTimer->stop();
    // Emitted last, so a listener that starts a new read at once finds the old exchange fully
    // cleared.
    emit changeDeviceStatus(DEV_DISCONNECTED);
}

void DeviceInterface::releasePort()
{
    portName = usbTransport->portName();
    usbTransport->close();
}

void DeviceInterface::closePort()
{
    usbTransport->close();
}

void DeviceInterface::errorHandler(QSerialPort::SerialPortError error)
{
    const auto row = std::find_if(std::begin(portErrorTable), std::end(portErrorTable),
                                  [error](const PortErrorRow &r) { return r.error == error; });
    // An error that is not in the table is treated like one without a logText: ignored.
    if (row == std::end(portErrorTable) || !row->logText)
        return;
    qDebug().noquote() << QStringLiteral("Port error: ") + QLatin1String(row->logText)
                              + QStringLiteral("/C:12");
    if (!row->disconnects)
        return;

    // Read now because disconnectDevice() clears the flag, and a write error is shown to the user
    // only for a device that was connected.
    const bool wasConnected = deviceConnected;
    disconnectDevice();
    if (error == QSerialPort::PermissionError) {
        notify(Prompt::Kind::Critical, tr("Ошибка"),
               tr("Терминал занят другой программой.\nЗакройте программу использующую "
                  "терминал и повторите подключение."));
    } else if (error == QSerialPort::WriteError && wasConnected) {
        notify(Prompt::Kind::Critical, tr("Ошибка"),
               tr("Ошибка обмена данными с терминалом:\nтерминал отключен от ПК"));
    }
}

void DeviceInterface::devIsDisconnected()
{
    dropOpenQuestion();
    FileTransfer::of(*this).linkLost();
    // A password used for this tracker must not carry over to the next one.
    devPassword = factoryPassword();
}

void DeviceInterface::sendTerminalCmd(const QString &cmd)
{
    // Typed lines go to the link past sendCommandLine(): they start no answer timer of their own
    // and no echo is awaited, so silence after them leads to no resend.
    const bool hidden = LineRules::carriesSecret(cmd);
    const QByteArray utf8 = cmd.toUtf8();
    bool sent = false;
    if (remoteMode) {
        sent = serverTransport && serverTransport->write(utf8);
    } else if (btMode) {
        sent = btTransport && btTransport->write(utf8 + "\r\n");
    } else {
        if (!usbTransport->isOpen())
            usbTransport->open();
        sent = usbTransport->isOpen() && deviceConnected && usbTransport->write(utf8 + "\r\n");
    }
    if (hidden)
        rememberSecretLine(cmd);
    if (sent || remoteMode || btMode)
        echoAndLogTyped(cmd, hidden);
    // The answer is shown in the terminal, never parsed as that of an earlier request.
    pendingCmd = CMD_NONE;
}

void DeviceInterface::activateDebugMode(const QString &cmd)
{
    const bool hidden = LineRules::carriesSecret(cmd);
    const QByteArray line = cmd.toUtf8() + "\r\n";
    bool sent = false;
    if (remoteMode && serverTransport && serverTransport->isOpen() && deviceConnected) {
        sent = serverTransport->write(line);
    } else if (btMode) {
        sent = btTransport && btTransport->write(line);
    } else {
        if (!usbTransport->isOpen())
            usbTransport->open();
        sent = usbTransport->isOpen() && deviceConnected && usbTransport->write(line);
    }
    if (hidden)
        rememberSecretLine(cmd);
    if (sent)
        echoAndLogTyped(cmd, hidden);
    // During identification the pending WHO keeps its place; otherwise the next answer is taken as
    // the one to this command.
    if (pendingCmd != CMD_WHO_READ)
        pendingCmd = CMD_SYSLOG_EXEC;
}

// A line sent outside the request bookkeeping: echoed, logged and copied to
// the exchange log with its secret fields masked, or hidden as a whole.
void DeviceInterface::echoAndLogTyped(const QString &line, bool hidden)
{
    // A hidden line needs no masking, as echoAndLog() and the exchange log replace it as a whole.
    const QString shown = hidden ? line : SecretMask::commandLine(line);
    echoAndLog(shown, hidden);
    appendToBinLog((hidden ? LineRules::hiddenCommandText : shown).toUtf8() + "\r\n");
}

void DeviceInterface::startWriteBinLogFile(const QString &fPath)
{
    // A failed open is only logged; appendToBinLog() then discards what it is given.
    const bool opened = binLogFile.open(fPath, false);
    qDebug().noquote() << QStringLiteral("Open bin LOG file is: ") + (opened ? "true" : "false");
}

void DeviceInterface::stopWriteBinLogFile()
{
    if (binLogFile.isOpen())
        binLogFile.close();
}

void DeviceInterface::logsCanBusTimeout()
{
    if (canLogTimer) {
        canLogTimer->stop();
        // deleteLater(), not delete, because this may run from the timer's own signal. The null
        // pointer lets handleReceivedLine() see that no CAN log is awaited.
        canLogTimer->deleteLater();
        canLogTimer = nullptr;
    }
    emit changeDeviceStatus(DEV_CAN_LOG_ERROR);
}
