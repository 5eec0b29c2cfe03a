#pragma once

#include "link/btrules.h"

#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyService>

// The open of a BLE tracker as a small state machine: the events of the LE
// controller and of the UART service go in, the steps the worker must take
// come out, up to the one report of the open (up or failed). It knows no
// radio, so every path of an open can be checked without one.
class BleOpen
{
public:
    enum class State {
        Idle,    // no open since the last start()
        Opening, // connecting, finding the UART service, setting it up
        Up,      // reported up
        Failed,  // reported failed; later events change nothing
    };

    enum class Step {
        DiscoverServices,
        CreateService,               // the UART service was seen
        DiscoverDetails,             // its characteristics are not known yet
        UpdateCharacteristicsLater,  // from the event loop
        UpdateCharacteristicsNow,
        WriteCccd,                   // notifications on
        Disconnect,
        ReportUp,
        ReportFailed,
    };
    using Steps = QList<Step>;

    // A new open: the UART service is looked for anew.
    void start();

    Steps connected();
    Steps serviceFound(const QBluetoothUuid &service, bool controllerDiscoveryDone);
    Steps serviceCreated(bool created, bool needsDetails);
    Steps serviceStateChanged(QLowEnergyService::ServiceState serviceState);
    Steps characteristicsUpdated(const QList<BtRules::Characteristic> &characteristics,
                                 bool controllerDiscoveryDone, bool serviceDiscovered);
    Steps serviceScanDone(bool serviceDiscovered);
    Steps controllerError();
    Steps serviceError(QLowEnergyService::ServiceError error);

    static bool isUartService(const QBluetoothUuid &service);

    State state() const { return current; }
    bool uartServiceFound() const { return uartFound; }
    // The roles found by the last characteristicsUpdated().
    const BtRules::Roles &roles() const { return found; }

private:
    Steps fail(bool disconnect);
    Steps upWhenReady(bool controllerDiscoveryDone, bool serviceDiscovered);

    State current = State::Idle;
    bool uartFound = false;
    bool characteristicsKnown = false;
    BtRules::Roles found;
};
