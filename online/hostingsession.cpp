/*
 * Turns calls such as createVehicle() into REST requests and their JSON answers into signals. An
 * operation goes through send(), which arms it in m_armed and hands over two callbacks;
 * onSuccess() or onError() then disarms it and emits the result. open() has to come first, and a
 * successful login() gives the client the token. close() resets the client, the armed set and the
 * login state together. The device lookup is the one operation that starts another by itself.
 */
#include "online/hostingsession.h"

#include "core/clock.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "online/requester.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

const QString group = QStringLiteral("Hosting");

const char *operationName(HostingSession::Operation operation)
{
    switch (operation) {
    case HostingSession::Operation::Login: return "login";
    case HostingSession::Operation::Installers: return "installer list";
    case HostingSession::Operation::DeviceLookup: return "device lookup";
    case HostingSession::Operation::Sensors: return "sensors";
    case HostingSession::Operation::VehicleState: return "vehicle state";
    case HostingSession::Operation::Create: return "vehicle creation";
    case HostingSession::Operation::Status: return "vehicle status";
    }
    return "";
}

} // namespace

HostingSession::Credentials HostingSession::storedCredentials()
{
    return {settingValue(group, QStringLiteral("User")).toString(),
            SecretStore::readSetting(group, QStringLiteral("Password"))};
}

void HostingSession::storeCredentials(const Credentials &credentials)
{
    writeSetting(group, QStringLiteral("User"), credentials.user);
    SecretStore::writeSetting(group, QStringLiteral("Password"), credentials.password);
}

HostingSession::HostingSession(QObject *parent)
    : QObject(parent)
{
}

// Deletes the client directly instead of through close(), so no established(false) goes out while
// the object is being destroyed.
HostingSession::~HostingSession()
{
    delete m_client;
}

void HostingSession::open()
{
    // A second call keeps the running client and its login, so changed Hosting settings take
    // effect only after close() and a new open().
    if (m_client)
        return;
    // Listeners hear established(false) while isOpen() is still false, because the client is
    // created afterwards.
    setLoggedIn(false);
    m_client = new Requester(this);
    connect(m_client, &Requester::connectionTimeout, this, &HostingSession::close);
    m_client->initRequester(settingValue(group, QStringLiteral("Host")).toString(),
                            settingValue(group, QStringLiteral("Port")).toInt(),
                            settingValue(group, QStringLiteral("CaFile")).toString());
}

void HostingSession::close()
{
    if (!m_client)
        return;
    // The member is emptied first, so isOpen() is already false for the slots of
    // established(false). The client may itself be the sender, through connectionTimeout, so it is
    // deleted later and not in the middle of its own signal.
    Requester *client = m_client;
    m_client = nullptr;
    client->disconnect(this);
    client->deleteLater();
    m_armed.clear();
    setLoggedIn(false);
}

// Emits on every call, even when the value stays the same: a refused login after open() sends
// established(false) a second time.
void HostingSession::setLoggedIn(bool loggedIn)
{
    m_loggedIn = loggedIn;
    emit established(loggedIn);
}

bool HostingSession::send(Operation operation, const QString &path, bool post, const QByteArray &body)
{
    if (!m_client) {
        qDebug() << "Hosting: no session, the" << operationName(operation) << "request is not sent";
        return false;
    }
    // The set holds an operation once. Two vehicle state requests sent back to back leave one
    // entry: the first success answer removes it and the second is dropped.
    m_armed.insert(int(operation));
    m_client->sendRequest(
        path, [this, operation](const QJsonObject &answer) { onSuccess(operation, answer); },
        [this, operation](const QJsonObject &answer) { onError(operation, answer); },
        post ? Requester::Type::POST : Requester::Type::GET, body);
    // True means that the request was handed to the client, not that the service accepted it.
    return true;
}

