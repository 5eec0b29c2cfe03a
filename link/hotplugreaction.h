#pragma once

#include "link/devstates.h"

// What the window does when the list of serial devices changed.
namespace HotplugReaction {

struct Situation
{
    bool deviceBusy = false;          // a long exchange runs
    bool enumerating = false;         // a device search runs
    bool remoteOrBluetooth = false;   // the server or Bluetooth link is active
    bool searchTimerRunning = false;  // a delayed search is already due
    DevStates shownState = DEV_DISCONNECTED;
};

struct Reaction
{
    bool checkBluetoothRadio = false;
    bool stopStatusPolling = false;
    int searchDelayMs = -1; // -1: no search is started
};

// Delay of a search while no tracker is shown (a tracker that has just been
// plugged in needs the longer time), and while one is.
constexpr int searchDelayDisconnectedMs = 1500;
constexpr int searchDelayConnectedMs = 300;

Reaction onDevicesChanged(const Situation &situation);

} // namespace HotplugReaction
