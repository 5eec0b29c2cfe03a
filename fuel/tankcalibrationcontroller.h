#pragma once

#include "shell/featurecontroller.h"

// The tank calibration wizard (the calibration group of the navigation
// list): whether a calibration runs, its settings, and the report files it
// writes.
class TankCalibrationController : public FeatureController
{
    Q_OBJECT

public:
    explicit TankCalibrationController(const WindowContext &context);

    void wire() override;
    void reset() override;

    // A calibration runs: the navigation list stays locked.
    bool isRunning() const { return running; }
    void setRunning(bool on);

signals:
    void generateReportFinished();

    // Whether an unfinished calibration is stored.
    bool storedCalibrationCheckNeeded();
    // The stored calibration is to go on, or to be dropped for a new one.
    void resumeNeeded();
    void restartNeeded();

private:
    void readSettings();
    void enterWizard();
    void setSecondTankFields();
    bool waitForReport();

    bool running = false;
    bool fiveMinWaiting = false;
    bool reportInProgress = false;
};
