/*
 * Feeds two sources into the same signals: udev events, read when the monitor's socket becomes
 * readable, and a timer that compares snapshots of the simulated ports. start() sets up both, and
 * the timer keeps working when udev fails. Both paths name the port that came or went first and
 * emit devicesChanged last, so a listener has the details before the general notice.
 */
#include "link/hotplug.h"

#include "link/portlisting.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSocketNotifier>
#include <QTimer>

#include <libudev.h>

namespace {

// udev hands out ids as hexadecimal text, so "0403" gives 1027; an absent or unreadable property
// gives -1.
int hexProperty(udev_device *device, const char *name)
{
    const char *text = udev_device_get_property_value(device, name);
    if (!text)
        return -1;
    bool ok = false;
    const int value = QString::fromLatin1(text).toInt(&ok, 16);
    return ok ? value : -1;
}

// Each present simulated port with what it points at: a simulator started
// again behind the same path is a new device, however quickly it came back.
QHash<QString, QString> extraPortSignatures()
{
    QHash<QString, QString> signatures;
    const QList<SerialPortEntry> present = PortListing::presentExtraPorts();
    for (const SerialPortEntry &entry : present) {
        // A reused pseudo-terminal number resolves to the same path again, so the change time is
        // added to tell the new device from the old.
        const QFileInfo target(QFileInfo(entry.portName).canonicalFilePath());
        signatures.insert(entry.portName,
                          target.filePath() + QLatin1Char('@')
                              + QString::number(target.metadataChangeTime().toMSecsSinceEpoch()));
    }
    return signatures;
}

// The ids an ORVIK7XX_EXTRA_PORTS entry gives its path (-1 when none).
QPair<int, int> extraPortIds(const QString &path)
{
    const QList<SerialPortEntry> entries =
        PortListing::parseExtraPorts(qEnvironmentVariable(PortListing::extraPortsVariable));
    for (const SerialPortEntry &entry : entries) {
        if (entry.portName == path)
            return {entry.hasVendorId ? entry.vendorId : -1, entry.hasProductId ? entry.productId : -1};
    }
    return {-1, -1};
}

} // namespace

HotplugMonitor::HotplugMonitor(QObject *parent)
    : QObject(parent)
{
}

HotplugMonitor::~HotplugMonitor()
{
    // The notifier watches the monitor's socket, so it must go first; left to QObject's child
    // clean-up, it would outlive the monitor.
    delete notifier;
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

bool HotplugMonitor::start()
{
    if (!qEnvironmentVariableIsEmpty(PortListing::extraPortsVariable) && !extraPortsTimer) {
        // The ports already there form the starting snapshot; without it the first poll would
        // report them as arrivals.
        presentExtraPorts = extraPortSignatures();
        extraPortsTimer = new QTimer(this);
        connect(extraPortsTimer, &QTimer::timeout, this, &HotplugMonitor::checkExtraPorts);
        extraPortsTimer->start(extraPortsPollMs);
    }

    if (monitor)
        return true;
    context = udev_new();
    // "udev" selects events sent after the udev rules have run, when the ID_ properties are filled
    // in.
    if (context)
        monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
        // Null pointers let a later start() try again and keep the destructor from releasing the
        // handles twice.
        monitor = nullptr;
        context = nullptr;
        return false;
    }
    notifier = new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &HotplugMonitor::readUdevEvent);
    return true;
}

void HotplugMonitor::readUdevEvent()
{
    udev_device *device = udev_monitor_receive_device(monitor);
    if (!device)
        return;
    const QString action = QString::fromLatin1(udev_device_get_action(device));
    // Both strings belong to the device, so the name is copied before the unref; the sysfs path
    // stands in when there is no device node.
    const char *node = udev_device_get_devnode(device);
    const QString name = QString::fromLocal8Bit(node ? node : udev_device_get_syspath(device));
    const int vendorId = hexProperty(device, "ID_VENDOR_ID");
    const int productId = hexProperty(device, "ID_MODEL_ID");
    udev_device_unref(device);

    if (action == QLatin1String("add"))
        emit deviceArrived(name, vendorId, productId);
    else if (action == QLatin1String("remove"))
        emit deviceRemoved(name, vendorId, productId);
    emit devicesChanged();
}

void HotplugMonitor::checkExtraPorts()
{
    const QHash<QString, QString> present = extraPortSignatures();
    if (present == presentExtraPorts)
        return;
    QStringList removed;
    QStringList arrived;
    // A changed signature puts the same path in both lists, so a restarted simulator is reported
    // as removed, then as arrived.
    for (auto it = presentExtraPorts.cbegin(); it != presentExtraPorts.cend(); ++it) {
        if (present.value(it.key()) != it.value())
            removed.append(it.key());
    }
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        if (presentExtraPorts.value(it.key()) != it.value())
            arrived.append(it.key());
    }
    // Stored before the signals, so that a poll running inside a slot's own event loop does not
    // report this change again.
    presentExtraPorts = present;
    for (const QString &path : qAsConst(removed)) {
        const QPair<int, int> ids = extraPortIds(path);
        emit deviceRemoved(path, ids.first, ids.second);
    }
    for (const QString &path : qAsConst(arrived)) {
        const QPair<int, int> ids = extraPortIds(path);
        emit deviceArrived(path, ids.first, ids.second);
    }
    emit devicesChanged();
}
