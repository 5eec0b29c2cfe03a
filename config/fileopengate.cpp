/*
 * Tests for a missing tracker first, so Offline wins even while a write of the window's own is
 * under way.
 */
#include "config/fileopengate.h"

namespace FileOpenGate {

Verdict decide(const Input &input)
{
    using LinkActions::Exchange;
    if (input.exchange == Exchange::NoTracker || !input.trackerConnected)
        return Verdict::Offline;
    if (input.ownExchange || !input.trackerReady || input.exchange == Exchange::Other)
        return Verdict::Busy;
    return Verdict::Tracker;
}

} // namespace FileOpenGate
