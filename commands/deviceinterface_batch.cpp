#include "link/deviceinterface.h"

#include "commands/batchmatch.h"

#include <QDebug>

// Command batches: the request operations run as usual while a batch is being
// collected, writeCommand() queues their lines, and the collected lines go out
// as one line joined with "|". The answer parts are matched back to their ids
// and handed to mainParser() one by one, highest id first.

void DeviceInterface::readMultiStatus(QList<int> _statCmdList)
{
    statusBatchMode = true;
    statusBatch = true;
    statusCmdList = _statCmdList;
    readIndex = statusCmdList.size();
    batchCommands.clear();
    batchAnswers.clear();
    batchStallCount = 0;
    nextReadCommand();
}

void DeviceInterface::sendMultiCmd()
{
    batchMode = false;
    statusBatchMode = false;
    sentBatchKeys = batchCommands.keys();
    pendingCmd = statusBatch ? CMD_BATCH_STATUS_READ : CMD_BATCH_CONFIG_READ;
    if (sentBatchKeys.isEmpty()) {
        // Nothing to ask: the batch ends with what it has.
        dispatchBatchAnswers();
        return;
    }
    writeCommand(sentBatchKeys.join(QLatin1Char('|')));
}

void DeviceInterface::handleBatchAnswer()
{
    const bool status = pendingCmd == CMD_BATCH_STATUS_READ;
    BatchRound round;
    round.open = batchCommands;
    round.sentKeys = sentBatchKeys;
    matchBatchAnswer(answerText, round);

    for (auto it = round.matched.cbegin(); it != round.matched.cend(); ++it) {
        if (!it->logLine.isEmpty())
            qDebug().noquote() << it->logLine + QStringLiteral("/C:16");
        batchAnswers.insert(it.key(), it->answer);
    }
    for (const QString &dropped : qAsConst(round.unsupported)) {
        qDebug().noquote() << QStringLiteral("Not supported: ") + dropped + QStringLiteral("/C:12");
        if (!status)
            unsupportedCommands.append(dropped);
    }
    const bool progress = round.open.size() < batchCommands.size();
    batchCommands = round.open;

    if (!batchCommands.isEmpty()) {
        // The tracker cut its answer short or left commands out: ask the rest
        // again, but only while answers settle something.
        batchStallCount = progress ? 0 : batchStallCount + 1;
        if (batchStallCount <= reqestCount) {
            qDebug().noquote() << QStringLiteral("Answer large, get other commands... %1/C:12")
                                      .arg(batchCommands.size());
            if (!status)
                emit setProgressValue(batchTotal - batchCommands.size());
            sendMultiCmd();
            return;
        }
        if (status) {
            qDebug().noquote() << QStringLiteral("No answer for %1 status commands/C:12").arg(batchCommands.size());
            batchCommands.clear();
        } else {
            giveUpBatchCommands(QStringLiteral("answers settle nothing more"));
        }
    }
    dispatchBatchAnswers();
}

namespace {

// The command as the user knows it; never the line, which may carry a secret.
QString commandKeyword(int id)
{
    const CommandInfo *info = CommandIds::find(quint16(id));
    return info ? QString::fromLatin1(info->keyword).trimmed() : CommandIds::name(quint16(id));
}

} // namespace

void DeviceInterface::giveUpBatchCommands(const QString &why)
{
    if (batchCommands.isEmpty())
        return;
    QStringList given;
    for (const int id : qAsConst(batchCommands)) {
        const QString keyword = commandKeyword(id);
        given.append(keyword);
        if (!unansweredCommands.contains(keyword))
            unansweredCommands.append(keyword);
    }
    qDebug().noquote() << QStringLiteral("No answer for %1 batch commands (%2): %3/C:12")
                              .arg(given.size())
                              .arg(why, given.join(QStringLiteral(", ")));
    batchCommands.clear();
}

void DeviceInterface::reportUnansweredCommands()
{
    if (unansweredCommands.isEmpty())
        return;
    // Their groups stay out of the read copy: nothing of them was answered.
    const QString names = unansweredCommands.join(QStringLiteral(", "));
    unansweredCommands.clear();
    qWarning().noquote() << QStringLiteral("Configuration read without answers to: ") + names
                                + QStringLiteral("/C:12");
    notify(Prompt::Kind::Warning, tr("Чтение конфигурации"),
           tr("Терминал не ответил на команды: %1.\nЭти настройки не прочитаны.").arg(names));
}

void DeviceInterface::dispatchBatchAnswers()
{
    const bool status = statusBatch;
    qDebug().noquote() << "Get multi commands OK, parse answer.../C:17";
    if (status) {
        statusBatchDispatch = true;
    } else {
        configBatchDispatch = true;
        emit setProgressValue(batchTotal);
    }
    // Highest id first, whatever the order of the parts in the line.
    while (!batchAnswers.isEmpty()) {
        auto last = std::prev(batchAnswers.end());
        pendingCmd = quint16(last.key());
        answerText = last.value();
        batchAnswers.erase(last);
        mainParser();
    }

    batchMode = false;
    configBatchDispatch = false;
    statusBatchMode = false;
    statusBatchDispatch = false;
    batchCommands.clear();
    batchAnswers.clear();
    statusCmdList.clear();
    sentBatchKeys.clear();
    secretBatchLines.clear();
    batchStallCount = 0;
    if (status) {
        statusBatch = false;
        emit changeDeviceStatus(DEV_READY);
    } else {
        endConfigBatch();
    }
}

void DeviceInterface::endConfigBatch()
{
    qDebug().noquote() << "Parce multi cmd end";
    reportUnansweredCommands();
    pendingCmd = CMD_NONE;
    batchAnswers.clear();
    waitBeforeReadMs = 7000;
    statusBatch = false;
    emit parceAnswerComplite(unsupportedCommands);
}

void DeviceInterface::parseMultiCmd()
{
    const bool status = statusBatch;
    batchMode = false;
    configBatchDispatch = false;
    statusBatchMode = false;
    statusBatchDispatch = false;
    batchCommands.clear();
    batchAnswers.clear();
    statusCmdList.clear();
    sentBatchKeys.clear();
    secretBatchLines.clear();
    if (status) {
        statusBatch = false;
        emit changeDeviceStatus(DEV_READY);
        return;
    }
    qDebug().noquote() << "Parce multi cmd end";
    deviceExchangeEnd();
}
