#pragma once

#include <QBluetoothAddress>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>

// Answers BlueZ's PIN requests (org.bluez.Agent1) with the trackers' pairing
// PIN, the setting Bluetooth/Pin, and only for the device being opened while
// its open runs: every other request, from BlueZ or from anyone else on the
// bus, is refused with org.bluez.Error.Rejected. The PIN is never logged.
//
// For the length of an open the agent is registered with BlueZ's
// AgentManager1 and made the default agent, so that the pairing the
// connection starts comes here; afterwards it is unregistered and the
// desktop's agent is the default again. The bus connection is handed in
// (the system bus in the program, a private bus in tests); nothing here
// waits for a reply.
class BluezPairingAgent : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Agent1")

public:
    explicit BluezPairingAgent(const QDBusConnection &bus, QObject *parent = nullptr);
    ~BluezPairingAgent() override;

    static QString objectPath();
    // The PIN in force: Bluetooth/Pin when it is four digits, else the default.
    static QString pairingPin();

    // The device being opened; its requests are answered until endOpen().
    void beginOpen(const QBluetoothAddress &device);
    void endOpen();

    bool isExported() const { return exported; }

public slots:
    // org.bluez.Agent1, called by BlueZ.
    void Release();
    QString RequestPinCode(const QDBusObjectPath &device);
    quint32 RequestPasskey(const QDBusObjectPath &device);
    void DisplayPinCode(const QDBusObjectPath &device, const QString &pinCode);
    void DisplayPasskey(const QDBusObjectPath &device, quint32 passkey, quint16 entered);
    void RequestConfirmation(const QDBusObjectPath &device, quint32 passkey);
    void RequestAuthorization(const QDBusObjectPath &device);
    void AuthorizeService(const QDBusObjectPath &device, const QString &uuid);
    void Cancel();

private:
    // Whether the request in hand comes from BlueZ for the device being opened.
    bool mayAnswer(const QDBusObjectPath &device) const;
    void refuse(const char *request, const QDBusObjectPath &device);
    void callAgentManager(const QString &method, const QVariantList &arguments);

    QDBusConnection bus;
    bool exported = false;
    bool openRunning = false;
    QString openDevicePart;  // "dev_AA_BB_CC_DD_EE_FF" of the device being opened
    QString bluezOwner;      // unique bus name of BlueZ, from its replies
};
