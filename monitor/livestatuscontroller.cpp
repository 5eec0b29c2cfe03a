/*
 * Puts the tracker's answers on the status and monitoring pages. Answers arrive as signals of the
 * link, each handled by its own slot, which fills labels found by composed names and passes on
 * codes, flags and positions as further signals. Voltage, queue lengths and status codes are kept
 * between answers, because the icons are redrawn on a status answer from whatever the other
 * answers left behind. wire() has to run before answers are expected, and reset() forgets the
 * tracker's values. Fuel answers may go to a running calibration instead of the page.
 */
#include "monitor/livestatuscontroller.h"

#include "catalogue/db_worker.h"
#include "catalogue/modelsetup_plan.h"
#include "shell/configaccess.h"
#include "commands/deviceinterface.h"
#include "services/fuelsamples.h"
#include "monitor/statuscode.h"
#include "monitor/statuspagetext.h"
#include "shell/drawnpicture.h"
#include "shell/pollactivities.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QRadioButton>

namespace {

// Every answer repaints the icons: each picture is drawn from its SVG once.
QPixmap picture(const QString &path, int size)
{
    return drawnPicture(path, size, size);
}

} // namespace

LiveStatusController::LiveStatusController(const WindowContext &context, ModelSetupController &modelSetup,
                                           PollActivities &poll, ConfigAccess &config)
    : FeatureController(context, QStringLiteral("liveStatus")), ui(context.ui), modelSetup(modelSetup), poll(poll),
      config(config),
      flsSourceMap(config.flsSourceMap())
{
}

void LiveStatusController::wire()
{
    // Loaded before the connections are made, so the first status answer already finds the texts
    // of its bits.
    readStatusBits();
    connect(this, &LiveStatusController::statusIconsClearNeeded, this, &LiveStatusController::clearStatusIconBar);
    connect(this, &LiveStatusController::gsmLevelNeeded, this, &LiveStatusController::setGsmLevel);
    connect(&modelSetup, &ModelSetupController::statusIconsNeeded, this, &LiveStatusController::createStatusIconBar);

    using L = LiveStatusController;
    using D = DeviceInterface;
    connect(link, &D::statusReaded, this, &L::statusUpdate);
    connect(link, &D::oneWireStatus, this, &L::updateOneWire);
    connect(link, &D::analogInput, this, &L::viewAnalogInput);
    connect(link, &D::updateInternalTemp, this, &L::updateInternalTemp);
    connect(link, &D::updateOdometr, this, &L::updateOdometr);
    connect(link, &D::updateAccVibValue, this, &L::updateAccVibValue);
    connect(link, &D::updatePowerParams, this, &L::updatePowerParams);
    connect(link, &D::updateImei, this, &L::updateImei);
    connect(link, &D::updateModemStatus, this, &L::updateModemStatus);
    connect(link, &D::updateWifiStatus, this, &L::updateWifiStatus);
    connect(link, &D::updateRfid, this, &L::updateRfid);
    connect(link, &D::updateOut1State, this, &L::updateOut1State);
    connect(link, &D::updateOutputsStates, this, &L::updateOutputsStates);
    connect(link, &D::updateBboxRecords, this, &L::updateBboxRecords);
    connect(link, &D::updateLbsParams, this, &L::updateLbsParams);
    connect(link, &D::updateCanLogData, this, &L::updateCanLogData);
    connect(link, &D::updateFmsData, this, &L::updateFmsData);
    connect(link, &D::updateIQFreezeParams, this, &L::updateIQFreezeParams);
    connect(link, &D::updateTachoValues, this, &L::updateTachoValues);
    connect(link, &D::updateAmxValues, this, &L::updateAmxValues);
    connect(link, &D::updateWifiBssidList, this, &L::updateWifiBssidList);
    connect(link, &D::fuelParams, this, &L::updateFuel);
    reactions->addReaction({DEV_DISCONNECTED}, this, &LiveStatusController::onDisconnected);
}

