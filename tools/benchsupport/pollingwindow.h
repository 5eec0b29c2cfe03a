#pragma once

#include "faketransport.h"
#include "simtracker.h"

#include "app/programwindow.h"

#include <QString>

// The real window over the real DeviceInterface, polling the in-process
// simulated tracker, which answers every status command from the monitor
// fixture: the rig of the status poll's benchmarks.
struct PollingWindow
{
    // The tracker answers; the window's port search is stopped.
    PollingWindow();

    // Puts `usb` (it belongs to the link from now on) between the window's
    // link and the tracker, open and read by the link.
    void plug(FakeTransport *usb);
    // Shows the page of that object name and sets the poll up for every
    // status command of the poll table, asked one a line or in `batch`es.
    // The poll starts with the ready state.
    void setUpPoll(const QString &page, bool batch);

    SimTracker tracker; // before the window: outlives the transport that asks it
    ProgramWindow window;
};
