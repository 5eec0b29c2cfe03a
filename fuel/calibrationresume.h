#pragma once

#include "fuel/calibrationwizardparts.h"
#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/tankandflspage.h"
#include "form/pagewidgets/tankcalibrationpage.h"
#include "shell/featurecontroller.h"

#include <QJsonObject>
#include <QObject>

class FuelSensorController;
class TankCalibrationController;

// Goes on with a calibration interrupted by a restart: rebuilds the wizard
// from the state file (form fields, sensor records, report texts, scenario,
// step tables and charts, step number and poured totals) and waits for the
// next pour; refused when the vehicle is more than 100 m from where the
// calibration began.
class CalibrationResume : public QObject
{
    Q_OBJECT

public:
    static constexpr double maximumDistance = 100; // metres

    CalibrationResume(const WindowContext &context, TankCalibrationController &wizard,
                      FuelSensorController &fuelSensors, const CalibrationWizardParts &parts);

    void resumeCalibration();

private:
    bool placeAccepted(const QJsonObject &stored);
    void fillTank1(const QJsonObject &stored, int lastStep);
    void fillTank2(const QJsonObject &stored, int lastStep);
    void newStepDialog();

    MainWindow *window;
    const PageView<TankAndFlsPageWidgets, TankCalibrationPageWidgets, FrameWidgets> ui;
    DeviceInterface *link;
    TankCalibrationController &wizard;
    FuelSensorController &fuelSensors;
    CalibrationWizardParts parts;
};
