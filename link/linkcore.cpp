/*
 * Carries request lines to the tracker over USB, Bluetooth or the configuration server, and guards
 * the rule that one exchange runs at a time. A request passes the refusal checks, is echoed and
 * logged in masked form, is written to the active transport and then starts the answer timer. When
 * the timer fires, the client may end the request; otherwise it is sent again until the resends
 * are used up and the user is asked. remoteMode, btMode and deviceConnected together choose the
 * transport, and pendingId, retryCount and writeMode describe the exchange under way.
 * openForRead() starts a link's life, and disconnectDevice() clears the exchange and closes the
 * USB port.
 */
#include "linkcore.h"

#include "core/clock.h"
#include "core/settings.h"
#include "link/linkclient.h"
#include "link/linkexchange.h"
#include "link/portdenial.h"
#include "link/serialporttransport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

// The link's transports, sending, the answer time-out and the link's life.
// The texts for the user keep the translation context of the link's facade.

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
    bool disconnects;
};

// A row without a text makes errorHandler() return before it looks at disconnects, so parity,
// framing and break errors pass silently. OpenError, UnsupportedOperationError and TimeoutError
// are logged but leave the link up. A code that has no row is ignored like one without a text.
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

LinkCore::LinkCore(LinkClient &client, QObject *parent)
    : QObject(parent), client(client)
{
    // Qt needs these types registered before they can travel as arguments of queued signals.
    qRegisterMetaType<DevStates>("DevStates");
    qRegisterMetaType<LinkQuestion>("LinkQuestion");
    qRegisterMetaType<Prompt::Button>("Prompt::Button");
    qRegisterMetaType<QSerialPort::SerialPortError>("QSerialPort::SerialPortError");

    devPassword = factoryPassword();

    answerTimer = new QTimer(this);
    // Single shot, because answerTimeout() decides after each silence whether there is another
    // period to wait, and starts the timer again itself.
    answerTimer->setSingleShot(true);
    connect(answerTimer, &QTimer::timeout, this, &LinkCore::answerTimeout);
    serverNoticeTimer = new QTimer(this);
    serverNoticeTimer->setSingleShot(true);
    connect(serverNoticeTimer, &QTimer::timeout, this, &LinkCore::serverSilent);

    // The USB transport is in place from construction on; send() and disconnectDevice() rely on
    // that and use usbTransport without a null test, whereas the Bluetooth and server transports
    // may be absent.
    setTransport(new SerialPortTransport);
    readSettings();
}

LinkCore::~LinkCore() = default;

