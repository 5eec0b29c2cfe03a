#pragma once

#include "link/bleopen.h"
#include "link/btbackend.h"

#include <QBluetoothDeviceInfo>
#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

// The Bluetooth side of the link. It lives in its own thread (the Bluetooth
// thread) and does everything there, event-driven on the platform behind
// BtBackend: the search over classic and LE devices, the open of one device
// over RFCOMM (serial port profile) or the BLE UART service, sending and
// receiving. Calls from the link arrive queued; only takeReceivedData() is
// called directly, from the GUI thread, and it and the receiving side share
// receiveBuffer under receiveLock.
class BtWorker : public QObject
{
    Q_OBJECT

public:
    // The backend is made on first use, in the worker's thread.
    explicit BtWorker(BtBackendFactory factory);
    ~BtWorker() override;

    // What was received and not yet taken; the buffer is empty afterwards.
    // Thread-safe.
    QByteArray takeReceivedData();

public slots:
    void checkBtRadio();
    void scanBtDevices();
    void openBtDev(const QString &name);
    void sendData(const QByteArray &bytes);
    void closeBtDev();

signals:
    void availableBtDeviceList();
    void btRadioFound(bool found);
    void readyRead();
    // Up, or the open failed, or a link that was up failed.
    void btDevConnected(bool up);
    // One device for the offer: "name", "name_rssi" or "name_rssi_(BLE)".
    void appendDeviceToList(const QString &raw);

private:
    enum class Pass { None, Classic, Le };

    BtBackend *backend();
    void wireBackend(BtBackend *platform);

    // Search
    void deviceFound(const QBluetoothDeviceInfo &device);
    void inquiryDeviceFound(const QBluetoothDeviceInfo &device);
    void addDevice(const QBluetoothDeviceInfo &device);
    void passFinished();
    void scanFinished();
    void scanCanceled();
    void btDiscoveryError(const QString &text, const QString &errorName);

    // Open
    void connectBtDevice(const QString &name);
    void finishOpen(bool up);

    // Classic link
    void rfcommConnected();
    void rfcommError(const QString &text);
    void rfcommClosed();

    // BLE link
    void deviceConnected();
    void errorReceived(const QString &text);
    void btDisconnected();
    void addLowEnergyService(const QBluetoothUuid &service);
    void serviceScanDone();
    void serviceDetailsDiscovered(QLowEnergyService::ServiceState state);
    void characteristicsUpdated();
    void bleServiceError(QLowEnergyService::ServiceError error, const QString &errorName);
    void runBleSteps(const BleOpen::Steps &steps);
    void createUartService();

    void appendReceived(const QByteArray &bytes);

    BtBackendFactory makeBackend;
    BtBackend *platform = nullptr;

    QMutex receiveLock;
    QByteArray receiveBuffer; // guarded by receiveLock

    Pass pass = Pass::None;
    QMap<QString, QBluetoothDeviceInfo> inquiryDevices; // classic trackers of the inquiry
    QMap<QString, QBluetoothDeviceInfo> foundDevices;   // devices that can be opened over LE or classic
    QMap<QString, QBluetoothDeviceInfo> bleCandidates;  // LE-only trackers, offered when the LE pass ends
    QStringList offeredNames;

    bool classicMode = true;
    bool opening = false;  // an open runs and has not reported yet
    bool linkUp = false;   // a link was reported up and is not closed
    int connectAttempts = 0;
    QBluetoothAddress openAddress;
    QBluetoothUuid uartService;

    BleOpen bleOpen;
    BtRules::Roles bleRoles;
    QList<BtRules::Characteristic> bleCharacteristics;
};