void LiveStatusController::reset()
{
    // With the codes emptied, the next tracker's first code counts as a change and is announced
    // even if it equals the last one.
    terminalStatusCode.clear();
    modemStatusCode.clear();
    wifiStatusCode.clear();
    // The next tracker's battery icon shows its own voltage, never this one's.
    lastPowerVoltage = -1.0;
    // Without a stored answer, retranslate() does not bring back this tracker's voltages.
    shownPower.reset();
    mainServerQueue = altServerQueue = thirdServerQueue = 0;
    flsBleCount = flsInCount = fmsCanFuelCount = 0;
    statusZone.reset();
    statusNetwork.reset();
    emit statusIconsClearNeeded();
    // No tracker, or none that has told its level yet: no level is shown.
    clearGsmLevel();
    emit updateSflags(QStringLiteral("00000000"));
    emit updatePflags(QStringLiteral("00000000"));
    emit updateWAflags(QStringLiteral("0000000000000000"));
}

// Each record is kept under its own bit number.
void LiveStatusController::readStatusBits()
{
    // The catalogue's map is read by position from 0 to its size less one, while the copy is keyed
    // by bit: a record at position 0 with bit number 17 is stored under 17. If two records name
    // the same bit, the later one stays.
    const QMap<int, STATUS_STRUCT> bits = catalogue->getStatusBits();
    statusTextMap.clear();
    for (int i = 0; i < bits.size(); ++i) {
        const STATUS_STRUCT record = bits.value(i);
        statusTextMap.insert(record.bitNumber, record);
    }
}

void LiveStatusController::onDisconnected(DevStates)
{
    emit updateModemStatusCode(QStringLiteral("0x00000000"));
}

// Every answer fills labels by composed names: the form's labels are
// indexed once instead of searching some thousands of widgets each time.
QLabel *LiveStatusController::label(const QString &name) const
{
    // Built at the first call, so labels created after that are not found. If two labels share a
    // name, the first one found is used.
    if (labelsByName.isEmpty()) {
        const auto labels = window->findChildren<QLabel *>();
        for (QLabel *found : labels) {
            // The form's own labels only, not those of a dialog open meanwhile.
            if (found->window() == window && !found->objectName().isEmpty()
                && !labelsByName.contains(found->objectName()))
                labelsByName.insert(found->objectName(), found);
        }
    }
    // Null for an unknown name. The show functions then do nothing, so loops over composed names
    // may run past the rows the form has.
    return labelsByName.value(name);
}

void LiveStatusController::showPlain(const QString &name, const QString &text, bool alsoShow)
{
    if (QLabel *target = label(name)) {
        // The format is set before the text: a label left to guess could render a tracker's text
        // as markup.
        target->setTextFormat(Qt::PlainText);
        target->setText(StatusPageText::value(text));
        // Only ever shows the label; passing false does not hide it.
        if (alsoShow)
            target->show();
    }
}

void LiveStatusController::showRich(const QString &name, const QString &html)
{
    if (QLabel *target = label(name)) {
        // The text is interpreted as markup, so the caller has to escape whatever comes from the
        // tracker, as showFuel() does with temperatures.
        target->setTextFormat(Qt::RichText);
        target->setText(html);
    }
}

// ---- The status answer ----

