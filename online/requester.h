#pragma once

#include "online/hostingapi.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The hosting service's REST client: JSON over HTTPS, authorised by the
// session token in "X-Auth". Each request carries its own handlers, which
// only its own reply reaches; successAnswer() and errorAnswer() report every
// answer to observers. 30 minutes after the last request (clock seam) it
// emits connectionTimeout(). TLS is always verified; Hosting/CaFile may add
// one trusted CA.
//
// Every reply is bounded: a body larger than maxReplyBytes (announced or
// received), no data for replyIdleMs, or no whole answer within
// replyTotalMs (a peer that trickles keeps the idle timer going) ends the
// request at once, nothing of it parsed; its handler and errorAnswer() get
// {"Error": the message}.
//
// Redirects are never followed. Every other failed reply gets what went
// wrong in the user's words (HostingApi::failureReason) as
// "QNetworkReplyError" for its handler; a handshake that failed without a
// certificate to judge is tried once on its own first, for the reason the
// reply does not carry (an answer in clear on the TLS port, say).
class Requester : public QObject
{
    Q_OBJECT

public:
    enum class Type { POST = 0, GET = 1 };
    using Handler = std::function<void(const QJsonObject &)>;

    static constexpr int idleTimeoutMs = 30 * 60 * 1000;
    static constexpr qint64 maxReplyBytes = 4 * 1024 * 1024;
    static constexpr int replyIdleMs = 30 * 1000; // real milliseconds, through the clock seam
    static constexpr int replyTotalMs = 60 * 1000;

    explicit Requester(QObject *parent = nullptr);
    ~Requester() override;

    void initRequester(const QString &host, int port, const QString &caFile = QString());
    void setToken(const QString &token);
    QString token() const { return m_token; }

    // path is relative to the API root, already encoded (see HostingApi).
    void sendRequest(const QString &path, const Handler &onSuccess, const Handler &onError,
                     Type type = Type::GET, const QByteArray &body = QByteArray());

signals:
    void successAnswer(const QJsonObject &answer);
    void errorAnswer(const QJsonObject &answer);
    void connectionTimeout();

private:
    struct Exchange;
    void takeBody(QNetworkReply *reply, const std::shared_ptr<Exchange> &exchange);
    void endExchange(QNetworkReply *reply, const std::shared_ptr<Exchange> &exchange);
    void refuseReply(QNetworkReply *reply, const std::shared_ptr<Exchange> &exchange, const QString &message);
    void onReplyFinished(QNetworkReply *reply, const Exchange &exchange);
    void reportFailure(const HostingApi::ReplyFailure &failure, QJsonObject answer, const Handler &onError);
    void probeHandshake(const QUrl &url, const std::function<void(const QString &)> &done);
    QString masked(const QString &text) const;

    QString m_host;
    int m_port = 0;
    QString m_token;
    QSslConfiguration m_ssl;
    QNetworkAccessManager *m_manager = nullptr;
    QTimer *m_timeoutTimer = nullptr;
};
