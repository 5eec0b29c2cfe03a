/*
 * Runs the update check and its downloads as a chain of socket, timer and download callbacks
 * steered by m_stage. checkUpdates() probes the FTP port, asks the TCP endpoint for the firmware
 * list, fetches the files the store needs, then connects again to ask about the program. That
 * answer leads to finish(), a CAN base download or availableSw(). The stages share m_stageTimer,
 * so its timeout is rewired as they change. The program download runs apart from m_stage, from
 * requestDownloadSw() through the signature to swDownloaded(). Slots may delete the object, hence
 * the QPointer guards around several signals.
 */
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
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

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
    // A port of 0, which is also what toUInt() makes of text that is no number, selects the
    // standard FTP port.
    if (m_ftpPort == 0)
        m_ftpPort = 21;
}

// The lookup may be left empty: onFirmwareDownloaded() tests it before the call and then saves the
// file without a device name.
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
    // One check at a time, because the socket, the answer buffer and the timer exist once. The
    // stage returns to Idle through finish(), abort() or a program offer.
    if (m_stage != Stage::Idle) {
        qDebug() << "UPDATER: A check is already running." << "/C:12";
        return false;
    }
    // Read again for each check, so a changed server address needs no restart.
    readSettings();
    m_currentVersion = currentVersion;
    m_canBaseVersion = canBaseVersion;
    m_swCheckPending = false;
    m_retryCount = 0;
    m_stage = Stage::FtpProbe;

    m_greeting.clear();
    m_probe = new QTcpSocket(this);
    // The service counts as up once it greets like an FTP server: a port
    // that only accepts, or answers anything else, is not the update server.
    connect(m_probe, &QTcpSocket::readyRead, this, &Net::onProbeData);
    connect(m_probe, &QTcpSocket::errorOccurred, this,
            [this] { onProbeDone(false, m_probe ? m_probe->errorString() : QString()); });
    // The timer may still be wired to a slot of the previous check; without this, one timeout
    // would run both handlers.
    m_stageTimer->disconnect(this);
    connect(m_stageTimer, &QTimer::timeout, this, [this] {
        onProbeDone(false, m_probe && m_probe->state() == QAbstractSocket::ConnectedState
                               ? QStringLiteral("no greeting") : QStringLiteral("no connection"));
    });
    // One period covers both the connection and the greeting, since nothing restarts the timer in
    // between.
    Clock::start(m_stageTimer, ftpProbeMs);
    m_probe->connectToHost(m_host, m_ftpPort);
    return true;
}

void Net::onProbeData()
{
    if (!m_probe)
        return;
    // Collects the greeting across reads and never takes more than greetingBytes in total. If "22"
    // arrives first and "0 ready" with its line end second, the first read only waits and the
    // second one decides. A full buffer without a line end ends the probe as failed.
    m_greeting += m_probe->read(greetingBytes - m_greeting.size());
    if (!m_greeting.contains('\n')) {
        if (m_greeting.size() >= greetingBytes)
            onProbeDone(false, QStringLiteral("not an FTP greeting"));
        return;
    }
    // "220 text" or the first line "220-text" of a longer greeting.
    const bool greeted = m_greeting.startsWith("220 ") || m_greeting.startsWith("220-");
    onProbeDone(greeted, greeted ? QString() : QStringLiteral("not an FTP greeting"));
}

void Net::onProbeDone(bool greeted, const QString &problem)
{
    // Data, a socket error and the timeout can each report. The first one moves the stage on, and
    // later ones stop here.
    if (m_stage != Stage::FtpProbe)
        return;
    m_stageTimer->stop();
    if (m_probe) {
        // The signals are cut before abort(), because the stage is still FtpProbe and a signal
        // raised meanwhile would pass the check above.
        m_probe->disconnect(this);
        m_probe->abort();
        m_probe->deleteLater();
    }
    m_greeting.clear();
    if (!greeted) {
        qDebug() << "UPDATER: FTP server not answer." << "/C:12";
        if (!problem.isEmpty())
            qDebug().noquote() << "UPDATER: FTP probe: " + problem << "/C:12";
        finish(1);
        return;
    }
    qDebug() << "UPDATER: FTP server state OK!" << "/C:18";
    connectToServer();
}

