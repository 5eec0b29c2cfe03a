#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/gpspage.h"
#include "form/pagewidgets/serverpage.h"
#include "form/pagewidgets/servicepage.h"
#include "form/pagewidgets/simpage.h"
#include "form/pagewidgets/statuspage.h"
#include "form/pagewidgets/systeminfopage.h"
#include "form/pagewidgets/systempage.h"
#include "history/syscheck.h"

#include <QList>

#include <functional>
#include <optional>

class ConfigAccess;
class ModelSetupController;

// The system information of the service group: "Сведения о системе" asks the
// tracker for its network and SIM data, the answer becomes the check list
// (then the fuel sensor rows, when sensors are configured), and the page's
// buttons print the list to a PDF report or write it as CSV; both refuse
// while the list holds a failure.
class SystemReportController : public FeatureController
{
    Q_OBJECT

public:
    SystemReportController(const WindowContext &context, ModelSetupController &modelSetup,
                           ConfigAccess &config, std::function<bool()> accValuesOk);

    void wire() override;
    void reset() override;

    // The last check list holds no failure (false before the first one).
    bool isReportAllowed() const { return reportAllowed; }
    // What the checks read, taken from the pages now.
    SysCheckInput checkInput(const NET_INFO &net);

protected:
    // The list shown is written again in the new language.
    void retranslate() override;

private:
    const PageView<SystemInfoPageWidgets, ServicePageWidgets, StatusPageWidgets, GpsPageWidgets, SimPageWidgets,
                   ServerPageWidgets, SystemPageWidgets, FrameWidgets> ui;

    void showCheckList();
    void collect();
    void buildCheckList(const NET_INFO &net);
    void addSensorRows(QList<LLS_REPORT> *sensors);
    void createPdfReport();
    void exportCsv();
    void backToService();

    ModelSetupController &modelSetup;
    ConfigAccess &config;
    // Whether the last accelerometer reading put the tracker in the good position.
    std::function<bool()> accValuesOk;
    bool reportAllowed = false;
    bool sensorReportAsked = false;
    // What the list shown was built from.
    std::optional<SysCheckInput> shownInput;
    std::optional<QList<LLS_REPORT>> shownSensors;
};
