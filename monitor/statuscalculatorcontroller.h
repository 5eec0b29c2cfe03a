#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/serverpage.h"
#include "form/pagewidgets/statuspage.h"
#include "monitor/statuscalc.h"

#include <QPointer>
#include <QStringList>

class ConfigAccess;
class LiveStatusController;
class ModelSetupController;
class StatusViewForm;

// Opens the status calculator (one at a time) and the live status viewers
// (one per followed status link), feeds them the model's bits, the server
// settings, the masks and the current codes, and turns the masks edited in a
// viewer into the configuration group "statusMask".
class StatusCalculatorController : public FeatureController
{
    Q_OBJECT

public:
    StatusCalculatorController(const WindowContext &context, LiveStatusController &liveStatus,
                               ModelSetupController &modelSetup, ConfigAccess &config);

    void wire() override;

    StatusCalc *calculator() const { return statusCalcForm; }
    quint32 eventMask() const { return statusMask; }
    quint32 priorities() const { return priorityMask; }

public slots:
    void runStatusCalc(QString statCode = QStringLiteral("0x00000000"),
                       StatusCalcDef::StatusCalcMode statusMode = StatusCalcDef::TERMINAL_STATUS_MODE);
    StatusViewForm *runStatusCalcTerminal(QString value);
    StatusViewForm *runStatusCalcModem(QString value);
    StatusViewForm *runStatusCalcWifi(QString value);
    QString updateStatusCode(StatusCalcDef::StatusCalcMode statusMode);
    void updateStatusMask(uint mask);
    void updatePriorityMask(uint prMask);
    // The working copy's masks after a refill of the configuration.
    void setWorkingMasks(uint mask, uint prMask);

signals:
    // Relayed to every open viewer.
    void updateTerminalStatusCode(QString code);
    void updateModemStatusCode(QString code);
    void updateWifiStatusCode(QString code);
    void curStatusMaskChanged(uint mask, uint prMask);
    // The group "statusMask" as field and value pairs, and whether it differs
    // from what the tracker holds (then it belongs in the changed set).
    void statusMaskGroupChanged(QStringList fields, bool changed);

private:
    const PageView<StatusPageWidgets, ServerPageWidgets, FrameWidgets> ui;

    StatusViewForm *openViewer(StatusCalcDef::StatusCalcMode mode, const QString &value);
    void connectQueries(StatusDecoderDialog *dialog);
    void storeMaskGroup();
    QString trackerMask(const char *field) const;

    LiveStatusController &liveStatus;
    ModelSetupController &modelSetup;
    ConfigAccess &config;
    QPointer<StatusCalc> statusCalcForm;
    quint32 statusMask = 0;
    quint32 priorityMask = 0;
};
