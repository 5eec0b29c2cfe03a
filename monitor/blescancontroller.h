#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QList>

class QAction;

// The tracker's BLE scan on the BLE scanner page: whether it runs, the
// records fetched one by one after each scan status, and the scan table's
// context menu.
class BleScanController : public FeatureController
{
    Q_OBJECT

public:
    explicit BleScanController(const WindowContext &context);

    void wire() override;
    void reset() override;

    bool isRunning() const { return running; }
    // A scan status has arrived: the next ready state fetches a record.
    void scanStatusReceived() { statusReceived = true; }
    bool isStatusPending() const { return statusReceived; }

signals:
    // Requests to the link.
    void stopBleScan();

    // The next scan record is to be fetched.
    void nextRecordNeeded();

private:
    bool fetchNextRecord(DevStates state);
    void onScanSwitched(DevStates state);
    bool stopBeforeLeaving();

    bool running = false;
    bool statusReceived = false;
    bool stopRequested = false;
    QList<QAction *> contextActions;
};