// Opens a new connection for the first question, for a retry and for the program question. The
// previous socket must have gone through closeConnection() first, since m_socket is simply
// overwritten here.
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
    // Connecting and answering each get a full answerTimeoutMs: the timer stops here and starts
    // anew after the request is written.
    m_stageTimer->stop();
    QByteArray request;
    // The first connection of a check asks for the firmware list. The one opened by
    // continueWithSoftware() finds the flag set and asks about the program.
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
    // Bytes that arrive in another stage belong to no open question and are left unread.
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
    // A first read of half an object is kept in m_answer. The next read is handled whatever it
    // adds; if none comes, the timer hands over the half, and the parser's result decides what
    // follows.
    m_stage = Stage::Gathering;
    // The timeout must now lead to handleAnswer(): onAnswerTimeout() ignores the Gathering stage,
    // so the old wiring could leave the check hanging.
    m_stageTimer->disconnect(this);
    connect(m_stageTimer, &QTimer::timeout, this, &Net::handleAnswer);
    Clock::start(m_stageTimer, answerRestMs);
}

void Net::onAnswerTimeout()
{
    if (m_stage != Stage::Connecting && m_stage != Stage::Waiting)
        return;
    // The count covers repeats, not the first try. With requestAttempts at 3, the first two
    // timeouts raise it to 1 and 2 and reconnect, and the third gives up.
    if (m_retryCount < requestAttempts - 1) {
        ++m_retryCount;
        // If the connection was up, listeners get updaterFinished(3) for the dropped attempt
        // although the check goes on.
        closeConnection();
        qDebug() << "Server no answer, retry request..." << "/C:17";
        connectToServer();
        return;
    }
    qDebug() << "UPDATER: Timed out response. Disconnect from server." << "/C:12";
    m_retryCount = 0;
    // A slot of updaterFinished() may delete this object, after which its members must not be
    // touched. If the connection was up, listeners get 2 here and then 3.
    QPointer<Net> alive(this);
    finish(2);
    if (alive)
        closeConnection();
}

// Only a failure to connect ends the check here, at once and without a retry. The cases mostly
// choose the log text; a remote close returns early because onSocketDisconnected() handles it.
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
        // No connection was up, so closeConnection() stays silent and listeners get the 1 alone.
        closeConnection();
        finish(1);
    }
}

// Reached when the connection ends from outside: closeConnection() cuts the signals before it
// aborts, so the program's own closing does not come back here.
void Net::onSocketDisconnected()
{
    if (m_stage == Stage::Gathering) {
        // The server closed right after its answer.
        handleAnswer();
        return;
    }
    // Remembered before closeConnection(), whose signal runs foreign code. If the object survives,
    // listeners get 3 first and then 2.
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
    // The member is emptied before anything else happens, so a nested call finds no socket and
    // returns. Deletion is deferred because this often runs inside one of the socket's own
    // signals.
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    // The flag is cleared before the signal, so each connection reports its end once. abort()
    // clears it beforehand to keep the closing silent.
    if (m_socketConnected) {
        m_socketConnected = false;
        qDebug() << "UPDATER: Connection closed" << "/C:16";
        emit updaterFinished(3);
    }
}

