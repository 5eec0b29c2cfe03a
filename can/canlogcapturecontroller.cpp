#include "can/canlogcapturecontroller.h"

#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QWidget>

CanLogCaptureController::CanLogCaptureController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canLog"))
{
}

void CanLogCaptureController::wire()
{
    reactions->addReaction({DEV_CAN_LOG_STARTED}, this, &CanLogCaptureController::onCaptureStarted);
    reactions->addReaction({DEV_CAN_LOG_ERROR}, this, &CanLogCaptureController::onCaptureFailed);
}

void CanLogCaptureController::onCaptureStarted(DevStates)
{
    emit waitFormNeeded();
}

// No CAN data came: the tracker's debug output goes off and the log closes
// before the window returns to ready and says so.
void CanLogCaptureController::onCaptureFailed(DevStates)
{
    link->activateDebugMode(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    link->stopWriteBinLogFile();
    window->setGlobalState(DEV_READY);
    if (waitForm)
        waitForm->deleteLater();
}
