#pragma once

#include "shell/featurecontroller.h"

// What features ask of the status poll: the activities that add their own
// status commands to a cycle, and a pause while a dialog of theirs waits.
// The status poll implements it; features get it from the window's wiring
// and never see the poll itself. A controller, so that features connect to
// it typed.
class PollActivities : public FeatureController
{
    Q_OBJECT

public:
    // Activities that add their own status commands to a cycle.
    enum class Activity { TankCalibration, ControlSpill, BleScan, CanScan, CanAutodetect, CanBaseTableOpen };

    using FeatureController::FeatureController;

    virtual bool isActive(Activity activity) const = 0;
    // A feature's activity starts or ends.
    virtual void setActivity(Activity activity, bool running) = 0;
    // No new cycle starts until resume().
    virtual void pause() = 0;
    // The polling restarts where the window allows it.
    virtual void resume() = 0;
};