void LinkCore::shutDown()
{
    if (usbTransport) {
        // Disconnected before the close, so that an error raised by closing does not reach
        // errorHandler() and start a disconnect during shutdown.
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

QString LinkCore::factoryPassword()
{
    // One character, as the tracker ships; kept as a setting and never logged.
    const QVariant stored = readSetting(QStringLiteral("Device"), QStringLiteral("DefaultPassword"));
    return stored.isNull() ? QStringLiteral("0") : stored.toString();
}

void LinkCore::readSettings()
{
    usbMaxPackSize = deviceSetting("UsbMaxPackSize");
    remMaxPackSize = deviceSetting("RemMaxPackSize");
    const QVariant hidden = readSetting(QStringLiteral("App"), QStringLiteral("HidenLogs"));
    // A missing key counts as hiding on.
    hidenLogs = hidden.isNull() ? true : hidden.toBool();
    usbReadTimeout = deviceSetting("UsbReadTimeout");
    usbWriteTimeout = deviceSetting("UsbWriteTimeout");
    remoteReadTimeout = deviceSetting("RemoteReadTimeout");
    reqestCount = deviceSetting("ReqestCount");

    // The USB values are the ones in force after loading. openForRead() chooses the time-outs
    // again by mode, so a call of this method during a server or Bluetooth link puts the USB
    // time-outs back until the next openForRead().
    maxPackSize = usbMaxPackSize;
    readTimeoutMs = usbReadTimeout;
    writeTimeoutMs = usbWriteTimeout;
}

void LinkCore::setPacketSize(int size)
{
    if (remoteMode || btMode)
        return; // those links keep their own block sizes
    maxPackSize = size;
}

// ---- Transports ----

void LinkCore::setTransport(TrackerTransport *transport)
{
    if (!transport)
        return;
    transport->setParent(this);
    switch (transport->kind()) {
    case TrackerTransport::Kind::Usb:
        if (usbTransport) {
            // The old port is cut off first, so that its closing reports no error here.
            // deleteLater() destroys it only once control is back in the event loop, which lets a
            // port be replaced from within one of its own signals.
            usbTransport->disconnect(this);
            usbTransport->close();
            usbTransport->deleteLater();
        }
        usbTransport = transport;
        connect(usbTransport, &TrackerTransport::portError, this, &LinkCore::errorHandler);
        break;
    case TrackerTransport::Kind::Bluetooth:
        // Setting the same object again must not schedule it for deletion.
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

TrackerTransport *LinkCore::transport(TrackerTransport::Kind kind) const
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

TrackerTransport::Kind LinkCore::activeKind() const
{
    // The server is chosen only while its socket is open and deviceConnected is set, so send() can
    // use that transport without a null test. Until both hold, remoteMode has no effect here: with
    // btMode off the result is Usb.
    if (remoteMode && serverTransport && serverTransport->isOpen() && deviceConnected)
        return TrackerTransport::Kind::Server;
    if (btMode)
        return TrackerTransport::Kind::Bluetooth;
    return TrackerTransport::Kind::Usb;
}

TrackerTransport *LinkCore::activeTransport() const
{
    return transport(activeKind());
}

void LinkCore::listenTo(TrackerTransport *source)
{
    // Exactly one connection per source, however often a read starts.
    connect(source, &TrackerTransport::readyRead, this, &LinkCore::readComPortData, Qt::UniqueConnection);
}

void LinkCore::stopListeningTo(TrackerTransport *source)
{
    if (source)
        disconnect(source, &TrackerTransport::readyRead, this, &LinkCore::readComPortData);
}

void LinkCore::listenOnlyToActive()
{
    // All three sources are disconnected before one is connected, so two links cannot feed
    // readComPortData() at the same time. The Bluetooth and server transports may be null here,
    // which stopListeningTo() accepts. Of the three, only a closed USB port is opened.
    for (TrackerTransport *source : {usbTransport, btTransport.data(), serverTransport.data()})
        stopListeningTo(source);
    TrackerTransport *active = activeTransport();
    if (active) {
        listenTo(active);
        if (active->kind() == TrackerTransport::Kind::Usb && !active->isOpen())
            active->open();
    }
}

// ---- The outstanding request ----

void LinkCore::forgetLastLine()
{
    lastCommand.clear();
    writeAnswer.clear();
}

bool LinkCore::exchangeRunning() const
{
    // An open question counts as running: the timer has already fired by then, but the request is
    // still undecided and a new one would collide with it.
    return answerTimer->isActive() || questionWait.isOpen();
}

void LinkCore::endExchange()
{
    // There are three outcomes. A connected tracker gives DEV_READY; a state that still assumes a
    // tracker while deviceConnected is false gives DEV_DISCONNECTED; a state that already says
    // there is none is only logged, so it is not reported twice.
    const bool noTracker = exchangeOf(linkState, false, false) == LinkExchange::NoTracker;
    if (deviceConnected && !noTracker) {
        emit changeDeviceStatus(DEV_READY);
        return;
    }
    // Nothing to be ready with: a tracker that has gone is not claimed back,
    // and an exchange that ran on without one says so.
    qDebug().noquote() << "Exchange ended with no tracker connected/C:14";
    if (!noTracker)
        emit changeDeviceStatus(DEV_DISCONNECTED);
}

bool LinkCore::refusedWhileExchangeRuns(const QString &what)
{
    // True means that the caller must not send. besideExchange is raised for the two sends allowed
    // during an exchange, the resend in answerTimeout() and the log-off during identification. The
    // text in what goes to the log and out with requestRefused(), so callers pass a masked or
    // hidden form of the line.
    if (besideExchange || !exchangeRunning())
        return false;
    // Two exchanges on the wire: the tracker's answer to the one would be
    // taken for the other's. The caller should have waited for the link.
    qCritical().noquote() << QStringLiteral("Programming fault: %1 refused, request %2 still awaits its answer/C:12")
                                 .arg(what)
                                 .arg(pendingId);
    emit requestRefused(what);
    return true;
}

bool LinkCore::setPending(quint16 id)
{
    // With request 5 waiting, setPending(5) and setPending(noRequest) succeed, while setPending(6)
    // is refused and 5 stays pending.
    if (id != noRequest && id != pendingId && refusedWhileExchangeRuns(QStringLiteral("request %1").arg(id)))
        return false;
    pendingId = id;
    return true;
}

void LinkCore::endRequest()
{
    // The answer timer is not touched here. While it still runs, exchangeRunning() stays true and
    // the next request is refused, so it has to be stopped as well.
    retryCount = 0;
    pendingId = noRequest;
}

// ---- Sending ----

bool LinkCore::refusedLine(const QString &line)
{
    if (!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')))
        return false;
    // A line end inside would put a second, unchecked command on the wire.
    qWarning().noquote() << "Command refused: it contains a line end/C:12";
    return true;
}

// Unless hidden is true, the line must arrive here already masked, since it goes to the terminal
// and the log as it is. A hidden line is replaced by the fixed text in both.
void LinkCore::echoAndLog(const QString &line, bool hidden)
{
    client.terminalLine(terminalCommandEcho(line, hidden));
    if (hidden)
        qDebug().noquote() << QStringLiteral("Command send: ") + LineRules::hiddenCommandText;
    else
        qDebug().noquote() << QStringLiteral("Command send: ") + line + QStringLiteral("/C:13");
}

void LinkCore::appendToBinLog(const QByteArray &bytes)
{
    if (!binLogFile.isOpen())
        return;
    binLogFile.write(bytes);
}

// Sends one request line and starts the wait for its answer. The refusal checks come first, so a
// refused line leaves the running exchange's timer and lastCommand alone. False means refused or
// not written; in the second case the echo and the log entry have already been made.
bool LinkCore::send(const QString &line, bool secret, const QString &shownAs)
{
    if (refusedLine(line))
        return false;
    if (refusedWhileExchangeRuns(secret ? LineRules::hiddenCommandText : client.shownCommand(line)))
        return false;

    const bool hidden = secret || (hidenLogs && LineRules::hiddenWhileLogsHidden(line));
    // A set command with secret fields is shown and logged in its masked
    // form; a resend of the same line keeps that form.
    QString shown = shownAs;
    // After send("A=1", false, "A=*"), a later send of "A=1" without a shown form is displayed as
    // "A=*" too. One such line is remembered at a time: the next masked line replaces it.
    if (!shownAs.isEmpty()) {
        maskedLine = line;
        maskedLineShownAs = shownAs;
    } else if (!maskedLine.isEmpty() && line == maskedLine) {
        shown = maskedLineShownAs;
    } else {
        shown = client.shownCommand(line);
    }
    echoAndLog(shown, hidden);
    if (secret)
        rememberSecretLine(line);
    logOffAsked = false;
    // Done before the write, because the answer may start arriving as soon as the bytes are out.
    expectAnswerTo(line);

    const TrackerTransport::Kind kind = activeKind();
    TrackerTransport *link = transport(kind);
    const QByteArray utf8 = line.toUtf8();
    // Cleared until the write has succeeded, so a failed send leaves no line behind to be resent.
    // It is set again below, in write mode only.
    lastCommand.clear();
    switch (kind) {
    case TrackerTransport::Kind::Server:
        // The server gets the bare line; the Bluetooth and USB branches add CR LF.
        if (!link->write(utf8)) {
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
        // An open port is not enough: openForRead() clears deviceConnected, and nothing is written
        // here until it is set again.
        if (!link->isOpen() || !deviceConnected || !link->write(utf8 + "\r\n")) {
            // On a resend answerTimeout() has already started the timer. Stopping it keeps a line
            // that never went out from being counted as another silence.
            answerTimer->stop();
            return false;
        }
        break;
    }

    // Copied only after a successful write, so the exchange log holds no request that failed to go
    // out. Only secret replaces the text here; a line hidden because of hidenLogs is still copied
    // in its shown form.
    appendToBinLog(secret ? LineRules::hiddenCommandText.toUtf8() + "\r\n" : shown.toUtf8() + "\r\n");
    awaitedEcho = line;
    if (writeMode)
        lastCommand = line; // what the echo is compared with, and a silence resends

    if (LineRules::startsNoAnswerTimer(line, kind)) {
        // The tracker takes long over these, and sending one again repeats
        // the work: no resend, but a tracker that never answers still ends
        // the wait with the question after a silence.
        retryCount = quint8(reqestCount);
        startAnswerTimer(LineRules::longAnswerTimeoutMs);
    } else if (writeMode) {
        startAnswerTimer(writeTimeoutMs);
    } else {
        startAnswerTimer(readTimeoutMs);
    }
    return true;
}

// Sends a line typed by the user without a pending request, answer timer or resend. False means
// only that a running exchange refused it; a failed write still returns true.
bool LinkCore::sendTerminalLine(const QString &line)
{
    const bool hidden = LineRules::carriesSecret(line);
    if (refusedWhileExchangeRuns(hidden ? LineRules::hiddenCommandText : client.shownCommand(line)))
        return false;
    expectAnswerTo(line);
    const QByteArray utf8 = line.toUtf8();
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
        rememberSecretLine(line);
    // Over the server and Bluetooth the line is echoed even when the write failed, over USB only
    // when it went out.
    if (sent || remoteMode || btMode)
        echoAndLogTyped(line, hidden);
    return true;
}

void LinkCore::sendLogOffDuringIdentification(const QString &line)
{
    // The request of the identification may still be waiting, so the exchange check is lifted for
    // this one call. The rollback restores the former value on return.
    const QScopedValueRollback<bool> beside(besideExchange, true);
    sendDebugLine(line);
}

// Differs from sendTerminalLine() in that the server also gets CR LF and must be open and
// connected, that nothing is prepared for the answer, and that a line is echoed only if it was
// written. The result again tells only whether the line was refused.
bool LinkCore::sendDebugLine(const QString &line)
{
    const bool hidden = LineRules::carriesSecret(line);
    if (refusedWhileExchangeRuns(hidden ? LineRules::hiddenCommandText : client.shownCommand(line)))
        return false;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    bool sent = false;
    if (remoteMode && serverTransport && serverTransport->isOpen() && deviceConnected) {
        sent = serverTransport->write(bytes);
    } else if (btMode) {
        sent = btTransport && btTransport->write(bytes);
    } else {
        if (!usbTransport->isOpen())
            usbTransport->open();
        sent = usbTransport->isOpen() && deviceConnected && usbTransport->write(bytes);
    }
    if (hidden)
        rememberSecretLine(line);
    if (sent)
        echoAndLogTyped(line, hidden);
    return true;
}

// A line sent outside the request bookkeeping: echoed, logged and copied to
// the exchange log with its secret fields masked, or hidden as a whole.
void LinkCore::echoAndLogTyped(const QString &line, bool hidden)
{
    const QString shown = hidden ? line : client.shownCommand(line);
    echoAndLog(shown, hidden);
    appendToBinLog((hidden ? LineRules::hiddenCommandText : shown).toUtf8() + "\r\n");
}

bool LinkCore::startBinLog(const QString &path)
{
    return binLogFile.open(path, false);
}

void LinkCore::stopBinLog()
{
    if (binLogFile.isOpen())
        binLogFile.close();
}

// ---- Time-outs and resends ----

bool LinkCore::isAwaitingAnswer() const
{
    // Narrower than exchangeRunning(): false while the user is being asked about a silence.
    return answerTimer->isActive();
}

void LinkCore::stopAnswerTimer()
{
    answerTimer->stop();
}

// Handles one silence. The client may end the request first, then the resend count decides. With
// reqestCount 3, the first three time-outs send again and the fourth asks the user, so an ordinary
// line goes out four times in all.
void LinkCore::answerTimeout()
{
    answerTimer->stop();
    if (questionWait.isOpen())
        return; // the user is being asked: nothing counts as a silence meanwhile
    if (client.silenceEndsRequest(pendingId))
        return;
    if (retryCount >= reqestCount) {
        client.askAfterSilence();
        return;
    }

    ++retryCount;
    qDebug().noquote() << QStringLiteral("Data IO Error, request num: %1 cmd: %2").arg(retryCount).arg(pendingId);
    // The outstanding request goes out again: the one exchange still runs.
    const QScopedValueRollback<bool> again(besideExchange, true);
    if (writeMode) {
        // Started before the client is called, so the wait continues even if the client sends
        // nothing. A send that does go through starts the period afresh.
        startAnswerTimer(writeTimeoutMs);
        const QString line = lastCommand; // a send clears lastCommand while it sends
        client.resendLine(line);
        return;
    }
    startAnswerTimer(readTimeoutMs);
    client.resendRequest(pendingId);
}

// Gives the link up after an unanswered request, each kind in its own way. DEV_NOT_RESPOND is
// emitted last, so that listeners end on it and not on the disconnected state reported just
// before.
void LinkCore::dropAfterSilence()
{
    pendingId = noRequest;
    qDebug().noquote() << "Device not respond, port closed!";
    if (remoteMode) {
        closeRemoteSocket();
    } else if (btMode) {
        if (btTransport)
            btTransport->close();
        // Cleared even when the transport object is already gone; otherwise activeKind() would go
        // on choosing Bluetooth.
        btMode = false;
        emit changeDeviceStatus(DEV_BT_DISCONNECTED);
    } else {
        disconnectDevice();
    }
    emit deviceAnswerWaitCancel();
    emit changeDeviceStatus(DEV_NOT_RESPOND);
}

// ---- The link's life ----

void LinkCore::startReadOn(const QString &exchangeLog)
{
    // openForRead() connects readyRead before it calls this, so an answer to the first request of
    // the read is not missed.
    emit changeDeviceStatus(DEV_CONNECTED);
    qDebug().noquote() << exchangeLog;
    emit changeDeviceStatus(DEV_READ_CONFIG);
}

bool LinkCore::openForRead()
{
    // The tracker has to prove itself anew on each read, so the flag is cleared whichever link is
    // used. Only the USB branch opens anything and can fail; it then returns false without having
    // reported a state. The other branches take their link as already up.
    deviceConnected = false;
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
        // Bluetooth shares the time-outs of the server link, not those of USB.
        readTimeoutMs = remoteReadTimeout;
        writeTimeoutMs = remoteWriteTimeout;
    } else {
        if (!usbTransport->isOpen()) {
            if (!usbTransport->open()) {
                qDebug().noquote() << QStringLiteral("Error open Com port: ") + usbTransport->portName()
                                          + QStringLiteral("/C:12");
                return false;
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
    return true;
}

// Drops the USB link together with the exchange on it. writeMode is read before it is cleared,
// since it decides whether the user hears of an interrupted write. DEV_DISCONNECTED comes last,
// when the request, the received bytes, the timer and deviceConnected are already reset. The mode
// flags and the other two transports are left as they are.
void LinkCore::disconnectDevice()
{
    qDebug().noquote() << "Disconnecting device, clear buffers and errors.../C:16";
    dropOpenQuestion();
    if (writeMode) {
        notify(Prompt::Kind::Critical,
               QCoreApplication::translate("DeviceInterface", "Ошибка записи конфигурации"),
               QCoreApplication::translate("DeviceInterface",
                                           "Запись конфигурации прервана из-за потери связи с устройством!"));
    }
    writeMode = false;
    client.exchangeForgotten();
    retryCount = 0;
    // Nothing of the lost link's exchange may be taken for an answer later.
    pendingId = noRequest;
    forgetReceived();
    usbTransport->clearError();
    usbTransport->close();
    // The name is lost here, so a caller that still needs it must read it first, as errorHandler()
    // does.
    usbTransport->setPortName(QString());
    deviceConnected = false;
    answerTimer->stop();
    emit changeDeviceStatus(DEV_DISCONNECTED);
}

void LinkCore::releasePort()
{
    // Only the port is closed: the pending request, the timer and deviceConnected are not reset
    // here, unlike in disconnectDevice().
    usbTransport->close();
}

void LinkCore::closePort()
{
    usbTransport->close();
}

void LinkCore::closeLink()
{
    // remoteMode alone decides here, unlike in activeKind(), so a server link whose tracker is not
    // yet connected is closed too.
    if (remoteMode)
        closeRemoteSocket();
    else if (btMode && btTransport)
        btTransport->close();
    else
        usbTransport->close();
}

void LinkCore::errorHandler(QSerialPort::SerialPortError error)
{
    const auto row = std::find_if(std::begin(portErrorTable), std::end(portErrorTable),
                                  [error](const PortErrorRow &r) { return r.error == error; });
    if (row == std::end(portErrorTable) || !row->logText)
        return;
    qDebug().noquote() << QStringLiteral("Port error: ") + QLatin1String(row->logText) + QStringLiteral("/C:12");
    if (!row->disconnects)
        return;

    // disconnectDevice() clears deviceConnected, so reading it afterwards would suppress the write
    // error message every time.
    const bool wasConnected = deviceConnected;
    // Taken before the disconnect forgets it.
    const QString devicePath = PortDenial::devicePath(usbTransport->portName());
    disconnectDevice();
    // A denied port is explained whether or not a tracker was connected, since the denial can come
    // from the attempt to open it. A write error is reported only if a connected tracker was lost;
    // otherwise the log entry and the state change are all there is.
    if (error == QSerialPort::PermissionError) {
        const PortDenial::Notice notice = PortDenial::notice(PortDenial::causeOf(devicePath), devicePath);
        notify(Prompt::Kind::Critical, notice.title, notice.text);
    } else if (error == QSerialPort::WriteError && wasConnected) {
        notify(Prompt::Kind::Critical, QCoreApplication::translate("DeviceInterface", "Ошибка"),
               QCoreApplication::translate("DeviceInterface",
                                           "Ошибка обмена данными с терминалом:\nтерминал отключен от ПК"));
    }
}
