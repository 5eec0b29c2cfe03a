#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/bleidbeaconpage.h"
#include "form/pagewidgets/frame.h"

#include <QPointer>
#include <QString>

#include <functional>

class AboutForm;
class ConfigAccess;
class ModelSetupController;

// The frame's small buttons: the about box with the interface language, the
// help (the manual of the connected model, or its page of the QR-code
// service), the maker's site behind the logo, and a new BLE beacon UUID.
class AboutController : public FeatureController
{
    Q_OBJECT

public:
    using InternetTestDone = std::function<void(bool reachable)>;

    AboutController(const WindowContext &context, ModelSetupController &modelSetup, ConfigAccess &config);

    void wire() override;

    // The about box last opened (null once it is gone).
    AboutForm *aboutForm() const;
    // "3.9.6 (Oct 20 2026)": the version and the day the program was built.
    static QString appVersionText();

public slots:
    void aboutShow();
    void changeLanguage(const QString &lang);
    void helpShow();
    void openMakerSite();
    void generateBeaconUuid();

signals:
    // The program's own change list is to be shown.
    void changelogNeeded();
    // Whether the internet is reachable; done(false) when nobody can tell.
    void internetTestNeeded(AboutController::InternetTestDone done);

private:
    const PageView<FrameWidgets, BleIdBeaconPageWidgets> ui;

    void openOrTell(const QUrl &url);
    void testInternet(InternetTestDone done);

    ModelSetupController &modelSetup;
    ConfigAccess &config;
    QPointer<AboutForm> lastAboutForm;
};
