#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QList>

class QTimer;

// The periodic status polling: its timer, interval and on/off setting, and
// the hold a user command puts on it while it runs.
class StatusPollController : public FeatureController
{
    Q_OBJECT

public:
    explicit StatusPollController(const WindowContext &context);

    void wire() override;
    void reset() override;

    QTimer *timer() const { return statusTimer; }
    int pollInterval() const { return statusPollInterval; }
    // Periodic polling enabled (the setting Survey/Status).
    void setSurvey(bool on) { statusSurvey = on; }

    // The status commands of the connected firmware.
    void setStatusCommands(const QList<int> &commands);

public slots:
    // Restarts the polling: not on the console or files page; only while the
    // tracker is ready and polling is enabled.
    void getStatusInfo();

private:
    void pageShown(int page);
    void holdForCommand(bool held);
    void onReady(DevStates state);
    void stop(DevStates state);

    QTimer *statusTimer = nullptr;
    int statusPollInterval = 900;
    int savedStatusPollInterval = 900;
    bool statusSurvey = true;
    // Set while a user command waits for the running status read.
    bool stopReadStatus = false;
    // The status read in progress is to end.
    bool statusReadDone = false;
    QList<int> statusCmdList;
    QList<int> statusCmdQueue;
};
