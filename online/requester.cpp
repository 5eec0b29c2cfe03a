/*
 * Sends JSON requests to a hosting service over verified TLS and turns each reply into one success
 * or failure answer. A request gets a shared record of its own, filled piece by piece as data
 * arrive; the flag "ended" in it makes the first outcome final, be it the finished reply, a size
 * limit or a timer. Observers hear of an answer through a signal before the request's own handler
 * runs, and since they may delete the client, its life is checked in between. Host and TLS
 * settings are read when a request is sent, so initRequester() has to come first.
 */
#include "online/requester.h"

#include "core/clock.h"
#include "online/hostingapi.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

// One request's reply as it arrives: the body so far and its timers.
struct Requester::Exchange
{
    // Grows only in takeBody() and never passes maxReplyBytes + 1 bytes.
    QByteArray body;
    QTimer *idle = nullptr;     // a child of the reply
    QTimer *deadline = nullptr; // the same
    bool ended = false;     // answered or refused: nothing more of it counts
    Handler onSuccess;
    Handler onError;
    QStringList certificateErrors; // why the service's certificate was refused
};

namespace {

// The reply is read in pieces of this size as it arrives, so that what the
// peer sends past the limit never piles up in the transport.
constexpr qint64 readChunkBytes = 64 * 1024;

} // namespace

Requester::Requester(QObject *parent)
    : QObject(parent)
    , m_ssl(QSslConfiguration::defaultConfiguration())
    , m_manager(new QNetworkAccessManager(this))
    , m_timeoutTimer(new QTimer(this))
{
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &Requester::connectionTimeout);
}

// The manager is a child object, so it is destroyed after this class's own members. Disconnecting
// the replies here keeps their last signals from running lambdas that use those members.
Requester::~Requester()
{
    m_timeoutTimer->stop();
    // Pending replies go with the manager; their answers are never delivered.
    const QList<QNetworkReply *> replies = m_manager->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies)
        reply->disconnect(this);
}

void Requester::initRequester(const QString &host, int port, const QString &caFile)
{
    m_host = host;
    m_port = port;
    // Starts again from the default configuration, so a CA added by an earlier call does not stay.
    // Requests already sent keep the configuration they were given.
    m_ssl = QSslConfiguration::defaultConfiguration();
    m_ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile);
        if (extra.isEmpty())
            qWarning().noquote() << "Hosting CA file holds no certificate: " + caFile;
        // The extra certificates join the existing list, so the default authorities stay accepted.
        m_ssl.setCaCertificates(m_ssl.caCertificates() + extra);
    }
}

void Requester::setToken(const QString &token)
{
    m_token = token;
}

QString Requester::masked(const QString &text) const
{
    return HostingApi::maskSecrets(text, {m_token});
}