void LiveStatusController::statusUpdate(DEVICE_STATUS *status)
{
    // A null status changes no label, but the icons below are still redrawn from the last known
    // code.
    if (status) {
        showPlain(QStringLiteral("gps_lbl"), status->gps);
        // A zone without captions does not replace the stored one, so the captions keep matching
        // the last zone that has them.
        if (StatusPageText::zoneCaptions(status->tz))
            statusZone = status->tz;
        statusNetwork = status->net;
        showStatusCaptions();
        // Pointers avoid copying the strings; they point into the status and are used before this
        // function returns.
        const QPair<const char *, const QString *> values[] = {
            {"time_lbl", &status->time},   {"date_lbl", &status->date}, {"nav_lbl", &status->nav},
            {"lat_lbl", &status->lat},     {"lon_lbl", &status->lon},   {"speed_lbl", &status->speed},
            {"course_lbl", &status->course}, {"hdop_lbl", &status->hdop}, {"height_lbl", &status->height},
        };
        for (const auto &value : values)
            showPlain(QLatin1String(value.first), *value.second);
        const StatusPageText::Satellites satellites = StatusPageText::satellites(status->satCnt);
        showPlain(QStringLiteral("sat_lbl"), satellites.text);
        ui->sat_lbl->setToolTip(satellites.toolTip);

        // Listeners hear of a code only when it differs from the last, while the label is
        // rewritten with each answer.
        if (status->stat != terminalStatusCode) {
            terminalStatusCode = status->stat;
            emit updateTerminalStatusCode(terminalStatusCode);
        }
        showRich(QStringLiteral("status_lbl"), StatusPageText::codeLink(terminalStatusCode));
        setGsmLevel(status->rssi.toInt());
        if (modelSetup.model().fwSupported) {
            // Mask 0x20000 is bit 17 of the status word, so 0x00020004 shows output 0 as on and
            // 0x00000004 as off.
            const QString state = StatusPageText::outputState(StatusCode::fromHex(status->stat) & 0x20000u);
            showPlain(QStringLiteral("output0State"), state);
            emit qmlUpdateOut(state);
        }
        // Sent after the labels are filled, so a map that reads them through getCurCoordinates()
        // sees this same position.
        emit qmlUpdateCoords(status->lat.toDouble(), status->lon.toDouble(), status->nav == QLatin1String("1"));
    }
    updateStatusLabels(StatusCode::fromHex(terminalStatusCode));
}

void LiveStatusController::showStatusCaptions()
{
    // Before the first zone is known the lookup runs with an empty one, and the captions change
    // only if it returns some.
    if (const auto captions = StatusPageText::zoneCaptions(statusZone.value_or(QString()))) {
        showPlain(QStringLiteral("time_NameLbl"), captions->time);
        showPlain(QStringLiteral("date_NameLbl"), captions->date);
    }
    if (statusNetwork)
        showPlain(QStringLiteral("netTypeLabel"), StatusPageText::networkCaption(*statusNetwork, modelSetup.model().devType));
}

// The form's retranslation gives the captions their texts without a tracker;
// the icons' tool tips take the status bits' texts in the new language from
// the next status answer on.
void LiveStatusController::retranslate()
{
    showStatusCaptions();
    // The argument is passed by value, so the slot may overwrite shownPower while handling it.
    if (shownPower)
        updatePowerParams(*shownPower);
    // Nothing is reloaded before wire() has read the bits for the first time.
    if (!statusTextMap.isEmpty())
        readStatusBits();
}

void LiveStatusController::clearGsmLevel()
{
    ui->sigLevelText->clear();
    ui->sigLevelDbm->setToolTip(QString());
    ui->sigLevelDbm->clear();
}

void LiveStatusController::setGsmLevel(int dbm)
{
    const QString text = QString::number(dbm) + QStringLiteral(" dBm");
    ui->sigLevelText->setText(text);
    ui->sigLevelDbm->setToolTip(text);
    ui->sigLevelDbm->setPixmap(picture(StatusIcons::gsmPicture(dbm), 16));
}

// ---- The status bar's icons ----

void LiveStatusController::createStatusIconBar()
{
    // The old icons go first; otherwise a change of model would stack new labels on those already
    // in the bar.
    clearStatusIconBar();
    const ModelPlan &model = modelSetup.model();
    // The model's bit mask takes part in choosing the icons, so this runs when the model's plan is
    // known.
    const QStringList wanted = StatusIcons::wantedLabels(catalogue->getStatusBits(), model.statusBitMask);
    for (const StatusIcons::Place &place : StatusIcons::places(wanted, model.keySupport)) {
        auto *icon = new QLabel(ui->horizontalWidget);
        icon->setObjectName(StatusIcons::labelName(place.icon));
        // The icons are placed by hand at the computed x, each 38 pixels square.
        icon->setGeometry(place.x, 1, 38, 38);
        icon->show();
        iconLabels.insert(place.icon, icon);
    }
}

