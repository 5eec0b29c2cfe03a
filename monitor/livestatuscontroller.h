#pragma once

#include "shell/featurecontroller.h"

#include "catalogue/catalogue_records.h"
#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/checkcalibrationflspage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/statuspage.h"
#include "form/pagewidgets/tankandflspage.h"
#include "form/pagewidgets/tankcalibrationpage.h"
#include "link/devstates.h"
#include "monitor/statusicons.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>

class ConfigAccess;
class FuelSampleSink;
class ModelSetupController;
class QLabel;
class PollActivities;

// The tracker's live values: the status answer on the device status box and
// the status bar's icons, the GSM level, the values of the status page and of
// the monitoring pages, and the fuel level table (or, while a calibration
// step waits for them, the level samples). The handlers only show: the poll
// steps on by itself once the link has handled an answer.
class LiveStatusController : public FeatureController
{
    Q_OBJECT

public:
    LiveStatusController(const WindowContext &context, ModelSetupController &modelSetup,
                         PollActivities &poll, ConfigAccess &config);

    void wire() override;
    void reset() override;

    // The status bits by bit number, from the device catalogue.
    const QMap<int, STATUS_STRUCT> &statusBits() const { return statusTextMap; }
    QString terminalCode() const { return terminalStatusCode; }
    QString modemCode() const { return modemStatusCode; }
    QString wifiCode() const { return wifiStatusCode; }
    double batteryVoltage() const { return lastPowerVoltage; }
    // The wired sensors seen, true for those that gave a level.
    const QMap<int, bool> &flsSources() const { return flsSourceMap; }
    QString flsTemperatureText() const { return flsTemperature; }
    const LBS_PARAMS &cellData() const { return lbsParams; }
    // Where the level samples of a calibration step go; null: none.
    void setFuelSampleSink(FuelSampleSink *sink) { sampleSink = sink; }
    // The label of an icon, null when this model has none.
    QLabel *iconLabel(StatusIcons::Icon icon) const { return iconLabels.value(icon); }

public slots:
    void statusUpdate(DEVICE_STATUS *status);
    void setGsmLevel(int dbm);
    void createStatusIconBar();
    void clearStatusIconBar();
    void updateStatusLabels(quint32 status);

    void updateOneWire(ONEWIRE_STATUS status);
    void viewAnalogInput(QString values);
    void updateInternalTemp(QString value);
    void updateOdometr(QString value);
    void updateAccVibValue(QString value);
    void updatePowerParams(POWER_PARAMS power);
    void updateImei(QString imei);
    void updateModemStatus(MODEM_STATUS status);
    void updateWifiStatus(WIFI_STATUS status);
    void updateRfid(QList<RFID_PARAMS> keys);
    void updateOut1State(QString value);
    void updateOutputsStates(QStringList states);
    void updateBboxRecords(BBOX_REC_COUNTS counts);
    void updateLbsParams(LBS_PARAMS cell);
    void updateCanLogData(CANLOG_DATA data);
    void updateFmsData(FMS_DATA data);
    void updateIQFreezeParams(IQFREEZE_PARAMS params);
    void updateTachoValues(TACHO_VALUES values);
    void updateAmxValues(QMap<QString, QString> values);
    void updateWifiBssidList(QList<WIFI_BSSID_PARAMS> list);
    void updateFuel(QList<FUEL_PARAMS> wired, QList<BLE_FUEL_PARAMS> ble, QList<IN_FUEL_PARAMS> inputs,
                    QList<FMS_CAN_FUEL_PARAMS> fmsCan, CAN_BASE_FUEL_PARAMS canBase);

signals:
    // A status code changed: to the open status viewers.
    void updateTerminalStatusCode(QString code);
    void updateModemStatusCode(QString code);
    void updateWifiStatusCode(QString code);
    // For the pages in QML and the map.
    void qmlUpdateOut(QString state);
    void qmlUpdateOut1(QString state);
    void qmlUpdateCoords(double latitude, double longitude, bool isValid);
    // To an open vehicle-state flags view.
    void updateSflags(QString flags);
    void updatePflags(QString flags);
    void updateWAflags(QString flags);

    // The status bar's icons are to go (a new model brings its own).
    void statusIconsClearNeeded();
    // The GSM level shown, in dBm (-113: no signal).
    void gsmLevelNeeded(int dbm);

protected:
    void retranslate() override;

private:
    const PageView<StatusPageWidgets, TankAndFlsPageWidgets, TankCalibrationPageWidgets,
                   CheckCalibrationFlsPageWidgets, FrameWidgets> ui;

    void readStatusBits();
    // The captions of the status box that name the tracker's time zone and network.
    void showStatusCaptions();
    void clearGsmLevel();
    void onDisconnected(DevStates state);
    void showFuel(const QList<FUEL_PARAMS> &wired, const QList<BLE_FUEL_PARAMS> &ble,
                  const QList<IN_FUEL_PARAMS> &inputs, const QList<FMS_CAN_FUEL_PARAMS> &fmsCan,
                  const CAN_BASE_FUEL_PARAMS &canBase);
    bool takeFuelSample(const QList<FUEL_PARAMS> &wired);
    QLabel *label(const QString &name) const;
    // Tracker texts never become markup.
    void showPlain(const QString &name, const QString &text, bool alsoShow = false);
    void showRich(const QString &name, const QString &html);

    ModelSetupController &modelSetup;
    PollActivities &poll;
    ConfigAccess &config;
    QMap<int, STATUS_STRUCT> statusTextMap;
    QHash<int, QLabel *> iconLabels;
    mutable QHash<QString, QLabel *> labelsByName;
    // The time zone and network of the last status answer (none: the form's captions).
    std::optional<QString> statusZone;
    std::optional<QString> statusNetwork;
    QString terminalStatusCode;
    QString modemStatusCode;
    QString wifiStatusCode;
    double lastPowerVoltage = -1.0;
    // The last voltages, shown again in the new language after a change.
    std::optional<POWER_PARAMS> shownPower;
    int mainServerQueue = 0;
    int altServerQueue = 0;
    int thirdServerQueue = 0;
    LBS_PARAMS lbsParams;
    // Shared with the fill of the sensor addresses, which lists the sources.
    QMap<int, bool> &flsSourceMap;
    QString flsTemperature;
    int flsBleCount = 0;
    int flsInCount = 0;
    int fmsCanFuelCount = 0;
    FuelSampleSink *sampleSink = nullptr;
};
