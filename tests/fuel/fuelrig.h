#pragma once

#include "core/clock.h"
#include "core/settings.h"
#include "faketransport.h"
#include "form/mainwindowform.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tankcalibrationcontroller.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "readywindow.h"
#include "app/programwindow.h"
#include "simtracker.h"

#include <QJsonObject>
#include <memory>

// The real window on an in-process link to the simulated tracker with fuel
// sensors on its bus, ready, no polling of its own, and the clock scaled
// down so that pauses of seconds take milliseconds.
struct FuelRig
{
    FuelRig()
    {
        Clock::setScale(0.01);
        // The texts compared are the Russian source texts.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        window = std::make_unique<ProgramWindow>();
        window->controller<StatusPollController>()->setSurvey(false);
        usb = attachFakeTracker(*window, &tracker);
        window->link()->setDeviceConnected(true);
        window->link()->setNewProtocol(true);
        window->setGlobalState(DEV_READY);
    }
    ~FuelRig() { Clock::setScale(1); }

    MainWindowForm *ui() const { return window->form(); }
    FuelSensorController *sensors() const { return window->controller<FuelSensorController>(); }
    TankCalibrationController *calibration() const { return window->controller<TankCalibrationController>(); }
    DeviceInterface *link() const { return window->link(); }

    // The sensor lists of the pages as a configuration with these addresses shows them.
    void configure(const QStringList &addresses)
    {
        QJsonObject group;
        for (int n = 0; n < addresses.size(); ++n)
            group.insert(QStringLiteral("lls_adr%1").arg(n), addresses.at(n));
        ui()->terminalMenu->item(10)->setHidden(false);
        sensors()->showSensorAddresses(group);
    }

    // The lines put on the wire since the last call, without CR LF.
    QStringList takeWire()
    {
        QStringList lines;
        for (const QByteArray &bytes : usb->writes)
            lines.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
        usb->writes.clear();
        return lines;
    }

    SimTracker tracker; // before the window: it outlives the transport that asks it
    std::unique_ptr<MainWindow> window;
    FakeTransport *usb = nullptr;
};
