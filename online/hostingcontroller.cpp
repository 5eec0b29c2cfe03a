#include "online/hostingcontroller.h"

#include <QTimer>

HostingController::HostingController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("hosting")),
      vehicleInfoTimer(new QTimer(this))
{
    vehicleInfoTimer->setObjectName(QStringLiteral("vehicleInfoTimer"));
}
