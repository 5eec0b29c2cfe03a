#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

class QTimer;

// The CAN base page: the vehicle programmes of the CAN base and the vehicle
// auto-detection over CAN, which the navigation asks to stop before the
// page changes.
class CanBaseController : public FeatureController
{
    Q_OBJECT

public:
    explicit CanBaseController(const WindowContext &context);

    void wire() override;

    bool isAutodetecting() const { return autodetectRunning; }
    QTimer *autodetectTimer() const { return autodetectCanTimer; }

signals:
    // Requests to the link.
    void stopAutodetectCan();

private:
    bool stopAutodetectionBeforeLeaving();
    void onAutodetectSwitched(DevStates state);

    bool autodetectRunning = false;
    // Ends an auto-detection that finds nothing.
    QTimer *autodetectCanTimer = nullptr;
};
