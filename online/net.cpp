#include "online/net.h"

#include "core/apppaths.h"
#include "core/clock.h"
#include "core/naturalcompare.h"
#include "core/settings.h"
#include "online/updateprotocol.h"
#include "online/updateunpacker.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QLatin1String partName("update.zip.part");

} // namespace

Net::Net(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_stageTimer(new QTimer(this))
{
    qDebug() << "----------------Updater Started----------------" << "/C:14";
    m_stageTimer->setSingleShot(true);
    readSettings();
}

Net::~Net()
{
    abort();
}

void Net::readSettings()
{
    m_host = settingValue(QStringLiteral("UpdateServer"), QStringLiteral("IP")).toString();
    m_port = quint16(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("Port")).toUInt());
    m_ftpPort = quint16(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("FtpPort")).toUInt());
    if (m_ftpPort == 0)
        m_ftpPort = 21;
}

void Net::setDeviceNameLookup(FirmwareStore::NameOfId lookup)
{
    m_nameOf = std::move(lookup);
}

QString Net::firmwareFolder() const
{
    return AppPaths::writablePath(QStringLiteral("firmware"));
}

QString Net::updatesFolder() const
{
    return AppPaths::writablePath(QStringLiteral("updates"));
}

// ---- the check -------------------------------------------------------------

bool Net::checkUpdates(const QString &currentVersion, const QString &canBaseVersion)
{
    if (m_stage != Stage::Idle) {
        qDebug() << "UPDATER: A check is already running." << "/C:12";
        return false;
    }
    readSettings();
    m_currentVersion = currentVersion;
    m_canBaseVersion = canBaseVersion;
    m_swCheckPending = false;
    m_retryCount = 0;
    m_stage = Stage::FtpProbe;

    m_probe = new QTcpSocket(this);
    connect(m_probe, &QTcpSocket::connected, this, [this] { onProbeDone(true); });
    connect(m_probe, &QTcpSocket::errorOccurred, this, [this] { onProbeDone(false); });
    m_stageTimer->disconnect(this);
    connect(m_stageTimer, &QTimer::timeout, this, [this] { onProbeDone(false); });
    Clock::start(m_stageTimer, ftpProbeMs);
    m_probe->connectToHost(m_host, m_ftpPort);
    return true;
}

void Net::onProbeDone(bool connected)
{
    if (m_stage != Stage::FtpProbe)
        return;
    m_stageTimer->stop();
    if (m_probe) {
        m_probe->disconnect(this);
        m_probe->abort();
        m_probe->deleteLater();
    }
    if (!connected) {
        qDebug() << "UPDATER: FTP server not answer." << "/C:12";
        finish(1);
        return;
    }
    qDebug() << "UPDATER: FTP server state OK!" << "/C:18";
    connectToServer();
}

void Net::connectToServer()
{
    qDebug().noquote() << "UPDATER: Connecting to server " + m_host + ':' + QString::number(m_port)
                              + "...";
    m_stage = Stage::Connecting;
    m_answer.clear();
    m_socketConnected = false;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &Net::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &Net::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &Net::onSocketDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &Net::onSocketError);
    m_stageTimer->disconnect(this);
    connect(m_stageTimer, &QTimer::timeout, this, &Net::onAnswerTimeout);
    // Connecting counts against the answer time-out too, so a host that
    // swallows the connection attempt still ends the check.
    Clock::start(m_stageTimer, answerTimeoutMs);
    m_socket->connectToHost(m_host, m_port);
}

void Net::onConnected()
{
    m_socketConnected = true;
    qDebug().noquote() << "UPDATER:" << "Connect to server " + m_host + ':' + QString::number(m_port)
                                            + " OK" << "/C:2";
    m_stageTimer->stop();
    QByteArray request;
    if (m_swCheckPending) {
        m_swCheckPending = false;
        qDebug() << "UPDATER: TCP socket open OK. Check new software";
        request = UpdateProtocol::softwareRequest(m_currentVersion, Clock::now().time());
    } else {
        qDebug() << "UPDATER: Check Firmware version...";
        qDebug() << "UPDATER: TCP socket open OK. Check new firmware...";
        request = UpdateProtocol::firmwareListRequest();
    }
    m_stage = Stage::Waiting;
    m_socket->write(request);
    Clock::start(m_stageTimer, answerTimeoutMs);
}

