#pragma once

#include "linkrig.h"

#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QString>

// The shared link rig with a test catalogue: the read list and the batch
// permission are plain members the test sets.
struct ReadRig : LinkRig
{
    ReadRig()
    {
        link.setReadListSource([this] { return readList; });
        link.setBatchPermission([this] { return batches; });
        // What the state display does with the states it is shown.
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            if (state == DEV_CONNECTED || state == DEV_READY)
                link.setDeviceConnected(true);
            else if (state == DEV_DISCONNECTED)
                link.setDeviceConnected(false);
        });
    }

    // Answer time-outs of `ms` milliseconds: one second in the settings (the
    // least they take), run faster through the clock's scale. The link reads
    // its settings when it is created.
    static void useShortTimeouts(int ms)
    {
        QFile::remove(AppPaths::settingsFile());
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 1000);
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbWriteTimeout"), 1000);
        Clock::setScale(ms / 1000.0);
    }

    QList<int> readList;
    bool batches = false;
};
