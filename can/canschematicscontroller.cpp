#include "can/canschematicscontroller.h"

#include "can/cansshematicform.h"
#include "form/mainwindowform.h"
#include "shell/mainwindow.h"

#include <QPushButton>

CanSchematicsController::CanSchematicsController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canSchematics"))
{
}

void CanSchematicsController::wire()
{
    connect(ui->canSchematicButton, &QPushButton::pressed, this, &CanSchematicsController::openCanSchematicForm);
}

void CanSchematicsController::openCanSchematicForm()
{
    cansShematicForm = new CansShematicForm(window);
    cansShematicForm->show();
}
