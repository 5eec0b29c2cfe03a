/*
 * Reads the secrets of the remote configuration link from the settings and runs the enciphered TCP
 * connection to the server. startConnecting() makes a limited number of attempts, driven by timers
 * and the event loop; it ends in established() or, through giveUp(), in failed() with a state.
 * After established() the owner can send the greeting, and write() and readAll() encipher and
 * decipher with a separate cipher for each direction. The end of an established connection is
 * reported by linkClosed().
 */
#include "link/serverlink.h"

#include "core/settings.h"
#include "link/linerules.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>

namespace ServerLink {

namespace {

const QString group = QStringLiteral("RemConf");
// Only isComplete() demands this length; proofValue() works with any key that is not empty.
constexpr int proofKeyLength = 8;

QString textSetting(const char *key)
{
    return settingValue(group, QLatin1String(key)).toString();
}

// 24 hex digits, nothing else; empty when the text is anything else.
QByteArray nonceFromHex(const QString &text)
{
    // The pattern is checked first because fromHex() skips invalid characters instead of failing.
    // 24 digits give 12 bytes.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{24}$"));
    return hex.match(text).hasMatch() ? QByteArray::fromHex(text.toLatin1()) : QByteArray();
}

QByteArray keyFromBase64(const QString &text)
{
    // One bad character rejects the whole text, where the default decoding would skip it. Spaces
    // around the text are trimmed, as they would count as errors too.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

} // namespace

// A key or nonce that could not be decoded is empty and fails its size check here, so malformed
// settings show up as incomplete secrets.
bool Secrets::isComplete() const
{
    return key.size() == ChaCha20Stream::keySize && txNonce.size() == ChaCha20Stream::nonceSize
           && rxNonce.size() == ChaCha20Stream::nonceSize && proofKey.size() == proofKeyLength;
}

Secrets Secrets::fromSettings()
{
    Secrets secrets;
    secrets.key = keyFromBase64(textSetting("CipherKey"));
    secrets.txNonce = nonceFromHex(textSetting("TxNonce"));
    secrets.rxNonce = nonceFromHex(textSetting("RxNonce"));
    secrets.proofKey = textSetting("ProofKey");
    return secrets;
}

// Reads the IMEI from its end, XORs each character with the repeated proof key and returns the MD5
// of the result as 32 lowercase hex digits. With IMEI "123" and key "ab", '3'^'a', '2'^'b' and
// '1'^'a' give "RPP", which is then hashed. The early return for an empty key also prevents a
// division by zero in the index.
QString proofValue(const QString &imei, const QString &proofKey)
{
    if (proofKey.isEmpty())
        return QString();
    QString mixed;
    mixed.reserve(imei.size());
    for (int i = 0; i < imei.size(); ++i) {
        const QChar fromEnd = imei.at(imei.size() - 1 - i);
        mixed.append(QChar(fromEnd.unicode() ^ proofKey.at(i % proofKey.size()).unicode()));
    }
    return QString::fromLatin1(QCryptographicHash::hash(mixed.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Returns plain text; the enciphering happens in write(), which sendGreeting() calls.
QByteArray greeting(const QString &imei, const QString &magickKey, const QString &version)
{
    // QJsonObject keeps its keys sorted; Indented writes four spaces per level
    // and ends the document with a newline.
    const QJsonObject object{
        {QStringLiteral("imei"), imei},
        {QStringLiteral("magickKey"), magickKey},
        {QStringLiteral("origin"), QStringLiteral("configurator")},
        {QStringLiteral("type"), QStringLiteral("config")},
        {QStringLiteral("ver"), version},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool remoteConfigAllowed(const QString &trackerPassword, const QString &factoryPassword)
{
    // Both tests are needed: an empty password differs from a non-empty factory one and would pass
    // the second test alone.
    return !trackerPassword.isEmpty() && trackerPassword != factoryPassword;
}

} // namespace ServerLink

// The ciphers are set up once for the object, not for each attempt. Failed attempts do not use the
// sending one, because write() refuses until the connection is up.
ServerTransport::ServerTransport(const ServerLink::Secrets &secrets, QObject *parent)
    : TrackerTransport(parent),
      txCipher(secrets.key, secrets.txNonce),
      rxCipher(secrets.key, secrets.rxNonce)
{
    attemptTimer.setSingleShot(true);
    connect(&attemptTimer, &QTimer::timeout, this, &ServerTransport::attemptFailed);
    greetingTimer.setSingleShot(true);
    connect(&greetingTimer, &QTimer::timeout, this, &ServerTransport::watchGreeting);
}

ServerTransport::~ServerTransport()
{
    if (socket) {
        // Cut before abort(), which could otherwise emit linkClosed() from an object being
        // destroyed.
        socket->disconnect(this);
        socket->abort();
    }
}

bool ServerTransport::isOpen() const
{
    // The flag tells that connectedToHost() has accepted the socket; the state check covers one
    // that is already closing while its disconnected signal is still to come.
    return connectionUp && socket && socket->state() == QAbstractSocket::ConnectedState;
}

void ServerTransport::startConnecting(const QString &serverHost, quint16 serverPort)
{
    host = serverHost;
    port = serverPort;
    attemptNumber = 0;
    connectionUp = false;
    attempt();
}

void ServerTransport::attempt()
{
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &ServerTransport::connectedToHost);
    // The number rises with each failure, so a report queued by attempt 0 that runs after the
    // count has become 1 is ignored.
    const int thisAttempt = attemptNumber;
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, thisAttempt] {
        // Handled from the event loop, outside the socket's own call, and
        // only while this attempt is still the one running.
        QTimer::singleShot(0, this, [this, thisAttempt] {
            if (attemptNumber == thisAttempt)
                attemptFailed();
        });
    });
    attemptRunning = true;
    attemptTimer.start(limits.attemptTimeoutMs);
    socket->connectToHost(host, port);
}

void ServerTransport::attemptFailed()
{
    // Both the time-out and the socket's error may report one attempt.
    if (!attemptRunning)
        return;
    attemptRunning = false;
    attemptTimer.stop();
    if (socket) {
        socket->disconnect(this);
        socket->abort();
    }
    // Numbers start at 0: with a limit of 3, attempts 0, 1 and 2 run, and the third failure raises
    // the count to 3 and gives up.
    if (++attemptNumber >= limits.attempts) {
        giveUp(DEV_REMOTE_SERVER_UNAVAILABLE);
        return;
    }
    qDebug().noquote() << QStringLiteral("Error connecting to server. Reconnecting... Attempt: %1/C:12")
                              .arg(attemptNumber);
    // From the event loop: the window goes on working between the attempts.
    QTimer::singleShot(0, this, &ServerTransport::attempt);
}

void ServerTransport::connectedToHost()
{
    attemptRunning = false;
    attemptTimer.stop();
    qDebug().noquote() << "TCP Socket connect OK!/C:2";
    const auto readWriteOpen = [this] {
        return (socket->openMode() & QIODevice::ReadWrite) == QIODevice::ReadWrite;
    };
    // The retries follow each other at once, without a wait in between.
    for (int retry = 1; !readWriteOpen() && retry <= limits.openRetries; ++retry) {
        qDebug().noquote() << QStringLiteral("Error open remcfg socket. Reopening... Attempt: %1/C:12").arg(retry);
        socket->open(QIODevice::ReadWrite);
    }
    if (!readWriteOpen()) {
        qDebug().noquote() << "REMOTE CONFIG SERVER NOT AVAILABLE!!!/C:12";
        giveUp(DEV_REMOTE_EXCHANGE_ERROR);
        return;
    }
    qDebug().noquote() << "Socket open OK!/C:2";

    // Set before established() is emitted, so a listener that sends the greeting straight from
    // that signal finds isOpen() true.
    connectionUp = true;
    // Taken as it comes: a server that sends without end waits in its own
    // buffers, not in the program's memory.
    socket->setReadBufferSize(LineRules::maxAnswerBytes());
    connect(socket, &QTcpSocket::readyRead, this, &TrackerTransport::readyRead);
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        // The timer stops only when the whole buffer is out; a partly sent greeting is still being
        // timed.
        if (socket && socket->bytesToWrite() == 0)
            greetingTimer.stop();
    });
    // Connected only now, so attempts that never got through do not emit linkClosed().
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        greetingTimer.stop();
        connectionUp = false;
        emit linkClosed();
    });
    emit established();
}

