#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/ecodrivepage.h"

// The eco-driving page: the tracker's eco-driving mode and calibration
// values, its peak values, and the position and inclinometer calibrations,
// which run on the tracker once the user confirms.
class EcoDrivingController : public FeatureController
{
    Q_OBJECT

public:
    explicit EcoDrivingController(const WindowContext &context);

    void wire() override;

    // The mode's text; empty for a value the tracker should not send.
    static QString modeText(int mode);

public slots:
    void calibratePosition();
    void calibrateInclinometer();
    void updateEcoConfig(ECO_CONFIG config);
    void updateEcoValues(ECO_VALUES values);

private:
    const PageView<EcoDrivePageWidgets> ui;
};