void Net::onReadyRead()
{
    if (m_stage != Stage::Waiting && m_stage != Stage::Gathering)
        return;
    m_stageTimer->stop();
    m_retryCount = 0;
    m_answer += m_socket->readAll();
    // The endpoint has no framing: an answer is what arrives in the first read
    // and, when that is not yet a whole object, in one more read within
    // answerRestMs.
    if (m_stage == Stage::Gathering || UpdateProtocol::isCompleteObject(m_answer)) {
        handleAnswer();
        return;
    }
    m_stage = Stage::Gathering;
    m_stageTimer->disconnect(this);
    connect(m_stageTimer, &QTimer::timeout, this, &Net::handleAnswer);
    Clock::start(m_stageTimer, answerRestMs);
}

void Net::onAnswerTimeout()
{
    if (m_stage != Stage::Connecting && m_stage != Stage::Waiting)
        return;
    if (m_retryCount < requestAttempts - 1) {
        ++m_retryCount;
        closeConnection();
        qDebug() << "Server no answer, retry request..." << "/C:17";
        connectToServer();
        return;
    }
    qDebug() << "UPDATER: Timed out response. Disconnect from server." << "/C:12";
    m_retryCount = 0;
    QPointer<Net> alive(this);
    finish(2);
    if (alive)
        closeConnection();
}

void Net::onSocketError()
{
    if (!m_socket)
        return;
    switch (m_socket->error()) {
    case QAbstractSocket::ConnectionRefusedError:
        qDebug() << "UPDATER: Connection Refused";
        qDebug() << "UPDATER: Server not available or dead." << "/C:12";
        break;
    case QAbstractSocket::RemoteHostClosedError:
        qDebug() << "UPDATER: Remote Host Closed";
        return; // the close ends it
    case QAbstractSocket::HostNotFoundError:
        qDebug() << "UPDATER: Host Not Found";
        break;
    case QAbstractSocket::SocketTimeoutError:
        qDebug() << "UPDATER: Socket Timeout";
        break;
    default:
        qDebug() << "UPDATER: Other socket error.";
        break;
    }
    // A connection that never came up ends the check as unreachable; a
    // failure on an open connection ends through its close or the time-out.
    if (m_stage == Stage::Connecting && !m_socketConnected) {
        closeConnection();
        finish(1);
    }
}

void Net::onSocketDisconnected()
{
    if (m_stage == Stage::Gathering) {
        // The server closed right after its answer.
        handleAnswer();
        return;
    }
    const bool waiting = m_stage == Stage::Waiting;
    QPointer<Net> alive(this);
    closeConnection();
    // Closed without an answer: nothing more will come.
    if (alive && waiting)
        finish(2);
}

void Net::closeConnection()
{
    m_stageTimer->stop();
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (m_socketConnected) {
        m_socketConnected = false;
        qDebug() << "UPDATER: Connection closed" << "/C:16";
        emit updaterFinished(3);
    }
}

void Net::handleAnswer()
{
    m_stageTimer->stop();
    const UpdateProtocol::Answer answer = UpdateProtocol::parseAnswer(m_answer);
    m_answer.clear();
    QPointer<Net> alive(this);
    closeConnection();
    if (!alive)
        return;

    if (answer.firmwareList) {
        compareFirmware(answer.devs);
        return;
    }
    if (answer.upToDate) {
        qDebug() << "UPDATER: SW Is UpToDate.";
        if (!answer.canBaseVersion.isEmpty()) {
            qDebug() << "UPDATER: Server CAN base version:" << answer.canBaseVersion;
            if (naturalCompare(answer.canBaseVersion, m_canBaseVersion) > 0) {
                qDebug() << "UPDATER: Available new CAN base";
                downloadCanBase();
                return;
            }
            qDebug() << "UPDATER: CAN base version is up to date";
        }
        finish(0);
        return;
    }
    if (answer.offer) {
        qDebug() << "UPDATER: SW ver on server: " << answer.offerVersion;
        qDebug() << "Size: " << answer.offerSize;
        m_stage = Stage::Idle;
        emit availableSw(answer.offerVersion, answer.offerSize, answer.offerFileName);
        return;
    }
    qDebug() << "UPDATER: The server's answer is not usable." << "/C:12";
    finish(2);
}

