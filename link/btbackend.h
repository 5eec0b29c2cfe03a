#pragma once

#include "link/btrules.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyService>
#include <QObject>
#include <QString>

#include <functional>

// The Bluetooth platform as the worker sees it: the radio, the two search
// passes, an RFCOMM link, an LE controller with the UART service, and the
// pairing of the device being opened. One object lives in the Bluetooth
// thread and is used only there; every result comes back as a signal.
//
// QtBtBackend puts Qt Bluetooth on BlueZ behind it; tests use a scripted
// fake (tests/support/fakebtbackend.h).
class BtBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool hasRadio() = 0;

    // Search. Each pass ends with discoveryFinished(), discoveryCanceled()
    // (stopDiscovery() was called) or discoveryError().
    virtual void startClassicInquiry(int timeoutMs) = 0;
    virtual void startLeDiscovery(int timeoutMs) = 0;
    virtual void stopDiscovery() = 0;
    virtual bool isDiscovering() const = 0;

    // The device being opened may pair until endPairing(); nothing else may.
    virtual void beginPairing(const QBluetoothAddress &device) = 0;
    virtual void endPairing() = 0;

    // RFCOMM to a service of a device.
    virtual void connectRfcomm(const QBluetoothAddress &device, const QBluetoothUuid &service) = 0;
    virtual bool writeRfcomm(const QByteArray &bytes) = 0;
    // False when no socket was open (nothing closed).
    virtual bool closeRfcomm() = 0;

    // LE: one controller at a time (a new one replaces the old one and its
    // service object), connected at once.
    virtual void openLeController(const QBluetoothDeviceInfo &device) = 0;
    virtual void discoverServices() = 0;
    virtual bool isServiceDiscoveryDone() const = 0;
    virtual QString controllerStateName() const = 0;
    virtual void disconnectLe() = 0;

    // The service object of one service of the controller (replaces the old one).
    virtual bool createService(const QBluetoothUuid &service) = 0;
    virtual bool serviceNeedsDetails() const = 0;
    virtual void discoverServiceDetails() = 0;
    virtual bool isServiceDiscovered() const = 0;
    virtual QList<BtRules::Characteristic> characteristics() const = 0;
    // Writes with response.
    virtual void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) = 0;
    virtual void writeCccd(const QBluetoothUuid &characteristic, const QByteArray &value) = 0;

signals:
    void deviceFound(const QBluetoothDeviceInfo &device);
    void discoveryFinished();
    void discoveryCanceled();
    void discoveryError(const QString &text, const QString &errorName);

    void rfcommConnected();
    void rfcommError(const QString &text);
    void rfcommReceived(const QByteArray &bytes);
    void rfcommClosed();

    void leConnected();
    void leError(const QString &text);
    void leDisconnected();
    void leServiceFound(const QBluetoothUuid &service);
    void leServiceScanDone();
    void leServiceStateChanged(QLowEnergyService::ServiceState state);
    // A notification or a read of a characteristic.
    void leValue(const QBluetoothUuid &characteristic, const QByteArray &value);
    void leServiceError(QLowEnergyService::ServiceError error, const QString &errorName);
};

// Makes the backend in the thread that will use it.
using BtBackendFactory = std::function<BtBackend *()>;