void LiveStatusController::clearStatusIconBar()
{
    // Deleting a label also removes it from its parent widget; the map is emptied straight after,
    // so that no freed pointer stays in it.
    qDeleteAll(iconLabels);
    iconLabels.clear();
}

void LiveStatusController::updateStatusLabels(quint32 status)
{
    // Until the model's icons exist there is nothing to draw, and the configuration lookups are
    // spared.
    if (iconLabels.isEmpty())
        return;
    StatusIcons::Inputs in;
    in.status = status;
    in.supportedBits = modelSetup.model().statusBitMask;
    // -1 when the voltage is unknown, set by reset() and by updatePowerParams().
    in.batteryVoltage = lastPowerVoltage;
    // Both voltages are taken as the page shows them, unit or "unknown" wording included, so
    // updatePowerParams() has to have filled the labels for them to be current.
    in.powerText = ui->powerVoltageLabel->text();
    in.batteryText = ui->akbVoltageLabel->text();
    const QString group = QStringLiteral("server_params");
    in.serverAddress = {config.getCurConfigParam(group, QStringLiteral("ip")),
                        config.getCurConfigParam(group, QStringLiteral("dn")),
                        config.getCurConfigParam(group, QStringLiteral("third_ip"))};
    // Counts from the last updateBboxRecords(), or 0 after a reset; a new count reaches the icons
    // with the next status answer.
    in.queue = {mainServerQueue, altServerQueue, thirdServerQueue};
    in.bits = statusTextMap;
    for (auto it = iconLabels.cbegin(); it != iconLabels.cend(); ++it) {
        // The map's key is the icon's number, turned back into the enumeration here.
        const StatusIcons::Look look = StatusIcons::look(StatusIcons::Icon(it.key()), in);
        it.value()->setPixmap(picture(look.picture, 24));
        it.value()->setToolTip(look.toolTip);
    }
}

// ---- The status page's values ----

void LiveStatusController::updateOneWire(ONEWIRE_STATUS status)
{
    // Sensors are numbered from 1 in the answer and from 0 on the form: ow1 goes to tSensor0_lbl
    // and ow4 to tSensor3_lbl.
    const QString *sensors[] = {&status.ow1, &status.ow2, &status.ow3, &status.ow4};
    for (int i = 0; i < 4; ++i)
        showRich(QStringLiteral("tSensor%1_lbl").arg(i), StatusPageText::temperature(*sensors[i]));
    showPlain(QStringLiteral("iButton_lbl"), status.ib);
}

void LiveStatusController::viewAnalogInput(QString values)
{
    const QStringList parts = values.split(QLatin1Char(','));
    // The model decides how many inputs are filled. With three inputs and the answer "12,13",
    // value() returns an empty string for input2 instead of failing.
    for (int i = 0; i < modelSetup.model().inputsCount; ++i)
        showPlain(QStringLiteral("input%1").arg(i), parts.value(i));
}

void LiveStatusController::updateInternalTemp(QString value)
{
    showRich(QStringLiteral("internalTemp"), StatusPageText::temperature(value));
}

void LiveStatusController::updateOdometr(QString value)
{
    showPlain(QStringLiteral("odomValue"), value);
}

void LiveStatusController::updateAccVibValue(QString value)
{
    showPlain(QStringLiteral("accVibValueLabel"), value);
}

void LiveStatusController::updatePowerParams(POWER_PARAMS power)
{
    // A voltage the tracker does not give ("Not supported!", nothing) is
    // unknown: never a value of 0 V, nor a battery shown as discharged.
    const auto shown = [this](const QString &volts) {
        // The conversion only tests the text. What is shown is the tracker's own spelling, so
        // "12.60" keeps its last zero.
        bool number = false;
        volts.toDouble(&number);
        return number ? volts + tr(" В") : tr("неизвестно");
    };
    // The raw answer is kept because the unit and the wording for an unknown voltage are
    // translated; retranslate() runs it through here again.
    shownPower = power;
    showPlain(QStringLiteral("powerVoltageLabel"), shown(power.powerVoltage));
    showPlain(QStringLiteral("akbVoltageLabel"), shown(power.akbVoltage));
    bool number = false;
    const double battery = power.akbVoltage.toDouble(&number);
    lastPowerVoltage = number ? battery : -1; // none: the battery picture follows the status bit
}