void Net::finish(int code)
{
    m_stageTimer->stop();
    m_stage = Stage::Idle;
    emit updaterFinished(code);
}

// ---- firmware store ----------------------------------------------------------

void Net::compareFirmware(const QJsonArray &devs)
{
    if (devs.isEmpty()) {
        qDebug() << "UPDATER: FW list from server is empty!" << "/C:12";
        continueWithSoftware();
        return;
    }
    qDebug() << "UPDATER: Get local firmware and compare from server list..." << "/C:15";
    const FirmwareStore store(firmwareFolder());
    m_firmwareQueue = firmwareToDownload(devs, store.localVersions(m_nameOf));
    if (m_firmwareQueue.isEmpty()) {
        qDebug() << "UPDATER: All FW is Up To Date. Check new software..." << "/C:17";
        continueWithSoftware();
        return;
    }
    qDebug() << "UPDATER: Firmware available for download. Start download firmware..." << "/C:17";
    m_stage = Stage::Downloading;
    downloadNextFirmware();
}

void Net::downloadNextFirmware()
{
    if (m_firmwareQueue.isEmpty()) {
        QPointer<Net> alive(this);
        emit checkAvailableNewFw();
        if (alive)
            continueWithSoftware();
        return;
    }
    qDebug() << "UPDATER: list count: " << m_firmwareQueue.size();
    const QString name = QFileInfo(m_firmwareQueue.takeFirst()).fileName();
    QNetworkReply *reply = get(QStringLiteral("/firmware/") + name, Account::Firmware);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFirmwareReply(reply); });
}

void Net::onFirmwareReply(QNetworkReply *reply)
{
    reply->deleteLater();
    const QByteArray data = reply->readAll();
    const QString problem = replyProblem(reply, data.size());
    if (!problem.isEmpty()) {
        qDebug().noquote() << "UPDATER: Reply error: " + problem;
    } else if (FirmwareFile::isIntact(data)) {
        qDebug() << "UPDATER: Check CRC downloaded FW OK!" << "/C:2";
        const QString deviceName = m_nameOf && FirmwareFile::isFirmware(data)
            ? m_nameOf(FirmwareFile::deviceId(data)) : QString();
        QString error;
        const QString path = FirmwareStore(firmwareFolder()).save(data, deviceName, &error);
        if (path.isEmpty())
            qDebug().noquote() << "UPDATER: Write FW file error: " + error << "/C:12";
        else
            qDebug().noquote() << "UPDATER: Open file for write: " + path;
    }
    downloadNextFirmware();
}

void Net::continueWithSoftware()
{
    m_swCheckPending = true;
    connectToServer();
}

// ---- CAN base ----------------------------------------------------------------

void Net::downloadCanBase()
{
    qDebug() << "UPDATER: Downloading CAN base...";
    m_stage = Stage::Downloading;
    QNetworkReply *reply = get(QStringLiteral("/sharedbase.db"), Account::Update);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onCanBaseReply(reply); });
}

void Net::onCanBaseReply(QNetworkReply *reply)
{
    reply->deleteLater();
    const QByteArray data = reply->readAll();
    QString problem = replyProblem(reply, data.size());
    // Only a whole SQLite file may replace the local base.
    if (problem.isEmpty() && !data.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        problem = QStringLiteral("the file is not a database");
    QPointer<Net> alive(this);
    if (problem.isEmpty())
        emit updateCanBaseFile(data);
    else
        qDebug().noquote() << "UPDATER: Reply error: " + problem;
    if (alive)
        finish(0);
}

// ---- program update ----------------------------------------------------------

void Net::requestDownloadSw(const QString &swVersion, qint64 size, const QString &fileName)
{
    Q_UNUSED(swVersion)
    qDebug() << "UPDATER: Start downloading software...";
    if (m_programReply) {
        qDebug() << "UPDATER: A download is already running." << "/C:12";
        return;
    }
    m_programRemote = UpdateProtocol::safeRemotePath(fileName);
    if (m_programRemote.isEmpty()) {
        failProgramDownload(QStringLiteral("the offer names no file"));
        return;
    }
    QDir().mkpath(updatesFolder());
    // The download goes beside the current content, which stays until a
    // verified archive replaces it.
    m_programFile = std::make_unique<QFile>(QDir(updatesFolder()).filePath(partName));
    if (!m_programFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failProgramDownload(m_programFile->errorString());
        return;
    }
    m_programExpected = size;
    m_programReceived = 0;
    QNetworkReply *reply = get(QLatin1Char('/') + m_programRemote, Account::Update);
    m_programReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &Net::onProgramData);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        emit setMaxProgress(int(qMin<qint64>(total, INT_MAX)));
        emit updateProgress(int(qMin<qint64>(received, INT_MAX)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onProgramReply(reply); });
}

