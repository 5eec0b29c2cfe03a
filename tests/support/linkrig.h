#pragma once

#include "faketransport.h"
#include "simtracker.h"

#include "commands/deviceinterface.h"

#include <QJsonObject>
#include <QStringList>

// A DeviceInterface on an in-process link over USB, its port open and its
// read copy set, reading what arrives as readConfiguration() has it do. The
// tracker answers what is sent unless the rig is made silent; each test
// folder adds its own catalogue answers and helpers on top.
struct LinkRig
{
    enum class Tracker { Answers, Silent };

    explicit LinkRig(Tracker mode = Tracker::Answers);

    // The lines put on the wire, without their CR LF.
    QStringList wire() const;
    // The last request is no longer awaited, as when its answer has come:
    // tests that only look at the lines send the next one after it.
    void answered();

    SimTracker tracker; // before the link: outlives the transport that asks it
    DeviceInterface link;
    FakeTransport *usb = nullptr; // owned by the link
    QJsonObject readCopy;
};
