#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/canscanpage.h"
#include "link/devstates.h"

#include <QPointer>
#include <QString>

#include "can/waitcanbuslogsform.h"

// The CAN bus log capture of the CAN scanner page: the tracker's CAN debug
// output, with everything exchanged meanwhile, written to a file the user
// chooses, under a modal wait window with the count of lines received and
// Stop.
class CanLogCaptureController : public FeatureController
{
    Q_OBJECT

public:
    explicit CanLogCaptureController(const WindowContext &context);

    void wire() override;

    WaitCanBusLogsForm *waitForm() const { return waitDialog; }

public slots:
    void start();
    void stop();

private:
    const PageView<CanScanPageWidgets> ui;

    void chooseFile();
    void onCaptureStarted(DevStates state);
    void onCaptureFailed(DevStates state);
    void closeCapture();

    QPointer<WaitCanBusLogsForm> waitDialog;
    QString capturePath; // the file of the running capture
};
