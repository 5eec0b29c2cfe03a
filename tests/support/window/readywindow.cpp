/*
 * Puts the program window on an in-process USB link, so a test starts with a tracker that counts
 * as ready. The port search stops before the fake transport goes in, and the connected flag is set
 * before the ready state.
 */
#include "readywindow.h"

#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include <QObject>

FakeTransport *attachFakeTracker(MainWindow &window, SimTracker *tracker, const QString &portName)
{
    window.controller<UsbDiscoveryController>()->searchTimer()->stop(); // no port search
    DeviceInterface *link = window.link();
    auto *usb = new FakeTransport(TrackerTransport::Kind::Usb, tracker);
    link->setTransport(usb);
    usb->setPortName(portName);
    usb->open();
    // Should this same connection already exist, Qt::UniqueConnection refuses the second, so one
    // readyRead is not read twice.
    QObject::connect(usb, &TrackerTransport::readyRead, link, &DeviceInterface::readComPortData,
                     Qt::UniqueConnection);
    return usb;
}

ReadyWindow::ReadyWindow(QList<Prompt::Button> answers, Poll poll)
    : prompts(std::move(answers))
{
    statusPoll = window.controller<StatusPollController>();
    statusPoll->setSurvey(poll == Poll::On);
    ui = window.form();
    link = window.link();
    usb = attachFakeTracker(window, &tracker);
    link->setDeviceConnected(true);
    window.setGlobalState(DEV_READY);
}

QStringList ReadyWindow::wire() const
{
    QStringList lines;
    // One entry per write: two commands sent in one write share a string.
    for (const QByteArray &bytes : usb->writes)
        lines.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
    return lines;
}

bool ReadyWindow::idle() const
{
    return !link->getDeviceWaitAnswerState();
}