void Net::onProgramData()
{
    if (!m_programReply || !m_programFile)
        return;
    const QByteArray bytes = m_programReply->readAll();
    // The first bytes of the whole download are not part of the archive,
    // however the data are split.
    const qint64 skip = qBound<qint64>(0, downloadHeaderBytes - m_programReceived, bytes.size());
    m_programReceived += bytes.size();
    m_programFile->write(bytes.constData() + skip, bytes.size() - skip);
}

void Net::onProgramReply(QNetworkReply *reply)
{
    onProgramData();
    reply->deleteLater();
    m_programReply = nullptr;
    m_programFile->close();
    QString problem = replyProblem(reply, m_programReceived);
    if (problem.isEmpty() && m_programFile->error() != QFileDevice::NoError)
        problem = m_programFile->errorString();
    if (problem.isEmpty() && m_programExpected > 0 && m_programReceived != m_programExpected)
        problem = QStringLiteral("%1 bytes received, %2 offered").arg(m_programReceived).arg(m_programExpected);
    if (!problem.isEmpty()) {
        qDebug().noquote() << "UPDATER: Reply error: " + problem;
        qDebug() << "UPDATER: Download update from FTP server error." << "/C:12";
        failProgramDownload(problem);
        return;
    }
    QNetworkReply *signature = get(QLatin1Char('/') + m_programRemote + QLatin1String(".sig"), Account::Update);
    m_programReply = signature;
    connect(signature, &QNetworkReply::finished, this, [this, signature] { onSignatureReply(signature); });
}

void Net::onSignatureReply(QNetworkReply *reply)
{
    reply->deleteLater();
    m_programReply = nullptr;
    const QByteArray signature = reply->readAll();
    QString problem = replyProblem(reply, signature.size());
    const QString archive = m_programFile->fileName();
    if (problem.isEmpty() && !UpdateUnpacker::verifySignature(archive, signature))
        problem = QStringLiteral("the archive's signature does not verify");
    if (!problem.isEmpty()) {
        qDebug().noquote() << "UPDATER: Download update from FTP server error: " + problem << "/C:12";
        failProgramDownload(problem);
        return;
    }
    m_programFile.reset();
    qDebug() << "UPDATER: File downloaded OK!" << "/C:10";
    emit swDownloaded(archive);
}

void Net::failProgramDownload(const QString &reason)
{
    if (m_programFile) {
        m_programFile->remove();
        m_programFile.reset();
    }
    emit swDownloadFailed(reason);
}

// ---- change lists ------------------------------------------------------------

