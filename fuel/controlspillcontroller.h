#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/checkcalibrationflspage.h"
#include "form/pagewidgets/checkcalibrationpage.h"
#include "form/pagewidgets/checkcalibrationreportpage.h"
#include "form/pagewidgets/checkcalibrationspillpage.h"
#include "form/pagewidgets/flslevelspillpage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/servicepage.h"
#include "fuel/levelsampling.h"
#include "fuel/spilldocs.h"
#include "services/fuelsamples.h"

#include <QJsonArray>
#include <QPointer>

class FuelSensorController;
class SpillHosting;
class ModelSetupController;
class PollActivities;
class QComboBox;
class QTimer;
class WaitNextCalibrationForm;

// The control spill (pages 45 to 49 of the service group): the job and tank
// data, the choice and checks of the sensors, their smoothing switched off,
// portions drained or filled while the hosting service's volume is compared
// with the expected one, the smoothing set back, and the spill's passport
// and CSV file in spill_reports.
class ControlSpillController : public FeatureController, public FuelSampleSink
{
    Q_OBJECT

public:
    ControlSpillController(const WindowContext &context, FuelSensorController &fuelSensors,
                           SpillHosting &hosting, ModelSetupController &modelSetup,
                           PollActivities &statusPoll);
    ~ControlSpillController() override;

    void wire() override;

    bool isRunning() const;
    WaitNextCalibrationForm *stepDialog() const { return dialog; }
    int stepCounter() const { return calibrationStepCounter; }
    double expectedVolume() const { return spillCount; }
    double serverVolume() const { return serverVolumeValue; }
    double deviation() const { return spillDeviation; }
    QTimer *stepTimer() const { return spillTimer; }
    const QByteArray &csvData() const { return spillCsvData; }

    bool waitingForSample() const override;
    void tank1Sample(std::optional<quint16> level) override;
    void tank2Sample(std::optional<quint16> level) override;
    void bothSample(std::optional<quint16> level1, std::optional<quint16> level2) override;

    // The steps of the wizard, also reached from the smoothing answers and
    // the step dialog.
    void getCalibrationValues();
    void confirmCalibrationSpill(double spill, bool endFlag);
    void parseServerValues(const QJsonArray &sensors);
    // The tank volume the hosting service gives for the vehicle: it goes into
    // the tank volume field, and a refusal of it names the service.
    void takeServerTankVolume(const QString &volume);
    void endingCheckCalibrationSpill();
    // The documents: into `folder` under their names, or where the installer
    // chooses when it is empty. False when nothing was written.
    bool createCheckCalibrationSpillReport(const QString &folder);
    bool createSpillCsvFiles(const QString &folder);
    SpillDocInput documentInput() const;

protected:
    void retranslate() override;

private:
    const PageView<CheckCalibrationPageWidgets, CheckCalibrationFlsPageWidgets, FlsLevelSpillPageWidgets,
                   CheckCalibrationSpillPageWidgets, CheckCalibrationReportPageWidgets, ServicePageWidgets,
                   FrameWidgets> ui;

    void showNextStepText();
    void openWizard();
    void gotoTankInformationPage();
    void enableFls2(bool on);
    void sourceChanged(int tank, int index);
    void goToSpillPage();
    void backFromLevelsPage();
    void disableSmoothAfterCalibration();
    void checkCalibrationSpill();
    void fixStep();
    void nextCheckCalibrationSpillStep();
    void stopCheckCalibrationSpill();
    void continueSpill();
    void endSpill();
    void closeWizard();
    void removeAllCheckCalibrationSpillData();
    void setRunning(bool on);
    bool writeSmoothing(bool switchOff);
    void exportCsv();

    FuelSensorController &fuelSensors;
    SpillHosting &hosting;
    ModelSetupController &modelSetup;
    PollActivities &statusPoll;

    QTimer *spillTimer;
    QPointer<WaitNextCalibrationForm> dialog;
    LevelSampler sampler;
    StepClock clock;
    int spillTickMs = 1000;
    int calibrationStepCounter = 0;
    double spillCount = 0;
    double serverVolumeValue = 0;
    double spillDeviation = 0;
    bool lastSpillConfirmEndFlag = false;
    QString reportDate, reportDateForCsv, reportStartTime, reportEndTime, reportLat, reportLon;
    QByteArray spillCsvData;
    LBS_PARAMS lbsParams;
    QString serverTankVolume; // the text the hosting service put into the field last
};

// Hands the level samples to whichever wizard waits for them.
class FuelSampleSinks : public QObject, public FuelSampleSink
{
public:
    FuelSampleSinks(FuelSampleSink &first, FuelSampleSink &second, QObject *parent)
        : QObject(parent), first(first), second(second)
    {
    }
    bool waitingForSample() const override { return first.waitingForSample() || second.waitingForSample(); }
    void tank1Sample(std::optional<quint16> level) override { waiting().tank1Sample(level); }
    void tank2Sample(std::optional<quint16> level) override { waiting().tank2Sample(level); }
    void bothSample(std::optional<quint16> level1, std::optional<quint16> level2) override
    {
        waiting().bothSample(level1, level2);
    }

private:
    FuelSampleSink &waiting() { return first.waitingForSample() ? first : second; }
    FuelSampleSink &first;
    FuelSampleSink &second;
};
