#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/checkcalibrationflspage.h"
#include "form/pagewidgets/flslevelspillpage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/rs485page.h"
#include "form/pagewidgets/statuspage.h"
#include "form/pagewidgets/tankandflspage.h"
#include "fuel/flslevelsets.h"
#include "fuel/flsparams.h"
#include "fuel/flssmoothing.h"
#include "fuel/smoothingsequence.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QVector>

#include <functional>
#include <optional>

class FsRequestRouter;
class FlsUpdateFwForm;
class SmoothingSetupForm;
class QLabel;

// What the fuel sensor pages and the calibration wizard share about the
// sensors: the three sensor records, which one the next answers fill, the
// maker chosen, and the state of a running smoothing exchange.
struct FuelSensorState
{
    FLS_PARAMS flsInfo;  // the sensor chosen on the RS-485 page
    FLS_PARAMS fls1Info; // the sensor of tank 1 (calibration, control spill)
    FLS_PARAMS fls2Info; // the sensor of tank 2
    int flsInfoTank = 0; // which record the next answers fill: 0 flsInfo, 1 fls1Info, 2 fls2Info
    bool flsInfoRequested = false; // a control spill chose a sensor: keep its levels before
    int flsManufacturer = 0;       // 0 ESCORT ("Zeriza"), 1 Italon
    QByteArray flsRawAnswer;       // the Italon configuration of the last information answer

    // The smoothing exchange.
    SmoothingSequence::Flags sequence;
    bool smoothExchangeStarted = false;
    int smoothSetFlsCount = 0;
    quint8 smoothSetLevel = 0;
    bool smoothSetupActive = false; // the smoothing dialog of the calibration end is open
    FlsSmoothing::RepeatCounter repeats;

    // Per sensor number of the fuel answers: whether it delivers a level.
    QMap<int, bool> flsSourceMap;
    // The wired sensors of the last fuel answer (levels and temperatures).
    QList<FUEL_PARAMS> fuelReadings;
};

// The fuel level sensors on the tracker's RS-485 line: the RS-485 page
// (sensor choice, smoothing, empty and full level, the sensor report, the
// sensor firmware update), the handling of every sensor answer for the page
// and for the wizards, and the smoothing writes with their sequences.
class FuelSensorController : public FeatureController
{
    Q_OBJECT

public:
    FuelSensorController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;
    void reset() override;
    void retranslate() override;

    FuelSensorState &state() { return sensors; }
    const FuelSensorState &state() const { return sensors; }

    bool isUpdateRunning() const { return updateRunning; }
    const FLS_UPDATE_PARAMS &updateParams() const { return flsUpdateParams; }

    // The configured sensor addresses (group lls_adreses): fill the sensor
    // lists of the pages.
    void showSensorAddresses(const QJsonObject &group);

    // Sets the current level as the full or empty level of sensor 0 (the
    // RS-485 page), 1 or 2, as the page shows that sensor now; the set goes
    // out when the link is free (MainWindow::claimLink). False when no
    // tracker is connected, the user declines, the sensor number is none of
    // these, or the set will not go out (reported: another set waits for its
    // answer, or another sensor request for its pause; or the link refused
    // it). Each set that goes out gets one box, from its own answer or,
    // without one, when its wait is over.
    bool flsSetMaxLevel(int flsNum = 0);
    bool flsSetMinLevel(int flsNum = 0);
    // The level set waiting for its answer.
    const FlsLevelSets &levelSet() const { return levelSets; }

    // The maker chosen ("Zeriza" 0, "Italon" 1) from any maker box.
    void changeFlsManufacturer(int index);
    // Asks the identity of a calibration or spill sensor (tank 1 or 2) once
    // the link is free; `notSent` runs when it is not asked.
    void requestTankSensor(int tank, quint8 address, std::function<void()> notSent = {});
    // One smoothing write of a wizard's sequence, to `sensor` as it is now,
    // once the link is free; `notSent` runs instead when it does not go out
    // (the link busy with another exchange, or another sensor request
    // waiting for its pause), possibly before this returns.
    void writeSmoothing(const FLS_PARAMS &sensor, quint8 level, std::function<void()> notSent = {});
    // The fuel answer of the status polling: which sensors deliver a level.
    void takeFuelLevels(const QList<FUEL_PARAMS> &fuel);
    // The smoothing the sensors keep after a calibration: the dialog runs
    // modally on copies of the two sensor records and stores what it returns.
    // The smoothing dialog of the calibration end, shown beside the window
    // (modal to it); `closed` runs once it has ended, however.
    void showSmoothSetupDialog(std::function<void()> closed);
    // The counters the QML pages read.
    int getLlsFlsCount() const { return llsFlsCount; }

public slots:
    void updateFlsInfo(const QString &answer);
    void updateFlsSmooth(const QString &answer);
    void updateItalonFlsLevels(const QString &answer);
    void answerSetSmoothing(const QString &answer);
    void updateLlsReport(QList<LLS_REPORT> *report);
    void showConfirmedMode(quint8 address, quint8 modeByte);
    // Sends the smoothing chosen on the sensor page to the selected sensor.
    void applyManualSmoothing();
    void changeSmoothParams(const FLS_PARAMS &fls1, const FLS_PARAMS &fls2);

signals:
    // A sensor's current level, for the step dialog: its address, the level
    // and whether a second sensor is in use.
    void updFlsCurLevel(quint8 address, quint32 level, bool useFls2);
    // A smoothing exchange has handed back: the wizard goes on.
    void calibrationStartStepNeeded();
    void calibrationEndStepNeeded();
    void spillSwitchOffStepNeeded();
    void spillEndStepNeeded();

private:
    const PageView<Rs485PageWidgets, TankAndFlsPageWidgets, FlsLevelSpillPageWidgets, CheckCalibrationFlsPageWidgets,
                   StatusPageWidgets, FrameWidgets> ui;

