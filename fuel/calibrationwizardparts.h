#pragma once

#include <QPointer>

#include <functional>

class QTimer;
struct CalibrationRun;
struct LBS_PARAMS;
class WaitNextCalibrationForm;
namespace QtCharts {
class QChartView;
class QLineSeries;
} // namespace QtCharts

// The pieces of the tank calibration wizard that its end and its resume work
// on, handed over by the wizard.
struct CalibrationWizardParts
{
    CalibrationRun &run;
    QTimer *calibrationTimer;
    QPointer<WaitNextCalibrationForm> &stepDialog;
    QtCharts::QChartView *plot1View;
    QtCharts::QChartView *plot2View;
    QtCharts::QLineSeries *tank1Series;
    QtCharts::QLineSeries *tank1Fls2Series;
    QtCharts::QLineSeries *tank2Series;
    bool &reportInProgress;
    const LBS_PARAMS &lbsParams;
    // The step tables and chart ranges set up as the start does.
    std::function<void()> setUpTables;
    std::function<void()> setChartRanges;
};
