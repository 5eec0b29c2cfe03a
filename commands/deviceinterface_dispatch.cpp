#include "link/deviceinterface.h"

#include "commands/answerdispatch.h"

#include <QDebug>

#include <algorithm>

// The command half of DeviceInterface: what happens to a complete answer and
// after an unanswered request.

void DeviceInterface::mainParser()
{
    // Whether the answer belongs to the read being walked one command at a time.
    const bool walking = !writeMode && !batches.isHandingOver() && walk.isAt(pendingCmd);
    const int positionBefore = walk.position();
    const quint16 idBefore = pendingCmd;

    if (const AnswerHandler *handle = findAnswerHandler(pendingCmd)) {
        const int reasksBefore = walk.reasks();
        AnswerContext context(*this);
        (*handle)(context);
        if (walk.reasks() == reasksBefore)
            walk.endReasks(); // an answer that did not have to be asked again ends the count
    }
    // An answer without a handling is dropped, and a reading takes no next step
    // of its own; inside a read walk that would leave the read waiting for
    // ever, so the walk goes on.
    if (walking && walk.position() == positionBefore && pendingCmd == idBefore && !answerTimer->isActive())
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

} // namespace

void DeviceInterface::answerTimeout()
{
    answerTimer->stop();
    if (questionWait.isOpen())
        return; // the user is being asked: nothing counts as a silence meanwhile

    const auto canSetup = std::find_if(std::begin(canSetupFailures), std::end(canSetupFailures),
                                       [this](const CanSetupFailure &row) { return row.id == pendingCmd; });
    if (canSetup != std::end(canSetupFailures)) {
        retryCount = 0;
        pendingCmd = CMD_NONE;
        canSetup->report(*this);
        return;
    }

    if (retryCount >= reqestCount) {
        askUserAfterSilence();
        return;
    }

    ++retryCount;
    qDebug().noquote() << QStringLiteral("Data IO Error, request num: %1 cmd: %2")
                              .arg(retryCount)
                              .arg(pendingCmd);
    if (writeMode) {
        startAnswerTimer(writeTimeoutMs);
        const QString line = lastCommand; // writeCommand() clears lastCommand while it sends
        writeCommand(line);
        return;
    }

    startAnswerTimer(readTimeoutMs);
    if (pendingCmd == CMD_BATCH_CONFIG_READ) {
        // The open commands go out again, counted like any other resend.
        sendMultiCmd();
    } else if (pendingCmd == CMD_BATCH_STATUS_READ) {
        batches.restartStatus();
        walk.startAt(int(batches.statusList().size()));
        nextReadCommand();
    } else {
        // Requests without a resend of their own: the silence counts as one more attempt.
        repeatRequest(pendingCmd);
    }
}

void DeviceInterface::askUserAfterSilence()
{
    retryCount = 0;
    emit setProgressValue(0);

    Prompt::Request question;
    question.kind = Prompt::Kind::Critical;
    question.title = tr("Ошибка обмена");
    question.text = writeMode ? tr("Терминал не отвечает на команду.\nПродолжить запись конфигурации?")
                              : tr("Терминал не отвечает на команду.\nПродолжить чтение конфигурации?");
    question.buttons = Prompt::Yes | Prompt::No;
    raiseQuestion(LinkQuestion::Topic::NoAnswer, question);
}

void DeviceInterface::resumeAfterSilence(bool goOn, std::optional<QString> lateAnswer)
{
    if (!goOn) {
        if (lateAnswer)
            qDebug().noquote() << "The answer that came during the question is dropped with the link";
        dropLinkAfterSilence();
        return;
    }
    if (lateAnswer) {
        // The tracker answered after all while the user was asked: the answer
        // is handled as the request's own, and nothing is skipped.
        qDebug().noquote() << "The answer came while the user was asked; handled now/C:16";
        answerText = *lateAnswer;
        deliverAnswer();
        return;
    }
    skipUnansweredRequest();
}

void DeviceInterface::skipUnansweredRequest()
{
    // The unanswered request is skipped and the running sequence goes on.
    if (writeMode) {
        nextProcessParam();
    } else if (pendingCmd == CMD_BATCH_CONFIG_READ) {
        // What has been answered is kept; the open commands are given up.
        batches.giveUpOpen(QStringLiteral("the user went on after the silence"));
        dispatchBatchAnswers();
    } else if (pendingCmd == CMD_BATCH_STATUS_READ) {
        batches.dropOpen();
        dispatchBatchAnswers();
    } else {
        nextReadCommand();
    }
}

void DeviceInterface::dropLinkAfterSilence()
{
    pendingCmd = CMD_NONE;
    qDebug().noquote() << "Device not respond, port closed!";
    if (remoteMode) {
        closeRemoteSocket();
    } else if (btMode) {
        if (btTransport)
            btTransport->close();
        btMode = false;
        emit changeDeviceStatus(DEV_BT_DISCONNECTED);
    } else {
        disconnectDevice();
    }
    emit deviceAnswerWaitCancel();
    emit changeDeviceStatus(DEV_NOT_RESPOND);
}
