#pragma once

#include "shell/eraseform.h"
#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/interfacespage.h"
#include "form/pagewidgets/iopage.h"
#include "form/pagewidgets/terminalpage.h"
#include "form/pagewidgets/voicepage.h"
#include "shell/featurecontroller.h"
#include "shell/reloadform.h"

#include <QPointer>
#include <QString>

class ConfigAccess;
class QAbstractSlider;
class QCheckBox;
class QTimer;
class PollActivities;
class UsbDiscoveryController;

// The device control actions of the title strip and the pages: restart (with
// the wait for the tracker to come back), memory erase, the extra packet,
// the outputs, the interface converter and the value tooltips of the voice
// sliders.
class DeviceActionsController : public FeatureController
{
    Q_OBJECT

public:
    DeviceActionsController(const WindowContext &context, PollActivities &statusPoll,
                            ConfigAccess &config, UsbDiscoveryController &usbDiscovery);
    void wire() override;

    // The tracker restarts: the wait for it to come back begins (5 s); at its
    // end the trackers are searched again.
    void waitForRestart();
    void stopWaitingForRestart();
    bool isWaitingForRestart() const;
    QTimer *restartTimer() const { return rebootTimer; }

    ReloadForm *openReloadForm() const { return reloadForm; }
    EraseForm *openEraseForm() const { return eraseForm; }

public slots:
    void reloadDevice();
    void reloadConfirm();
    void rebootComplite();
    void eraseMemory();
    void extraSendPack();
    void setOutputState(const QString &outputState, int outNum);
    void switchToInterfaceConverter();

    // For the QML pages: the same without the dialogs.
    void eraseMem(const QString &type);

private:
    const PageView<FrameWidgets, IOpageWidgets, VoicePageWidgets, InterfacesPageWidgets, TerminalPageWidgets> ui;

    void outputStateChanged(QCheckBox *box, bool checked);
    void showSliderValue(QAbstractSlider *slider, const QString &text);
    void keepConsoleForConverter();
    void afterConverterSwitch(const QString &title);

    PollActivities &statusPoll;
    ConfigAccess &config;
    UsbDiscoveryController &usbDiscovery;
    QTimer *rebootTimer = nullptr;
    QPointer<ReloadForm> reloadForm;
    QPointer<EraseForm> eraseForm;
};