void LiveStatusController::updateImei(QString imei)
{
    // Fifteen zeros mean that the IMEI is not known: the label says so and the tool tip tells the
    // user what the tracker needs.
    if (imei == QLatin1String("000000000000000")) {
        showPlain(QStringLiteral("imei_lbl"), tr("не определён"));
        ui->imei_lbl->setToolTip(
            tr("Для определения IMEI необходимо вставить SIM карту в терминал\nи подать на него питание."));
        return;
    }
    showPlain(QStringLiteral("imei_lbl"), imei);
}

void LiveStatusController::updateModemStatus(MODEM_STATUS status)
{
    showRich(QStringLiteral("modemStatusLabel"), StatusPageText::codeLink(status.State));
    // As with the terminal's code, the signal follows a change only, while the link text is
    // written each time.
    if (status.State != modemStatusCode) {
        modemStatusCode = status.State;
        emit updateModemStatusCode(modemStatusCode);
    }
}

void LiveStatusController::updateWifiStatus(WIFI_STATUS status)
{
    showRich(QStringLiteral("wifiStatusLabel"), StatusPageText::codeLink(status.State));
    if (status.State != wifiStatusCode) {
        wifiStatusCode = status.State;
        emit updateWifiStatusCode(wifiStatusCode);
    }
}

void LiveStatusController::updateRfid(QList<RFID_PARAMS> keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        // Rows are numbered by position in the answer, starting with 0.
        showPlain(QStringLiteral("rfidN%1_lbl").arg(i), QString::number(i));
        showPlain(QStringLiteral("rfid%1Key_lbl").arg(i), keys.at(i).keyCode);
        showPlain(QStringLiteral("rfid%1Label_lbl").arg(i), keys.at(i).label);
    }
}

void LiveStatusController::updateOut1State(QString value)
{
    // Only the exact text "1" counts as on.
    const QString state = StatusPageText::outputState(value == QLatin1String("1"));
    showPlain(QStringLiteral("output1State"), state);
    emit qmlUpdateOut1(state);
}

void LiveStatusController::updateOutputsStates(QStringList states)
{
    // The model's count rules, not the answer's length: with three outputs and the answer "1",
    // "0", the missing third is shown as off.
    for (int i = 0; i < modelSetup.model().outputsCount; ++i)
        showPlain(QStringLiteral("output%1State").arg(i),
                  StatusPageText::outputState(states.value(i) == QLatin1String("1")));
}

void LiveStatusController::updateBboxRecords(BBOX_REC_COUNTS counts)
{
    // Stored only; updateStatusLabels() reads the counts when it next draws the icons.
    mainServerQueue = counts.mainCount;
    altServerQueue = counts.altCount;
    thirdServerQueue = counts.thirdCount;
}

void LiveStatusController::updateLbsParams(LBS_PARAMS cell)
{
    qDebug().noquote() << QStringLiteral("Net params: Valid: %1 MCC: %2 MNC: %3 LAC: %4 CID: %5")
                              .arg(cell.valid)
                              .arg(lbsParams.Mcc, lbsParams.Mnc, lbsParams.Lac, lbsParams.Cid);
    // An invalid answer leaves the last valid cell in place.
    if (cell.valid)
        lbsParams = cell;
}

// ---- The monitoring pages ----

void LiveStatusController::updateCanLogData(CANLOG_DATA data)
{
    // These positions hold flag words, which the page shows as hexadecimal; the other values are
    // shown as they come.
    const int flagSlots[] = {6, 7, 17};
    for (int i = 0; i < CANLOG_DATA::count; ++i) {
        const QString &value = data.values[i];
        const bool flags = std::find(std::begin(flagSlots), std::end(flagSlots), i) != std::end(flagSlots);
        // An empty flag word stays empty instead of becoming a bare "0x".
        showPlain(QStringLiteral("can%1_lbl").arg(i), flags && !value.isEmpty() ? QStringLiteral("0x") + value : value);
    }
    // The signals carry the words without the "0x" prefix that the labels get.
    emit updateSflags(data.values[6]);
    emit updatePflags(data.values[7]);
    emit updateWAflags(data.values[17]);
}

