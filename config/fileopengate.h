#pragma once

#include "link/devstates.h"

// Whether a configuration file may be applied now, and how: with no tracker
// it becomes the working copy; with a tracker it refills the pages, which
// may ask the tracker to change its password. That never happens in the
// middle of an exchange (a read, a write, a file transfer, an answer still
// awaited): the file is then refused and the user told, so that no request
// of the file crosses another one's answers. A status read is no obstacle:
// what the file sends waits for its end.
namespace FileOpenGate {

enum class Verdict { Offline, Tracker, Busy };

struct Input
{
    DevStates state = DEV_DISCONNECTED;
    bool trackerConnected = false;  // the link holds a tracker
    bool trackerReady = false;      // its configuration has been read
    bool ownExchange = false;       // a write of the window's is on its way (its uploads first)
    bool answerAwaited = false;     // the link waits for an answer, a status read's aside
};

Verdict decide(const Input &input);

} // namespace FileOpenGate
