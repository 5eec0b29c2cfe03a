#pragma once

#include "link/btbackend.h"

#include <QPointer>

class BluezPairingAgent;
class QBluetoothDeviceDiscoveryAgent;
class QBluetoothSocket;
class QLowEnergyController;
class QLowEnergyService;
class QTimer;

// BtBackend on Qt Bluetooth (BlueZ on Linux), with the PIN answered by
// BluezPairingAgent on the system bus. Every Qt Bluetooth object is made
// here, in the Bluetooth thread, and lives there.
class QtBtBackend : public BtBackend
{
    Q_OBJECT

public:
    explicit QtBtBackend(QObject *parent = nullptr);
    ~QtBtBackend() override;

    bool hasRadio() override;

    void startClassicInquiry(int timeoutMs) override;
    void startLeDiscovery(int timeoutMs) override;
    void stopDiscovery() override;
    bool isDiscovering() const override;

    void beginPairing(const QBluetoothAddress &device) override;
    void endPairing() override;

    void connectRfcomm(const QBluetoothAddress &device, const QBluetoothUuid &service) override;
    bool writeRfcomm(const QByteArray &bytes) override;
    bool closeRfcomm() override;

    void openLeController(const QBluetoothDeviceInfo &device) override;
    void discoverServices() override;
    bool isServiceDiscoveryDone() const override;
    QString controllerStateName() const override;
    void disconnectLe() override;

    bool createService(const QBluetoothUuid &service) override;
    bool serviceNeedsDetails() const override;
    void discoverServiceDetails() override;
    bool isServiceDiscovered() const override;
    QList<BtRules::Characteristic> characteristics() const override;
    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) override;
    void writeCccd(const QBluetoothUuid &characteristic, const QByteArray &value) override;

private:
    void startDiscovery(int timeoutMs, bool classic);
    void dropAgent();
    void dropService();

    QBluetoothDeviceDiscoveryAgent *discovery = nullptr;
    QTimer *inquiryLimit = nullptr; // BlueZ runs a classic inquiry until it is stopped
    bool inquiryTimedOut = false;
    QBluetoothSocket *socket = nullptr;
    QLowEnergyController *controller = nullptr;
    QLowEnergyService *service = nullptr;
    BluezPairingAgent *pairingAgent = nullptr;
};
