#pragma once

#include <QList>
#include <QString>

#include <functional>

// One serial port as the system lists it.
struct SerialPortEntry
{
    QString portName;     // what QSerialPort::setPortName takes ("ttyACM0", "/dev/pts/3")
    bool hasVendorId = false;
    quint16 vendorId = 0;
    bool hasProductId = false;
    quint16 productId = 0;
    QString serialNumber;
    QString description;
};

// Lists the serial ports of the PC. DeviceInterface asks it at every device
// search; tests put a listing of their own in its place.
using PortLister = std::function<QList<SerialPortEntry>()>;

namespace PortListing {

// The environment variable that adds ports to the system's listing, so that a
// pseudo-terminal served by a simulator can stand for a USB tracker. Entries
// "path:vid:pid:serial:description" (ids in hexadecimal) separated by ";".
constexpr const char *extraPortsVariable = "ORVIK7XX_EXTRA_PORTS";

// The entries of an ORVIK7XX_EXTRA_PORTS value. An entry without a path or
// with an id that is not hexadecimal is skipped; the description is the rest
// of the entry and may contain ":".
QList<SerialPortEntry> parseExtraPorts(const QString &value);

// The extra ports of the environment whose path exists now: a simulator that
// has ended has taken its pseudo-terminal with it, as an unplugged tracker
// takes its port.
QList<SerialPortEntry> presentExtraPorts();

// Qt's listing of the system's serial ports (udev on Linux), then the present
// extra ports.
QList<SerialPortEntry> systemPorts();

} // namespace PortListing
