#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

class ResizeGroupBoxFilter;

// The tracker's CAN scan on the CAN scanner page: whether it runs, and the
// scan table being filled after each ready state.
class CanScanController : public FeatureController
{
    Q_OBJECT

public:
    explicit CanScanController(const WindowContext &context);

    void wire() override;
    void reset() override;

    bool isRunning() const { return running; }

signals:
    // The scan parameters are to be asked for again (the table is being filled).
    void scanParamsNeeded();

private:
    bool continueTableUpdate(DevStates state);
    void onScanSwitched(DevStates state);
    void layOutScanGroup();

    bool running = false;
    bool tableUpdating = false;
    ResizeGroupBoxFilter *resizeFilter = nullptr;
};
