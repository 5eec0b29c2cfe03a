#include "can/canpushercontroller.h"

#include "form/mainwindowform.h"

#include <QPushButton>

CanPusherController::CanPusherController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canPusher")),
      pusherValues(PusherCount, 0)
{
    ui->acceptCarPusherPushButton->setEnabled(false);
}
