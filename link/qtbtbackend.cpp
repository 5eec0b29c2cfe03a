/*
 * Carries out the BtBackend calls with Qt Bluetooth objects and passes their signals on as the
 * backend's own. There is one discovery agent, one RFCOMM socket, one LE controller and one LE
 * service at a time, and a new request replaces the old object instead of reusing it. The LE calls
 * build on each other: openLeController(), discoverServices(), createService(),
 * discoverServiceDetails(), then reads of the characteristics and writes. Replaced objects are
 * disconnected from the backend first and deleted later, so their late signals do not mix with
 * those of their successors.
 */
#include "link/qtbtbackend.h"

#include "core/clock.h"
#include "link/bluezpairingagent.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QDBusConnection>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMetaEnum>
#include <QTimer>

namespace {

// Works for enums known to Qt's meta-object system; a value without a key gives an empty string.
template<typename E>
QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

} // namespace

QtBtBackend::QtBtBackend(QObject *parent)
    : BtBackend(parent)
{
}

QtBtBackend::~QtBtBackend()
{
    // This cuts the socket's signals before aborting it, so the teardown does not emit
    // rfcommClosed. The objects still left are children of the backend and are deleted with it.
    closeRfcomm();
    if (controller)
        controller->disconnectFromDevice();
}

bool QtBtBackend::hasRadio()
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

// ---- Search ----

void QtBtBackend::startClassicInquiry(int timeoutMs)
{
    startDiscovery(timeoutMs, true);
}

void QtBtBackend::startLeDiscovery(int timeoutMs)
{
    startDiscovery(timeoutMs, false);
}

