#pragma once

#include "shell/featurecontroller.h"

class HotplugMonitor;
class QTimer;
class SleepWatcher;

// USB discovery on the window's side: serial-port hot-plug and suspend
// notices turned into device searches, and the timer of the next search.
class UsbDiscoveryController : public FeatureController
{
    Q_OBJECT

public:
    explicit UsbDiscoveryController(const WindowContext &context);

    void wire() override;

    // A search after this delay (the first one, one after a Bluetooth link went).
    void searchAfter(int delayMs);
    // A search at once (the refresh command).
    void searchNow();
    QTimer *searchTimer() const { return enumerateTimer; }
    SleepWatcher *suspendWatcher() const { return sleepWatcher; }

public slots:
    void usbDeviceArrived(const QString &deviceName, int vendorId, int productId);
    void usbDeviceRemoved(const QString &deviceName, int vendorId, int productId);
    // The device list changed: a delayed search when the link is idle.
    void usbDevicesChanged();
    void systemSuspending();
    void systemResumed();

signals:
    // Told once the link has been asked.
    void enumerateDevices();

    // A search is due while a tracker is shown: no status request meanwhile.
    void pollingStopNeeded();

private:
    void registerUsbNotification();

    HotplugMonitor *hotplugMonitor = nullptr;
    SleepWatcher *sleepWatcher = nullptr;
    QTimer *enumerateTimer = nullptr;
};