void Requester::sendRequest(const QString &path, const Handler &onSuccess, const Handler &onError,
                            Type type, const QByteArray &body)
{
    const QUrl url = HostingApi::url(m_host, m_port, path);
    QNetworkRequest request(url);
    request.setSslConfiguration(m_ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!m_token.isEmpty())
        request.setRawHeader("X-Auth", m_token.toUtf8());
    qDebug().noquote() << "API request URL: " + url.toString(QUrl::RemoveUserInfo) + " with token: "
                              + (m_token.isEmpty() ? QString() : QStringLiteral("***"))
                       << "/C:2";

    QNetworkReply *reply = nullptr;
    if (type == Type::POST) {
        qDebug().noquote() << "Type POST, data: " + masked(QString::fromUtf8(body)) << "/C:14";
        reply = m_manager->post(request, body);
    } else {
        reply = m_manager->get(request);
    }
    // With a full buffer the transport stops reading from the network, so takeBody() must keep
    // draining it for the rest to arrive.
    reply->setReadBufferSize(readChunkBytes);
    // Shared by the lambdas below, so the record lives as long as any connection that may still
    // use it. Its timers are children of the reply and go with it.
    auto exchange = std::make_shared<Exchange>();
    exchange->onSuccess = onSuccess;
    exchange->onError = onError;
    exchange->idle = new QTimer(reply);
    exchange->idle->setSingleShot(true);
    const auto stillComing = [exchange] { Clock::start(exchange->idle, replyIdleMs); };
    connect(exchange->idle, &QTimer::timeout, this, [this, reply, exchange] {
        refuseReply(reply, exchange,
                    tr("Хостинг не присылает данных %1 с: запрос прерван.").arg(replyIdleMs / 1000));
    });
    // Started once and not re-armed by progress. With data at 20 s and 40 s the 30 s idle timer
    // keeps restarting, yet this one ends the request at 60 s.
    exchange->deadline = new QTimer(reply);
    exchange->deadline->setSingleShot(true);
    connect(exchange->deadline, &QTimer::timeout, this, [this, reply, exchange] {
        refuseReply(reply, exchange, tr("Хостинг не ответил за %1 с: запрос прерван.").arg(replyTotalMs / 1000));
    });
    // Refuses on the announced length before the body is collected: 5 MB (5242880) is over the
    // limit of 4194304, exactly 4 MB is not. A reply that announces no length is caught by the
    // count in takeBody().
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, exchange] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > maxReplyBytes)
            refuseReply(reply, exchange, tr("Ответ хостинга больше %1 МБ: запрос прерван.")
                                             .arg(maxReplyBytes / (1024 * 1024)));
    });
    // Only records the reasons. Nothing ignores the errors, so the handshake still fails and the
    // reply ends through finished().
    connect(reply, &QNetworkReply::sslErrors, this, [exchange](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            exchange->certificateErrors << error.errorString();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, exchange] { takeBody(reply, exchange); });
    connect(reply, &QNetworkReply::downloadProgress, this, stillComing);
    connect(reply, &QNetworkReply::uploadProgress, this, stillComing);
    connect(reply, &QNetworkReply::finished, this, [this, reply, exchange] { endExchange(reply, exchange); });
    Clock::start(exchange->idle, replyIdleMs);
    Clock::start(exchange->deadline, replyTotalMs);
    // One timer serves all requests: each new one starts the 30 minutes again, while replies do
    // not touch it.
    Clock::start(m_timeoutTimer, idleTimeoutMs);
}

// Moves what has arrived into the record. With 4190000 bytes held, at most 4305 more are read,
// which makes 4194305 and triggers the refusal.
void Requester::takeBody(QNetworkReply *reply, const std::shared_ptr<Exchange> &exchange)
{
    if (exchange->ended)
        return;
    // One byte past the limit is enough to know.
    exchange->body += reply->read(maxReplyBytes + 1 - exchange->body.size());
    if (exchange->body.size() > maxReplyBytes) {
        refuseReply(reply, exchange,
                    tr("Ответ хостинга больше %1 МБ: запрос прерван.").arg(maxReplyBytes / (1024 * 1024)));
    }
}

void Requester::endExchange(QNetworkReply *reply, const std::shared_ptr<Exchange> &exchange)
{
    // Bytes may still be unread when the reply finishes, so they are collected first. That can
    // itself refuse the reply, hence the check of "ended" after it.
    takeBody(reply, exchange);
    if (exchange->ended)
        return;
    exchange->ended = true;
    exchange->idle->stop();
    exchange->deadline->stop();
    onReplyFinished(reply, *exchange);
}

void Requester::refuseReply(QNetworkReply *reply, const std::shared_ptr<Exchange> &exchange,
                            const QString &message)
{
    if (exchange->ended)
        return;
    exchange->ended = true;
    exchange->body.clear();
    exchange->idle->stop();
    exchange->deadline->stop();
    const Handler onError = exchange->onError;
    // abort() emits finished() at once, so the reply is disconnected before it. The handler was
    // copied above because this also drops the lambdas that hold the record.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    qWarning().noquote() << QStringLiteral("Reply error: %1/C:12").arg(message);
    // An observer may end the session (and this client) from its slot.
    const QPointer<Requester> alive(this);
    const QJsonObject answer{{QStringLiteral("Error"), message}};
    emit errorAnswer(answer);
    if (alive && onError)
        onError(answer);
}

