#include "answercontext.h"

#include "core/clock.h"
#include "link/deviceinterface.h"

AnswerContext::AnswerContext(DeviceInterface &device)
    : dev(device)
{
}

quint16 AnswerContext::id() const
{
    return dev.pendingCmd;
}

QString &AnswerContext::answer()
{
    return dev.answerText;
}

bool AnswerContext::writeMode() const
{
    return dev.writeMode;
}

void AnswerContext::setWriteMode(bool on)
{
    dev.writeMode = on;
}

bool AnswerContext::newProtocol() const
{
    return dev.newProtocol;
}

void AnswerContext::setPending(quint16 id)
{
    dev.pendingCmd = id;
}

bool AnswerContext::parseFlag() const
{
    return dev.walk.askedOnce();
}

void AnswerContext::clearParseFlag()
{
    dev.walk.setAskedOnce(false);
}

int AnswerContext::readListPosition() const
{
    return dev.walk.position();
}

bool AnswerContext::inBatchHandOver() const
{
    return dev.batches.isHandingOver();
}

void AnswerContext::addElement(const QString &group, const QStringList &fieldValuePairs)
{
    dev.addElement(group, fieldValuePairs);
}

void AnswerContext::recognised()
{
    dev.walk.setAskedOnce(false);
    dev.walk.endReasks();
    nextStep();
}

void AnswerContext::storeGroup(const QString &group, const QStringList &fieldValuePairs)
{
    dev.addElement(group, fieldValuePairs);
    recognised();
}

void AnswerContext::notRecognised(WhenUnrecognised inWriteMode)
{
    if (dev.walk.askedOnce()) {
        // Asked once already: pass the group over.
        dev.walk.setAskedOnce(false);
        nextStep();
        return;
    }
    if (dev.batches.isHandingOver()) {
        // A batch part is not asked alone: the batch goes on with the next part.
        nextStep();
        return;
    }
    dev.walk.setAskedOnce(true);
    if (!dev.writeMode) {
        // Ask the same read again; a read without a request of its own is passed over.
        if (!dev.requestRead(dev.pendingCmd) && !dev.repeatRequest(dev.pendingCmd)) {
            dev.walk.setAskedOnce(false);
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
    if (dev.writeMode)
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
    const quint16 id = dev.pendingCmd;
    if (!dev.walk.mayAskAgain(id, limit))
        return false;
    return dev.repeatRequest(id) || dev.requestRead(id);
}

void AnswerContext::awaitAnotherAnswer()
{
    // The receive path has counted the answer as a reply; an unusable one
    // counts as one more attempt instead, so the resends stay bounded.
    dev.retryCount = quint8(qMin(dev.walk.countUnusable(dev.pendingCmd), 255));
    dev.startAnswerTimer(dev.writeMode ? dev.writeTimeoutMs : dev.readTimeoutMs);
}

void AnswerContext::report(DevStates state)
{
    emit dev.changeDeviceStatus(state);
}

void AnswerContext::notify(Prompt::Kind kind, const QString &title, const QString &text)
{
    dev.notify(kind, title, text);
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
    dev.authenticationDevice(dev.devPassword);
}

void AnswerContext::closeLink()
{
    if (dev.remoteMode)
        dev.closeRemoteSocket();
    else if (dev.btMode && dev.btTransport)
        dev.btTransport->close();
    else
        dev.usbTransport->close();
}

void AnswerContext::closeSerialPort()
{
    dev.usbTransport->close();
}

void AnswerContext::forgetSerialPort()
{
    dev.usbTransport->setPortName(QString());
}

void AnswerContext::startCanLogGuard()
{
    if (dev.canLogTimer)
        dev.canLogTimer->deleteLater();
    dev.canLogTimer = new QTimer(&dev);
    dev.canLogTimer->setSingleShot(true);
    QObject::connect(dev.canLogTimer, &QTimer::timeout, &dev, &DeviceInterface::logsCanBusTimeout);
    Clock::start(dev.canLogTimer, dev.canLogGuardMs);
    dev.pendingCmd = CMD_NONE;
    dev.debugMsgCount = 0;
}

void AnswerContext::setDevPassword(const QString &password)
{
    dev.devPassword = password;
}

QString AnswerContext::newPassword() const
{
    return dev.newPassword;
}
