#include "commands/deviceinterface.h"

#include "commands/answerdispatch.h"

#include <QDebug>

#include <algorithm>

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

} // namespace

// The answer time-out: the link core counts the silences and resends; the
// command side says which requests end at once and how one is asked again.
void DeviceInterface::answerTimeout()
{
    core->answerTimeout();
}

bool DeviceInterface::silenceEndsRequest(quint16 request)
{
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
    question.text = core->isWriteMode() ? tr("Терминал не отвечает на команду.\nПродолжить запись конфигурации?")
                                        : tr("Терминал не отвечает на команду.\nПродолжить чтение конфигурации?");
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
    if (core->isWriteMode()) {
        nextProcessParam();
    } else if (core->pending() == CMD_BATCH_CONFIG_READ) {
        // What has been answered is kept; the open commands are given up.
        batches.giveUpOpen(QStringLiteral("the user went on after the silence"));
        dispatchBatchAnswers();
    } else if (core->pending() == CMD_BATCH_STATUS_READ) {
        batches.dropOpen();
        dispatchBatchAnswers();
    } else {
        nextReadCommand();
    }
}