void LiveStatusController::updateFmsData(FMS_DATA data)
{
    // The position in this list is the label's number: TFU fills fms0_lbl, VS fms15_lbl and ADEFL
    // fms27_lbl. An entry inserted in the middle would shift the values after it onto the wrong
    // labels.
    const QString values[] = {data.TFU, data.FL,  data.ECT,   data.ES,   data.ETH,   data.HRTVD, data.EPL,
                              data.APP, data.AW1, data.AW2,   data.AW3,  data.AW4,   data.AW5,   data.HRLFC,
                              data.FL2, data.VS,  data.EOP,   data.EOT,  data.EOL,   data.BPP,   data.ARPT,
                              data.AEPT, data.CG, data.GCVW,  data.SBAPC1, data.SBAPC2, data.FR, data.ADEFL};
    for (int i = 0; i < int(std::size(values)); ++i)
        showPlain(QStringLiteral("fms%1_lbl").arg(i), values[i]);
}

void LiveStatusController::updateIQFreezeParams(IQFREEZE_PARAMS p)
{
    // The first text is the middle of the label's name and may differ from the field: t1 goes to
    // iqfr_mt_lbl and sp1 to iqfr_sp_lbl.
    const QPair<const char *, QString> values[] = {
        {"flags", p.flags}, {"mt", p.t1},     {"t2", p.t2},       {"t3", p.t3},         {"sp", p.sp1},
        {"sp2", p.sp2},     {"sp3", p.sp3},   {"ambt", p.amb},    {"afzt", p.afz},      {"rpm", p.rpm},
        {"conf", p.cnf1},   {"state", p.st1}, {"state2", p.st2},  {"state3", p.st3},    {"batv", p.btv},
        {"bata", p.bta},    {"adc1", p.ad1},  {"adc2", p.ad2},    {"adc3", p.ad3},      {"adc4", p.ad4},
        {"adc5", p.ad5},    {"adc6", p.ad6},  {"hm", p.hm},       {"hme", p.hme},       {"hmt", p.hmt},
        {"uptime", p.ut},   {"time", p.t},    {"regtime", p.rtm}, {"alcount", p.alc},
    };
    for (const auto &value : values)
        showPlain(QStringLiteral("iqfr_") + QLatin1String(value.first) + QStringLiteral("_lbl"), value.second);
}

void LiveStatusController::updateTachoValues(TACHO_VALUES v)
{
    // Here too the text completes a label name, so Mode goes to tachoMode_lbl.
    const QPair<const char *, QString> values[] = {
        {"Mode", v.Mode},   {"Time", v.Time},   {"Flags", v.Flags}, {"Speed", v.Speed},
        {"Dist", v.Dist},   {"Trip", v.Trip},   {"Card1", v.Card1}, {"Card2", v.Card2},
        {"Cnum1", v.Cnum1}, {"Cnum2", v.Cnum2}, {"Ctime1", v.Ctime1}, {"Ctime2", v.Ctime2},
    };
    for (const auto &value : values)
        showPlain(QStringLiteral("tacho") + QLatin1String(value.first) + QStringLiteral("_lbl"), value.second);
}

void LiveStatusController::updateAmxValues(QMap<QString, QString> values)
{
    // The answer is a map and may leave out indexes, so the 32 labels are emptied first; otherwise
    // an index no longer reported would keep its old value.
    for (int i = 0; i < 32; ++i)
        showPlain(QStringLiteral("amx%1ValLabel").arg(i), QString());
    // The key becomes part of the name: "5" fills amx5ValLabel, and a key without a label is
    // skipped.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        showPlain(QStringLiteral("amx") + it.key() + QStringLiteral("ValLabel"), it.value());
}

