#pragma once

#include "faketransport.h"
#include "promptscript.h"
#include "simtracker.h"

#include "app/programwindow.h"

#include <QList>
#include <QString>
#include <QStringList>

class DeviceInterface;
class MainWindowForm;
class StatusPollController;

// Puts a simulated tracker on the window's USB link, as a plugged tracker
// would be after its read: the port search stopped, a FakeTransport asking
// `tracker` (none: a link on which nothing answers by itself) on an open port
// named `portName`, and what arrives read by the link. The transport belongs
// to the link. The window's state is left as it is.
FakeTransport *attachFakeTracker(MainWindow &window, SimTracker *tracker,
                                 const QString &portName = QStringLiteral("ttyACM-test"));

// The window with a ready tracker on an in-process USB link: boxes answered
// by script, the link counting the tracker connected, the state ready (the
// command buttons on) and the status poll off unless asked for. Test rigs
// derive from it and add their feature's controllers and helpers.
struct ReadyWindow
{
    enum class Poll { Off, On };

    explicit ReadyWindow(QList<Prompt::Button> answers = {}, Poll poll = Poll::Off);

    // The lines put on the wire, without their CR LF.
    QStringList wire() const;
    // No answer is awaited.
    bool idle() const;

    PromptScript prompts; // first: answers whatever the window asks from its start on
    SimTracker tracker;   // before the window: outlives the transport that asks it
    ProgramWindow window;
    StatusPollController *statusPoll = nullptr;
    MainWindowForm *ui = nullptr;
    DeviceInterface *link = nullptr;
    FakeTransport *usb = nullptr; // owned by the link
};
