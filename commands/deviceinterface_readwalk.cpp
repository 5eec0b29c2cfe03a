#include "commands/deviceinterface.h"

#include "commands/requests.h"

#include <QDebug>
#include <QJsonObject>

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
    core->setPending(CMD_AUTH_EXEC);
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
    core->setPending(CMD_NONE);
    batches.dropAnswers();
    setWaitBeforeRead(7000);
    emit parceAnswerComplite(batches.unsupported());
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
    reloadDevice();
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
    const bool allowed = batchPermission && batchPermission();
    batches.startConfig(allowed, walk.position());
    if (allowed) {
        emit setProgress(batches.total());
        emit setProgressValue(batches.total() / 2);
    } else {
        emit setProgress(walk.position());
    }
    nextReadCommand();
}
