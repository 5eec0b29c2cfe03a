/*
 * Builds the list of serial ports from Qt's listing and from entries in an environment variable.
 * systemPorts() puts the two together; presentExtraPorts() reads the variable and keeps the parsed
 * entries whose path exists. Nothing is cached, so each call sees the ports as they are now.
 */
#include "link/portlisting.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace PortListing {

namespace {

// Returns false only for a malformed id. Empty text is valid and means "no id": id is left
// untouched. "1A2B" gives 6699, while "10000" is 65536, above 16 bits, and is refused.
bool parseId(const QString &text, bool *present, quint16 *id)
{
    if (text.isEmpty()) {
        *present = false;
        return true;
    }
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return false;
    *present = true;
    *id = quint16(value);
    return true;
}

} // namespace

QList<SerialPortEntry> parseExtraPorts(const QString &value)
{
    QList<SerialPortEntry> entries;
    const QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        // value(n) and mid(4) give empty results past the end, so a bare path is a full entry.
        // "/dev/pts/3:1A2B::S1:a:b" gives vendor id 0x1A2B, no product id, serial "S1" and
        // description "a:b".
        const QStringList fields = item.trimmed().split(QLatin1Char(':'));
        SerialPortEntry entry;
        entry.portName = fields.value(0);
        if (entry.portName.isEmpty()
            || !parseId(fields.value(1), &entry.hasVendorId, &entry.vendorId)
            || !parseId(fields.value(2), &entry.hasProductId, &entry.productId))
            continue;
        entry.serialNumber = fields.value(3);
        entry.description = fields.mid(4).join(QLatin1Char(':'));
        entries.append(entry);
    }
    return entries;
}

QList<SerialPortEntry> presentExtraPorts()
{
    QList<SerialPortEntry> present;
    const QString value = qEnvironmentVariable(extraPortsVariable);
    if (value.isEmpty())
        return present;
    const QList<SerialPortEntry> entries = parseExtraPorts(value);
    for (const SerialPortEntry &entry : entries) {
        if (QFileInfo::exists(entry.portName))
            present.append(entry);
    }
    return present;
}

QList<SerialPortEntry> systemPorts()
{
    QList<SerialPortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortEntry entry;
        entry.portName = info.portName();
        entry.hasVendorId = info.hasVendorIdentifier();
        entry.vendorId = info.vendorIdentifier();
        entry.hasProductId = info.hasProductIdentifier();
        entry.productId = info.productIdentifier();
        entry.serialNumber = info.serialNumber();
        entry.description = info.description();
        ports.append(entry);
    }
    // Duplicates are not removed: a port present in both listings appears twice.
    ports.append(presentExtraPorts());
    return ports;
}

} // namespace PortListing
