// DeviceInterface: the facade. It builds the parts, relays their signals,
// answers what the link core asks of the command side, and hands the window's
// link slots to the part that does the work.
#include "commands/deviceinterface.h"

#include "commands/answerdispatch.h"
#include "commands/filetransfer.h"
#include "commands/requests.h"
#include "commands/setcommandbuilder.h"
#include "link/devicesearch.h"
#include "link/linerules.h"

#include <QDebug>
#include <QJsonObject>

#include <algorithm>

DeviceInterface::DeviceInterface(QObject *parent)
    : LinkSignals(parent), core(new LinkCore(*this, this)), search(new DeviceSearch(*core, *this, this)),
      canSettings(new LiveCanSettings(*this))
{
    registerAnswerRecordTypes();

    // First of all receivers: the link knows every state it reports before
    // anyone acts on it.
    connect(this, &LinkSignals::changeDeviceStatus, core, &LinkCore::noteState);
    connect(this, &LinkSignals::syslogCmdRecv, this, [this] {
        if (std::exchange(debugOffAwaited, false))
            emit debugOutputOffEnded();
    });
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

// The identification answers only WHO: one that comes later is the late
// answer of an earlier WHO, never the answer of the request after it. Nor is
// an answer that was on the wire before the request in flight went out, or
// one that answers an earlier request and not this one (a tracker that
// answers twice, or late).
bool DeviceInterface::answerFitsPending(const QString &line) const
{
    if (line.startsWith(QLatin1String("WHO:")) && core->pending() != CMD_WHO_READ)
        return false;
    switch (pairing.judge(core->pending(), line, core->receiveRound())) {
    case AnswerPairing::Verdict::Fits:
        return true;
    case AnswerPairing::Verdict::BeforeRequest:
        qDebug().noquote() << "Answer received before the request in flight was sent/C:12";
        return false;
    case AnswerPairing::Verdict::OtherRequest:
        qDebug().noquote() << "Answer of an earlier request, not of the one in flight/C:12";
        return false;
    }
    return true;
}

bool DeviceInterface::holdsReceiving() const
{
    return batches.isHandingOver();
}

void DeviceInterface::trackerLogLine(const QString &line)
{
    if (core->pending() == CMD_WHO_READ && core->takeFirstLogLine()) {
        // Once per identification, however many log lines come.
        core->sendLogOffDuringIdentification(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    }
    if (canSettings->isGuardingCanLog() && line.contains(QLatin1String("CAN")))
        canSettings->endCanLogGuard(); // the capture delivers
}

void DeviceInterface::readWanted()
{
    readConfiguration();
}

void DeviceInterface::exchangeForgotten()
{
    batches.linkLost();
    if (std::exchange(debugOffAwaited, false))
        emit debugOutputOffEnded();
    pairing.forget();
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
void DeviceInterface::setBtMode(bool on) { core->setBtMode(on); }
void DeviceInterface::setRemoteMode(bool on) { core->setRemoteMode(on); }
void DeviceInterface::setDeviceConnected(bool connected) { core->setDeviceConnected(connected); }
bool DeviceInterface::isDeviceConnected() const { return core->isDeviceConnected(); }
quint16 DeviceInterface::pendingCommand() const { return core->pending(); }
bool DeviceInterface::setPendingCommand(quint16 id) { return core->setPending(id); }
bool DeviceInterface::isWriteMode() const { return core->isWriteMode(); }
void DeviceInterface::setWriteMode(bool on) { core->setWriteMode(on); }
bool DeviceInterface::getDeviceWaitAnswerState() const
{
    return core->isAwaitingAnswer() || (flsLink && flsLink->isPausing());
}
bool DeviceInterface::isAwaitingChoice() const { return core->isAwaitingChoice(); }

LinkExchange DeviceInterface::runningExchange() const
{
    const bool requestOpen = core->exchangeRunning() || (flsLink && flsLink->isPausing());
    return exchangeOf(core->state(), requestOpen, requestOpen && core->pending() == CMD_BATCH_STATUS_READ);
}

void DeviceInterface::exchangeEnded()
{
    core->endExchange();
}
QString DeviceInterface::devPassword() const { return core->password(); }
void DeviceInterface::setDevPassword(const QString &password) { core->setPassword(password); }

QString DeviceInterface::currentPortName() const
{
    return core->usb() ? core->usb()->portName() : QString();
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
    if (!core->send(commandData, secret, shownAs))
        return false;
    pairing.sent(core->pending(), commandData, core->receiveRound());
    return true;
}

void DeviceInterface::readComPortData()
{
    core->readComPortData();
}

void DeviceInterface::sendTerminalCmd(const QString &cmd)
{
    // The answer is shown in the terminal, never parsed as that of an earlier request.
    if (core->sendTerminalLine(cmd)) {
        core->setPending(CMD_NONE);
        pairing.sent(CMD_NONE, cmd, core->receiveRound());
    }
}

void DeviceInterface::activateDebugMode(const QString &cmd)
{
    if (core->sendDebugLine(cmd) && core->pending() != CMD_WHO_READ) {
        core->setPending(CMD_SYSLOG_EXEC);
        pairing.sent(CMD_SYSLOG_EXEC, cmd, core->receiveRound());
    }
}

void DeviceInterface::switchDebugOutputOff()
{
    // Answered "SYSLOG=0", handled as idle (syslogCmdRecv()).
    debugOffAwaited = true;
    sendRequest(CMD_NONE, QStringLiteral("SYSLOG LEVEL=ALL,F"));
    if (!core->isAwaitingAnswer() && std::exchange(debugOffAwaited, false))
        emit debugOutputOffEnded(); // not sent: nothing to wait for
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

void DeviceInterface::setupRemoteConfig(bool state)
{
    core->setWriteMode(true);
    if (state)
        sendRequest(CMD_REMCFG_ENABLE_EXEC, QStringLiteral("REMCFG ENABLE"));
    else
        sendRequest(CMD_REMCFG_DISABLE_EXEC, QStringLiteral("REMCFG DISABLE"));
}

// The command half of DeviceInterface: what happens to a complete answer and
// after an unanswered request.

void DeviceInterface::answerArrived()
{
    emit answerComplete(core->pending(), core->answer());
    if (core->pending() == CMD_BATCH_CONFIG_READ || core->pending() == CMD_BATCH_STATUS_READ) {
        handleBatchAnswer();
        return;
    }
    const quint16 asked = core->pending();
    mainParser();
    // The one who asked steps on once the answer has been handled, whether a
    // handling showed it or not; not when the handling has asked again.
    if (!core->isAwaitingAnswer())
        emit answerHandled(asked);
}

void DeviceInterface::mainParser()
{
    const quint16 idBefore = core->pending();
    // Whether the answer belongs to the read being walked one command at a time.
    const bool walking = !core->isWriteMode() && !batches.isHandingOver() && walk.isAt(idBefore);
    const int positionBefore = walk.position();

    if (const AnswerHandler *handle = findAnswerHandler(idBefore)) {
        const int reasksBefore = walk.reasks();
        AnswerContext context(*this);
        (*handle)(context);
        if (walk.reasks() == reasksBefore)
            walk.endReasks(); // an answer that did not have to be asked again ends the count
    }
    // An answer without a handling is dropped, and a reading takes no next step
    // of its own; inside a read walk that would leave the read waiting for
    // ever, so the walk goes on.
    if (walking && walk.position() == positionBefore && core->pending() == idBefore && !core->isAwaitingAnswer())
        nextReadCommand();
}

namespace {

// CAN set-up commands report a silence to the page that issued them; they are
// never resent and never asked about.
struct CanSetupFailure
{
    CommandId id;
    void (*report)(DeviceInterface &);
};

const CanSetupFailure canSetupFailures[] = {
    {CMD_CANMODE_CURRENT_WRITE, [](DeviceInterface &d) { emit d.can0CurrentParamsSet(false, can_params_t()); }},
    {CMD_CANRESET_CAN0_EXEC, [](DeviceInterface &d) { emit d.can0CurrentParamsReset(false); }},
    {CMD_CANMODE1_CURRENT_WRITE, [](DeviceInterface &d) { emit d.can1CurrentParamsSet(false, can_params_t()); }},
    {CMD_CANRESET_CAN1_EXEC, [](DeviceInterface &d) { emit d.can1CurrentParamsReset(false); }},
    {CMD_CANFILTER_CURRENT_WRITE, [](DeviceInterface &d) { emit d.currentCanFilterUpdated(false, {}); }},
    {CMD_CANRESET_FILTER_EXEC, [](DeviceInterface &d) { emit d.currentCanFilterDiscart(false); }},
    {CMD_CANPUSH_CURRENT_WRITE, [](DeviceInterface &d) { emit d.currentCanPusherUpdated(false, {}); }},
    {CMD_CANRESET_PUSHER_EXEC, [](DeviceInterface &d) { emit d.currentCanPusherDiscart(false); }},
    {CMD_BASECONFIG_CURRENT_WRITE, [](DeviceInterface &d) { emit d.currentCanBaseProgUpdated(false, 0); }},
    {CMD_CANRESET_BASE_EXEC, [](DeviceInterface &d) { emit d.currentCanBaseProgDiscart(false); }},
    // An unanswered CAN log start ends the capture like a refused one.
    {CMD_SYSLOG_CANLOG_EXEC, [](DeviceInterface &d) { emit d.changeDeviceStatus(DEV_CAN_LOG_ERROR); }},
};

// Requests on the tracker's file system: the browser's, the transfers', and
// those of the features that keep files there.
bool fileSystemRequest(quint16 id)
{
    return (id >= CMD_RDDIR_ROOT_READ && id <= CMD_RDFILE_FW_HEADER_READ) || id == CMD_TSTFILE_READ;
}

} // namespace

// The answer time-out: the link core counts the silences and resends; the
// command side says which requests end at once and how one is asked again.
void DeviceInterface::answerTimeout()
{
    core->answerTimeout();
}

bool DeviceInterface::silenceEndsRequest(quint16 request)
{
    if (request == CMD_NONE && std::exchange(debugOffAwaited, false)) {
        // The switch-off is not sent again: the tracker may keep its log on,
        // nothing else is lost.
        core->endRequest();
        qWarning().noquote() << "The debug output's switch-off was not answered/C:12";
        emit debugOutputOffEnded();
        return true;
    }
    const auto canSetup = std::find_if(std::begin(canSetupFailures), std::end(canSetupFailures),
                                       [request](const CanSetupFailure &row) { return row.id == request; });
    if (canSetup == std::end(canSetupFailures))
        return false;
    core->endRequest();
    canSetup->report(*this);
    return true;
}

void DeviceInterface::resendLine(const QString &line)
{
    writeCommand(line);
}

void DeviceInterface::resendRequest(quint16 request)
{
    if (request == CMD_BATCH_CONFIG_READ) {
        // The open commands go out again, counted like any other resend.
        sendMultiCmd();
    } else if (request == CMD_BATCH_STATUS_READ) {
        batches.restartStatus();
        walk.startAt(int(batches.statusList().size()));
        nextReadCommand();
    } else {
        // Requests without a resend of their own: the silence counts as one more attempt.
        repeatRequest(request);
    }
}

void DeviceInterface::askAfterSilence()
{
    core->setRetries(0);
    emit setProgressValue(0);

    Prompt::Request question;
    question.kind = Prompt::Kind::Critical;
    question.title = tr("Ошибка обмена");
    if (fileSystemRequest(core->pending()))
        question.text = tr("Терминал не отвечает на команду файловой системы.\nПродолжить работу с терминалом?");
    else if (core->isWriteMode())
        question.text = tr("Терминал не отвечает на команду.\nПродолжить запись конфигурации?");
    else if ((walk.isRunning() && !batches.isStatus()) || core->pending() == CMD_WHO_READ
             || core->pending() == CMD_AUTH_EXEC)
        question.text = tr("Терминал не отвечает на команду.\nПродолжить чтение конфигурации?");
    else
        // A status cycle, a page's request, a sensor's: not the configuration read.
        question.text = tr("Терминал не отвечает на команду.\nПродолжить работу с терминалом?");
    question.buttons = Prompt::Yes | Prompt::No;
    core->raiseQuestion(LinkQuestion::Topic::NoAnswer, question,
                        [this](bool yes, std::optional<QString> late) { resumeAfterSilence(yes, std::move(late)); });
}

void DeviceInterface::resumeAfterSilence(bool goOn, std::optional<QString> lateAnswer)
{
    if (!goOn) {
        if (lateAnswer)
            qDebug().noquote() << "The answer that came during the question is dropped with the link";
        core->dropAfterSilence();
        return;
    }
    if (lateAnswer) {
        // The tracker answered after all while the user was asked: the answer
        // is handled as the request's own, and nothing is skipped.
        qDebug().noquote() << "The answer came while the user was asked; handled now/C:16";
        core->deliverHeld(*lateAnswer);
        return;
    }
    skipUnansweredRequest();
}

void DeviceInterface::skipUnansweredRequest()
{
    // The unanswered request is skipped and the running sequence goes on.
    if (fileSystemRequest(core->pending())) {
        // No sequence runs: the file operation is given up (a transfer as
        // failed) and the link stays.
        FileTransfer::of(*this).giveUp();
        core->setWriteMode(false);
        core->endRequest();
        emit changeDeviceStatus(DEV_READY);
    } else if (core->isWriteMode()) {
        nextProcessParam();
    } else if (core->pending() == CMD_BATCH_CONFIG_READ) {
        // What has been answered is kept; the open commands are given up.
        batches.giveUpOpen(QStringLiteral("the user went on after the silence"));
        dispatchBatchAnswers();
    } else if (core->pending() == CMD_BATCH_STATUS_READ) {
        batches.dropOpen();
        dispatchBatchAnswers();
    } else if (walk.isRunning() || core->pending() == CMD_WHO_READ || core->pending() == CMD_AUTH_EXEC) {
        if (!core->isWriteMode() && walk.isAt(core->pending()))
            walk.leaveUnread(core->pending(), ReadWalk::Unread::Unanswered);
        nextReadCommand();
    } else {
        // A request of its own (an action, a page's read, a step of the
        // status cycle): nothing follows it, so its exchange ends here and
        // the link is free again.
        qDebug().noquote() << QStringLiteral("Request %1 given up without its answer/C:16").arg(core->pending());
        core->endRequest();
        core->endExchange();
    }
}

// The configuration read: "WHO", the login, then the firmware's read list from
// its last element to its first (one command at a time, or collected into a
// batch), each answer adding one group to the read copy. Also the two edges of
// a configuration write that belong to the link.

void DeviceInterface::nextReadCommand()
{
    if (batches.isHandingOver())
        return;
    // A finished walk is not ended twice: an answer that arrives after the end
    // (a read asked by a page) must not report the configuration read again.
    if (!walk.isRunning() && core->pending() != CMD_WHO_READ)
        return;

    // Ids without a request are skipped in a loop, not by recursion: a long
    // run of them must not deepen the stack.
    for (;;) {
        const QList<int> &list = batches.isCollectingStatus() ? batches.statusList() : walk.list();
        const std::optional<int> id = walk.advance(list);
        if (!id) {
            if (core->pending() == CMD_WHO_READ)
                sendRequest(CMD_WHO_READ, QStringLiteral("WHO")); // "WHO" was skipped after a silence
            else if (batches.isCollecting())
                sendMultiCmd();
            else
                deviceExchangeEnd();
            return;
        }
        if (!batches.isCollecting())
            emit setProgressValue(walk.progress(list));
        if (*id >= 2 && *id <= 519 && requestRead(quint16(*id)))
            return; // sent, or queued: writeCommand() collects the next one itself
    }
}

void DeviceInterface::authenticationDevice(QString devPass)
{
    if (!core->setPending(CMD_AUTH_EXEC))
        return;
    if (devPass != core->password())
        core->setPassword(devPass);
    QString keyword = QStringLiteral("USB ");
    if (core->isRemoteMode())
        keyword = QStringLiteral("REMOTE ");
    else if (core->isBtMode())
        keyword = QStringLiteral("BT ");
    writeSecretCommand(keyword + devPass);
}

void DeviceInterface::addElement(QString elementName, QStringList params)
{
    if (!configObject)
        return;
    QJsonObject group;
    for (int i = 0; i < params.size(); i += 2)
        group.insert(params.at(i), i + 1 < params.size() ? params.at(i + 1) : QString());
    configObject->insert(elementName, group);
}

void DeviceInterface::deviceExchangeEnd()
{
    const QStringList unread = reportUnreadGroups();
    core->setPending(CMD_NONE);
    batches.dropAnswers();
    search->setWaitBeforeRead(7000);
    emit parceAnswerComplite(unread);
}

// The writer's two edges that belong to the link: its start and its end.
void DeviceInterface::writeConfiguration(QJsonObject *newConfObj)
{
    writer.start(newConfObj);
}

void DeviceInterface::nextProcessParam()
{
    writer.step();
}

void DeviceInterface::deviceWriteEnd()
{
    emit setProgressValue(0);
    hostId = 0;
    qDebug().noquote() << "Write config done!/C:14";
    core->forgetReceived();
    core->setWriteMode(false); // "RELOAD" goes out with the read time-out and is not kept for a resend
    writer.forgetMask();
    request(CMD_RELOAD_EXEC);
}

void DeviceInterface::loadReadList()
{
    // The model variant without a BLE module has no BLE fuel sensors.
    const int count = walk.load(readListSource ? readListSource() : QList<int>(), withoutBle);
    qDebug().noquote() << QStringLiteral("Commands list count: %1").arg(count);
}

void DeviceInterface::loginAccepted()
{
    walk.setAskedOnce(false);
    const bool allowed = multiCommandSource && multiCommandSource();
    batches.startConfig(allowed, walk.position());
    if (allowed) {
        emit setProgress(batches.total());
        emit setProgressValue(batches.total() / 2);
    } else {
        emit setProgress(walk.position());
    }
    nextReadCommand();
}

// Command batches: the request operations run as usual while a batch is being
// collected, writeCommand() queues their lines, and the collected lines go out
// as one line joined with "|". The answer parts are matched back to their ids
// (BatchExchange) and handed to mainParser() one by one, highest id first.

void DeviceInterface::readMultiStatus(QList<int> _statCmdList)
{
    batches.startStatus(_statCmdList);
    walk.startAt(int(_statCmdList.size()));
    nextReadCommand();
}

void DeviceInterface::sendMultiCmd()
{
    if (!core->setPending(batches.requestId()))
        return;
    const QString line = batches.takeLine();
    if (line.isEmpty()) {
        // Nothing to ask: the batch ends with what it has.
        dispatchBatchAnswers();
        return;
    }
    writeCommand(line);
}

void DeviceInterface::handleBatchAnswer()
{
    const bool status = core->pending() == CMD_BATCH_STATUS_READ;
    if (batches.takeAnswer(core->answer(), status, core->requestCount()) == BatchExchange::Next::AskRest) {
        if (!status)
            emit setProgressValue(batches.total() - batches.openCount());
        sendMultiCmd();
        return;
    }
    dispatchBatchAnswers();
}

namespace {

QStringList shownNames(const QList<quint16> &ids)
{
    QStringList names;
    for (const quint16 id : ids)
        names << CommandIds::shownName(id);
    return names;
}

void appendNew(QStringList &to, const QStringList &names)
{
    for (const QString &name : names) {
        if (!to.contains(name))
            to << name;
    }
}

} // namespace

QStringList DeviceInterface::reportUnreadGroups()
{
    QStringList unanswered = batches.takeUnanswered();
    appendNew(unanswered, shownNames(walk.takeUnread(ReadWalk::Unread::Unanswered)));
    const QStringList unrecognised = shownNames(walk.takeUnread(ReadWalk::Unread::Unrecognised));
    QStringList unsupported = batches.unsupported();
    appendNew(unsupported, shownNames(walk.takeUnread(ReadWalk::Unread::Unsupported)));

    // Their groups stay out of the read copy: the user is told which, except
    // those the tracker itself says it does not have.
    QStringList notice;
    if (!unanswered.isEmpty()) {
        const QString names = unanswered.join(QStringLiteral(", "));
        qWarning().noquote() << QStringLiteral("Configuration read without answers to: ") + names
                                    + QStringLiteral("/C:12");
        notice << tr("Терминал не ответил на команды: %1.\nЭти настройки не прочитаны.").arg(names);
    }
    if (!unrecognised.isEmpty()) {
        const QString names = unrecognised.join(QStringLiteral(", "));
        qWarning().noquote() << QStringLiteral("Configuration read without usable answers to: ") + names
                                    + QStringLiteral("/C:12");
        notice << tr("Ответы терминала на команды %1 не распознаны.\nЭти настройки не прочитаны.").arg(names);
    }
    if (!notice.isEmpty())
        core->notify(Prompt::Kind::Warning, tr("Чтение конфигурации"), notice.join(QStringLiteral("\n\n")));

    QStringList unread = unsupported;
    appendNew(unread, unanswered);
    appendNew(unread, unrecognised);
    return unread;
}

void DeviceInterface::dispatchBatchAnswers()
{
    const bool status = batches.isStatus();
    batches.beginHandOver();
    if (!status)
        emit setProgressValue(batches.total());
    // Highest id first, whatever the order of the parts in the line.
    while (const auto answer = batches.takeHighestAnswer()) {
        core->setPending(quint16(answer->first));
        core->answer() = answer->second;
        mainParser();
    }

    batches.clear();
    if (status)
        emit changeDeviceStatus(DEV_READY);
    else
        endConfigBatch();
}

void DeviceInterface::endConfigBatch()
{
    qDebug().noquote() << "Parce multi cmd end";
    const QStringList unread = reportUnreadGroups();
    core->setPending(CMD_NONE);
    batches.dropAnswers();
    search->setWaitBeforeRead(7000);
    emit parceAnswerComplite(unread);
}

void DeviceInterface::parseMultiCmd()
{
    const bool status = batches.isStatus();
    batches.clear();
    if (status) {
        emit changeDeviceStatus(DEV_READY);
        return;
    }
    qDebug().noquote() << "Parce multi cmd end";
    deviceExchangeEnd();
}