void Net::handleAnswer()
{
    m_stageTimer->stop();
    // Parsed into a local value and the buffer emptied before the connection closes, because
    // closing emits a signal whose slot may delete the object.
    const UpdateProtocol::Answer answer = UpdateProtocol::parseAnswer(m_answer);
    m_answer.clear();
    QPointer<Net> alive(this);
    closeConnection();
    if (!alive)
        return;

    // A firmware list is only the first half of a check: compareFirmware() goes on to the program
    // question over a new connection.
    if (answer.firmwareList) {
        compareFirmware(answer.devs);
        return;
    }
    if (answer.upToDate) {
        qDebug() << "UPDATER: SW Is UpToDate.";
        if (!answer.canBaseVersion.isEmpty()) {
            qDebug() << "UPDATER: Server CAN base version:" << answer.canBaseVersion;
            // Only a version that compares greater than the caller's is fetched; an equal or lower
            // one ends the check with 0.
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
        // An offer ends the check without finish(), so no updaterFinished(0) follows. Nothing is
        // downloaded until requestDownloadSw() is called.
        m_stage = Stage::Idle;
        emit availableSw(answer.offerVersion, answer.offerSize, answer.offerFileName);
        return;
    }
    qDebug() << "UPDATER: The server's answer is not usable." << "/C:12";
    finish(2);
}

// Ends the check with its result: 0 when it ran through, 1 when the server could not be reached, 2
// when no usable answer came. Code 3 comes from closeConnection() and marks only the end of a
// connection. The stage is Idle before the signal, so checkUpdates() no longer refuses a call made
// from a slot.
void Net::finish(int code)
{
    m_stageTimer->stop();
    m_stage = Stage::Idle;
    emit updaterFinished(code);
}

// ---- firmware store ----------------------------------------------------------

void Net::compareFirmware(const QJsonArray &devs)
{
    // An empty list is logged but does not end the check; the program question still follows.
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
    // Keeps checkUpdates() refusing while files arrive. The stage timer is not running now; each
    // transfer is bounded by its own limits.
    m_stage = Stage::Downloading;
    downloadNextFirmware();
}

// Fetches one file per call and is called again after each, whether it succeeded or not. The queue
// shrinks each time, so two names mean two downloads and a third call that emits
// checkAvailableNewFw() and moves on. That signal comes even if the downloads failed.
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
    // Only the last part of the listed name is used: "a/b.bin" becomes "b.bin", so the request
    // stays directly under /firmware/.
    const QString name = QFileInfo(m_firmwareQueue.takeFirst()).fileName();
    Download *file = download(QStringLiteral("/firmware/") + name, Account::Firmware,
                              QStringLiteral("FirmwareLimitKB"), QDir::tempPath());
    connect(file, &Download::finished, this, [this, file] { onFirmwareDownloaded(file); });
}

