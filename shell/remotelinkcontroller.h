#pragma once

#include "shell/featurecontroller.h"

// The frame's remote-configuration button: it asks for the far tracker's
// IMEI and password (RemoteConnectForm) and opens the configuration server
// link, or closes the link that runs.
class RemoteLinkController : public FeatureController
{
    Q_OBJECT

public:
    explicit RemoteLinkController(const WindowContext &context);
    void wire() override;

    void startRemoteConfig();
};
