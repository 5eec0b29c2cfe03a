#include "link/deviceinterface.h"

#include <QDebug>

// Stand-in for the configuration writer until it is wired in: nothing is sent
// (a write must never end in a restart that writes nothing), the write mode
// ends and the link is ready again.
void DeviceInterface::nextProcessParam()
{
    qWarning().noquote() << "The configuration writer is not available in this build/C:12";
    writeMode = false;
    pendingCmd = CMD_NONE;
    emit changeDeviceStatus(DEV_READY);
}
