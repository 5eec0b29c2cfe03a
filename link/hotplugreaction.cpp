/*
 * Works out from a snapshot of the window's state what a changed device list sets off; the caller
 * carries it out.
 */
#include "link/hotplugreaction.h"

namespace HotplugReaction {

Reaction onDevicesChanged(const Situation &situation)
{
    Reaction reaction;
    if (situation.deviceBusy || situation.enumerating)
        return reaction;
    if (!situation.remoteOrBluetooth) {
        reaction.checkBluetoothRadio = true;
        reaction.stopStatusPolling = true;
    }
    // A search already due keeps its time, and the delay stays -1.
    if (!situation.searchTimerRunning)
        reaction.searchDelayMs = situation.shownState == DEV_DISCONNECTED ? searchDelayDisconnectedMs
                                                                           : searchDelayConnectedMs;
    return reaction;
}

} // namespace HotplugReaction
