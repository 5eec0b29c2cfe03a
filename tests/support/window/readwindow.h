#pragma once

// The real window over the fake USB link to a simulated tracker, as after a
// search that found it: the tests of the configuration read it, edit it and
// write it in process.
#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"

#include "faketransport.h"
#include "readywindow.h"
#include "simtracker.h"

#include <QObject>
#include <QtTest>

#include <memory>

struct ReadWindow
{
    std::unique_ptr<SimTracker> tracker = std::make_unique<SimTracker>();
    std::unique_ptr<MainWindow> window;
    ConfigController *config = nullptr;
    FakeTransport *usb = nullptr; // owned by the link

    // A window whose link is open to the tracker; nothing read yet.
    void open()
    {
        window = std::make_unique<ProgramWindow>();
        window->controller<StatusPollController>()->setSurvey(false);
        usb = attachFakeTracker(*window, tracker.get(), QStringLiteral("ttyACM-read"));
        window->link()->setDeviceConnected(true);
        config = window->controller<ConfigController>();
    }

    // The tracker pulled out (its port gone), then plugged in again on the
    // same port and read, as the window's search would read it; true once
    // the window is ready.
    bool replugAndRead()
    {
        usb->raiseError(QSerialPort::ResourceError);
        if (window->state() != DEV_DISCONNECTED)
            return false;
        usb->setPortName(QStringLiteral("ttyACM-read"));
        window->link()->readConfiguration();
        return QTest::qWaitFor([this] { return ready(); }, 60000);
    }

    bool ready() const { return window->state() == DEV_READY && window->isDeviceReady(); }

    // The configuration read as the read button reads it; true once the window is ready.
    bool read()
    {
        if (!window)
            open();
        config->readConfig();
        return QTest::qWaitFor([this] { return ready(); }, 60000);
    }
};

// The object of a test on the read window: before the first case the
// shipped files are required and the language is Russian; after each case
// the window goes, before its tracker, and the next case gets a new rig.
class ReadWindowTest : public QObject
{
    Q_OBJECT

protected:
    ReadWindow rig;

private slots:
    void initTestCase();
    void cleanup();
};
