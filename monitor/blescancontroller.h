#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/bleflspage.h"
#include "form/pagewidgets/blescanpage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/systempage.h"
#include "link/devstates.h"

#include <QList>

class QAction;
class QMenu;
class PollActivities;

// The tracker's BLE scan on the BLE scanner page: start and stop, the device
// count from the scan status, the records fetched one by one once the status
// poll's exchange is ready (the transient states 61 and 62 keep every other
// ready-only action out meanwhile), the sortable table of devices, and its
// context menu: copy a MAC, or assign it to a BLE sensor slot.
class BleScanController : public FeatureController
{
    Q_OBJECT

public:
    BleScanController(const WindowContext &context, PollActivities &statusPoll);

    void wire() override;
    void reset() override;

    bool isRunning() const { return running; }
    bool isStatusPending() const { return statusReceived; }
    int recordCount() const { return bleScanRecordCount; }
    int recordIndex() const { return bleScanRecordIndex; }
    // The menu for the current row, filled; null when no row is current.
    QMenu *prepareContextMenu();

public slots:
    // The scan button: start, or stop a running scan.
    void scanBleDevices();
    void updateGetBleScanStatus(int bleDevsCount);
    void updateGetBleScanRecord(BLE_DEV_PARAMS device);
    void copyMacAddr();
    void askFlsBle(QAction *action);

signals:
    // Told once the link has been asked.
    void stopBleScan();
    void getBleScanRecord(int recNum);

    // The MAC of the current device is to go into BLE sensor slot `slot`.
    void macAssigned(int slot, QString mac);

private:
    const PageView<BleScanPageWidgets, BleFlsPageWidgets, SystemPageWidgets, FrameWidgets> ui;

    bool fetchNextRecord(DevStates state);
    void getNextBleDevRecord();
    void requestRecord();
    void onScanSwitched(DevStates state);
    bool stopBeforeLeaving();
    // False when the stop will not be sent (the link refused it).
    bool stop();
    void sendStop();
    void showContextMenu();
    // Rows 4 to 7 of the sensor table are shown for models with eight BLE sensors.
    bool allFls() const;

    PollActivities &statusPoll;
    bool running = false;
    bool statusReceived = false;
    bool stopRequested = false;
    // A user command waits for the status read to end.
    bool pollingHeld = false;
    int bleScanRecordCount = 0;
    int bleScanRecordIndex = 0;
    QList<QAction *> contextActions;
    QMenu *bleScanMenu = nullptr;
};
