#pragma once

#include <QDateTime>

// The hosting service as the control spill uses it: while a spill runs the
// vehicle state is polled and its registered sensors go to the spill (the
// window's wiring joins registeredSensorsReceived() to it). The hosting
// controller implements it.
class SpillHosting
{
public:
    virtual void setSpillPolling(bool running) = 0;
    // When the last vehicle state was asked.
    virtual QDateTime vehicleInfoRequestTime() const = 0;
    virtual void getInstallersList() = 0;

protected:
    ~SpillHosting() = default;
};
