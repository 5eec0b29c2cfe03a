#pragma once

#include "shell/featurecontroller.h"
#include "form/pageview.h"
#include "form/pagewidgets/checkcalibrationpage.h"
#include "form/pagewidgets/checkobjectpage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/newinstallpage.h"
#include "form/pagewidgets/servicepage.h"
#include "online/hostingapi.h"
#include "shell/spillhosting.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

class HostingSession;
class QTimer;

// The hosting (monitoring) service during an installation: the service page
// (connection, the three functions), the new-installation page, the vehicle
// check page, the installers and tank volume of the control spill, the
// vehicle state polled during a spill, and Ctrl+Alt+S for the service row.
class HostingController : public FeatureController, public SpillHosting
{
    Q_OBJECT

public:
    static constexpr int vehicleInfoPeriodMs = 2000;

    explicit HostingController(const WindowContext &context);

    void wire() override;
    void retranslate() override;

    HostingSession *hostingSession() const { return session; }

    // The control spill polls the vehicle state while it runs: the answers
    // then go to registeredSensorsReceived() instead of the check page.
    void setSpillPolling(bool running) override;
    QDateTime vehicleInfoRequestTime() const override { return requestTime; }

    void getVehicleInfo();
    void getInstallersList() override;

signals:
    // The "RegistredSensors" of a vehicle state answered during a spill.
    void registeredSensorsReceived(const QJsonArray &sensors);
    // The tank volume of the vehicle's fuel sensor, for the spill's field.
    void tankVolumeReceived(const QString &volume);

private:
    const PageView<ServicePageWidgets, NewInstallPageWidgets, CheckObjectPageWidgets, CheckCalibrationPageWidgets,
                   FrameWidgets> ui;

    void onConnectClicked();
    void askCredentialsThenLogin();
    void showConnection(bool established);
    void showService();
    void openNewInstallation();
    void openVehicleCheck();
    void refreshVehicleCheck();
    void clearVehicleTable();
    void onInstallers(const QJsonArray &installers);
    void onVehicleState(const QJsonObject &state);
    HostingApi::Installation pageInstallation() const;
    void createVehicle();
    void setVehicleStatus();
    void onInstallationAccepted();
    void setInstallInputsEnabled(bool enabled);
    void showInstallationBackButton();
    void toggleServiceRow();

    HostingSession *session = nullptr;
    bool connectionEstablished = false;
    bool installationAdded = false; // the object was created: the page only leads back
    // Asks the service for the vehicle's state during a spill.
    QTimer *vehicleInfoTimer = nullptr;
    bool spillPolling = false;
    QDateTime requestTime;
};