void ServerTransport::giveUp(DevStates state)
{
    attemptRunning = false;
    attemptTimer.stop();
    greetingTimer.stop();
    connectionUp = false;
    if (socket) {
        // With the signals cut first, the owner hears failed() alone and no linkClosed(). The
        // socket object remains until the next attempt() or the destructor.
        socket->disconnect(this);
        socket->abort();
    }
    emit failed(state);
}

bool ServerTransport::sendGreeting(const QByteArray &greeting)
{
    if (!write(greeting)) {
        qDebug().noquote() << "Error sending the greeting to the configuration server/C:12";
        // The owner receives failed() before this method returns false, so it should expect both.
        giveUp(DEV_REMOTE_EXCHANGE_ERROR);
        return false;
    }
    // write() may only have filled the socket's buffer; the timer watches until bytesWritten shows
    // it empty.
    if (socket->bytesToWrite() > 0)
        greetingTimer.start(limits.greetingTimeoutMs);
    return true;
}

void ServerTransport::watchGreeting()
{
    // Nothing left to send means the greeting went out, so the time-out is ignored.
    if (!socket || socket->bytesToWrite() == 0)
        return;
    qDebug().noquote() << "The greeting was not sent to the configuration server in time/C:12";
    giveUp(DEV_REMOTE_EXCHANGE_ERROR);
}

void ServerTransport::close()
{
    attemptRunning = false;
    attemptTimer.stop();
    greetingTimer.stop();
    if (!socket)
        return;
    if (!connectionUp) {
        // Still connecting: stop quietly.
        socket->disconnect(this);
        // No signal follows on this path; only the close of an established connection below ends
        // in linkClosed().
        socket->abort();
        return;
    }
    // Queued bytes (the closing word) go out before the connection ends;
    // disconnected() then reports the end.
    socket->flush();
    socket->disconnectFromHost();
}

bool ServerTransport::write(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    // The cipher works in place, so a copy keeps the caller's bytes as they were.
    QByteArray enciphered = bytes;
    if (!txCipher.apply(enciphered))
        return false;
    return socket->write(enciphered) == enciphered.size();
}

QByteArray ServerTransport::readAll()
{
    if (!socket)
        return QByteArray();
    QByteArray received = socket->readAll();
    if (!rxCipher.apply(received)) {
        qDebug().noquote() << "Error deciphering the configuration server data/C:12";
        // Data that cannot be deciphered is dropped, and the caller sees the same empty result as
        // when nothing has arrived.
        return QByteArray();
    }
    return received;
}
