#pragma once

#include "shell/linkactions.h"

// A reply that comes back later (a hosting answer, a download) finds the link
// in whatever state it has reached meanwhile: the tracker may be gone, or an
// exchange may run (a read, a write, a status poll cycle, an answer still
// awaited on a slow link). Such a reply brings the window back to ready only
// when a tracker is there and nothing runs on its link: never over an
// exchange, never without a tracker.
namespace LateReply {

bool maySetReady(LinkActions::Exchange now, bool trackerConnected);

} // namespace LateReply
