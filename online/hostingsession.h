#pragma once

#include "online/hostingapi.h"
#include "online/requester.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>

class Requester;

// The service page's session with the hosting service, without widgets: it
// owns the REST client while a session is open, logs in, and runs the
// installation operations. Each operation takes one answer per request it
// armed; a later answer of the same operation is dropped, an error answer
// disarms only its own operation, and no answer ever reaches another
// operation. Every failure is reported through failed() with the message to
// show. Without an open session the operations send nothing and say so in
// the log.
class HostingSession : public QObject
{
    Q_OBJECT

public:
    enum class Operation { Login, Installers, DeviceLookup, Sensors, VehicleState, Create, Status };

    struct Credentials
    {
        QString user;
        QString password;
        bool complete() const { return !user.isEmpty() && !password.isEmpty(); }
    };
    // Hosting/User and the sealed Hosting/Password.
    static Credentials storedCredentials();
    static void storeCredentials(const Credentials &credentials);

    explicit HostingSession(QObject *parent = nullptr);
    ~HostingSession() override;

    bool isOpen() const { return m_client != nullptr; }
    bool isLoggedIn() const { return m_loggedIn; }

    // Creates the client from the Hosting settings unless one exists.
    void open();
    // Ends the session: pending answers are dropped. Also 30 minutes after
    // the last request.
    void close();

    bool login(const Credentials &credentials);
    bool requestInstallers();
    // The lookup by IMEI, then the vehicle's sensors: deviceIdReceived(),
    // then tankVolumeReceived() when a sensor of type 1 exists.
    bool lookupDevice(const QString &imei);
    bool requestVehicleState(const QString &imei);
    // Creation: creationAccepted() when the service has it; then the status
    // (from the page as it stands then): installationAccepted().
    bool createVehicle(const HostingApi::Installation &input);
    bool setVehicleStatus(const HostingApi::Installation &input);

    Requester *client() const { return m_client; }

signals:
    void established(bool loggedIn);
    void installersReceived(const QJsonArray &installers);
    void deviceIdReceived(const QString &deviceId);
    void tankVolumeReceived(const QString &volumeText);
    void vehicleStateReceived(const QJsonObject &state);
    void creationAccepted();
    void installationAccepted();
    void failed(const QString &message);
    void operationFailed(HostingSession::Operation operation);

private:
    bool send(Operation operation, const QString &path, bool post = false,
              const QByteArray &body = QByteArray());
    void onSuccess(Operation operation, const QJsonObject &answer);
    void onError(Operation operation, const QJsonObject &answer);
    void setLoggedIn(bool loggedIn);
    bool statusAccepted(HostingApi::Step step, const QJsonObject &answer);

    QPointer<Requester> m_client;
    bool m_loggedIn = false;
    QSet<int> m_armed; // operations waiting for their answer
};
