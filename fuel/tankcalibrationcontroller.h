#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/calibrationreportpage.h"
#include "form/pagewidgets/checkcalibrationflspage.h"
#include "form/pagewidgets/checkcalibrationpage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/generalinfopage.h"
#include "form/pagewidgets/tankandflspage.h"
#include "form/pagewidgets/tankcalibrationpage.h"
#include "fuel/calibrationsteps.h"
#include "commands/records.h"
#include "fuel/calibrationplan.h"
#include "fuel/calibrationstate.h"
#include "fuel/levelsampling.h"
#include "fuel/waitnextcalibrationform.h"
#include "services/fuelsamples.h"

#include <QJsonObject>
#include <QPointer>

#include <optional>

class FuelSensorController;
class ModelSetupController;
class PollActivities;
class QTableWidget;
class QTimer;
namespace QtCharts {
class QChartView;
class QLineSeries;
}

// The texts of the passport, the CSV file and the state file.
struct CalibrationReportTexts
{
    QString reportDate;
    QString reportDateForCsv;
    QString reportStartTimeTank1;
    QString reportEndTimeTank1;
    QString reportStartTimeTank2;
    QString reportEndTimeTank2;
    QString reportLat;
    QString reportLon;
    QString fuelTemperature;
};

// The calibration in progress as one record: what the steps, the state
// file and the documents need.
struct CalibrationRun
{
    bool calibrationStarted = false;
    int calibrationScenario = 0;
    int tankCalibrationTickMs = 2000;
    int calibrationStepCounter = 0;
    double spillCount = 0;
    CalibrationSteps::PairState pair; // previous levels and credited volumes of two sensors
    bool lastConfirmEndFlag = false;
    LevelSampler sampler;
    StepClock clock;
    CalibrationReportTexts report;
};

// The tank calibration wizard (rows 14 to 18 of the navigation list): the
// job and tank pages, the start with its checks, the steps with their
// sampling, step dialog, tables and charts, and the state file that lets an
// interrupted calibration go on.
class TankCalibrationController : public FeatureController, public FuelSampleSink
{
    Q_OBJECT

public:
    TankCalibrationController(const WindowContext &context, FuelSensorController &fuelSensors,
                              ModelSetupController &modelSetup, PollActivities &statusPoll);
    ~TankCalibrationController() override;

    void wire() override;
    void reset() override;

    // A calibration runs: the navigation list stays locked and the status
    // polling reads the sensors' levels.
    bool isRunning() const { return run.calibrationStarted; }
    void setRunning(bool on);
    const CalibrationRun &calibration() const { return run; }
    WaitNextCalibrationForm *stepDialog() const { return waitNextCalibrationForm; }
    CalibrationStateFile &stateFile() { return calibrationFile; }

    // The level samples of a step (the status polling's fuel answers, routed
    // by the live status): a level, or none where the sensor gave no value,
    // which is left out.
    bool waitingForSample() const override;
    void tank1Sample(std::optional<quint16> level) override;
    void tank2Sample(std::optional<quint16> level) override;
    void bothSample(std::optional<quint16> level1, std::optional<quint16> level2) override;

public slots:
    // "Начать тарировку": checks, the wait for coordinates, the smoothing
    // switch-off and the start; called again after every switch-off answer.
    void startCalibration();
    // The step tick.
    void getCalibrationValues();
    void fiveMinTimeout();
    void confirmNextCalibration(double spill, bool endFlag);
    void stopCalibration();
    // "Продолжить тарировку" after a stop or a step confirmed as the last.
    void continueCalibration();
    // "Закрыть мастер": back to idle, the calibration's data gone.
    void closeWizard();
    // Asks first, then closes the wizard.
    void abortCalibration();

signals:
    void generateReportFinished();
    // "Завершить тарировку" and the end of the smoothing restore: the end
    // of the calibration, its documents and the resume are to follow.
    void calibrationEndNeeded();
    void resumeNeeded();

protected:
    void retranslate() override;

private:
    const PageView<GeneralInfoPageWidgets, TankAndFlsPageWidgets, TankCalibrationPageWidgets,
                   CalibrationReportPageWidgets, CheckCalibrationPageWidgets, CheckCalibrationFlsPageWidgets,
                   FrameWidgets> ui;
    // The whole form, handed on to the end and the resume of a calibration.
    MainWindowForm *const wholeForm;

    // The report has been written, or the close has waited long enough.
    void reportEnded();
    // Pages 15 and 16.
    void readSettings();
    void enterWizard();
    void setSecondTankFields();
    // Once the required job fields are filled: on to the tanks and sensors.
    void showTanksAndSensors();
    void flsSourceChanged(int tank, int index);
    void flsTypeChanged(int tank);
    void enableFls2();
    void enableTank2();
    void enableTankKinds();
    void tankCalculateFlsCalibration(int tank);
    void tankCalculateFlsCalibrationStepsCount(int tank);
    void emptySourceLists();
    void testFill();

    // The start.
    CalibrationPlan::StartInput startInput() const;
    bool checkPlaceAndDate();
    void showAdvice();
    bool switchSmoothingOff();
    void realStart();
    void setUpTables();
    void setChartRanges();
    QJsonObject startKeys() const;

    // Steps.
    void takeSample(const LevelSampler::Display &display);
    void fixStep();
    bool tank2Shown() const;
    void confirmCalibration(double spill, bool endFlag);
    void confirmCalibration2(double spill, bool endFlag);
    void confirmCalibrationMulti(double spill, bool endFlag);
    void recordRow(QTableWidget *table, const QStringList &cells, const QString &key, QJsonObject keys);
    void nextCalibrationStep();
    void plotsInit();

    // The state file.
    bool checkCalibrationFile();
    void addDataToCalibrationFile(const QJsonObject &data);
    void removeAllCalibrationData();
    static void clearTable(QTableWidget *table);

    FuelSensorController &fuelSensors;
    ModelSetupController &modelSetup;
    PollActivities &statusPoll;
    CalibrationRun run;
    CalibrationStateFile calibrationFile;
    CalibrationPlan::CoordinateWait coordinateWait;
    bool fiveMinWaiting = false;
    bool reportInProgress = false;
    bool firmwareNoteShown = false; // the firmware note of this connection
    LBS_PARAMS lbsParams;

    QTimer *calibrationTimer;
    QTimer *fiveMinTimer;
    QTimer *reportWait;            // the bound of a close that waits for the report
    bool closeAfterReport = false; // the user closed the window while a report was written
    QPointer<WaitNextCalibrationForm> waitNextCalibrationForm;
    QtCharts::QChartView *plot1View = nullptr;
    QtCharts::QChartView *plot2View = nullptr;
    QtCharts::QLineSeries *tank1Series = nullptr;
    QtCharts::QLineSeries *tank1Fls2Series = nullptr;
    QtCharts::QLineSeries *tank2Series = nullptr;
};
