/*
 * Sends the CAN settings, filter, pusher, reset and log-start requests as lines built by
 * CanCommands, and runs a timer that reports an error status when a bus log guard runs out. Writes
 * that carry field values pass through refused() first, and a refusal ends in the setting's own
 * signal with false instead of a request. The guard methods share canLogTimer, which
 * endCanLogGuard() puts back to null.
 */
#include "commands/deviceinterface.h"

#include "commands/cancommands.h"
#include "core/clock.h"

#include <QDebug>
#include <QTimer>

// The live (layer 1) CAN settings and the CAN bus log capture. The lines are
// built by CanCommands; a value that would change what a line does never
// goes out: the refusal is logged and reported as the request's failure, so
// the page waiting for the answer leaves its waiting state.

namespace {

// The test is isNull() and not isEmpty(): a null string means that no field was objected to, while
// an empty but non-null one still counts as a refusal. The log line names the setting only, not
// the value.
bool refused(const QString &what, const QString &value)
{
    if (value.isNull())
        return false;
    qWarning().noquote() << QStringLiteral("%1 refused: a value holds a separator or a line end/C:12").arg(what);
    return true;
}

} // namespace

void DeviceInterface::writeCurrentCanBaseProg(uint prog)
{
    // A uint cannot hold a separator or a line end, so this write needs no refused() check.
    sendRequest(CMD_BASECONFIG_CURRENT_WRITE, CanCommands::baseProgramLine(prog));
}

void DeviceInterface::discartCurrentCanBaseProg()
{
    sendRequest(CMD_CANRESET_BASE_EXEC, CanCommands::resetLine(CanCommands::Reset::Base));
}

void DeviceInterface::setCurrentCan0Params(can_params_t canParams)
{
    if (refused(QStringLiteral("CAN0 setting"), CanCommands::unsafeField(canParams))) {
        emit can0CurrentParamsSet(false, can_params_t());
        return;
    }
    sendRequest(CMD_CANMODE_CURRENT_WRITE, CanCommands::modeLine(0, canParams));
}

void DeviceInterface::setCurrentCan1Params(can_params_t canParams)
{
    if (refused(QStringLiteral("CAN1 setting"), CanCommands::unsafeField(canParams))) {
        emit can1CurrentParamsSet(false, can_params_t());
        return;
    }
    sendRequest(CMD_CANMODE1_CURRENT_WRITE, CanCommands::modeLine(1, canParams));
}

void DeviceInterface::resetCurrentCan0Params()
{
    sendRequest(CMD_CANRESET_CAN0_EXEC, CanCommands::resetLine(CanCommands::Reset::Can0));
}

void DeviceInterface::resetCurrentCan1Params()
{
    sendRequest(CMD_CANRESET_CAN1_EXEC, CanCommands::resetLine(CanCommands::Reset::Can1));
}

void DeviceInterface::resetCanCurrentConfig()
{
    sendRequest(CMD_CANRESET_ALL_EXEC, CanCommands::resetLine(CanCommands::Reset::All));
}

void DeviceInterface::writeCurrentCanFilter(CanFilterMap canFltChanges)
{
    // One bad entry refuses the whole map; no line with the remaining entries goes out.
    if (refused(QStringLiteral("CAN filter"), CanCommands::unsafeField(canFltChanges))) {
        emit currentCanFilterUpdated(false, {});
        return;
    }
    sendRequest(CMD_CANFILTER_CURRENT_WRITE, CanCommands::filterLine(canFltChanges));
}

void DeviceInterface::writeCurrentCanPusher(CanPusherMap canPushChanges)
{
    if (refused(QStringLiteral("CAN pusher"), CanCommands::unsafeField(canPushChanges))) {
        emit currentCanPusherUpdated(false, {});
        return;
    }
    sendRequest(CMD_CANPUSH_CURRENT_WRITE, CanCommands::pusherLine(canPushChanges));
}

void DeviceInterface::discartCurrentCanFilter()
{
    sendRequest(CMD_CANRESET_FILTER_EXEC, CanCommands::resetLine(CanCommands::Reset::Filter));
}

void DeviceInterface::discartCurrentCanPusher()
{
    sendRequest(CMD_CANRESET_PUSHER_EXEC, CanCommands::resetLine(CanCommands::Reset::Pusher));
}

void DeviceInterface::startLogCanBus()
{
    sendRequest(CMD_SYSLOG_CANLOG_EXEC, CanCommands::logStartLine());
}

void DeviceInterface::endCanLogGuard()
{
    if (!canLogTimer)
        return;
    canLogTimer->stop();
    // logsCanBusTimeout() gets here from this timer's own timeout signal, so the object must
    // outlive the call; a direct delete would destroy the sender while it is still emitting. The
    // null pointer set next makes a second call return early.
    canLogTimer->deleteLater();
    canLogTimer = nullptr;
}

void DeviceInterface::startCanLogGuard()
{
    // A start while a guard is running replaces its timer, so the wait is counted anew from the
    // latest call.
    if (canLogTimer)
        canLogTimer->deleteLater();
    canLogTimer = new QTimer(this);
    canLogTimer->setSingleShot(true);
    connect(canLogTimer, &QTimer::timeout, this, &DeviceInterface::logsCanBusTimeout);
    Clock::start(canLogTimer, canLogGuardMs);
    core->setPending(CMD_NONE);
    core->resetDebugMessages();
}

void DeviceInterface::logsCanBusTimeout()
{
    // The guard ends before the status goes out: a directly connected slot that starts a new guard
    // would otherwise have its fresh timer removed here.
    endCanLogGuard();
    emit changeDeviceStatus(DEV_CAN_LOG_ERROR);
}
