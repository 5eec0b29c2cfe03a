#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"

#include <functional>

// The frame's remote-configuration button: it checks the internet, asks for
// the far tracker's IMEI and password (RemoteConnectForm) and opens the
// configuration server link, or closes the link that runs.
class RemoteLinkController : public FeatureController
{
    Q_OBJECT

public:
    using InternetTestDone = std::function<void(bool reachable)>;

    explicit RemoteLinkController(const WindowContext &context);
    void wire() override;

    void startRemoteConfig();

signals:
    // Whether the internet is reachable; done(false) when nobody can tell.
    void internetTestNeeded(RemoteLinkController::InternetTestDone done);

private:
    const PageView<FrameWidgets> ui;

    void openConnectForm();

    bool testing = false; // an internet test runs: the button does nothing more
};
