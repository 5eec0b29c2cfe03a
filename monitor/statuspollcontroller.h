#pragma once

#include "shell/pollactivities.h"

#include "form/pageview.h"
#include "form/pagewidgets/checkcalibrationflspage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/tankandflspage.h"
#include "link/devstates.h"
#include "monitor/polltable.h"

#include <QList>

struct ModelPlan;
class ModelSetupController;
class QTimer;
class UsbDiscoveryController;

// The status poll: after every exchange that ends ready it waits the poll
// period, then asks "STATUS" and the status commands the page shown or a
// running activity needs, one request at a time or, where the firmware takes
// several commands in one line, as one batch. The next request follows when
// the link has handled the answer to the one outstanding (answerHandled), so
// the answer handlers only show their values. A user command holds the poll:
// the running cycle ends at its next step and no new one starts until the
// command's own exchange is ready.
class StatusPollController : public PollActivities
{
    Q_OBJECT

public:
    StatusPollController(const WindowContext &context, UsbDiscoveryController &usbDiscovery,
                         ModelSetupController &modelSetup);

    void wire() override;
    void reset() override;

    QTimer *timer() const { return statusTimer; }
    int pollInterval() const { return statusPollInterval; }
    // Periodic polling enabled (the setting Survey/Status).
    void setSurvey(bool on) { statusSurvey = on; }
    bool multiCommands() const { return batchForm; }
    bool isActive(Activity activity) const override { return activities.contains(activity); }
    // What the walk would look at now.
    PollConditions conditions() const;
    void pause() override;
    void resume() override { getStatusInfo(); }

public slots:
    // Restarts the polling: not on the console or files page; only while the
    // tracker is ready and polling is enabled.
    void getStatusInfo();
    // A feature's activity starts or ends.
    void setActivity(StatusPollController::Activity activity, bool running) override;

private:
    const PageView<TankAndFlsPageWidgets, CheckCalibrationFlsPageWidgets, FrameWidgets> ui;

    void statusTimerTimeout();
    void startCycle();
    void cycleNotStarted();
    void nextReadStatus();
    void endCycle();
    void answerHandled(quint16 id);
    void pageShown(int page);
    void takeStatusCommands(const ModelPlan &model);
    void holdForCommand(bool held);
    void onReady(DevStates state);
    void stop(DevStates state);
    bool pollablePage() const;
    // A tank calibration asked one request at a time: "STATUS", then "FUEL"
    // for its level sample, then the cycle ends.
    bool calibrationCycle() const;

    UsbDiscoveryController &usbDiscovery;
    ModelSetupController &modelSetup;
    QTimer *statusTimer = nullptr;
    int statusPollInterval = 900;
    int savedStatusPollInterval = 900;
    bool statusSurvey = true;
    // Set while a user command waits for the running status read.
    bool stopReadStatus = false;
    // The status read in progress is to end at its next step.
    bool statusReadDone = false;
    bool batchForm = false;
    bool fwSupported = false;
    QList<Activity> activities;
    StatusWalk walk;
    // The request whose answer the cycle waits for (0: none).
    int outstanding = 0;
};