void LiveStatusController::updateWifiBssidList(QList<WIFI_BSSID_PARAMS> list)
{
    const QString suffixes[] = {QStringLiteral("NumLabel"), QStringLiteral("Label"), QStringLiteral("RssiLabel")};
    // The four rows are cleared and hidden first, so a shorter list leaves no network of the
    // previous answer on the page.
    for (int i = 0; i < 4; ++i) {
        for (const QString &suffix : suffixes) {
            if (QLabel *row = label(QStringLiteral("wifiBssid%1").arg(i) + suffix)) {
                row->clear();
                row->hide();
            }
        }
    }
    for (const WIFI_BSSID_PARAMS &entry : list) {
        // The row comes from the entry's own index, not from its place in the list. The labels
        // were hidden above, so they are shown again along with the text.
        const QString prefix = QStringLiteral("wifiBssid") + entry.index;
        showPlain(prefix + suffixes[0], entry.index, true);
        showPlain(prefix + suffixes[1], entry.bssid, true);
        showPlain(prefix + suffixes[2], entry.rssi, true);
    }
}

// ---- Fuel levels ----

void LiveStatusController::updateFuel(QList<FUEL_PARAMS> wired, QList<BLE_FUEL_PARAMS> ble,
                                      QList<IN_FUEL_PARAMS> inputs, QList<FMS_CAN_FUEL_PARAMS> fmsCan,
                                      CAN_BASE_FUEL_PARAMS canBase)
{
    // An answer used as a calibration sample is not displayed, and that covers the other kinds of
    // sensor in it too.
    if (takeFuelSample(wired))
        return;
    showFuel(wired, ble, inputs, fmsCan, canBase);
}

// While a calibration step waits for a stable level, the answer is its sample
// and nothing is shown.
bool LiveStatusController::takeFuelSample(const QList<FUEL_PARAMS> &wired)
{
    // Without a receiver for samples the answer goes to the page.
    if (!sampleSink)
        return false;
    // The form's choices and the running activities are gathered afresh for each answer, so a
    // change of tab or source applies from the next one. FuelLevels::route() then decides from
    // this snapshot and the wired levels.
    FuelSampleChoice choice;
    choice.tankCalibration = poll.isActive(PollActivities::Activity::TankCalibration);
    choice.controlSpill = poll.isActive(PollActivities::Activity::ControlSpill);
    choice.waitingForSample = sampleSink->waitingForSample();
    choice.tank2TabCurrent = ui->tabWidget->currentIndex() != 0;
    choice.communicatingTanks = ui->communicatingTanks->isChecked();
    choice.useTank2 = ui->useTank2->isChecked();
    choice.useFls2 = ui->useFls2->isChecked();
    choice.fls1Position = ui->fls1Source->currentData().toInt();
    choice.fls2Position = ui->fls2Source->currentData().toInt();
    choice.useFls2Spill = ui->useFls2Spill->isChecked();
    choice.fls1SpillPosition = ui->fls1SpillSource->currentData().toInt();
    choice.fls2SpillPosition = ui->fls2SpillSource->currentData().toInt();

    const FuelSample sample = FuelLevels::route(wired, choice);
    switch (sample.route) {
    // Not wanted as a sample: returning false lets updateFuel() show the answer.
    case FuelSample::Route::Display:
        return false;
    case FuelSample::Route::Tank1:
        sampleSink->tank1Sample(sample.first);
        break;
    case FuelSample::Route::Tank2:
        sampleSink->tank2Sample(sample.first);
        break;
    case FuelSample::Route::Both:
        // Both levels come from the same answer and are handed over in one call.
        sampleSink->bothSample(sample.first, sample.second);
        break;
    }
    return true;
}

