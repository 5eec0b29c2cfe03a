#include "link/deviceinterface.h"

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
    if (!walk.isRunning() && pendingCmd != CMD_WHO_READ)
        return;

    // Ids without a request are skipped in a loop, not by recursion: a long
    // run of them must not deepen the stack.
    for (;;) {
        const QList<int> &list = batches.isCollectingStatus() ? batches.statusList() : walk.list();
        const std::optional<int> id = walk.advance(list);
        if (!id) {
            if (pendingCmd == CMD_WHO_READ)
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
    pendingCmd = CMD_AUTH_EXEC;
    if (devPass != devPassword)
        devPassword = devPass;
    QString keyword = QStringLiteral("USB ");
    if (remoteMode)
        keyword = QStringLiteral("REMOTE ");
    else if (btMode)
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
    pendingCmd = CMD_NONE;
    batches.dropAnswers();
    waitBeforeReadMs = 7000;
    emit parceAnswerComplite(batches.unsupported());
}

void DeviceInterface::writeConfiguration(QJsonObject *newConfObj)
{
    writeObject = newConfObj;
    writtenCount = 0;
    writeAnswer.clear();
    lastCommand.clear();
    qDebug().noquote() << "\nStart write config/C:16";

    if (!writeObject)
        return;
    if (writeObject->isEmpty()) {
        qDebug().noquote() << "There is no data for the configuration entry!";
        emit changeDeviceStatus(DEV_READY);
        return;
    }
    if (!wholeSetSendable())
        return;

    // Only the active link may deliver the echoes.
    for (TrackerTransport *source : {usbTransport, btTransport.data(), serverTransport.data()}) {
        if (source)
            disconnect(source, &TrackerTransport::readyRead, this, &DeviceInterface::readComPortData);
    }
    TrackerTransport *active = activeTransport();
    if (active) {
        listenTo(active);
        if (active->kind() == TrackerTransport::Kind::Usb && !active->isOpen())
            active->open();
    }

    emit setProgress(writeObject->size());
    writeMode = true;
    emit changeDeviceStatus(DEV_WRITE_CONFIG);
    pendingCmd = CMD_NONE;
    nextProcessParam();
}

void DeviceInterface::deviceWriteEnd()
{
    emit setProgressValue(0);
    hostId = 0;
    qDebug().noquote() << "Write config done!/C:14";
    forgetReceived();
    writeMode = false; // "RELOAD" goes out with the read time-out and is not kept for a resend
    echoMask = SecretMask();
    reloadDevice();
}

void DeviceInterface::loadReadList()
{
    // The model variant without a BLE module has no BLE fuel sensors.
    const int count = walk.load(emit getSupportedCommands(), noBleModule);
    qDebug().noquote() << QStringLiteral("Commands list count: %1").arg(count);
}

void DeviceInterface::loginAccepted()
{
    walk.setAskedOnce(false);
    const bool allowed = emit getMultiCmdSupport();
    batches.startConfig(allowed, walk.position());
    if (allowed) {
        emit setProgress(batches.total());
        emit setProgressValue(batches.total() / 2);
    } else {
        emit setProgress(walk.position());
    }
    nextReadCommand();
}
