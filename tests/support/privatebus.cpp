/*
 * Starts dbus-daemon in the foreground and reads its address from standard output.
 */
#include "privatebus.h"

bool PrivateBus::start()
{
    if (!daemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")}))
        return false;
    const QString rest = daemon.waitFor(QStringLiteral("unix:"), 5000);
    // waitFor() cuts the prefix off, so it is put back.
    busAddress = rest.isNull() ? QString() : QStringLiteral("unix:") + rest;
    return !busAddress.isEmpty();
}
