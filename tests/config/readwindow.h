#pragma once

// The real window over the fake USB link to a simulated tracker, as after a
// search that found it: the tests of the configuration read it, edit it and
// write it in process.
#include "config/configcontroller.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/mainwindow.h"
#include "shell/usbdiscoverycontroller.h"

#include "faketransport.h"
#include "simtracker.h"

#include <QtTest>

#include <memory>

struct ReadWindow
{
    std::unique_ptr<SimTracker> tracker = std::make_unique<SimTracker>();
    std::unique_ptr<MainWindow> window;
    ConfigController *config = nullptr;

    // A window whose link is open to the tracker; nothing read yet.
    void open()
    {
        window = std::make_unique<MainWindow>();
        window->controller<UsbDiscoveryController>()->searchTimer()->stop();
        window->controller<StatusPollController>()->setSurvey(false);
        DeviceInterface *link = window->link();
        auto *usb = new FakeTransport(TrackerTransport::Kind::Usb, tracker.get());
        link->setTransport(usb);
        usb->setPortName(QStringLiteral("ttyACM-read"));
        usb->open();
        link->setDeviceConnected(true);
        QObject::connect(usb, &TrackerTransport::readyRead, link, &DeviceInterface::readComPortData,
                         Qt::UniqueConnection);
        config = window->controller<ConfigController>();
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
