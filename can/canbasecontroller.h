#pragma once

#include "shell/featurecontroller.h"

#include "can/canconfig.h"
#include "can/canlivecontrols.h"
#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/canbasepage.h"
#include "form/pagewidgets/extcanbasepage.h"
#include "form/pagewidgets/frame.h"
#include "link/devstates.h"

#include <QPointer>
#include <QUrl>

#include "can/canbaseflagsform.h"
class CanScanController;
class ConfigAccess;
class ModelSetupController;
class PollActivities;
class QTimer;

// The CAN base page: the vehicle programme the tracker decodes the bus with,
// applied at once as its current programme where the firmware allows it;
// the nine values it yields and which of them the tracker transmits; the
// vehicle flags as pictograms; the vehicle auto-detection over CAN (which
// the navigation asks to stop before the page changes); the supported
// vehicles page and the switch to the external base page.
class CanBaseController : public FeatureController
{
    Q_OBJECT

public:
    CanBaseController(const WindowContext &context, ConfigAccess &config, CanScanController &scan,
                      ModelSetupController &modelSetup, PollActivities &statusPoll);

    void wire() override;
    void reset() override;

    CanCurrentState state() const { return controls.state(); }
    bool isAutodetecting() const { return autodetectRunning; }
    QTimer *autodetectTimer() const { return autodetectCanTimer; }
    // The programme the tracker runs as far as the window knows.
    uint runningProgramme() const { return canBaseProgId; }
    CanBaseFlagsForm *flagsForm() const { return flagsDialog; }

public slots:
    void discard();
    void autodetect();
    void autodetectCanStop();

signals:
    // The open flags dialog follows the live flag word.
    void updateCanBaseFlags(const QString &flags);
    // The auto-detection started or ended: the status polling asks for its
    // result in place of the parameter mask while it runs.
    void autodetectSwitched(bool running);

private:
    const PageView<CanBasePageWidgets, ExtCanBasePageWidgets, FrameWidgets> ui;

    void programmeChosen(int index);
    void recordProgramme();
    void recordTransmit();
    void onSetAnswer(bool status, uint prog);
    void onResetAnswer(bool status);
    void sendReset();
    void showValues(const CAN_BASE_VALUES &values);
    void showSupportedRows(const QString &mask);
    void showFlagsForm(const QString &flags);
    void openSupportPage();
    void switchToExtended();
    void switchToStandard();
    void readStarted();
    void fill();
    uint chosenProgramme() const;
    bool selectProgramme(uint programme);

    bool stopAutodetectionBeforeLeaving();
    void onAutodetectSwitched(DevStates state);
    void vehicleDetected(const QString &baseNum);
    void autodetectCanTimeout();
    void endAutodetection();

    CanConfig config;
    ConfigAccess &configSource;
    CanScanController &scan;
    ModelSetupController &modelSetup;
    PollActivities &statusPoll;
    CanLiveControls controls;
    uint canBaseProgId = 0;
    bool mismatch = false;
    // The programme the list shows, before the change being handled.
    uint shownProgramme = 0;
    // The list is put back after a programme that could not be applied.
    bool puttingBack = false;
    // A reset waits for the answer to the stored programme applied first.
    bool resetAfterSet = false;
    QPointer<CanBaseFlagsForm> flagsDialog;
    QUrl supportPage;

    bool autodetectRunning = false;
    // Ends an auto-detection that finds nothing.
    QTimer *autodetectCanTimer = nullptr;
};
