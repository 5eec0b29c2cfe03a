#pragma once

#include "shell/linkactions.h"

// Whether a configuration file may be applied now, and how: with no tracker
// it becomes the working copy; with a tracker it refills the pages, which
// may ask the tracker to change its password. That never happens in the
// middle of another exchange (a read, a write, a file transfer): the file is
// then refused and the user told. A status poll's cycle or an answer awaited
// is no obstacle: what the file sends waits its turn in the action table.
namespace FileOpenGate {

enum class Verdict { Offline, Tracker, Busy };

struct Input
{
    LinkActions::Exchange exchange = LinkActions::Exchange::NoTracker; // what runs on the link
    bool trackerConnected = false; // the link holds a tracker
    bool trackerReady = false;     // its configuration has been read
    bool ownExchange = false;      // a write of the window's is on its way (its uploads first)
};

Verdict decide(const Input &input);

} // namespace FileOpenGate