void QtBtBackend::startDiscovery(int timeoutMs, bool classic)
{
    // A search still running is dropped without a finished or canceled signal; only the new one
    // reports.
    dropAgent();
    discovery = new QBluetoothDeviceDiscoveryAgent(this);
    // This limit applies to the LE method only; a classic inquiry gets its limit from inquiryLimit
    // below.
    discovery->setLowEnergyDiscoveryTimeout(timeoutMs);
    connect(discovery, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &BtBackend::deviceFound);
    connect(discovery, &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
        // The agent goes before the signal is emitted, so a listener may start the next search
        // straight from it without that new agent being dropped here.
        dropAgent();
        emit discoveryFinished();
    });
    connect(discovery, &QBluetoothDeviceDiscoveryAgent::canceled, this, [this] {
        // Read before dropAgent() resets it. Both stopDiscovery() and the time limit end in
        // canceled; the flag makes the time limit count as a normal finish.
        const bool timedOut = inquiryTimedOut;
        dropAgent();
        if (timedOut)
            emit discoveryFinished();
        else
            emit discoveryCanceled();
    });
    connect(discovery, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
            this, [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                // The text is copied first, because dropAgent() clears the pointer to the agent.
                const QString text = discovery ? discovery->errorString() : QString();
                dropAgent();
                emit discoveryError(text, enumName(error));
            });
    if (classic) {
        inquiryLimit = new QTimer(this);
        inquiryLimit->setSingleShot(true);
        connect(inquiryLimit, &QTimer::timeout, this, [this] {
            // Set before stop(), since the canceled handler decides by this flag.
            inquiryTimedOut = true;
            if (discovery)
                discovery->stop();
        });
        Clock::start(inquiryLimit, timeoutMs);
    }
    discovery->start(classic ? QBluetoothDeviceDiscoveryAgent::ClassicMethod
                             : QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBtBackend::stopDiscovery()
{
    // The agent is kept here; its canceled signal drops it and reports the end.
    if (discovery && discovery->isActive())
        discovery->stop();
}

bool QtBtBackend::isDiscovering() const
{
    return discovery && discovery->isActive();
}

void QtBtBackend::dropAgent()
{
    if (inquiryLimit) {
        inquiryLimit->stop();
        inquiryLimit->deleteLater();
        inquiryLimit = nullptr;
    }
    inquiryTimedOut = false;
    if (discovery) {
        discovery->disconnect(this);
        // Deleted later, not at once: dropAgent() also runs inside handlers of the agent's and the
        // timer's own signals.
        discovery->deleteLater();
        discovery = nullptr;
    }
}

// ---- Pairing ----

void QtBtBackend::beginPairing(const QBluetoothAddress &device)
{
    // Made at the first pairing and kept for the later ones.
    if (!pairingAgent)
        pairingAgent = new BluezPairingAgent(QDBusConnection::systemBus(), this);
    pairingAgent->beginOpen(device);
}

void QtBtBackend::endPairing()
{
    if (pairingAgent)
        pairingAgent->endOpen();
}

// ---- RFCOMM ----

void QtBtBackend::connectRfcomm(const QBluetoothAddress &device, const QBluetoothUuid &serviceUuid)
{
    // An earlier connection ends without rfcommClosed, because its signals are cut first.
    closeRfcomm();
    socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
    connect(socket, &QBluetoothSocket::connected, this, &BtBackend::rfcommConnected);
    connect(socket, &QBluetoothSocket::readyRead, this, [this] {
        if (socket)
            emit rfcommReceived(socket->readAll());
    });
    connect(socket, QOverload<QBluetoothSocket::SocketError>::of(&QBluetoothSocket::error), this,
            [this](QBluetoothSocket::SocketError) {
                // Copied before closeRfcomm() clears the pointer. After an error the listener gets
                // rfcommError alone, as the socket's disconnected signal no longer reaches the
                // backend.
                const QString text = socket ? socket->errorString() : QString();
                // The next attempt gets a fresh socket.
                closeRfcomm();
                emit rfcommError(text);
            });
    // The socket object stays after the other side disconnects, which is why writeRfcomm() checks
    // the state and not just the pointer.
    connect(socket, &QBluetoothSocket::disconnected, this, &BtBackend::rfcommClosed);
    socket->connectToService(device, serviceUuid);
}

bool QtBtBackend::writeRfcomm(const QByteArray &bytes)
{
    // True means that the socket took all the bytes, not that the device has received them.
    return socket && socket->state() == QBluetoothSocket::ConnectedState && socket->write(bytes) == bytes.size();
}

// Returns whether there was a socket to close. The member is cleared before abort(), so nothing
// called from there finds the dying socket, and deletion is deferred because the socket's error
// handler calls this method.
bool QtBtBackend::closeRfcomm()
{
    if (!socket)
        return false;
    QBluetoothSocket *closing = socket;
    socket = nullptr;
    closing->disconnect(this);
    closing->abort();
    closing->deleteLater();
    return true;
}

// ---- LE ----

void QtBtBackend::openLeController(const QBluetoothDeviceInfo &device)
{
    // The service object came from the old controller, so it is dropped before that controller is.
    dropService();
    if (controller) {
        controller->disconnect(this);
        controller->disconnectFromDevice();
        controller->deleteLater();
    }
    controller = QLowEnergyController::createCentral(device, this);
    connect(controller, &QLowEnergyController::connected, this, &BtBackend::leConnected);
    // The member can be read here, because a replaced controller has been disconnected from the
    // backend and only the current one reports.
    connect(controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
            [this](QLowEnergyController::Error) { emit leError(controller->errorString()); });
    connect(controller, &QLowEnergyController::disconnected, this, &BtBackend::leDisconnected);
    connect(controller, &QLowEnergyController::serviceDiscovered, this, &BtBackend::leServiceFound);
    connect(controller, &QLowEnergyController::discoveryFinished, this, &BtBackend::leServiceScanDone);
    controller->connectToDevice();
}

void QtBtBackend::discoverServices()
{
    if (controller)
        controller->discoverServices();
}

bool QtBtBackend::isServiceDiscoveryDone() const
{
    return controller && controller->state() == QLowEnergyController::DiscoveredState;
}

QString QtBtBackend::controllerStateName() const
{
    return controller ? enumName(controller->state()) : QString();
}

void QtBtBackend::disconnectLe()
{
    // The controller is kept; the end of the connection is reported through leDisconnected.
    if (controller)
        controller->disconnectFromDevice();
}

void QtBtBackend::dropService()
{
    if (!service)
        return;
    service->disconnect(this);
    service->deleteLater();
    service = nullptr;
}

bool QtBtBackend::createService(const QBluetoothUuid &serviceUuid)
{
    dropService();
    if (!controller)
        return false;
    // Gives null when the controller does not know the service, so service discovery has to come
    // first.
    service = controller->createServiceObject(serviceUuid, this);
    if (!service)
        return false;
    // Notifications and answers to reads both arrive as leValue; the listener tells them apart by
    // the characteristic's uuid at most.
    auto value = [this](const QLowEnergyCharacteristic &c, const QByteArray &bytes) { emit leValue(c.uuid(), bytes); };
    connect(service, &QLowEnergyService::characteristicChanged, this, value);
    connect(service, &QLowEnergyService::characteristicRead, this, value);
    connect(service, QOverload<QLowEnergyService::ServiceError>::of(&QLowEnergyService::error), this,
            [this](QLowEnergyService::ServiceError error) { emit leServiceError(error, enumName(error)); });
    return true;
}

bool QtBtBackend::serviceNeedsDetails() const
{
    return service && service->state() == QLowEnergyService::DiscoveryRequired;
}

void QtBtBackend::discoverServiceDetails()
{
    if (!service)
        return;
    // State changes are forwarded only from here on. UniqueConnection keeps a repeated call from
    // delivering each change twice.
    connect(service, &QLowEnergyService::stateChanged, this, &BtBackend::leServiceStateChanged, Qt::UniqueConnection);
    service->discoverDetails();
}

bool QtBtBackend::isServiceDiscovered() const
{
    return service && service->state() == QLowEnergyService::ServiceDiscovered;
}

QList<BtRules::Characteristic> QtBtBackend::characteristics() const
{
    QList<BtRules::Characteristic> list;
    if (!service)
        return list;
    for (const QLowEnergyCharacteristic &c : service->characteristics()) {
        // descriptor() returns an invalid object when the characteristic has no such descriptor,
        // so validity shows whether notifications can be configured.
        const bool cccd = c.descriptor(QBluetoothUuid::ClientCharacteristicConfiguration).isValid();
        list.append({c.uuid(), c.properties(), c.isValid(), cccd});
    }
    return list;
}

void QtBtBackend::writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    // With response, the device acknowledges the write; a failure arrives as leServiceError.
    if (service)
        service->writeCharacteristic(service->characteristic(characteristic), value, QLowEnergyService::WriteWithResponse);
}

void QtBtBackend::writeCccd(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (!service)
        return;
    const QLowEnergyDescriptor cccd =
        service->characteristic(characteristic).descriptor(QBluetoothUuid::ClientCharacteristicConfiguration);
    // The caller chooses the bytes: by the Bluetooth standard, 01 00 turns notifications on and 02
    // 00 indications.
    service->writeDescriptor(cccd, value);
}
