#include "shell/deviceactionscontroller.h"

#include <QTimer>

namespace {

constexpr int RestartWaitMs = 5000;

} // namespace

DeviceActionsController::DeviceActionsController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("deviceActions")),
      rebootTimer(new QTimer(this))
{
    rebootTimer->setObjectName(QStringLiteral("rebootTimer"));
    rebootTimer->setSingleShot(true);
}

void DeviceActionsController::waitForRestart()
{
    rebootTimer->start(RestartWaitMs);
}

void DeviceActionsController::stopWaitingForRestart()
{
    rebootTimer->stop();
}

bool DeviceActionsController::isWaitingForRestart() const
{
    return rebootTimer->isActive();
}
