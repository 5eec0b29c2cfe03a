#pragma once

#include "shell/featurecontroller.h"

#include "can/cansshematicform.h"
#include "form/pageview.h"
#include "form/pagewidgets/canbasepage.h"
#include "form/pagewidgets/frame.h"

#include <QPointer>


// The CAN wiring schematics button of the frame: every press opens a new
// schematics window with its own connection to the update server.
class CanSchematicsController : public FeatureController
{
    Q_OBJECT

public:
    explicit CanSchematicsController(const WindowContext &context);

    void wire() override;

    // The window opened last (null once it has closed).
    CansShematicForm *lastForm() const { return cansShematicForm; }

public slots:
    void openCanSchematicForm();

private:
    const PageView<CanBasePageWidgets, FrameWidgets> ui;

    QPointer<CansShematicForm> cansShematicForm;
};
