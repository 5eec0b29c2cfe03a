// LinkCore: the configuration server link. The connection is made from the
// event loop (attempts, greeting), so the window keeps working while it is
// under way; the order of the steps and their limits are those of a blocking
// connect.

#include "linkcore.h"

#include "core/clock.h"
#include "core/settings.h"
#include "link/serverlink.h"

#include <QDebug>
#include <QTimer>

TrackerTransport *LinkCore::receivingTransport() const
{
    // The server's notices arrive before a read has marked the link connected.
    if (remoteMode && serverTransport)
        return serverTransport;
    return activeTransport();
}

bool LinkCore::awaitingServerNotice() const
{
    return remoteMode && serverNoticeTimer->isActive();
}

QString LinkCore::calcMKey(const QString &imei) const
{
    return ServerLink::proofValue(imei, ServerLink::Secrets::fromSettings().proofKey);
}

void LinkCore::connectToServer(const QString &imei, const QString &password)
{
    disconnectDevice();
    if (serverTransport) {
        // An earlier connection ends here, once: a link that is up says
        // "socClose" and reports its end; one still being made is given up.
        serverTransport->disconnect(this);
        const bool wasUp = remoteMode;
        closeRemoteSocket();
        if (wasUp)
            disconnectedRemoteCfg();
    }

    const QString host = settingValue(QStringLiteral("UpdateServer"), QStringLiteral("IP")).toString();
    const auto port = static_cast<quint16>(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("Port")).toUInt());

    const ServerLink::Secrets secrets = ServerLink::Secrets::fromSettings();
    if (!secrets.isComplete()) {
        // The values themselves stay out of the log.
        qWarning().noquote() << "The configuration server key settings (RemConf) are not valid/C:12";
        emit changeDeviceStatus(DEV_REMOTE_EXCHANGE_ERROR);
        return;
    }

    auto *link = new ServerTransport(secrets);
    setTransport(link);
    connect(link, &ServerTransport::established, this,
            [this, imei, password] { serverLinkEstablished(imei, password); });
    connect(link, &ServerTransport::failed, this, &LinkCore::serverLinkFailed);
    link->startConnecting(host, port);
}

void LinkCore::serverLinkEstablished(const QString &imei, const QString &password)
{
    auto *link = qobject_cast<ServerTransport *>(serverTransport.data());
    if (!link)
        return;
    remoteMode = true;
    listenTo(link);
    if (!link->sendGreeting(ServerLink::greeting(imei, calcMKey(imei), appVersion)))
        return;

    // The server answers the greeting with a notice; one that stays silent
    // ends the link like a silent tracker would end a request.
    bytesBeforeNotice = 0;
    Clock::start(serverNoticeTimer, remoteReadTimeout);

    devPassword = password;
    maxPackSize = remMaxPackSize;
    stopListeningTo(usbTransport);
    listenTo(link);
    connect(link, &ServerTransport::linkClosed, this, &LinkCore::disconnectedRemoteCfg, Qt::UniqueConnection);
}

void LinkCore::serverSilent()
{
    if (!remoteMode)
        return;
    // What came instead of a notice is not logged: one line says how much.
    if (bytesBeforeNotice > 0)
        qWarning().noquote() << QStringLiteral("The configuration server sent %1 bytes without a valid line in time/C:12")
                                    .arg(bytesBeforeNotice);
    else
        qWarning().noquote() << "The configuration server did not answer the greeting in time/C:12";
    emit changeDeviceStatus(DEV_REMOTE_EXCHANGE_ERROR);
    closeRemoteSocket();
}

void LinkCore::serverLinkFailed(DevStates state)
{
    serverNoticeTimer->stop();
    if (remoteMode) {
        remoteMode = false;
        maxPackSize = usbMaxPackSize;
    }
    emit changeDeviceStatus(state);
}

void LinkCore::closeRemoteSocket()
{
    serverNoticeTimer->stop();
    if (!serverTransport)
        return;
    if (remoteMode && serverTransport->isOpen())
        serverTransport->write(QByteArrayLiteral("socClose"));
    serverTransport->close();
}

void LinkCore::disconnectedRemoteCfg()
{
    qDebug().noquote() << "Remote server disconnected!/C:16";
    dropOpenQuestion();
    maxPackSize = usbMaxPackSize;
    // Nothing of the ended connection may be taken for an answer later, and
    // no time-out may ask about a link that is gone.
    answerTimer->stop();
    serverNoticeTimer->stop();
    pendingId = noRequest;
    forgetReceived();
    emit changeDeviceStatus(DEV_DISCONNECTED);
    remoteMode = false;
    emit serverLinkClosed();
}
