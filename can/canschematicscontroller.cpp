/*
 * Opens a schematics window from either of two buttons, both connected in wire to the same slot.
 */
#include "can/canschematicscontroller.h"

#include "can/cansshematicform.h"
#include "shell/mainwindow.h"

#include <QPushButton>

CanSchematicsController::CanSchematicsController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canSchematics")),
      ui(context.ui)
{
}

void CanSchematicsController::wire()
{
    // The frame's button and the CAN base page's "Список схем" open the same window.
    connect(ui->canSchematicButton, &QPushButton::pressed, this, &CanSchematicsController::openCanSchematicForm);
    connect(ui->openCanScmListPushButton, &QPushButton::clicked, this, &CanSchematicsController::openCanSchematicForm);
}

void CanSchematicsController::openCanSchematicForm()
{
    // Only the pointer moves on to the new window: one opened earlier stays open, and lastForm no
    // longer returns it.
    cansShematicForm = new CansShematicForm(window);
    cansShematicForm->show();
}
