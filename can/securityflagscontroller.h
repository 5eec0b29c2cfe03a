#pragma once

#include "shell/featurecontroller.h"

class LiveStatusController;
class SecurityFlagsForm;

// The CAN log page's "decode the vehicle state" button: each press opens
// another vehicle state window, and every open window follows the live CAN
// log's three words.
class SecurityFlagsController : public FeatureController
{
    Q_OBJECT

public:
    SecurityFlagsController(const WindowContext &context, LiveStatusController &liveStatus);

    void wire() override;

public slots:
    SecurityFlagsForm *showSecurityStateFlags();

signals:
    // To every open window.
    void updateSflags(QString flags);
    void updatePflags(QString flags);
    void updateWAflags(QString flags);

private:
    LiveStatusController &liveStatus;
};
