#pragma once

#include "faketransport.h"
#include "filedialoganswer.h"
#include "promptscript.h"
#include "simtracker.h"

#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include <QMap>
#include <QStringList>

// The window over an in-process USB link to a simulated tracker of one model,
// with the status polling off, so that the lines on the wire are those of
// the CAN pages.
struct CanWindowRig
{
    using Groups = QMap<QString, QMap<QString, QString>>;

    explicit CanWindowRig(const QString &model = QStringLiteral("Orvik704"))
    {
        tracker.identity.model = model;
        tracker.identity.options = QStringLiteral("CAN CAN1");
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        window.controller<StatusPollController>()->setSurvey(false);
        link = window.link();
        link->setTransport(usb = new FakeTransport(TrackerTransport::Kind::Usb, &tracker));
        usb->setPortName(QStringLiteral("ttyACM-test"));
        usb->open();
        link->setDeviceConnected(true);
        QObject::connect(usb, &TrackerTransport::readyRead, link, &DeviceInterface::readComPortData);
        window.show();
    }

    // A configuration read of this model that ends with `groups` in the read
    // copy, as far as the pages see it: the read starts, the model is set up,
    // the pages are filled and the tracker is ready.
    void read(const Groups &groups, const QString &firmware = QStringLiteral("3.2.5"))
    {
        window.setGlobalState(DEV_READ_CONFIG);
        const QString model = tracker.identity.model;
        const QString identity[6] = {firmware, tracker.identity.options, model.mid(5), model,
                                     QStringLiteral("861234567890123"), QStringLiteral("AVL0012345")};
        window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
        ConfigController *config = window.controller<ConfigController>();
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            for (auto field = group.value().cbegin(); field != group.value().cend(); ++field)
                config->setReadValue(group.key(), field.key(), field.value());
        }
        config->readXmlBuffer({});
    }

    void showPage(int row) { window.changePage(row); }

    // The lines put on the wire since the last clear, without their CR LF.
    QStringList wire() const
    {
        QStringList lines;
        for (const QByteArray &bytes : usb->writes)
            lines.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
        return lines;
    }
    void clearWire() { usb->writes.clear(); }

    QStringList texts() const
    {
        QStringList all;
        for (const Prompt::Request &request : prompts.asked)
            all.append(request.text);
        return all;
    }

    template<class T>
    T *child(const QString &name) const
    {
        return window.findChild<T *>(name);
    }

    // The texts as written: the window is built in Russian.
    bool russian = (writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru")), true);
    PromptScript prompts;
    SimTracker tracker;
    ProgramWindow window;
    DeviceInterface *link = nullptr;
    FakeTransport *usb = nullptr;
};

