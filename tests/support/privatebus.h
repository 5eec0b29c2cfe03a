#pragma once

#include "eventprocess.h"

#include <QString>

// A D-Bus bus of the test's own (dbus-daemon with the session
// configuration), so that nothing reaches the machine's buses; it ends with
// the object.
class PrivateBus
{
public:
    // Starts the daemon; true once it has told its address.
    bool start();
    QString address() const { return busAddress; }

private:
    EventProcess daemon;
    QString busAddress;
};
