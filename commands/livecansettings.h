#pragma once

#include "commands/records.h"

#include <QObject>
#include <QString>

class DeviceInterface;
class QTimer;

// The live (layer 1) CAN settings and the CAN bus log capture on the link.
// Each request stores its id as the link's pending request and sends one
// line built by CanCommands; a value that would change what a line does
// never goes out: the refusal is logged and reported as the request's
// failure, so the page waiting for the answer leaves its waiting state.
//
// A started capture has ten seconds to deliver its first CAN line; without
// one the link reports DEV_CAN_LOG_ERROR.
class LiveCanSettings : public QObject
{
    Q_OBJECT

public:
    explicit LiveCanSettings(DeviceInterface &device);

    void writeCurrentCanBaseProg(uint prog);
    void discartCurrentCanBaseProg();
    void setCurrentCan0Params(can_params_t canParams);
    void setCurrentCan1Params(can_params_t canParams);
    void resetCurrentCan0Params();
    void resetCurrentCan1Params();
    void resetCanCurrentConfig();
    void writeCurrentCanFilter(CanFilterMap canFltChanges);
    void writeCurrentCanPusher(CanPusherMap canPushChanges);
    void discartCurrentCanFilter();
    void discartCurrentCanPusher();
    void startLogCanBus();

    // The guard of a capture: started by the answer that starts the capture,
    // ended by its first CAN line or by the capture's stop.
    void startCanLogGuard();
    void endCanLogGuard();
    bool isGuardingCanLog() const { return canLogTimer; }

private:
    void logsCanBusTimeout();

    DeviceInterface &dev;
    QTimer *canLogTimer = nullptr;
    // How long a started CAN bus log capture waits for its first CAN line.
    static constexpr int canLogGuardMs = 10000;
};
