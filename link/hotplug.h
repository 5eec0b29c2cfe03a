#pragma once

#include <QObject>
#include <QHash>
#include <QString>

class QSocketNotifier;
class QTimer;
struct udev;
struct udev_monitor;

// Serial-port hot-plug notices: a libudev monitor on the "tty" subsystem,
// and, when ORVIK7XX_EXTRA_PORTS names simulated ports, a watch over their
// paths (a simulator's pseudo-terminal comes and goes with the simulator).
//
// Like the platform notices the window was designed around, a port that
// comes or goes is reported twice: once as the arrival or removal of that
// port (deviceArrived / deviceRemoved), then as a change of the device list
// (devicesChanged), which is what starts a device search. Other udev events
// on the subsystem report only devicesChanged.
class HotplugMonitor : public QObject
{
    Q_OBJECT

public:
    explicit HotplugMonitor(QObject *parent = nullptr);
    ~HotplugMonitor() override;

    // Subscribes to the notices; false when udev cannot be reached (the
    // simulated ports are watched all the same).
    bool start();

    // How often the simulated ports are looked at.
    static constexpr int extraPortsPollMs = 500;

signals:
    // vendorId and productId are -1 when the device does not report them.
    void deviceArrived(const QString &deviceName, int vendorId, int productId);
    void deviceRemoved(const QString &deviceName, int vendorId, int productId);
    void devicesChanged();

private slots:
    void readUdevEvent();
    void checkExtraPorts();

private:
    udev *context = nullptr;
    udev_monitor *monitor = nullptr;
    QSocketNotifier *notifier = nullptr;
    QTimer *extraPortsTimer = nullptr;
    QHash<QString, QString> presentExtraPorts; // path -> what it points at
};
