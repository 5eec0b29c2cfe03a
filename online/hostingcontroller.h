#pragma once

#include "shell/featurecontroller.h"

class QTimer;

// The hosting (monitoring) service during an installation: the service
// group of the navigation list and the vehicle state asked for periodically.
class HostingController : public FeatureController
{
    Q_OBJECT

public:
    explicit HostingController(const WindowContext &context);

private:
    // Asks the service for the vehicle's state.
    QTimer *vehicleInfoTimer = nullptr;
};
