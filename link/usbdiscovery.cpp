/*
 * Sorts a list of serial ports into those that count as tracker ports, working only on the values
 * passed in. trackerIdentity() turns the stored ids into the identity that acceptedPorts()
 * compares against, while the cellular modules are matched against a fixed table. The same table
 * decides which ports need a settling pause, through needsSettleWait() for a kind and
 * settlingPortPresent() for a raw listing. No state is kept between calls.
 */
#include "link/usbdiscovery.h"

#include <algorithm>
#include <iterator>

namespace UsbDiscovery {

namespace {

const QString trackerSerialPrefix = QStringLiteral("AVL");
// Names of the call-out devices of other systems: never the tracker's port.
const QString callOutPortMark = QStringLiteral("cu.");

// The cellular modules whose ports count as tracker ports.
struct ModulePortRule
{
    PortKind kind;
    quint16 vendorId;
    quint16 productId;
    const char *descriptionMark; // nullptr: no condition on the description
    bool settles;
};

const ModulePortRule modulePortRules[] = {
    {PortKind::Sim868, 0x0E8D, 0x0003, nullptr, true},
    {PortKind::A7672, 0x1E0E, 0x9011, "AT Port", false},
};

// The flags are tested as well as the numbers, so a port that reports no ids cannot match through
// whatever its id fields hold.
bool hasIds(const SerialPortEntry &port, quint16 vendorId, quint16 productId)
{
    return port.hasVendorId && port.hasProductId && port.vendorId == vendorId
           && port.productId == productId;
}

bool isTrackerPort(const SerialPortEntry &port, const TrackerIdentity &identity)
{
    return identity.valid && hasIds(port, identity.vendorId, identity.productId)
           && port.serialNumber.startsWith(trackerSerialPrefix, Qt::CaseSensitive)
           && !port.portName.contains(callOutPortMark, Qt::CaseSensitive);
}

bool matchesModuleRule(const SerialPortEntry &port, const ModulePortRule &rule)
{
    if (!hasIds(port, rule.vendorId, rule.productId))
        return false;
    return !rule.descriptionMark
           || port.description.contains(QLatin1String(rule.descriptionMark), Qt::CaseInsensitive);
}

// Reads the text as hexadecimal without needing a prefix: "0483" gives 0x0483, while "10000" is
// 0x10000, over 16 bits, and fails. An empty text fails too. On failure *id keeps its value.
bool parseStoredId(const QVariant &stored, quint16 *id)
{
    bool ok = false;
    const uint value = stored.toString().trimmed().toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return false;
    *id = quint16(value);
    return true;
}

} // namespace

TrackerIdentity trackerIdentity(const QVariant &storedVid, const QVariant &storedPid)
{
    TrackerIdentity identity;
    if (storedVid.isNull() || storedPid.isNull())
        return identity;
    // When only one text parses, its id is replaced all the same; valid is what keeps the mixed
    // pair from matching.
    const bool vidOk = parseStoredId(storedVid, &identity.vendorId);
    const bool pidOk = parseStoredId(storedPid, &identity.productId);
    identity.valid = vidOk && pidOk;
    return identity;
}

QList<AcceptedPort> acceptedPorts(const QList<SerialPortEntry> &ports, const TrackerIdentity &identity)
{
    QList<AcceptedPort> accepted;
    for (const SerialPortEntry &port : ports) {
        if (isTrackerPort(port, identity)) {
            QString serial = port.serialNumber;
            serial.remove(trackerSerialPrefix, Qt::CaseSensitive);
            accepted.append({PortKind::Tracker, port.portName, serial, port.vendorId, port.productId});
        }
        // There is no early exit: with a stored identity of 0E8D:0003, a port that passes the
        // tracker test is listed twice, first as Tracker and then as Sim868.
        for (const ModulePortRule &rule : modulePortRules) {
            if (matchesModuleRule(port, rule))
                accepted.append({rule.kind, port.portName, port.serialNumber, port.vendorId, port.productId});
        }
    }
    return accepted;
}

bool needsSettleWait(PortKind kind)
{
    return std::any_of(std::begin(modulePortRules), std::end(modulePortRules),
                       [kind](const ModulePortRule &rule) { return rule.kind == kind && rule.settles; });
}

bool settlingPortPresent(const QList<SerialPortEntry> &ports)
{
    return std::any_of(ports.cbegin(), ports.cend(), [](const SerialPortEntry &port) {
        return std::any_of(std::begin(modulePortRules), std::end(modulePortRules),
                           [&port](const ModulePortRule &rule) {
                               // The ids alone decide here. A settling rule with a description
                               // mark would also count ports that acceptedPorts() refuses.
                               return rule.settles && hasIds(port, rule.vendorId, rule.productId);
                           });
    });
}

QString offerLine(const AcceptedPort &port)
{
    return port.portName + QStringLiteral(", S\\N: ") + port.serial;
}

} // namespace UsbDiscovery