    QLabel *pageLabel(const QWidget *page, const QString &name) const;
    // RS-485 page.
    void flsSourceChanged(int index);
    void flsSmoothTypeChanged();
    void flsSmoothLevelChanged();
    void flsTermoChanged(bool checked);
    void flsMaxLevelChanged();
    void getFlsReport();
    void dutLabelsClear();
    void flsInfoClear();
    void showReport(const QList<LLS_REPORT> &report);
    void showPageSettings(const FLS_PARAMS &sensor);
    bool setLevel(int flsNum, bool full);
    // The address a level set or a smoothing write of sensor 0, 1 or 2 goes
    // to: the entry chosen in the page's list, or the wizard's sensor.
    std::optional<quint8> targetAddress(int flsNum) const;
    // Puts the page's list back on `index` (a choice that was not read).
    void showSensorIndex(int index);
    // A set asked by the page or the smoothing dialog: refused at once while
    // another waits for its answer or a sensor request for its pause, else
    // sent when the link is free.
    bool askLevelSet(const FlsLevelSets::Set &set);
    bool levelSetRefused(const FlsLevelSets::Set &set);
    // Whether sensor 0 (the RS-485 page's list), 1 or 2 (a source of the
    // wizards) is chosen: what a level set or a smoothing write goes to.
    bool sensorChosen(int flsNum) const;
    // The controls that act on a chosen sensor, enabled only while one is.
    void updateSensorControls();
    bool sendLevelSet(const FlsLevelSets::Set &set);
    void levelAnswered(const QString &answer);
    void levelSetFailed(const FlsLevelSets::Set &set, const QString &reason = QString());
    QString sensorName(const FlsLevelSets::Set &set) const;
    QWidget *boxParent(const FlsLevelSets::Set &set) const;
    // False (and logged) while another sensor request waits for its pause:
    // the sensor link would refuse one more. The link's own exchanges are
    // the action table's; this pause is not one of them.
    bool linkTakesRequest(const QString &what);
    static QString notSentText();

    // Answers.
    FLS_PARAMS *record(int tank);
    void storeInformation(int tank, const QString &serial, quint16 fw, const QString &fwText, quint8 address);
    void escortSettings(const QByteArray &frame);
    void italonSettings(const QByteArray &frame);
    void storeTankSettings(int tank, const QByteArray &frame);
    bool twoSensors() const;
    bool wizardRuns() const;
    void continueSequence(SmoothingSequence::Next next);

    // Sensor firmware update (fuelsensorcontroller_update.cpp).
    // Opens the firmware update dialog for the page's sensors.
    void openFirmwareUpdate();
    void showFirmwareDialog();
    void startFlsUpdateFw(const FLS_UPDATE_PARAMS &params);
    void updateFlsFw(bool exists);
    void answerTestFile(int fileSize, quint32 crc);
    bool finishUpdateFlsFw(DevStates state);
    void clearFlsUpdateParams();
    // The same without a logout: nothing was logged in yet.
    void abandonUpdate();
    void setPageLocked(bool locked);
    bool checkFirmwareFile();
    void onFirmwareWritten(DevStates state);
    void onUpdateFailed(DevStates state);
    bool uploadFirmware();

    FsRequestRouter &fileSystem;
    FuelSensorState sensors;
    int llsFlsCount = 0;
    FlsLevelSets levelSets;
    // The entry of the page's list whose sensor was read or waits to be.
    int sensorIndexShown = 0;
    QPointer<SmoothingSetupForm> smoothingDialog; // open while the calibration end asks

    // The sensor report's labels on the RS-485 page, by row and column
    // (FlsSmoothing::reportColumnPrefixes()), found once; null where the
    // form has none.
    static constexpr int ReportRows = 7;
    QVector<QVector<QLabel *>> reportLabels;
    QList<LLS_REPORT> shownReport; // the sensor report the table shows

    FLS_UPDATE_PARAMS flsUpdateParams;
    bool updateRunning = false;  // upload and check in progress
    bool awaitingExistence = false;
    bool verifyingStoredFile = false; // the same file for another sensor: checked before it is used
    QPointer<FlsUpdateFwForm> flsUpdateFwForm;
};
