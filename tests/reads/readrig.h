#pragma once

#include "faketransport.h"
#include "simtracker.h"

#include "link/deviceinterface.h"
#include "shell/apppaths.h"
#include "shell/settings.h"

#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// A DeviceInterface on an in-process tracker over USB, with a test catalogue:
// the read list and the batch permission are plain members the test sets.
struct ReadRig
{
    ReadRig()
    {
        link.setTransport(usb = new FakeTransport(TrackerTransport::Kind::Usb, &tracker));
        usb->setPortName(QStringLiteral("ttyACM-test"));
        usb->open();
        link.setConfigurationObject(&readCopy);
        // As readConfiguration() does for the link it reads from.
        QObject::connect(usb, &TrackerTransport::readyRead, &link, &DeviceInterface::readComPortData,
                         Qt::UniqueConnection);
        QObject::connect(&link, &DeviceInterface::getSupportedCommands, &link, [this] { return readList; });
        QObject::connect(&link, &DeviceInterface::getMultiCmdSupport, &link, [this] { return batches; });
        // What the state display does with the states it is shown.
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            if (state == DEV_CONNECTED || state == DEV_READY)
                link.setDeviceConnected(true);
            else if (state == DEV_DISCONNECTED)
                link.setDeviceConnected(false);
        });
    }

    // The lines put on the wire, without their CR LF.
    QStringList wire() const
    {
        QStringList lines;
        for (const QByteArray &bytes : usb->writes)
            lines.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
        return lines;
    }

    // Shortens the answer time-outs; the link reads its settings when it is created.
    static void useShortTimeouts(int ms)
    {
        QFile::remove(AppPaths::settingsFile());
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), ms);
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbWriteTimeout"), ms);
    }

    SimTracker tracker;
    DeviceInterface link;
    FakeTransport *usb = nullptr;
    QJsonObject readCopy;
    QList<int> readList;
    bool batches = false;
};
