#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QString>
#include <QStringList>

// The decisions of the Bluetooth search and link that need no radio: which
// devices are offered and how, how a command is cut for a BLE write, and
// which characteristics of the UART service carry what.
namespace BtRules {

// The serial port profile: the RFCOMM target of a classic tracker.
inline const QBluetoothUuid serialPortService{QBluetoothUuid::SerialPort};
// The UART service of BLE trackers, the only one accepted.
inline const QString uartServiceText = QStringLiteral("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}");
// What the client characteristic configuration descriptor gets to switch
// notifications on.
inline const QByteArray notificationsOn = QByteArray::fromHex("0100");
// The largest piece of one BLE write.
constexpr int bleWriteLimit = 182;
// Connect attempts of one RFCOMM open: the first try and six retries.
constexpr int rfcommAttempts = 7;
// How long the LE pass of a search listens.
constexpr int leDiscoveryMs = 10000;
// How long the classic inquiry runs (20 units of 1.28 s).
constexpr int classicInquiryMs = 20 * 1280;

// One line of the device selection dialog and the key that names the device.
struct Offer
{
    QString line;
    QString key;
};

// "Orvik710_40217_-61_(BLE)" -> "Orvik710, SN: 40217, RSSI:-61 (BLE)" and
// the key "Orvik710_40217"; two, three or four parts, any other count gives
// an empty line.
Offer offerFromRaw(const QString &raw);

// The raw offer of a device: its name, then "_" and the signal strength when
// it is negative ("_N/A" otherwise), then "_(BLE)" for an LE-only device.
QString rawOffer(const QString &name, int rssi, bool leOnly);

// A tracker of the classic inquiry.
bool isClassicTracker(const QString &name);

// One device as the LE pass reports it.
struct Sighting
{
    QString name;
    bool leOnly = false;    // its core configuration is LE alone
    bool telephony = false; // the telephony bit among its major service classes
};

enum class LeVerdict {
    Ignore,
    Candidate, // an LE-only tracker, offered when the pass ends
    Offer,     // a dual-mode tracker, offered at once
};

// What the LE pass does with one device; names already offered are ignored.
LeVerdict judgeSighting(const Sighting &device, const QStringList &offeredNames);

// The pieces of one BLE write, in order, each at most `limit` bytes.
QList<QByteArray> bleWriteChunks(const QByteArray &bytes, int limit = bleWriteLimit);

// One characteristic of the UART service.
struct Characteristic
{
    QBluetoothUuid uuid;
    QLowEnergyCharacteristic::PropertyTypes properties;
    bool valid = true;
    bool hasCccd = false; // carries the descriptor 0x2902
};

// The positions of the write and notify characteristics in the service's
// list (-1: none). A later match replaces an earlier one; one characteristic
// may take both roles.
struct Roles
{
    int write = -1;
    int notify = -1;
};

Roles assignRoles(const QList<Characteristic> &characteristics);

} // namespace BtRules