bool HostingSession::login(const Credentials &credentials)
{
    return send(Operation::Login, HostingApi::loginPath(), true,
                HostingApi::loginBody(credentials.user, credentials.password));
}

bool HostingSession::requestInstallers()
{
    return send(Operation::Installers, HostingApi::installersPath());
}

bool HostingSession::lookupDevice(const QString &imei)
{
    return send(Operation::DeviceLookup, HostingApi::deviceLookupPath(imei));
}

bool HostingSession::requestVehicleState(const QString &imei)
{
    return send(Operation::VehicleState, HostingApi::vehicleStatePath(imei));
}

bool HostingSession::createVehicle(const HostingApi::Installation &input)
{
    return send(Operation::Create, HostingApi::createPath(), true, HostingApi::creationBody(input));
}

bool HostingSession::setVehicleStatus(const HostingApi::Installation &input)
{
    return send(Operation::Status, HostingApi::statusPath(), true,
                HostingApi::statusBody(input, Clock::today()));
}

bool HostingSession::statusAccepted(HostingApi::Step step, const QJsonObject &answer)
{
    // Only the exact text "ok" passes. A missing or non-string Status reads as an empty string and
    // counts as a refusal, which is reported here, so callers act on true alone.
    if (answer.value(QLatin1String("Status")).toString() == QLatin1String("ok"))
        return true;
    emit failed(HostingApi::statusRefusal(step, answer));
    return false;
}

void HostingSession::onSuccess(Operation operation, const QJsonObject &answer)
{
    if (!m_armed.remove(int(operation))) {
        qDebug() << "Hosting: a further" << operationName(operation) << "answer is dropped";
        return;
    }
    const QString token = m_client ? m_client->token() : QString();
    qDebug().noquote() << "Answer: "
                              + HostingApi::maskSecrets(
                                  QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)),
                                  {token});
    switch (operation) {
    case Operation::Login: {
        const QString authId = answer.value(QLatin1String("AuthId")).toString();
        qDebug() << "Token: " << (authId.isEmpty() ? "" : "***");
        if (m_client)
            m_client->setToken(authId);
        // The token is set before this signal, so a slot of established(true) can send its next
        // request at once.
        setLoggedIn(!authId.isEmpty());
        if (authId.isEmpty())
            emit failed(HostingApi::errorMessage(answer));
        break;
    }
    case Operation::Installers:
        emit installersReceived(answer.value(QLatin1String("array")).toArray());
        break;
    case Operation::DeviceLookup: {
        const QString deviceId = answer.value(QLatin1String("device_id")).toString();
        qDebug().noquote() << "Device ID: " + deviceId;
        emit deviceIdReceived(deviceId);
        // Follows the signal, so listeners have the device ID before a tank volume can arrive. If
        // a slot closed the session, send() only logs.
        send(Operation::Sensors, HostingApi::sensorsPath(deviceId));
        break;
    }
    case Operation::Sensors:
        // An answer without a volume is no failure: nothing is emitted.
        if (const std::optional<double> volume = HostingApi::tankVolume(answer)) {
            qDebug() << "Tank volume: " << *volume;
            emit tankVolumeReceived(HostingApi::volumeText(*volume));
        }
        break;
    case Operation::VehicleState:
        emit vehicleStateReceived(answer);
        break;
    case Operation::Create:
        if (statusAccepted(HostingApi::Step::Create, answer))
            emit creationAccepted();
        break;
    case Operation::Status:
        if (statusAccepted(HostingApi::Step::Status, answer))
            emit installationAccepted();
        break;
    }
}

void HostingSession::onError(Operation operation, const QJsonObject &answer)
{
    m_armed.remove(int(operation));
    const QString token = m_client ? m_client->token() : QString();
    qDebug().noquote() << "Answer: "
                              + HostingApi::maskSecrets(
                                  QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)),
                                  {token})
                       << "/C:12";
    emit operationFailed(operation);
    emit failed(HostingApi::errorMessage(answer));
}
