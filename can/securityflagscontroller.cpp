#include "can/securityflagscontroller.h"

#include "can/securityflagsform.h"
#include "form/mainwindowform.h"
#include "monitor/livestatuscontroller.h"
#include "shell/mainwindow.h"

#include <QPushButton>

SecurityFlagsController::SecurityFlagsController(const WindowContext &context, LiveStatusController &liveStatus)
    : FeatureController(context, QStringLiteral("securityFlags")),
      liveStatus(liveStatus)
{
}

void SecurityFlagsController::wire()
{
    connect(ui->showSecurityStateFlags, &QPushButton::clicked, this,
            &SecurityFlagsController::showSecurityStateFlags);
    connect(&liveStatus, &LiveStatusController::updateSflags, this, &SecurityFlagsController::updateSflags);
    connect(&liveStatus, &LiveStatusController::updatePflags, this, &SecurityFlagsController::updatePflags);
    connect(&liveStatus, &LiveStatusController::updateWAflags, this, &SecurityFlagsController::updateWAflags);
}

SecurityFlagsForm *SecurityFlagsController::showSecurityStateFlags()
{
    auto *form = new SecurityFlagsForm(window);
    connect(this, &SecurityFlagsController::updateSflags, form, &SecurityFlagsForm::updateSflags);
    connect(this, &SecurityFlagsController::updatePflags, form, &SecurityFlagsForm::updatePflags);
    connect(this, &SecurityFlagsController::updateWAflags, form, &SecurityFlagsForm::updateWAflags);
    form->show();
    return form;
}
