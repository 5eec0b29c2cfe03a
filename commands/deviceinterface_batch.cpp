#include "commands/deviceinterface.h"

#include <QDebug>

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
    const QString line = batches.takeLine();
    core->setPending(batches.requestId());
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

void DeviceInterface::reportUnansweredCommands()
{
    const QStringList unanswered = batches.takeUnanswered();
    if (unanswered.isEmpty())
        return;
    // Their groups stay out of the read copy: nothing of them was answered.
    const QString names = unanswered.join(QStringLiteral(", "));
    qWarning().noquote() << QStringLiteral("Configuration read without answers to: ") + names
                                + QStringLiteral("/C:12");
    core->notify(Prompt::Kind::Warning, tr("Чтение конфигурации"),
                 tr("Терминал не ответил на команды: %1.\nЭти настройки не прочитаны.").arg(names));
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
    reportUnansweredCommands();
    core->setPending(CMD_NONE);
    batches.dropAnswers();
    setWaitBeforeRead(7000);
    emit parceAnswerComplite(batches.unsupported());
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
