// MainWindow: serial-port hot-plug and suspend notices turned into device
// searches (the window's part of the USB discovery).
#include "shell/mainwindow.h"

#include "link/deviceinterface.h"
#include "link/hotplug.h"
#include "link/hotplugreaction.h"
#include "link/sleepwatcher.h"

#include <QDebug>
#include <QTimer>

// Creates each watcher once, so a second call adds no duplicate connection. The signals are
// connected before start(), so a notice sent during it is not lost. A failed start is only logged:
// the window goes on without those notices, and since the object stays, a later call does not try
// again.
void MainWindow::registerUsbNotification()
{
    if (!hotplugMonitor) {
        hotplugMonitor = new HotplugMonitor(this);
        connect(hotplugMonitor, &HotplugMonitor::deviceArrived, this, &MainWindow::usbDeviceArrived);
        connect(hotplugMonitor, &HotplugMonitor::deviceRemoved, this, &MainWindow::usbDeviceRemoved);
        connect(hotplugMonitor, &HotplugMonitor::devicesChanged, this, &MainWindow::usbDevicesChanged);
        if (!hotplugMonitor->start())
            qDebug().noquote() << "Error: Failed to register device notification!";
    }
    if (!sleepWatcher) {
        sleepWatcher = new SleepWatcher(this);
        connect(sleepWatcher, &SleepWatcher::suspending, this, &MainWindow::systemSuspending);
        connect(sleepWatcher, &SleepWatcher::resumed, this, &MainWindow::systemResumed);
        if (!sleepWatcher->start())
            qDebug().noquote() << "No suspend notices: logind is not reachable on the system bus.";
    }
}

namespace {

void logDeviceNotice(const QString &deviceName, int vendorId, int productId, const char *what)
{
    qDebug().noquote() << QStringLiteral("Connected device: ") + deviceName;
    // Both ids must be non-negative to be logged; a negative one leaves this line out.
    if (vendorId >= 0 && productId >= 0)
        qDebug().noquote() << QStringLiteral("VID: %1 PID: %2").arg(vendorId).arg(productId);
    qDebug().noquote() << what;
}

} // namespace

void MainWindow::usbDeviceArrived(const QString &deviceName, int vendorId, int productId)
{
    logDeviceNotice(deviceName, vendorId, productId, "A device has been inserted.");
}

void MainWindow::usbDeviceRemoved(const QString &deviceName, int vendorId, int productId)
{
    logDeviceNotice(deviceName, vendorId, productId, "A device has been removed.");
}

// Collects the window's state into a plain record, lets HotplugReaction decide, then carries the
// decision out here. The three parts of a reaction are checked independently, so one notice may
// cause several of them or none.
void MainWindow::usbDevicesChanged()
{
    if (!deviceInterface)
        return; // the window is still being built: its first search comes anyway
    HotplugReaction::Situation situation;
    situation.deviceBusy = deviceBusy;
    situation.enumerating = deviceInterface->isEnumerating();
    situation.remoteOrBluetooth = deviceInterface->isRemoteMode() || deviceInterface->isBtMode();
    situation.searchTimerRunning = enumerateTimer->isActive();
    situation.shownState = globalState;

    const HotplugReaction::Reaction reaction = HotplugReaction::onDevicesChanged(situation);
    if (reaction.checkBluetoothRadio)
        emit checkBtradio();
    if (reaction.stopStatusPolling)
        statusTimer->stop();
    // A negative delay means no search, while zero is a valid delay. Starting a running timer
    // restarts its count: with a delay of 500 ms, a second notice 200 ms after the first moves the
    // timeout to 700 ms after the first.
    if (reaction.searchDelayMs >= 0) {
        qDebug().noquote() << "Start wait device timer.../C:14";
        enumerateTimer->start(reaction.searchDelayMs);
    }
}

void MainWindow::systemSuspending()
{
    qDebug().noquote() << "System is suspending operation.";
    if (!deviceInterface)
        return;
    // Keep this ahead of releasePort(): the port is given up only after the wait has returned.
    waitEndReadStatus();
    deviceInterface->releasePort();
}

void MainWindow::systemResumed()
{
    qDebug().noquote() << "Operation is resuming automatically from a low-power state. This message is sent "
                          "every time the system resumes.";
    // A port that stayed plugged in through the sleep sends no notice of its
    // own: look at the ports as after any device change.
    usbDevicesChanged();
}
