#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/gnssmonitorpage.h"
#include "form/pagewidgets/statuspage.h"

#include <QPointer>

#include <Qt3DCore/QTransform>


class ModelSetupController;

// The tracker's raw accelerometer values on the status page, and on the GNSS
// monitor page the verdict on how it is mounted, which also turns the
// tracker's 3D model the same way up. Without the 3D view there is no
// verdict: the last one stays.
class MountingController : public FeatureController
{
    Q_OBJECT

public:
    MountingController(const WindowContext &context, ModelSetupController &modelSetup);

    void wire() override;
    void reset() override;

    // The 3D view's model transform, once the view exists.
    void setTerminalTransform(Qt3DCore::QTransform *transform) { terminalTransform = transform; }
    // The last verdict was good (read by the system report).
    bool accValuesOk() const { return accOk; }

public slots:
    void updateAccValues(ACC_VALUES values);

private:
    const PageView<GnssMonitorPageWidgets, StatusPageWidgets> ui;

    ModelSetupController &modelSetup;
    QPointer<Qt3DCore::QTransform> terminalTransform;
    bool accOk = false;
};
