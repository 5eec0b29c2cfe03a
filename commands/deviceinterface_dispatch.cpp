#include "link/deviceinterface.h"

#include <QDebug>

// The command half of DeviceInterface: what happens to a complete answer and
// after an unanswered request. The receive path calls mainParser() for every
// answer (handleBatchAnswer() for the combined answer of a batch); the request
// operations, the answer handlings, the read walk, the time-out resends and
// the batches grow here. Until then an answer ends its exchange and a silence
// ends the wait, so that no caller is left waiting.

void DeviceInterface::mainParser()
{
    // The handling is selected by pendingCmd alone; answerText holds the
    // answer with its line ends removed.
}

void DeviceInterface::handleBatchAnswer()
{
    mainParser();
}

void DeviceInterface::answerTimeout()
{
    answerTimer->stop();
    qDebug().noquote() << QStringLiteral("Data IO Error, cmd: %1/C:12").arg(pendingCmd);
    retryCount = 0;
    pendingCmd = CMD_NONE;
    emit deviceAnswerWaitCancel();
}

void DeviceInterface::nextReadCommand()
{
}

void DeviceInterface::sendMultiCmd()
{
}
