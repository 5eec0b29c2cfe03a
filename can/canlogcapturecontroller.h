#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QPointer>

class QWidget;

// The CAN bus log capture: the tracker's debug output written to the raw
// exchange log, with its wait window.
class CanLogCaptureController : public FeatureController
{
    Q_OBJECT

public:
    explicit CanLogCaptureController(const WindowContext &context);

    void wire() override;

signals:
    // The capture runs: its wait window is to be shown.
    void waitFormNeeded();

private:
    void onCaptureStarted(DevStates state);
    void onCaptureFailed(DevStates state);

    QPointer<QWidget> waitForm;
};