void Net::onFirmwareDownloaded(Download *file)
{
    file->deleteLater();
    // A failed file is skipped and the rest of the queue still runs.
    if (file->result() != Download::Result::Ok) {
        qDebug().noquote() << "UPDATER: Reply error: " + file->message();
        downloadNextFirmware();
        return;
    }
    // Held whole only now, within its size limit.
    const QByteArray data = file->readAll();
    // A file that does not pass the check is dropped without being saved. The device ID is read
    // only once the data is recognised as firmware; otherwise the name passed to the store stays
    // empty.
    if (FirmwareFile::isIntact(data)) {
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
    // Set before connecting, because onConnected() reads it to choose the request.
    m_swCheckPending = true;
    connectToServer();
}

// ---- CAN base ----------------------------------------------------------------

void Net::downloadCanBase()
{
    qDebug() << "UPDATER: Downloading CAN base...";
    m_stage = Stage::Downloading;
    Download *file = download(QStringLiteral("/sharedbase.db"), Account::Update,
                              QStringLiteral("CanBaseLimitKB"), QDir::tempPath());
    connect(file, &Download::finished, this, [this, file] { onCanBaseDownloaded(file); });
}

// Passes the base on only if the data starts with the 16-byte SQLite header. QByteArrayLiteral
// keeps the header's closing zero byte in the comparison, where a plain C string would end before
// it. The check finishes with 0 even if the download failed, since the program itself was already
// found up to date.
void Net::onCanBaseDownloaded(Download *file)
{
    file->deleteLater();
    QString problem = file->message();
    QByteArray data;
    if (file->result() == Download::Result::Ok) {
        data = file->readAll();
        // Only a whole SQLite file may replace the local base.
        if (!data.startsWith(QByteArrayLiteral("SQLite format 3\0")))
            problem = QStringLiteral("the file is not a database");
    }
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
    // The pointer stays set until the signature has been checked and the archive moved, so a
    // second request is refused during those steps too.
    if (m_programDownload) {
        qDebug() << "UPDATER: A download is already running." << "/C:12";
        return;
    }
    // Kept in a member because onProgramDownloaded() builds the signature's path from it. It is
    // assigned only after the check above, so a refused call cannot change the name a running
    // download uses.
    m_programRemote = UpdateProtocol::safeRemotePath(fileName);
    if (m_programRemote.isEmpty()) {
        qDebug() << "UPDATER: the offer names no file" << "/C:12";
        // Queued, so the caller gets control back before swDownloadFailed() arrives, just as with
        // a real transfer. The false says that repeating the same offer would not help.
        QMetaObject::invokeMethod(
            this, [this] { failProgramDownload(tr("предложение обновления не называет файл"), false); },
            Qt::QueuedConnection);
        return;
    }
    // The download goes beside the current content, which stays until a
    // verified archive replaces it.
    Download::Limits limits;
    // A size of 0 or less means that the offer gave none, and is passed on as -1.
    limits.expectedBytes = size > 0 ? size : -1;
    limits.skipBytes = downloadHeaderBytes;
    m_programDownload = download(QLatin1Char('/') + m_programRemote, Account::Update,
                                 QStringLiteral("ProgramLimitKB"), updatesFolder(), limits);
    connect(m_programDownload, &Download::progress, this, [this](qint64 received, qint64 total) {
        // The signals carry int while the counts are 64-bit, so values are clamped and not
        // wrapped: 3,000,000,000 bytes are reported as 2,147,483,647. A total of -1 passes through
        // unchanged.
        emit setMaxProgress(int(qBound<qint64>(-1, total, INT_MAX)));
        emit updateProgress(int(qMin<qint64>(received, INT_MAX)));
    });
    connect(m_programDownload, &Download::finished, this, &Net::onProgramDownloaded);
}

void Net::onProgramDownloaded()
{
    // On success the download object is kept, since its temporary file still holds the archive
    // that onSignatureDownloaded() has to verify.
    if (m_programDownload->result() != Download::Result::Ok) {
        qDebug().noquote() << "UPDATER: Reply error: " + m_programDownload->message();
        qDebug() << "UPDATER: Download update from FTP server error." << "/C:12";
        failProgramDownload(m_programDownload->reason(), true);
        return;
    }
    Download::Limits limits;
    // The signature has no limit setting: with the empty key passed below, download() leaves this
    // value as it is.
    limits.maxBytes = signatureBytes;
    Download *signature = download(QLatin1Char('/') + m_programRemote + QLatin1String(".sig"), Account::Update,
                                   QString(), QDir::tempPath(), limits);
    connect(signature, &Download::finished, this, [this, signature] { onSignatureDownloaded(signature); });
}

void Net::onSignatureDownloaded(Download *signature)
{
    signature->deleteLater();
    if (!m_programDownload)
        return;
    const QString archive = QDir(updatesFolder()).filePath(QLatin1String(UpdateUnpacker::partName));
    QString problem;
    if (signature->result() != Download::Result::Ok) {
        qDebug().noquote() << "UPDATER: Download update from FTP server error: " + signature->message() << "/C:12";
        failProgramDownload(tr("подпись архива: %1").arg(signature->reason()), true);
        return;
    }
    // Verified while still in the temporary file, so the archive gets its final name only
    // afterwards. A wrong signature is reported as not worth retrying, unlike a failed transfer or
    // move.
    if (!UpdateUnpacker::verifySignature(m_programDownload->filePath(), signature->readAll())) {
        qDebug() << "UPDATER: the archive's signature does not verify" << "/C:12";
        failProgramDownload(tr("подпись архива не подтверждается ключом обновлений"), false);
        return;
    }
    if (!m_programDownload->keepAs(archive, &problem)) {
        qDebug().noquote() << "UPDATER: Download update from FTP server error: " + problem << "/C:12";
        failProgramDownload(tr("архив не переносится в папку обновления: %1").arg(problem), true);
        return;
    }
    // Released only after keepAs() has moved the file, and cleared before the signal so that a
    // slot can request another download.
    m_programDownload->deleteLater();
    m_programDownload = nullptr;
    qDebug() << "UPDATER: File downloaded OK!" << "/C:10";
    emit swDownloaded(archive);
}

void Net::failProgramDownload(const QString &reason, bool retryMayHelp)
{
    // The pointer is null when the offer named no file. It is cleared before the signal, so a slot
    // may start a retry directly.
    if (m_programDownload) {
        m_programDownload->deleteLater(); // its temporary file goes with it
        m_programDownload = nullptr;
    }
    emit swDownloadFailed(reason, retryMayHelp);
}

// ---- change lists ------------------------------------------------------------

void Net::getChangeLog(const QString &name)
{
    qDebug().noquote() << "UPDATER: Get changelog " + name;
    // The name becomes part of the remote path, so only letters, digits, underscore and hyphen are
    // accepted. An empty name or one such as "../x" gets an empty change list as its answer.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch()) {
        // Queued, so that changeLogReady() comes after the call has returned, as it does for an
        // accepted name.
        QMetaObject::invokeMethod(this, [this, name] { emit changeLogReady(name, {}); },
                                  Qt::QueuedConnection);
        return;
    }
    Download *file = download(QStringLiteral("/changelogs/changelog_") + name + QLatin1String(".txt"),
                              Account::Firmware, QStringLiteral("ChangeLogLimitKB"), QDir::tempPath());
    // The signal follows a failed download too, so a caller waiting for this name still gets its
    // answer.
    connect(file, &Download::finished, this, [this, file, name] {
        file->deleteLater();
        if (file->result() != Download::Result::Ok)
            qDebug().noquote() << "UPDATER: Reply error: " + file->message();
        emit changeLogReady(name, file->readAll());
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

// Starts a transfer and returns it as a child of this object, which is how abort() finds it. The
// caller connects finished() and releases the object. Idle and total times come from the settings
// and replace those in the limits argument; the size limit does so only when a key is given.
Download *Net::download(const QString &path, Account account, const QString &limitKey,
                        const QString &folder, Download::Limits limits)
{
    const QString group = QStringLiteral("UpdateServer");
    // Widened before the multiplication: 3,000,000 KB is 3,072,000,000 bytes, which would overflow
    // an int.
    if (!limitKey.isEmpty())
        limits.maxBytes = qint64(settingValue(group, limitKey).toInt()) * 1024;
    limits.idleMs = settingValue(group, QStringLiteral("DownloadIdleSeconds")).toInt() * 1000;
    limits.totalMs = settingValue(group, QStringLiteral("DownloadTimeoutSeconds")).toInt() * 1000;
    const QUrl url = ftpUrl(path, account);
    // The account is removed from the address before it is logged.
    qDebug().noquote() << "UPDATER: GET " + url.toString(QUrl::RemoveUserInfo);
    return new Download(m_manager->get(QNetworkRequest(url)), folder, limits, this);
}

// Stops everything without emitting a signal, which also lets the destructor use it. Connections
// are cut before each abort or delete, so no callback can start the next step of the chain.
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
    // A dropped download reports nothing; its temporary file goes with it.
    const QList<Download *> downloads = findChildren<Download *>(QString(), Qt::FindDirectChildrenOnly);
    for (Download *download : downloads) {
        download->disconnect(this);
        delete download;
    }
    // The program download was among the children just deleted; clearing the pointer lets
    // requestDownloadSw() start anew.
    m_programDownload = nullptr;
}

// ---- internet test -------------------------------------------------------------

namespace {

// Tries the hosts in turn, one connection at a time, each for a bounded time.
class InternetProbe : public QObject
{
public:
    // Owns itself: it starts at once and deletes itself after reporting. The context is its
    // parent, so if the context is destroyed first, the probe ends and the callback is not called.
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
    // Runs at the start, after a timeout and after a socket error. Each call drops the previous
    // attempt and takes one host off the list, so the test ends after at most as many attempts as
    // there are entries.
    void next()
    {
        m_timer.stop();
        if (m_socket) {
            // Cut first, so that a signal from the old socket cannot call next() again and skip a
            // host.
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
        // An established connection is proof enough: nothing is sent, and the remaining hosts are
        // not tried.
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
        // Without this, a late socket error could call next() and report a second result. The
        // object is deleted later because this may run inside the socket's signal.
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
    // The update server is listed twice, so one failed attempt gets a second try before the extra
    // hosts. With two valid extra entries the test makes at most four attempts, each limited by
    // internetProbeMs.
    QVector<QPair<QString, quint16>> hosts{{host, port}, {host, port}};
    const QString extra = settingValue(QStringLiteral("UpdateServer"), QStringLiteral("ProbeHosts")).toString();
    for (const QString &entry : extra.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The last colon separates host and port. "host:443" is accepted, while "host", ":443",
        // "host:0" and "host:70000" are skipped without a message.
        const int colon = entry.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const uint entryPort = colon > 0 ? entry.mid(colon + 1).toUInt(&ok) : 0;
        if (ok && entryPort > 0 && entryPort <= 0xFFFF)
            hosts.append({entry.left(colon).trimmed(), quint16(entryPort)});
    }
    new InternetProbe(context, std::move(hosts), std::move(done));
}
