#pragma once

#include "shell/featurecontroller.h"

class QTimer;

// The device control actions of the title strip and the system page: restart,
// memory erase, outputs, the extra packet. It keeps the wait for the tracker
// to come back after a restart.
class DeviceActionsController : public FeatureController
{
    Q_OBJECT

public:
    explicit DeviceActionsController(const WindowContext &context);


    // The tracker restarts: the wait for it to come back begins (5 s).
    void waitForRestart();
    void stopWaitingForRestart();
    bool isWaitingForRestart() const;
    QTimer *restartTimer() const { return rebootTimer; }

private:
    QTimer *rebootTimer = nullptr;
};
