#pragma once

#include "link/devstates.h"
#include "link/portlisting.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BtBackend;
class BtWorker;
class LinkClient;
class LinkCore;
class QThread;
class QTimer;

// Finding the tracker and opening its link: the search over the serial
// ports (devicesearch.cpp), the Bluetooth worker with its search and its
// link (devicesearch_bt.cpp), and the choice among several offers, which are
// ports or Bluetooth devices. An opened link starts the configuration read
// through the LinkClient.
class DeviceSearch : public QObject
{
    Q_OBJECT

public:
    DeviceSearch(LinkCore &core, LinkClient &client, QObject *parent = nullptr);

    // ---- USB ----
    // Replaces the system's port listing (tests, simulators).
    void setPortLister(PortLister lister);
    // Settle time of a modem port before it is read (longer after a firmware upload).
    void setWaitBeforeRead(int ms) { waitBeforeReadMs = ms; }
    int waitBeforeRead() const { return waitBeforeReadMs; }
    const QStringList &offeredPorts() const { return trackerPorts; }
    bool isEnumerating() const { return enumerating; }
    bool isSwitchingToUsb() const { return switchToUsb; }

    // ---- Bluetooth ----
    // The platform the Bluetooth worker uses, made in the worker's thread;
    // tests set a scripted one before the worker starts.
    void setBtBackendFactory(std::function<BtBackend *()> factory);
    BtWorker *bluetoothWorker() const { return btWorker; }
    // Quits the worker's thread and waits for it (bounded).
    void stopBtWorker();

public slots:
    // ---- USB ----
    // One device search: finds the tracker ports, opens a single one or
    // offers several for a choice.
    void enumerateDevices();
    // Opens entry `index` of the last offer (a USB port, or a Bluetooth
    // device while a Bluetooth search runs).
    void setCurrentDevice(int index);

    // ---- Bluetooth ----
    // Starts the worker and its thread on the first call (the radio is
    // checked a second later); later calls check the radio again.
    void checkBt();
    void searchBtDevs();
    void stopSearchBtDevs();
    // One device found by the search, in the worker's raw form.
    void appendDeviceToList(const QString &raw);
    void updateAvailableBtDevList();
    void updateBtButton(bool found);
    void btDevConnected(bool up);
    void closeBtConnection();
    void connectToBtDevice(const QString &name);

signals:
    void selectDevice(QStringList ports);
    void hideRefreshButton(bool hide);
    void checkGetStatusState();
    void openBtDev(QString key);
    void scanBtDevs();
    void appendDeviceToBtList(QString line);
    void btRadioFound(bool found);
    void changeDeviceStatus(DevStates state);

private:
    void logLinkModes(int colourTag) const;
    void resetPortWithoutTracker();
    void openSingleTrackerPort(bool settle);
    void offerSwitchToUsb();
    void resumeAfterSwitchQuestion(bool switchChosen, std::optional<QString> heldAnswer);
    void readAfterSettling();
    void serverLinkClosed();
    void startBtWorker();

    LinkCore &core;
    LinkClient &client;

    // USB
    PortLister portLister = PortListing::systemPorts;
    bool enumerating = false;
    bool switchToUsb = false;
    QStringList trackerPorts;
    QStringList portSerials;
    QStringList portNames;
    QTimer *settleTimer = nullptr;
    int waitBeforeReadMs = 7000;

    // Bluetooth
    bool btSearchActive = false;
    QStringList btDevices; // device keys of the running Bluetooth search, in offer order
    BtWorker *btWorker = nullptr;
    QThread *btThread = nullptr;
    std::function<BtBackend *()> btBackendFactory;
};