void LiveStatusController::showFuel(const QList<FUEL_PARAMS> &wired, const QList<BLE_FUEL_PARAMS> &ble,
                                    const QList<IN_FUEL_PARAMS> &inputs, const QList<FMS_CAN_FUEL_PARAMS> &fmsCan,
                                    const CAN_BASE_FUEL_PARAMS &canBase)
{
    using FuelLevels::Kind;
    if (!wired.isEmpty()) {
        const int position = ui->fls1Source->currentData().toInt();
        // The selected source is a position in this list. One outside it, such as 4 with four
        // sensors, leaves the temperature empty. An answer without wired sensors keeps the
        // previous temperature.
        flsTemperature = position >= 0 && position < wired.size() ? wired.at(position).temperature : QString();
    }
    for (const FUEL_PARAMS &entry : wired) {
        // A negative row means the form has no place for this sensor number, so the entry is
        // skipped.
        const int n = FuelLevels::rowOf(Kind::Wired, entry.number);
        if (n < 0)
            continue;
        if (QLabel *name = label(QStringLiteral("dutN%1_lbl").arg(n)))
            name->show();
        showPlain(QStringLiteral("dut%1_level").arg(n), entry.level, true);
        // A level of "?" marks a sensor that does not answer: it gets the red picture and is
        // recorded as silent in flsSourceMap.
        const bool answers = entry.level != QLatin1String("?");
        if (QLabel *bubble = label(QStringLiteral("dut%1_signal").arg(n))) {
            bubble->setPixmap(picture(answers ? QStringLiteral(":/pict/svg/green_booble.svg")
                                              : QStringLiteral(":/pict/svg/red_booble.svg"),
                                      16));
            bubble->show();
        }
        flsSourceMap[n] = answers;
        // Escaped because showRich() interprets markup; a "<" in the tracker's text then appears
        // as that character.
        showRich(QStringLiteral("dut%1_temp").arg(n), entry.temperature.toHtmlEscaped());
        // showRich() does not make a label visible, so that is done separately.
        if (QLabel *temp = label(QStringLiteral("dut%1_temp").arg(n)))
            temp->show();
    }
    // The count covers the whole answer, including entries that have no row on the form.
    flsBleCount = ble.size();
    for (const BLE_FUEL_PARAMS &entry : ble) {
        const int row = FuelLevels::rowOf(Kind::Ble, entry.number);
        if (row < 0)
            continue;
        if (QLabel *name = label(QStringLiteral("dutBleN%1_lbl").arg(row)))
            name->show();
        const QString prefix = QStringLiteral("dutBle%1").arg(row);
        showPlain(prefix + QStringLiteral("_level"), entry.level, true);
        // Escaped for the same reason as the wired temperature.
        showRich(prefix + QStringLiteral("_temp"), entry.temperature.toHtmlEscaped());
        if (QLabel *temp = label(prefix + QStringLiteral("_temp")))
            temp->show();
        showPlain(prefix + QStringLiteral("_bat"), entry.battery, true);
        showPlain(prefix + QStringLiteral("_rssi"), entry.signal, true);
    }
    // Counted before the loop, so skipped entries are included here as well.
    flsInCount = inputs.size();
    for (const IN_FUEL_PARAMS &entry : inputs) {
        const int row = FuelLevels::rowOf(Kind::Input, entry.number);
        if (row < 0)
            continue;
        if (QLabel *name = label(QStringLiteral("dutInN%1_lbl").arg(row)))
            name->show();
        showPlain(QStringLiteral("dutIn%1_level").arg(row), entry.level, true);
    }
    fmsCanFuelCount = fmsCan.size();
    for (const FMS_CAN_FUEL_PARAMS &entry : fmsCan) {
        const int row = FuelLevels::rowOf(Kind::FmsCan, entry.number);
        if (row < 0)
            continue;
        if (QLabel *name = label(QStringLiteral("dutFmsCanN%1_lbl").arg(row)))
            name->show();
        showPlain(QStringLiteral("dutFmsCan%1_level").arg(row), entry.level, true);
    }
    // An empty number means the answer has no such sensor, and its row is left as it is.
    if (!canBase.number.isEmpty()) {
        showPlain(QStringLiteral("dutBase_level"), canBase.level, true);
        ui->dutBase_lbl->show();
    }
}
