/*
 * Joins the real program window to the simulated tracker: construction loads the tracker's
 * answers, plug() puts the transport between them, and setUpPoll() sends the window a plan naming
 * the commands to poll.
 */
#include "pollingwindow.h"

#include "catalogue/modelsetup_plan.h"
#include "commands/deviceinterface.h"
#include "form/mainwindowform.h"
#include "monitor/polltable.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include <QStackedWidget>
#include <QTimer>

PollingWindow::PollingWindow()
{
    tracker.loadFixture(QStringLiteral(STATUS_FIXTURE));
    window.controller<UsbDiscoveryController>()->searchTimer()->stop();
}

void PollingWindow::plug(FakeTransport *usb)
{
    window.link()->setTransport(usb);
    usb->setPortName(QStringLiteral("bench"));
    usb->open();
    QObject::connect(usb, &TrackerTransport::readyRead, window.link(), &DeviceInterface::readComPortData);
}

void PollingWindow::setUpPoll(const QString &page, bool batch)
{
    // A name that matches no page leaves the current page showing, with no complaint.
    for (int i = 0; i < window.form()->stackedWidget->count(); ++i) {
        if (window.form()->stackedWidget->widget(i)->objectName() == page)
            window.changePage(i);
    }
    ModelPlan plan;
    // The ids keep the poll table's order, whichever page is shown.
    for (const PollRow &row : pollTable())
        plan.statusCmdList.append(row.id);
    plan.multiCommands = batch;
    plan.fwSupported = true;
    emit window.controller<ModelSetupController>()->modelSetUp(plan);
}
