#pragma once

#include "shell/featurecontroller.h"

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

    // A page has been shown: the console stops the polling, every other page
    // (re)starts it; the GNSS monitor page polls faster.
    void pageShown(int page);
    // Restarts the polling after an exchange when nothing holds it.
    void resumeAfterReady();
    void stop();
    // A user command is about to be sent: no new status request until release().
    void hold();
    void release();

    // The status commands of the connected firmware.
    void setStatusCommands(const QList<int> &commands);

public slots:
    // Restarts the polling: not on the console or files page; only while the
    // tracker is ready and polling is enabled.
    void getStatusInfo();

private:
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