void Requester::onReplyFinished(QNetworkReply *reply, const Exchange &exchange)
{
    // An observer may end the session (and this client) from its slot.
    const QPointer<Requester> alive(this);
    const Handler onSuccess = exchange.onSuccess;
    const Handler onError = exchange.onError;
    reply->deleteLater();
    QString parseError;
    QJsonObject answer = HostingApi::parseReply(reply->url().toString(), exchange.body, &parseError);
    if (!parseError.isEmpty())
        qWarning().noquote() << "Json parse error: " + parseError;

    // Without an HTTP answer the attribute is missing and this gives 0, which falls outside the
    // success range.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError && status >= 200 && status <= 299) {
        emit successAnswer(answer);
        if (alive && onSuccess)
            onSuccess(answer);
        return;
    }

    // What went wrong, in the user's words, for the error box when the
    // service's answer says nothing itself.
    HostingApi::ReplyFailure failure;
    failure.error = error;
    failure.httpStatus = status;
    failure.httpReason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    failure.requestUrl = reply->request().url();
    failure.location = reply->header(QNetworkRequest::LocationHeader).toUrl();
    failure.certificateErrors = exchange.certificateErrors;
    // Qt's error text can quote the request's URL, so it is masked before it is logged or handed
    // on.
    failure.errorText = masked(reply->errorString());
    if (error == QNetworkReply::SslHandshakeFailedError && failure.certificateErrors.isEmpty()) {
        // The reply says only that the handshake failed; a handshake of
        // our own, nothing sent but its greeting, gets the reason.
        probeHandshake(failure.requestUrl, [this, failure, answer, onError](const QString &reason) mutable {
            if (!reason.isEmpty())
                failure.errorText = reason;
            reportFailure(failure, answer, onError);
        });
        return;
    }
    reportFailure(failure, answer, onError);
}

void Requester::reportFailure(const HostingApi::ReplyFailure &failure, QJsonObject answer, const Handler &onError)
{
    // An observer may end the session (and this client) from its slot.
    const QPointer<Requester> alive(this);
    // Observers get the answer as the service sent it; the keys added below reach only the
    // request's handler.
    emit errorAnswer(answer);
    if (!alive)
        return;
    const QString reason = HostingApi::failureReason(failure);
    qWarning().noquote() << QStringLiteral("Hosting request failed: %1 (%2)/C:12")
                                .arg(masked(reason), failure.errorText);
    switch (failure.error) {
    case QNetworkReply::ContentNotFoundError:
        answer.insert(QStringLiteral("ContentNotFoundError"), failure.errorText);
        break;
    // Also taken when the transport reports no error but the status is outside 200 to 299. The
    // reason is then still added, and only the log of the error's name is left out.
    default:
        if (failure.error != QNetworkReply::NoError)
            qDebug().noquote() << QStringLiteral("Reply error: ")
                                      + QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>()
                                                                .valueToKey(failure.error))
                               << "/C:12";
        answer.insert(QStringLiteral("QNetworkReplyError"), reason);
        break;
    }
    if (onError)
        onError(answer);
}

// Repeats just the TLS handshake with the same settings to learn why it fails. An empty reason
// means nothing was learned: the handshake worked this time or the time ran out. The socket
// belongs to this object, so done is not called once the client is deleted.
void Requester::probeHandshake(const QUrl &url, const std::function<void(const QString &)> &done)
{
    auto *socket = new QSslSocket(this);
    socket->setSslConfiguration(m_ssl);
    auto *bound = new QTimer(socket);
    bound->setSingleShot(true);
    const auto end = [socket, done](const QString &reason) {
        // Disconnected before abort(), so that closing the socket cannot report a second result.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        done(reason);
    };
    connect(socket, &QSslSocket::encrypted, this, [end] { end(QString()); });
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [socket, end] { end(socket->errorString()); });
    connect(bound, &QTimer::timeout, this, [end] { end(QString()); });
    // The failed request's handler waits for this probe, so its answer can come up to 30 s after
    // the reply ended.
    Clock::start(bound, replyIdleMs);
    socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
}
