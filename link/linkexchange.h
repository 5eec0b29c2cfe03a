#pragma once

#include "link/devstates.h"

// What holds the link now: one fact, owned by the link, that the claim queue,
// the status poll, the window's guards and its state line all read.
enum class LinkExchange {
    None,       // connected and idle
    NoTracker,  // nothing to talk to
    StatusPoll, // a cycle of the status poll
    Answer,     // between exchanges, but one request's answer is awaited or the user is asked about its silence
    Other,      // any other exchange: a read, a write, a file transfer, a history read, ...
};

// The exchange a link state stands for. `requestOpen`: a request's answer is
// awaited, or a question about its silence is open; `statusBatch`: that
// request is the status poll's batch (the poll in batch form keeps the state
// ready while its answer is out).
LinkExchange exchangeOf(DevStates state, bool requestOpen, bool statusBatch);
