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
#include <QTimer>

Requester::Requester(QObject *parent)
    : QObject(parent)
    , m_ssl(QSslConfiguration::defaultConfiguration())
    , m_manager(new QNetworkAccessManager(this))
    , m_timeoutTimer(new QTimer(this))
{
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &Requester::connectionTimeout);
}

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
    m_ssl = QSslConfiguration::defaultConfiguration();
    m_ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile);
        if (extra.isEmpty())
            qWarning().noquote() << "Hosting CA file holds no certificate: " + caFile;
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
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, onSuccess, onError] { onReplyFinished(reply, onSuccess, onError); });
    Clock::start(m_timeoutTimer, idleTimeoutMs);
}

void Requester::onReplyFinished(QNetworkReply *reply, const Handler &successHandler,
                                const Handler &errorHandler)
{
    // An observer may end the session (and this client) from its slot.
    const QPointer<Requester> alive(this);
    const Handler onSuccess = successHandler;
    const Handler onError = errorHandler;
    reply->deleteLater();
    QString parseError;
    QJsonObject answer = HostingApi::parseReply(reply->url().toString(), reply->readAll(), &parseError);
    if (!parseError.isEmpty())
        qWarning().noquote() << "Json parse error: " + parseError;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError && status >= 200 && status <= 299) {
        emit successAnswer(answer);
        if (alive && onSuccess)
            onSuccess(answer);
        return;
    }

    emit errorAnswer(answer);
    if (!alive)
        return;
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ProtocolInvalidOperationError:
        break;
    case QNetworkReply::ContentNotFoundError:
        answer.insert(QStringLiteral("ContentNotFoundError"), reply->errorString());
        break;
    default:
        qDebug().noquote() << QStringLiteral("Reply error: ")
                                  + QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>()
                                                            .valueToKey(error))
                           << "/C:12";
        answer.insert(QStringLiteral("QNetworkReplyError"), masked(reply->errorString()));
        break;
    }
    if (onError)
        onError(answer);
}
