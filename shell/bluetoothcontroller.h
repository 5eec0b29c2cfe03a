#pragma once

#include <QObject>
#include <QStringList>

class MainWindow;

// The window's Bluetooth button: pressed while no Bluetooth link is up it
// starts a search and opens the selection dialog, which the link fills as
// trackers are found; pressed while the link is up it disconnects.
class BluetoothController : public QObject
{
    Q_OBJECT

public:
    explicit BluetoothController(MainWindow &window);

public slots:
    void startSearchBtDevices();

    // For the QML pages.
    void disconnectBtOrRemDevice();
    QStringList getBtDevsList() const { return btDevicesList; }

private:
    MainWindow &window;
    QStringList btDevicesList; // lines offered by the running search
};
