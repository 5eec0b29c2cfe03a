#pragma once

#include "link/portlisting.h"

#include <QList>
#include <QString>
#include <QVariant>

// Which serial ports are trackers: the rules of a device search, without the
// link object, so that they can be checked port by port.
namespace UsbDiscovery {

// The tracker's USB identity.
struct TrackerIdentity
{
    quint16 vendorId = 0x0483;
    quint16 productId = 0x5740;
    bool valid = true; // false: a stored id is not hexadecimal, no port matches
};

// The identity from the stored texts of Device/VID and Device/PID (null when
// missing). Both must be present to replace the defaults; a text that is not
// a hexadecimal 16-bit number matches no port.
TrackerIdentity trackerIdentity(const QVariant &storedVid, const QVariant &storedPid);

enum class PortKind {
    Tracker, // the tracker's own port: identity and an "AVL" serial number
    Sim868,  // the SIM868 module's port (0E8D:0003); needs time to settle
    A7672,   // the A7672 module's AT port (1E0E:9011, "AT Port" in the description)
};

struct AcceptedPort
{
    PortKind kind;
    QString portName;
    QString serial; // a tracker's with every "AVL" removed, a module's as reported
    quint16 vendorId;
    quint16 productId;
};

// The ports a search accepts, in the listing's order. Each port goes through
// the three tests independently and is taken once per test it passes.
QList<AcceptedPort> acceptedPorts(const QList<SerialPortEntry> &ports, const TrackerIdentity &identity);

// True when a kind must settle before it is read (the SIM868 port).
bool needsSettleWait(PortKind kind);

// True when a SIM868 port is in the listing.
bool settlingPortPresent(const QList<SerialPortEntry> &ports);

// The line offered for a choice: "<port>, S\N: <serial>".
QString offerLine(const AcceptedPort &port);

} // namespace UsbDiscovery
