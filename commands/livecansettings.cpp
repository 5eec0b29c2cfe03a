#include "commands/livecansettings.h"

#include "commands/cancommands.h"
#include "commands/deviceinterface.h"
#include "core/clock.h"

#include <QDebug>
#include <QTimer>

namespace {

bool refused(const QString &what, const QString &value)
{
    if (value.isNull())
        return false;
    qWarning().noquote() << QStringLiteral("%1 refused: a value holds a separator or a line end/C:12").arg(what);
    return true;
}

} // namespace

LiveCanSettings::LiveCanSettings(DeviceInterface &device)
    : QObject(&device), dev(device)
{
}

void LiveCanSettings::writeCurrentCanBaseProg(uint prog)
{
    dev.sendRequest(CMD_BASECONFIG_CURRENT_WRITE, CanCommands::baseProgramLine(prog));
}

void LiveCanSettings::discartCurrentCanBaseProg()
{
    dev.sendRequest(CMD_CANRESET_BASE_EXEC, CanCommands::resetLine(CanCommands::Reset::Base));
}

void LiveCanSettings::setCurrentCan0Params(can_params_t canParams)
{
    if (refused(QStringLiteral("CAN0 setting"), CanCommands::unsafeField(canParams))) {
        emit dev.can0CurrentParamsSet(false, can_params_t());
        return;
    }
    dev.sendRequest(CMD_CANMODE_CURRENT_WRITE, CanCommands::modeLine(0, canParams));
}

void LiveCanSettings::setCurrentCan1Params(can_params_t canParams)
{
    if (refused(QStringLiteral("CAN1 setting"), CanCommands::unsafeField(canParams))) {
        emit dev.can1CurrentParamsSet(false, can_params_t());
        return;
    }
    dev.sendRequest(CMD_CANMODE1_CURRENT_WRITE, CanCommands::modeLine(1, canParams));
}

void LiveCanSettings::resetCurrentCan0Params()
{
    dev.sendRequest(CMD_CANRESET_CAN0_EXEC, CanCommands::resetLine(CanCommands::Reset::Can0));
}

void LiveCanSettings::resetCurrentCan1Params()
{
    dev.sendRequest(CMD_CANRESET_CAN1_EXEC, CanCommands::resetLine(CanCommands::Reset::Can1));
}

void LiveCanSettings::resetCanCurrentConfig()
{
    dev.sendRequest(CMD_CANRESET_ALL_EXEC, CanCommands::resetLine(CanCommands::Reset::All));
}

void LiveCanSettings::writeCurrentCanFilter(CanFilterMap canFltChanges)
{
    if (refused(QStringLiteral("CAN filter"), CanCommands::unsafeField(canFltChanges))) {
        emit dev.currentCanFilterUpdated(false, {});
        return;
    }
    dev.sendRequest(CMD_CANFILTER_CURRENT_WRITE, CanCommands::filterLine(canFltChanges));
}

void LiveCanSettings::writeCurrentCanPusher(CanPusherMap canPushChanges)
{
    if (refused(QStringLiteral("CAN pusher"), CanCommands::unsafeField(canPushChanges))) {
        emit dev.currentCanPusherUpdated(false, {});
        return;
    }
    dev.sendRequest(CMD_CANPUSH_CURRENT_WRITE, CanCommands::pusherLine(canPushChanges));
}

void LiveCanSettings::discartCurrentCanFilter()
{
    dev.sendRequest(CMD_CANRESET_FILTER_EXEC, CanCommands::resetLine(CanCommands::Reset::Filter));
}

void LiveCanSettings::discartCurrentCanPusher()
{
    dev.sendRequest(CMD_CANRESET_PUSHER_EXEC, CanCommands::resetLine(CanCommands::Reset::Pusher));
}

void LiveCanSettings::startLogCanBus()
{
    dev.sendRequest(CMD_SYSLOG_CANLOG_EXEC, CanCommands::logStartLine());
}

void LiveCanSettings::endCanLogGuard()
{
    if (!canLogTimer)
        return;
    canLogTimer->stop();
    canLogTimer->deleteLater();
    canLogTimer = nullptr;
}

void LiveCanSettings::startCanLogGuard()
{
    if (canLogTimer)
        canLogTimer->deleteLater();
    canLogTimer = new QTimer(this);
    canLogTimer->setSingleShot(true);
    connect(canLogTimer, &QTimer::timeout, this, &LiveCanSettings::logsCanBusTimeout);
    Clock::start(canLogTimer, canLogGuardMs);
    dev.linkCore().setPending(CMD_NONE);
    dev.linkCore().resetDebugMessages();
}

void LiveCanSettings::logsCanBusTimeout()
{
    endCanLogGuard();
    emit dev.changeDeviceStatus(DEV_CAN_LOG_ERROR);
}
