#pragma once

#include "link/btbackend.h"
#include "simtracker.h"

#include <QMutex>
#include <QStringList>

#include <memory>

// What a FakeBtBackend reports and what it was asked. The test fills the
// first half before the backend is used; the backend runs in the worker's
// thread and records the second half under a lock.
struct FakeBtScript
{
    bool radio = true;
    QList<QBluetoothDeviceInfo> classicDevices; // found by the inquiry, in order
    QList<QBluetoothDeviceInfo> leDevices;      // found by the LE pass, in order
    bool leDiscoveryFails = false;              // the LE pass ends with an error
    int rfcommFailures = 0;                     // failed connects before one succeeds
    bool rfcommWritesFail = false;

    // The LE device: its services in order, the UART service's characteristics.
    QList<QBluetoothUuid> leServices{QBluetoothUuid(BtRules::uartServiceText)};
    QList<BtRules::Characteristic> characteristics = uartCharacteristics(false);
    bool serviceNeedsDetails = true;

    // Answers the lines written on either link; null: nothing answers.
    SimTracker *tracker = nullptr;
    // LE answers arrive in notifications of this many bytes (0: one each).
    int notifyChunk = 0;

    // The usual pair: notify (with its CCCD) and write, in that order or the other.
    static QList<BtRules::Characteristic> uartCharacteristics(bool writeFirst);
    static const QBluetoothUuid notifyUuid;
    static const QBluetoothUuid writeUuid;

    // A tracker as the platform reports it.
    static QBluetoothDeviceInfo classicDevice(const QString &name, const QString &address, qint16 rssi = -60);
    static QBluetoothDeviceInfo leOnlyDevice(const QString &name, const QString &address, qint16 rssi = -60);
    static QBluetoothDeviceInfo dualDevice(const QString &name, const QString &address, qint16 rssi, bool telephony);

    // What was asked, one entry per call: "inquiry", "le-discovery",
    // "stop-discovery", "pair-begin <address>", "pair-end",
    // "rfcomm-connect <address>", "rfcomm-close", "le-open <address>",
    // "le-discover", "le-disconnect", "service <uuid>", "service-details",
    // "cccd <uuid> <hex>", "write to <uuid>" (not the write characteristic).
    QStringList calls() const;
    // The payloads of every write (RFCOMM or LE characteristic), in order.
    QList<QByteArray> writes() const;
    int count(const QString &call) const;

    void record(const QString &call);
    void recordWrite(const QByteArray &bytes);

private:
    mutable QMutex lock;
    QStringList callLog;
    QList<QByteArray> writeLog;
};

// A Bluetooth platform played by script, joined to a SimTracker: results come
// from the event loop, as the real platform's do.
class FakeBtBackend : public BtBackend
{
    Q_OBJECT

public:
    explicit FakeBtBackend(std::shared_ptr<FakeBtScript> script);

    bool hasRadio() override { return script->radio; }

    void startClassicInquiry(int timeoutMs) override;
    void startLeDiscovery(int timeoutMs) override;
    void stopDiscovery() override;
    bool isDiscovering() const override { return discovering; }

    void beginPairing(const QBluetoothAddress &device) override;
    void endPairing() override;

    void connectRfcomm(const QBluetoothAddress &device, const QBluetoothUuid &service) override;
    bool writeRfcomm(const QByteArray &bytes) override;
    bool closeRfcomm() override;

    void openLeController(const QBluetoothDeviceInfo &device) override;
    void discoverServices() override;
    bool isServiceDiscoveryDone() const override { return servicesDiscovered; }
    QString controllerStateName() const override;
    void disconnectLe() override;

    bool createService(const QBluetoothUuid &service) override;
    bool serviceNeedsDetails() const override { return serviceState == QLowEnergyService::DiscoveryRequired; }
    void discoverServiceDetails() override;
    bool isServiceDiscovered() const override { return serviceState == QLowEnergyService::ServiceDiscovered; }
    QList<BtRules::Characteristic> characteristics() const override;
    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) override;
    void writeCccd(const QBluetoothUuid &characteristic, const QByteArray &value) override;

    // Bytes arriving on the RFCOMM link, in the backend's thread.
    void receive(const QByteArray &bytes);

private:
    void runPass(const QList<QBluetoothDeviceInfo> &devices, bool failing);
    // Hands complete lines to the tracker; its answers come back on `deliver`.
    void feedTracker(const QByteArray &bytes, const std::function<void(const QByteArray &)> &deliver);

    std::shared_ptr<FakeBtScript> script;
    bool discovering = false;
    int passNumber = 0;
    int rfcommFailuresLeft = 0;
    bool rfcommOpen = false;
    bool controllerUp = false;
    bool servicesDiscovered = false;
    bool serviceCreated = false;
    QLowEnergyService::ServiceState serviceState = QLowEnergyService::InvalidService;
    QByteArray lineBuffer;
};
