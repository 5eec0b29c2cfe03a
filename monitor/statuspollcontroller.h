#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

struct ModelPlan;

#include <QList>

class ModelSetupController;
class QTimer;
class UsbDiscoveryController;

// The periodic status polling: its timer, interval and on/off setting, and
// the hold a user command puts on it while it runs.
class StatusPollController : public FeatureController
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


public slots:
    // Restarts the polling: not on the console or files page; only while the
    // tracker is ready and polling is enabled.
    void getStatusInfo();

private:
    void pageShown(int page);
    void takeStatusCommands(const ModelPlan &model);
    void holdForCommand(bool held);
    void onReady(DevStates state);
    void stop(DevStates state);

    UsbDiscoveryController &usbDiscovery;
    ModelSetupController &modelSetup;
    QTimer *statusTimer = nullptr;
    int statusPollInterval = 900;
    int savedStatusPollInterval = 900;
    bool statusSurvey = true;
    // Set while a user command waits for the running status read.
    bool stopReadStatus = false;
    // The status read in progress is to end.
    bool statusReadDone = false;
    // The status commands of the connected firmware.
    QList<int> statusCmdList;
    QList<int> statusCmdQueue;
};
