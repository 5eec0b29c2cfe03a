#pragma once

#include "faketransport.h"
#include "simtracker.h"

#include "link/deviceinterface.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

// A DeviceInterface on an in-process tracker over USB, for feeding it one
// answer under a chosen outstanding request and looking at what followed.
struct AnswerRig
{
    AnswerRig()
    {
        link.setTransport(usb = new FakeTransport(TrackerTransport::Kind::Usb, &tracker));
        usb->setPortName(QStringLiteral("ttyACM-test"));
        usb->open();
        link.setConfigurationObject(&readCopy);
        QObject::connect(usb, &TrackerTransport::readyRead, &link, &DeviceInterface::readComPortData,
                         Qt::UniqueConnection);
        link.setDeviceConnected(true); // as after a connection
        QObject::connect(&link, &DeviceInterface::getSupportedCommands, &link, [] { return QList<int>(); });
        QObject::connect(&link, &DeviceInterface::getMultiCmdSupport, &link, [] { return false; });
    }

    // The answer line arrives while id is outstanding.
    void answer(quint16 id, const QString &line, bool writeMode = false)
    {
        link.setPendingCommand(id);
        link.setWriteMode(writeMode);
        usb->writes.clear();
        usb->inject(line.toUtf8() + "\r\n");
    }

    // The lines put on the wire since the last answer(), without their CR LF.
    QStringList wire() const
    {
        QStringList lines;
        for (const QByteArray &bytes : usb->writes)
            lines.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
        return lines;
    }

    SimTracker tracker;
    DeviceInterface link;
    FakeTransport *usb = nullptr;
    QJsonObject readCopy;
};
