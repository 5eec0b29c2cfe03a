#pragma once

#include "link/chacha20.h"
#include "link/devstates.h"
#include "link/trackertransport.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTcpSocket;

// The configuration server link: a TCP connection over which the ordinary
// tracker protocol runs, every byte enciphered with ChaCha20 in both
// directions. The server relays the lines to the tracker with the IMEI named
// in the greeting.
//
// Choices made here:
// - The server is reached at UpdateServer/IP : UpdateServer/Port. The values
//   shared with it are settings (RemConf/CipherKey, Base64 of 32 bytes;
//   RemConf/TxNonce and RxNonce, 24 hex digits each, named from the program's
//   side; RemConf/ProofKey, 8 characters). Their defaults live in the settings
//   table and in tools/confserver/confserver.py; they are never logged and
//   never written to settings.conf by the program. Values that do not have
//   these shapes stop the connect with DEV_REMOTE_EXCHANGE_ERROR.
// - The connection attempts, the reopening and the greeting keep their order
//   and limits, but run from the event loop instead of blocking waits.
// - A greeting still unsent after its time-out ends the connection with
//   DEV_REMOTE_EXCHANGE_ERROR instead of going on without it.
// - When the connection ends, the outstanding request is forgotten and its
//   answer timer stopped, so no time-out asks about a link that is gone.
namespace ServerLink {

// What the program and the server share: the key, the two nonces and the
// proof key, from the settings (group RemConf). Never logged.
struct Secrets
{
    QByteArray key;     // 32 bytes
    QByteArray txNonce; // 12 bytes, program -> server
    QByteArray rxNonce; // 12 bytes, server -> program
    QString proofKey;   // 8 characters

    bool isComplete() const;
    static Secrets fromSettings();
};

// The proof value of an IMEI ("magickKey"): the IMEI reversed, each character
// XOR the proof key character at the same position modulo 8, MD5 of the UTF-8
// of the result as 32 lower-case hex digits.
QString proofValue(const QString &imei, const QString &proofKey);

// The first message of a connection: the JSON object with the IMEI, its
// proof value, the origin, the type and the program version, keys in
// alphabetical order, four-space indentation, ending with a newline.
QByteArray greeting(const QString &imei, const QString &magickKey, const QString &version);

// Whether the tracker's remote configuration may be switched on with this
// tracker password: not while it is empty or still the factory default.
bool remoteConfigAllowed(const QString &trackerPassword, const QString &factoryPassword);

// Limits of the connection set-up.
struct Timing
{
    int attempts = 4;             // TCP connection attempts
    int attemptTimeoutMs = 5000;  // each
    int openRetries = 3;          // reopening a connected socket for reading and writing
    int greetingTimeoutMs = 30000; // until the greeting is written
};

} // namespace ServerLink

// The transport of the server link. startConnecting() makes the connection
// attempts without blocking the event loop; established() or failed() tells
// the outcome. write() enciphers with the transmit stream, readAll()
// deciphers with the receive stream; both streams start afresh with every
// transport object, so each connection gets a new one.
class ServerTransport : public TrackerTransport
{
    Q_OBJECT

public:
    explicit ServerTransport(const ServerLink::Secrets &secrets, QObject *parent = nullptr);
    ~ServerTransport() override;

    Kind kind() const override { return Kind::Server; }
    // The connection is opened by startConnecting(); open() only reports it.
    bool open() override { return isOpen(); }
    // Sends what is still queued and closes; linkClosed() follows.
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;

    void setTiming(const ServerLink::Timing &timing) { limits = timing; }
    void startConnecting(const QString &host, quint16 port);
    // Writes the greeting; failed(DEV_REMOTE_EXCHANGE_ERROR) when it is not
    // written within the greeting time-out.
    bool sendGreeting(const QByteArray &greeting);

signals:
    // The connection is up and open for reading and writing.
    void established();
    // The connection could not be made or used; the socket is already closed.
    void failed(DevStates state);
    // An established connection has ended (either side closed it).
    void linkClosed();

private:
    void attempt();
    void attemptFailed();
    void connectedToHost();
    void giveUp(DevStates state);
    void watchGreeting();

    ServerLink::Timing limits;
    ChaCha20Stream txCipher;
    ChaCha20Stream rxCipher;
    QPointer<QTcpSocket> socket;
    QTimer attemptTimer;
    QTimer greetingTimer;
    QString host;
    quint16 port = 0;
    int attemptNumber = 0;
    bool attemptRunning = false;
    bool connectionUp = false;
};