void Net::getChangeLog(const QString &name)
{
    qDebug().noquote() << "UPDATER: Get changelog " + name;
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch()) {
        QMetaObject::invokeMethod(this, [this, name] { emit changeLogReady(name, {}); },
                                  Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = get(QStringLiteral("/changelogs/changelog_") + name + QLatin1String(".txt"),
                               Account::Firmware);
    connect(reply, &QNetworkReply::finished, this, [this, reply, name] {
        reply->deleteLater();
        const QByteArray text = reply->readAll();
        const QString problem = replyProblem(reply, text.size());
        if (!problem.isEmpty())
            qDebug().noquote() << "UPDATER: Reply error: " + problem;
        emit changeLogReady(name, problem.isEmpty() ? text : QByteArray());
    });
}

// ---- transfers -----------------------------------------------------------------

QUrl Net::ftpUrl(const QString &path, Account account) const
{
    const QString accountKey = account == Account::Firmware ? QStringLiteral("FirmwareAccount")
                                                            : QStringLiteral("UpdateAccount");
    const QString name = settingValue(QStringLiteral("UpdateServer"), accountKey).toString();
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(m_host);
    url.setPort(m_ftpPort);
    url.setPath(path);
    url.setUserName(name);
    url.setPassword(name);
    return url;
}

QNetworkReply *Net::get(const QString &path, Account account)
{
    const QUrl url = ftpUrl(path, account);
    qDebug().noquote() << "UPDATER: GET " + url.toString(QUrl::RemoveUserInfo);
    return m_manager->get(QNetworkRequest(url));
}

QString Net::replyProblem(QNetworkReply *reply, qint64 received)
{
    if (reply->error() != QNetworkReply::NoError) {
        // Qt's text names the URL with its account: the account stays out.
        static const QRegularExpression userInfo(QStringLiteral("(\\w+://)[^/@\\s]*@"));
        return reply->errorString().replace(userInfo, QStringLiteral("\\1"));
    }
    // A transfer cut short must not count as the whole file.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != received)
        return QStringLiteral("%1 of %2 bytes received").arg(received).arg(length.toLongLong());
    return {};
}

void Net::abort()
{
    m_stageTimer->stop();
    m_stage = Stage::Idle;
    m_firmwareQueue.clear();
    if (m_probe) {
        m_probe->disconnect(this);
        m_probe->abort();
        m_probe->deleteLater();
    }
    m_socketConnected = false; // a dropped connection reports nothing
    closeConnection();
    const QList<QNetworkReply *> replies = m_manager->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_programReply = nullptr;
    if (m_programFile) {
        m_programFile->remove();
        m_programFile.reset();
    }
}

// ---- internet test -------------------------------------------------------------

namespace {

// Tries the hosts in turn, one connection at a time, each for a bounded time.
class InternetProbe : public QObject
{
public:
    InternetProbe(QObject *context, QVector<QPair<QString, quint16>> hosts,
                  std::function<void(bool)> done)
        : QObject(context)
        , m_hosts(std::move(hosts))
        , m_done(std::move(done))
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &InternetProbe::next);
        next();
    }

private:
    void next()
    {
        m_timer.stop();
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->abort();
            m_socket->deleteLater();
        }
        if (m_hosts.isEmpty()) {
            qDebug() << "Test internet connection fail" << "/C:12";
            finish(false);
            return;
        }
        const auto [host, port] = m_hosts.takeFirst();
        qDebug().noquote() << "Test internet connection to host: " + host;
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::connected, this, [this] {
            m_socket->abort();
            qDebug() << "Test internet connection OK" << "/C:10";
            finish(true);
        });
        connect(m_socket, &QTcpSocket::errorOccurred, this, &InternetProbe::next);
        Clock::start(&m_timer, Net::internetProbeMs);
        m_socket->connectToHost(host, port);
    }

    void finish(bool result)
    {
        m_timer.stop();
        if (m_socket)
            m_socket->disconnect(this);
        m_done(result);
        deleteLater();
    }

    QVector<QPair<QString, quint16>> m_hosts;
    std::function<void(bool)> m_done;
    QTimer m_timer;
    QPointer<QTcpSocket> m_socket;
};

} // namespace

void Net::testInternetConnection(QObject *context, std::function<void(bool)> done)
{
    const QString host = settingValue(QStringLiteral("UpdateServer"), QStringLiteral("IP")).toString();
    const quint16 port = quint16(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("Port")).toUInt());
    QVector<QPair<QString, quint16>> hosts{{host, port}, {host, port}};
    const QString extra = settingValue(QStringLiteral("UpdateServer"), QStringLiteral("ProbeHosts")).toString();
    for (const QString &entry : extra.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int colon = entry.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const uint entryPort = colon > 0 ? entry.mid(colon + 1).toUInt(&ok) : 0;
        if (ok && entryPort > 0 && entryPort <= 0xFFFF)
            hosts.append({entry.left(colon).trimmed(), quint16(entryPort)});
    }
    new InternetProbe(context, std::move(hosts), std::move(done));
}
