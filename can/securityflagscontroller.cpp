/*
 * Gives every press of the page's button its own vehicle state window and fans the controller's
 * three word signals out to it. A new window shows no word until the next signal comes.
 */
#include "can/securityflagscontroller.h"

#include "can/securityflagsform.h"
#include "shell/mainwindow.h"

#include <QPushButton>

SecurityFlagsController::SecurityFlagsController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("securityFlags")),
      ui(context.ui)
{
}

void SecurityFlagsController::wire()
{
    connect(ui->showSecurityStateFlags, &QPushButton::clicked, this,
            &SecurityFlagsController::showSecurityStateFlags);
}

SecurityFlagsForm *SecurityFlagsController::showSecurityStateFlags()
{
    auto *form = new SecurityFlagsForm(window);
    // Qt drops these connections when the form or the controller is destroyed.
    connect(this, &SecurityFlagsController::updateSflags, form, &SecurityFlagsForm::updateSflags);
    connect(this, &SecurityFlagsController::updatePflags, form, &SecurityFlagsForm::updatePflags);
    connect(this, &SecurityFlagsController::updateWAflags, form, &SecurityFlagsForm::updateWAflags);
    form->show();
    return form;
}
