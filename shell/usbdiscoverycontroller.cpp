/*
 * Turns serial-port hot-plug and suspend/resume notices into device searches. The monitors start
 * in the constructor, while wire() later joins the timer to the link's device search. A change
 * notice is judged by HotplugReaction from a snapshot of the window, link and timer, and its
 * answer may check Bluetooth, stop polling or start the delayed search. Resuming takes the same
 * path as a device change.
 */
#include "shell/usbdiscoverycontroller.h"

#include "commands/deviceinterface.h"
#include "link/hotplug.h"
#include "link/hotplugreaction.h"
#include "link/sleepwatcher.h"
#include "shell/mainwindow.h"

#include <QDebug>
#include <QTimer>

namespace {

void logDeviceNotice(const QString &deviceName, int vendorId, int productId, const char *what)
{
    qDebug().noquote() << QStringLiteral("Connected device: ") + deviceName;
    // A negative id means the number is not known; the line is then left out.
    if (vendorId >= 0 && productId >= 0)
        qDebug().noquote() << QStringLiteral("VID: %1 PID: %2").arg(vendorId).arg(productId);
    qDebug().noquote() << what;
}

} // namespace

UsbDiscoveryController::UsbDiscoveryController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("usbDiscovery")),
      enumerateTimer(new QTimer(this))
{
    enumerateTimer->setObjectName(QStringLiteral("enumerateTimer"));
    // One start gives one search; a repeating timer would keep enumerating.
    enumerateTimer->setSingleShot(true);
    registerUsbNotification();
}

// Subscribes to serial-port hot-plug and to suspend/resume notices.
void UsbDiscoveryController::registerUsbNotification()
{
    hotplugMonitor = new HotplugMonitor(this);
    connect(hotplugMonitor, &HotplugMonitor::deviceArrived, this, &UsbDiscoveryController::usbDeviceArrived);
    connect(hotplugMonitor, &HotplugMonitor::deviceRemoved, this, &UsbDiscoveryController::usbDeviceRemoved);
    connect(hotplugMonitor, &HotplugMonitor::devicesChanged, this, &UsbDiscoveryController::usbDevicesChanged);
    // A failed start is only logged. searchNow() and searchAfter() do not depend on the monitor.
    if (!hotplugMonitor->start())
        qDebug().noquote() << "Error: Failed to register device notification!";

    sleepWatcher = new SleepWatcher(this);
    connect(sleepWatcher, &SleepWatcher::suspending, this, &UsbDiscoveryController::systemSuspending);
    connect(sleepWatcher, &SleepWatcher::resumed, this, &UsbDiscoveryController::systemResumed);
    if (!sleepWatcher->start())
        qDebug().noquote() << "No suspend notices: logind is not reachable on the system bus.";
}

void UsbDiscoveryController::wire()
{
    // The timer calls the device search directly, so a timeout before this connection is made
    // would search nothing. The link must exist by now.
    connect(enumerateTimer, &QTimer::timeout, &link->deviceSearch(), &DeviceSearch::enumerateDevices);
}

void UsbDiscoveryController::searchAfter(int delayMs)
{
    // Starting a running timer restarts it, so requests merge: 500 ms asked at 0 and 200 ms asked
    // at 100 give one search at 300 ms.
    enumerateTimer->start(delayMs);
}

void UsbDiscoveryController::searchNow()
{
    link->deviceSearch().enumerateDevices();
    // Emitted only for an immediate search; the timer's path does not pass here.
    emit enumerateDevices();
}

void UsbDiscoveryController::usbDeviceArrived(const QString &deviceName, int vendorId, int productId)
{
    // Only logs. The reaction to a plugged device comes through usbDevicesChanged().
    logDeviceNotice(deviceName, vendorId, productId, "A device has been inserted.");
}

void UsbDiscoveryController::usbDeviceRemoved(const QString &deviceName, int vendorId, int productId)
{
    logDeviceNotice(deviceName, vendorId, productId, "A device has been removed.");
}

void UsbDiscoveryController::usbDevicesChanged()
{
    // The state is gathered before anything is acted on, so the decision rests on one view of it,
    // including whether a search is already pending.
    HotplugReaction::Situation situation;
    situation.deviceBusy = window->isDeviceBusy();
    situation.enumerating = link->deviceSearch().isEnumerating();
    situation.remoteOrBluetooth = link->isRemoteMode() || link->isBtMode();
    situation.searchTimerRunning = enumerateTimer->isActive();
    situation.shownState = window->state();

    const HotplugReaction::Reaction reaction = HotplugReaction::onDevicesChanged(situation);
    if (reaction.checkBluetoothRadio)
        link->deviceSearch().checkBt();
    if (reaction.stopStatusPolling)
        emit pollingStopNeeded();
    // A negative delay means no search and leaves a pending one running; 0 searches as soon as the
    // event loop gets to the timer.
    if (reaction.searchDelayMs >= 0) {
        qDebug().noquote() << "Start wait device timer.../C:14";
        enumerateTimer->start(reaction.searchDelayMs);
    }
}

void UsbDiscoveryController::systemSuspending()
{
    // The system does not wait for an exchange: the port goes now, and what
    // was under way ends with the link.
    qDebug().noquote() << "System is suspending operation.";
    // Called directly, not queued, so that the port is released before this slot returns.
    link->linkCore().releasePort();
}

void UsbDiscoveryController::systemResumed()
{
    qDebug().noquote() << "Operation is resuming automatically from a low-power state. This message is sent "
                          "every time the system resumes.";
    // A port that stayed plugged in through the sleep sends no notice of its
    // own: look at the ports as after any device change.
    usbDevicesChanged();
}
