#pragma once

#include "link/devstates.h"

// A reply that comes back later (a hosting answer, a download) was asked for
// while the link was in one state; by the time it arrives the tracker may be
// gone or another exchange may run. Such a reply brings the window back to
// ready only when the link is where it was when the reply was asked for, and
// that was ready with a tracker: never over an exchange, never without one.
namespace LateReply {

bool maySetReady(DevStates whenAsked, DevStates now, bool trackerConnected);

} // namespace LateReply
