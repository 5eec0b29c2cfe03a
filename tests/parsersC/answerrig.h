#pragma once

#include "linkrig.h"

#include <QObject>

// The shared link rig, for feeding it one answer under a chosen outstanding
// request and looking at what followed.
struct AnswerRig : LinkRig
{
    AnswerRig()
    {
        link.setDeviceConnected(true); // as after a connection
        QObject::connect(&link, &DeviceInterface::getSupportedCommands, &link, [] { return QList<int>(); });
        QObject::connect(&link, &DeviceInterface::getMultiCmdSupport, &link, [] { return false; });
    }

    // The answer line arrives while id is outstanding; wire() then holds
    // only what was sent after it.
    void answer(quint16 id, const QString &line, bool writeMode = false)
    {
        link.setPendingCommand(id);
        link.setWriteMode(writeMode);
        usb->writes.clear();
        usb->inject(line.toUtf8() + "\r\n");
    }
};
