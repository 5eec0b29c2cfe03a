#include "answercontext.h"

#include "commands/answertext.h"
#include "commands/deviceinterface.h"

// Every step goes to the part that owns it: the outstanding request, the
// answer and its timer to the link core, the asked-once flag and the re-asks
// to the read walk, the hand-over of a batch to the batch exchange.

AnswerContext::AnswerContext(DeviceInterface &device)
    : dev(device), link(device.linkCore()), walk(device.readWalk())
{
}

quint16 AnswerContext::id() const
{
    return link.pending();
}

QString &AnswerContext::answer()
{
    return link.answer();
}

const QString &AnswerContext::sentLine() const
{
    return link.lastLine();
}

bool AnswerContext::answerCut() const
{
    return link.answerCut();
}

bool AnswerContext::writeMode() const
{
    return link.isWriteMode();
}

void AnswerContext::setWriteMode(bool on)
{
    link.setWriteMode(on);
}

bool AnswerContext::newProtocol() const
{
    return dev.newProtocol();
}

void AnswerContext::setPending(quint16 id)
{
    link.setPending(id);
}

bool AnswerContext::parseFlag() const
{
    return walk.askedOnce();
}

void AnswerContext::clearParseFlag()
{
    walk.setAskedOnce(false);
}

int AnswerContext::readListPosition() const
{
    return walk.position();
}

bool AnswerContext::inBatchHandOver() const
{
    return dev.batchExchange().isHandingOver();
}

void AnswerContext::addElement(const QString &group, const QStringList &fieldValuePairs)
{
    dev.addElement(group, fieldValuePairs);
}

void AnswerContext::recognised()
{
    walk.setAskedOnce(false);
    walk.endReasks();
    nextStep();
}

void AnswerContext::storeGroup(const QString &group, const QStringList &fieldValuePairs)
{
    dev.addElement(group, fieldValuePairs);
    recognised();
}

bool AnswerContext::inConfigurationRead() const
{
    if (link.isWriteMode())
        return false;
    const BatchExchange &batches = dev.batchExchange();
    return batches.isHandingOver() ? !batches.isStatus() : walk.isAt(link.pending());
}

void AnswerContext::passOver()
{
    if (!inConfigurationRead())
        return;
    const bool unsupported = AnswerText::contains(link.answer(), QStringLiteral("Not supported!"));
    walk.leaveUnread(link.pending(), unsupported ? ReadWalk::Unread::Unsupported : ReadWalk::Unread::Unrecognised);
}

void AnswerContext::notRecognised(WhenUnrecognised inWriteMode)
{
    if (walk.askedOnce()) {
        // Asked once already: pass the group over.
        walk.setAskedOnce(false);
        passOver();
        nextStep();
        return;
    }
    if (inBatchHandOver()) {
        // A batch part is not asked alone: the batch goes on with the next part.
        passOver();
        nextStep();
        return;
    }
    walk.setAskedOnce(true);
    if (!link.isWriteMode()) {
        // Ask the same read again; a read without a request of its own is passed over.
        if (!dev.requestRead(link.pending()) && !dev.repeatRequest(link.pending())) {
            walk.setAskedOnce(false);
            passOver();
            nextStep();
        }
        return;
    }
    if (inWriteMode == WhenUnrecognised::GoesOnAtOnce) {
        dev.nextProcessParam(); // the flag stays set
        return;
    }
    // Wait for another line; should none come, the write time-out resends the
    // command and, in the end, asks the user.
    awaitAnotherAnswer();
}

void AnswerContext::nextStep()
{
    if (link.isWriteMode())
        dev.nextProcessParam();
    else
        dev.nextReadCommand();
}

void AnswerContext::request(quint16 id, const QString &line)
{
    dev.sendRequest(id, line, false);
}

void AnswerContext::requestSecret(quint16 id, const QString &line)
{
    dev.sendRequest(id, line, true);
}

bool AnswerContext::repeatRequest(quint16 id)
{
    return dev.repeatRequest(id);
}

bool AnswerContext::askAgainBounded(int limit)
{
    const quint16 id = link.pending();
    if (!walk.mayAskAgain(id, limit))
        return false;
    return dev.repeatRequest(id) || dev.requestRead(id);
}

void AnswerContext::awaitAnotherAnswer()
{
    // The receive path has counted the answer as a reply; an unusable one
    // counts as one more attempt instead, so the resends stay bounded.
    link.setRetries(walk.countUnusable(link.pending()));
    link.startAnswerTimer(link.isWriteMode() ? link.writeTimeout() : link.readTimeout());
}

void AnswerContext::report(DevStates state)
{
    emit dev.changeDeviceStatus(state);
}

void AnswerContext::notify(Prompt::Kind kind, const QString &title, const QString &text)
{
    link.notify(kind, title, text);
}

void AnswerContext::loadReadList()
{
    dev.loadReadList();
}

void AnswerContext::loginAccepted()
{
    dev.loginAccepted();
}

void AnswerContext::startLogin()
{
    dev.authenticationDevice(link.password());
}

void AnswerContext::closeLink()
{
    link.closeLink();
}

void AnswerContext::closeSerialPort()
{
    link.closePort();
}

void AnswerContext::forgetSerialPort()
{
    link.usb()->setPortName(QString());
}

void AnswerContext::startCanLogGuard()
{
    dev.liveCan().startCanLogGuard();
}

void AnswerContext::setDevPassword(const QString &password)
{
    link.setPassword(password);
}

QString AnswerContext::newPassword() const
{
    return dev.newPassword();
}
