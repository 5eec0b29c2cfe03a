/*
 * Registers a pairing agent with BlueZ for the time a device is being opened and answers its PIN
 * and passkey requests. beginOpen() and endOpen() mark that time, and mayAnswer() checks each such
 * request against the device and against the bus name learned from BlueZ's replies. Calls to BlueZ
 * are asynchronous, so that name is empty until the first successful reply, and requests are
 * refused until then.
 */
#include "link/bluezpairingagent.h"

#include "core/settings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QRegularExpression>

namespace {

const QString bluezService = QStringLiteral("org.bluez");
const QString agentManagerPath = QStringLiteral("/org/bluez");
const QString agentManagerInterface = QStringLiteral("org.bluez.AgentManager1");
const QString rejected = QStringLiteral("org.bluez.Error.Rejected");
// What the program can do in a pairing: enter a PIN, nothing else.
const QString capability = QStringLiteral("KeyboardOnly");

QString devicePart(const QBluetoothAddress &address)
{
    // Builds the last part of a BlueZ device path. Upper case matters, because mayAnswer()
    // compares the text exactly.
    return QStringLiteral("dev_") + address.toString().toUpper().replace(QLatin1Char(':'), QLatin1Char('_'));
}

} // namespace

BluezPairingAgent::BluezPairingAgent(const QDBusConnection &connection, QObject *parent)
    : QObject(parent),
      bus(connection)
{
    // The public slots become the D-Bus methods. If this fails, callAgentManager() sends nothing
    // and an open goes on without this agent.
    exported = bus.isConnected() && bus.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots);
    if (!exported)
        qWarning().noquote() << "Bluetooth pairing agent not available on the bus/C:12";
}

BluezPairingAgent::~BluezPairingAgent()
{
    // Unregistering comes before the object leaves the bus, so BlueZ is not left with an agent
    // path that no longer exists.
    if (openRunning)
        endOpen();
    if (exported)
        bus.unregisterObject(objectPath());
}

QString BluezPairingAgent::objectPath()
{
    return QStringLiteral("/org/orvik7xx/pairing_agent");
}

QString BluezPairingAgent::pairingPin()
{
    const QString group = QStringLiteral("Bluetooth");
    const QString key = QStringLiteral("Pin");
    // Read on each call, so a changed setting counts from the next request. The warning below
    // leaves out the rejected value.
    const QString stored = settingValue(group, key).toString();
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    if (fourDigits.match(stored).hasMatch())
        return stored;
    qWarning().noquote() << "Bluetooth/Pin is not four digits; the default PIN is used";
    const SettingDefinition *definition = findSettingDefinition(group, key);
    return definition ? settingDefault(*definition).toString() : QString();
}

void BluezPairingAgent::beginOpen(const QBluetoothAddress &device)
{
    openRunning = true;
    openDevicePart = devicePart(device);
    // The agent must be registered before it can become the default; both calls go over one
    // connection and arrive in this order. The path is wrapped as QDBusObjectPath because a plain
    // string would have the wrong D-Bus type.
    callAgentManager(QStringLiteral("RegisterAgent"), {QVariant::fromValue(QDBusObjectPath(objectPath())), capability});
    callAgentManager(QStringLiteral("RequestDefaultAgent"), {QVariant::fromValue(QDBusObjectPath(objectPath()))});
}

void BluezPairingAgent::endOpen()
{
    if (!openRunning)
        return;
    // Closed on this side first: a request that arrives before BlueZ has handled the call below is
    // already refused.
    openRunning = false;
    openDevicePart.clear();
    callAgentManager(QStringLiteral("UnregisterAgent"), {QVariant::fromValue(QDBusObjectPath(objectPath()))});
}

void BluezPairingAgent::callAgentManager(const QString &method, const QVariantList &arguments)
{
    if (!exported)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(bluezService, agentManagerPath, agentManagerInterface, method);
    call.setArguments(arguments);
    // The watcher belongs to this object, so a reply that comes after destruction calls nothing.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *done) {
        const QDBusMessage reply = done->reply();
        // Deleted later because the watcher is still emitting its signal.
        done->deleteLater();
        // An error reply leaves bluezOwner as it was, so an error from the bus itself, for example
        // when BlueZ is not running, is not taken for BlueZ's name.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qWarning().noquote() << QStringLiteral("Bluetooth agent ") + method + QStringLiteral(": ")
                                        + reply.errorName() + QStringLiteral("/C:12");
            return;
        }
        // BlueZ's replies name its connection: only it may ask for the PIN.
        bluezOwner = reply.service();
        qDebug().noquote() << QStringLiteral("Bluetooth agent ") + method + QStringLiteral(" OK");
    });
}

bool BluezPairingAgent::mayAnswer(const QDBusObjectPath &device) const
{
    // calledFromDBus() has to come first, as message() is only valid during a D-Bus call.
    if (!calledFromDBus() || !openRunning || bluezOwner.isEmpty() || message().service() != bluezOwner)
        return false;
    // Only the last path part counts, so "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF" matches whichever
    // adapter it names.
    return device.path().section(QLatin1Char('/'), -1) == openDevicePart;
}

void BluezPairingAgent::refuse(const char *request, const QDBusObjectPath &device)
{
    qDebug().noquote() << QLatin1String(request) + QStringLiteral(" for ") + device.path()
                              + QStringLiteral(" refused");
    // The error reply takes the place of the slot's return value, so the empty string or 0
    // returned by the callers is not sent.
    if (calledFromDBus())
        sendErrorReply(rejected, QStringLiteral("Not the device being opened"));
}

QString BluezPairingAgent::RequestPinCode(const QDBusObjectPath &device)
{
    if (!mayAnswer(device)) {
        refuse("PIN request", device);
        return QString();
    }
    qDebug().noquote() << QStringLiteral("PIN request for ") + device.path() + QStringLiteral(" answered");
    return pairingPin();
}

quint32 BluezPairingAgent::RequestPasskey(const QDBusObjectPath &device)
{
    if (!mayAnswer(device)) {
        refuse("Passkey request", device);
        return 0;
    }
    qDebug().noquote() << QStringLiteral("Passkey request for ") + device.path() + QStringLiteral(" answered");
    // A passkey is a number, so leading zeros vanish: a PIN of "0420" is sent as 420, while
    // RequestPinCode() sends all four characters.
    return pairingPin().toUInt();
}

void BluezPairingAgent::DisplayPinCode(const QDBusObjectPath &device, const QString &)
{
    refuse("PIN display", device);
}

void BluezPairingAgent::DisplayPasskey(const QDBusObjectPath &, quint32, quint16)
{
    // A notice with no answer; the program has nothing to show.
}

void BluezPairingAgent::RequestConfirmation(const QDBusObjectPath &device, quint32)
{
    // Refused even for the device being opened, since mayAnswer() is not asked; the same holds for
    // both authorization requests below.
    refuse("Confirmation", device);
}

void BluezPairingAgent::RequestAuthorization(const QDBusObjectPath &device)
{
    refuse("Authorization", device);
}

void BluezPairingAgent::AuthorizeService(const QDBusObjectPath &device, const QString &)
{
    refuse("Service authorization", device);
}

void BluezPairingAgent::Cancel()
{
    // The open goes on: openRunning stays set, so a further request for the same device is still
    // answered.
    qDebug().noquote() << "Bluetooth pairing canceled";
}

void BluezPairingAgent::Release()
{
    // Only logged; the state of the open changes in beginOpen() and endOpen() alone.
    qDebug().noquote() << "Bluetooth agent released";
}
