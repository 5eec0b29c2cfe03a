/*
 * Returns the form to its look without a tracker's values. A constant table names widgets and the
 * operations for them; the first clearValues() resolves the names to widget pointers, kept in
 * targets, and each call runs the operations on these before it sets the boxes that the table
 * leaves out. values() and restoreValues() save label texts and put them back, using the same
 * targets, so nothing is saved until that first call. clearEditedHighlights() works without the
 * table: it searches the pages for styles that mark an edit and changes the style only.
 */
#include "shell/formreset.h"

#include "shell/formstyles.h"
#include "shell/inputvalidators.h"
#include "shell/widgetindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// What the reset does to a widget.
enum ResetOp {
    // Also selects the labels whose text values() saves; a label without this bit is not put back
    // by restoreValues().
    Clear = 0x001,        // text emptied (labels, line edits)
    // Brings the normal style with it, through the shared test in resetWidget(), so an entry need
    // not add NormalStyle.
    FieldReset = 0x002,   // line edit emptied, check box unchecked, combo box emptied; normal style
    // rsSourseComboBox has this bit alone and keeps its style; inStaticInputComboBox adds
    // NormalStyle (0x004 | 0x008 = 0x00C) and gets both.
    Empty = 0x004,        // combo box emptied (style kept)
    NormalStyle = 0x008,  // the normal style of its kind
    Disable = 0x010,
    // If an entry held both Disable and Enable, Enable would win, because resetWidget() applies it
    // second.
    Enable = 0x020,
    // No operation shows a widget again: what is hidden by the reset stays so until other code
    // shows it.
    Hide = 0x040,
    // A validator limits what the user types; text set from code with setText() is not held back
    // by it.
    Digits = 0x080,       // digits-only validator
    Phone = 0x100,        // telephone-number validator
};

// One widget, or a numbered family ("%1" stands for the number first..last).
struct ResetEntry
{
    const char *name;
    // ResetOp bits joined with |, such as FieldReset | Digits | Hide = 0x002 | 0x080 | 0x040 =
    // 0x0C2. Their order in an entry has no effect, since resetWidget() tests them in its own
    // fixed order.
    int ops;
    // A negative value means a single widget. A family must set both ends, and both numbers belong
    // to it.
    int first = -1;
    int last = -1;
};

// Entries are applied in table order, and a widget may come up more than once: output1State is
// hidden under its own name and then cleared and hidden as number 1 of output%1State. No digit may
// directly follow %1 in a pattern, because QString::arg() would read %12 as marker 12. The parity
// and time zone boxes are left out on purpose: they need entries after a reset, so clearValues()
// sets them itself.
const ResetEntry kResetTable[] = {
    // Status page values.
    {"date_lbl", Clear}, {"time_lbl", Clear}, {"imei_lbl", Clear}, {"snLabel", Clear}, {"softVer_lbl", Clear},
    {"status_lbl", Clear}, {"lat_lbl", Clear}, {"lon_lbl", Clear}, {"nav_lbl", Clear}, {"sat_lbl", Clear},
    {"gps_lbl", Clear}, {"speed_lbl", Clear}, {"course_lbl", Clear}, {"hdop_lbl", Clear}, {"height_lbl", Clear},
    {"accXYZ", Clear}, {"modemStatusLabel", Clear}, {"powerVoltageLabel", Clear}, {"akbVoltageLabel", Clear},
    {"accVibValueLabel", Clear}, {"countActiveSatLbl", Clear}, {"countVisibleSatLbl", Clear},
    {"countNotTrackedSatLbl", Clear}, {"curGeoNumLabel", Clear}, {"curGeoNameLabel", Clear},
    {"logoPosLabel", Clear}, {"textPosLabel", Clear}, {"wifiStatusLabel", Clear | Hide},
    {"canBaseDbVerLabel", Clear},
    // The GSM level: text and picture come with the first status.
    {"sigLevelText", Clear}, {"sigLevelDbm", Clear},
    {"scriptErrStateLabel", Clear},
    // Eco-driving and fuel sensor values.
    {"ecoConfModeLabel", Clear}, {"ecoConfWLabel", Clear}, {"ecoConfXLabel", Clear}, {"ecoConfYLabel", Clear},
    {"ecoConfZLabel", Clear}, {"ecoConfGLabel", Clear}, {"ecoMaxAccLabel", Clear}, {"ecoMaxBrkLabel", Clear},
    {"ecoMaxCrnLabel", Clear}, {"ecoMaxVrtLabel", Clear},
    {"flsCurLevelLabel", Clear}, {"flsMinLevelLabel", Clear}, {"flsMaxLevelLabel", Clear},
    {"fls%1CurLevelLabel", Clear, 1, 2}, {"fls%1MinLevelLabel", Clear, 1, 2}, {"fls%1MaxLevelLabel", Clear, 1, 2},
    // 1-Wire, CAN, refrigerator, RFID and tachograph values.
    {"tSensor%1_lbl", Clear | Hide, 0, 3}, {"iButton_lbl", Clear | Hide},
    {"can%1_lbl", Clear, 0, 20},
    {"iqfr_flags_lbl", Clear}, {"iqfr_mt_lbl", Clear}, {"iqfr_t2_lbl", Clear}, {"iqfr_t3_lbl", Clear},
    {"iqfr_sp_lbl", Clear}, {"iqfr_sp2_lbl", Clear}, {"iqfr_sp3_lbl", Clear}, {"iqfr_ambt_lbl", Clear},
    {"iqfr_afzt_lbl", Clear}, {"iqfr_rpm_lbl", Clear}, {"iqfr_conf_lbl", Clear}, {"iqfr_state_lbl", Clear},
    {"iqfr_state2_lbl", Clear}, {"iqfr_state3_lbl", Clear}, {"iqfr_batv_lbl", Clear}, {"iqfr_bata_lbl", Clear},
    {"iqfr_adc%1_lbl", Clear, 1, 6}, {"iqfr_hm_lbl", Clear}, {"iqfr_hme_lbl", Clear}, {"iqfr_hmt_lbl", Clear},
    {"iqfr_uptime_lbl", Clear}, {"iqfr_time_lbl", Clear}, {"iqfr_regtime_lbl", Clear}, {"iqfr_alcount_lbl", Clear},
    {"rfidN%1_lbl", Clear, 0, 3}, {"rfid%1Key_lbl", Clear, 0, 3}, {"rfid%1Label_lbl", Clear, 0, 3},
    {"tachoCard1_lbl", Clear}, {"tachoCard2_lbl", Clear}, {"tachoCnum1_lbl", Clear}, {"tachoCnum2_lbl", Clear},
    {"tachoCtime1_lbl", Clear}, {"tachoCtime2_lbl", Clear}, {"tachoDist_lbl", Clear}, {"tachoFlags_lbl", Clear},
    {"tachoMode_lbl", Clear}, {"tachoSpeed_lbl", Clear}, {"tachoTime_lbl", Clear}, {"tachoTrip_lbl", Clear},

    // Line edits.
    {"nameLine", FieldReset},
    // The track quality fields of home and roaming networks.
    {"distanceHomeLineEdit", FieldReset | Disable}, {"angelHomeLineEdit", FieldReset | Disable},
    {"periodMotionHomeLineEdit", FieldReset | Disable}, {"periodStaticHomeLineEdit", FieldReset | Disable},
    {"speedChangeHomeLineEdit", FieldReset | Disable}, {"distanceRoamingLineEdit", FieldReset | Disable},
    {"angelRoamingLineEdit", FieldReset | Disable}, {"periodMotionRoamingLineEdit", FieldReset | Disable},
    {"gprs%1_apn_line", FieldReset, 0, 1}, {"gprs%1_login_line", FieldReset, 0, 1},
    {"gprs%1_pass_line", FieldReset, 0, 1},
    {"host0_ip_line", FieldReset}, {"port0_line", FieldReset}, {"url_line", FieldReset},
    {"url_port_line", FieldReset}, {"url_line_3", FieldReset}, {"url_port_line_3", FieldReset},
    {"periodMinLine", FieldReset}, {"periodMaxLine", FieldReset}, {"lls_adr%1", FieldReset, 0, 6},
    {"accSens_line", FieldReset | Disable}, {"accDelay_line", FieldReset | Disable},
    {"accOperationCountLineEdit", FieldReset | Disable},
    {"recordCountLine", FieldReset}, {"keepAliveLine", FieldReset}, {"maxPackSizeLine", FieldReset | Disable},
    {"maxHdopLine", FieldReset}, {"hdopCoordLine", FieldReset}, {"hdopSatLine", FieldReset},
    {"rfid_adr%1", FieldReset, 0, 3}, {"ow_adr%1", FieldReset, 0, 3}, {"capasityLineEdit", FieldReset},
    {"cam0RatioLineEdit", FieldReset}, {"cam1RatioLineEdit", FieldReset}, {"powerCamOnDelayLineEdit", FieldReset},
    {"powerCamOffDelayLineEdit", FieldReset}, {"camAddrLineEdit", FieldReset}, {"camCompressionLineEdit", FieldReset},
    {"speedMin_line", FieldReset}, {"angel_line", FieldReset}, {"distance_line", FieldReset},
    {"speedChange_line", FieldReset}, {"minBetweenPointsLine", FieldReset},
    {"thresholdSpeedLine", FieldReset | Disable}, {"filterCoeffLine", FieldReset | Disable},
    {"maxValidSpeedLineEdit", FieldReset | Disable}, {"minValidHeightLineEdit", FieldReset | Disable},
    {"maxValidHeightLineEdit", FieldReset | Disable}, {"countDefectPoitsLineEdit", FieldReset | Disable},
    {"maxAccelerateSecLineEdit", FieldReset | Disable}, {"maxMove2SecLineEdit", FieldReset | Disable},
    {"posServicePeriodLineEdit", FieldReset}, {"posServiceTokenLineEdit", FieldReset},
    {"standbyVoltageLineEdit", FieldReset | Disable}, {"idleVoltageLineEdit", FieldReset | Disable},
    {"scriptArgLineEdit", FieldReset}, {"tachoAuthKeyLineEdit", FieldReset}, {"tachoUserIdLineEdit", FieldReset},
    {"userDrcIdLineEdit", FieldReset}, {"netRegPauseLineEdit", FieldReset | Disable},
    {"ntpServ%1LineEdit", FieldReset, 0, 3},
    {"bleIdBeaconUuidLineEdit", FieldReset}, {"bleIdBeaconMajorLineEdit", FieldReset},
    {"bleIdBeaconMinorLineEdit", FieldReset}, {"bleIdBeaconRssiLineEdit", FieldReset},
    {"maxWiFiSendPointLineEdit", FieldReset},
    // Time edits only lose their edited style.
    {"backUpTimeEdit", NormalStyle}, {"idleBackupTimeEdit", NormalStyle | Disable},
    {"standbyTimeEdit", NormalStyle | Disable}, {"idleTimeEdit", NormalStyle | Disable},
    {"activWinStartTimeEdit", NormalStyle | Disable}, {"activWinDurationTimeEdit", NormalStyle | Disable},
    {"switchTimeEdit", NormalStyle}, {"standbyDaysEdit", NormalStyle | Disable},

    // Check boxes.
    {"scriptAutoRunCheckBox", FieldReset}, {"pstatic_checkBox", FieldReset | Disable}, {"owTempCheckBox", FieldReset},
    {"owBtnCheckBox", FieldReset}, {"alwaysTransmitCheckBox", FieldReset}, {"intTempCheckBox", FieldReset},
    {"intAccCheckBox", FieldReset}, {"rssiSigCheckBox", FieldReset}, {"canActivCheckBox", FieldReset},
    {"can1ActivCheckBox", FieldReset}, {"pollCanLogcheckBox", FieldReset}, {"enableWhiteList", FieldReset},
    {"enableDialList", FieldReset}, {"lbsCheckBox", FieldReset}, {"accVibCheckBox", FieldReset},
    {"enableSendCanParamsCheckBox", FieldReset}, {"enableScriptParamsCheckBox", FieldReset},
    {"bleIdBeaconModeCheckBox", FieldReset}, {"enableSendModbusParamsCheckBox", FieldReset},
    {"enableSendTachoCheckBox", FieldReset}, {"pollFmsCheckBox", FieldReset}, {"fastChargeCheckBox", FieldReset},
    {"pollIqfreezeCheckBox", FieldReset}, {"enableSendCanBaseParamsCheckBox", FieldReset},
    {"enableSendExtCanBaseParamsCheckBox", FieldReset}, {"enableEcoDriveParamsCheckBox", FieldReset},
    {"mainSim%1HomePermCheckBox", FieldReset, 0, 1}, {"mainSim%1RoamingPermCheckBox", FieldReset, 0, 1},
    {"altSim%1HomePermCheckBox", FieldReset, 0, 1}, {"altSim%1RoamingPermCheckBox", FieldReset, 0, 1},
    {"thirdSim%1HomePermCheckBox", FieldReset, 0, 1}, {"thirdSim%1RoamingPermCheckBox", FieldReset, 0, 1},
    {"sendLastSnapshotTimeCheckBox", FieldReset}, {"cam%1TimeOverlayCheckBox", FieldReset, 0, 1},
    {"cam%1CoordOverlayCheckBox", FieldReset, 0, 1}, {"alwaysPowerCamCheckBox", FieldReset},
    {"enableGeoSendCheckBox", FieldReset}, {"extraPoinGeoCheckBox", FieldReset}, {"priorityGeoCheckBox", FieldReset},
    {"nameGeoCheckBox", FieldReset}, {"writeWifiEventPointCheckBox", FieldReset},
    {"sendWifiLocalMacCheckBox", FieldReset}, {"sendWifiBroadcastMacCheckBox", FieldReset},
    {"pointsForMinSpeedCheckBox", FieldReset}, {"nitzSyncCheckBox", FieldReset}, {"ntpSyncCheckBox", FieldReset},
    {"useGnssHomeCheckBox", FieldReset | Disable}, {"useGnssRoamingCheckBox", FieldReset | Disable},
    {"odometrCheckBox", FieldReset | Disable}, {"extVoltageCb", FieldReset | Disable},
    {"akbVoltageCb", FieldReset | Disable}, {"roamingSim%1Check", FieldReset | Disable, 0, 1},
    {"lightCheckBox", FieldReset | Disable}, {"gsmBypassModeCheckBox", FieldReset | Disable},
    {"useAgnssCheckBox", FieldReset | Disable}, {"enWifiOpenCheckBox", FieldReset | Disable},
    {"updNotRoamingCheckBox", FieldReset | Disable},

    // Combo boxes.
    {"bleModeComboBox", FieldReset}, {"mainServProtoComboBox", FieldReset | Disable},
    {"altServProtoComboBox", FieldReset | Disable}, {"thirdServProtoComboBox", FieldReset | Disable},
    {"uploadPriorityBox", FieldReset | Disable}, {"rs485ComboBox", FieldReset}, {"rs485SpeedComboBox", FieldReset},
    {"rs232ComboBox", FieldReset}, {"rs232SpeedComboBox", FieldReset}, {"storgeComboBox", FieldReset | Disable},
    {"simModeBox", FieldReset}, {"autoAnswerComboBox", FieldReset}, {"melodyComboBox", FieldReset},
    {"inSosNumComboBox", FieldReset}, {"posServiceComboBox", FieldReset},
    {"inVoltageSaveComboBox", FieldReset | Disable}, {"canModeComboBox", FieldReset},
    {"canSpeedComboBox", FieldReset}, {"can1ModeComboBox", FieldReset}, {"can1SpeedComboBox", FieldReset},
    {"rfid%1ModeComboBox", FieldReset | Hide, 0, 3}, {"tachoTypeComboBox", FieldReset},
    {"camResolutionComboBox", FieldReset}, {"canBaseIdComboBox", FieldReset}, {"extCanBaseIdComboBox", FieldReset},
    {"gnssModeComboBox", FieldReset}, {"altGnssStrategyComboBox", FieldReset | Hide},
    {"wifiRoleComboBox", FieldReset},
    {"rsSourseComboBox", Empty}, {"rsSpeedComboBox", Empty}, {"inStaticInputComboBox", Empty | NormalStyle},
    {"camChanelComboBox", Empty}, {"kmlStorgeComboBox", Empty}, {"inStaticModeComboBox", NormalStyle},
    {"flsAveragingLineEdit", Disable},

    // Groups and controls that the model set-up enables again.
    // The track quality box stays enabled: nothing would enable it again, and
    // its period and quality fields are set up one by one.
    {"simModeGroupBox", Disable}, {"tangentaGroupBox", Disable},
    {"callsGroupBox", Disable}, {"whiteTelsGroupBox", Disable}, {"dialTelsGroupBox", Disable},
    {"onLineGroupBox", Disable}, {"hdopGroupBox", Disable}, {"backUpStaticPowerGroup", Disable},
    {"backUpVoltagePowerGroup", Disable}, {"serverBox_2", Disable}, {"canLogGroupBox", Disable},
    {"iQFreezeGroupBox", Disable}, {"extParamsGroupBox", Disable}, {"rfidAdrGroupBox", Disable},
    {"rs485GroupBox", Disable}, {"rs232GroupBox", Disable}, {"rsToUsbGroupBox", Disable},
    {"rsToUsbButton", Disable}, {"remoteCfgGroupBox", Disable}, {"owAdrGroupBox", Disable},
    {"canGroupBox", Disable}, {"can1GroupBox", Disable}, {"wifiStationGroupBox", Disable},
    {"reciveFileFromDevice", Disable}, {"sendFileToDevice", Disable}, {"passLine", Disable},
    {"sendCommand", Disable}, {"debugModeButton", Disable},
    {"sendSnapToServerPushButton", Enable}, {"getSnapShotPushButton", Enable},

    // Model-dependent parts, hidden until the model set-up shows them.
    {"calibrationInclPushButton", Hide}, {"inputsGroupBox", Hide}, {"rfidGroupBox", Hide},
    {"oneWireStatGroupBox", Hide}, {"bleBeaconGroupBox", Hide}, {"gnssModeGroupBox", Hide},
    {"altGnssStrategyNameLabel", Hide}, {"wifiStatusNameLabel", Hide}, {"ringTestBtn", Hide},
    {"out1NameLabel", Hide}, {"output1State", Hide}, {"rfidTempLabel", Hide}, {"rfid_temp%1", Hide, 0, 3},
    {"rfidModeLabel", Hide}, {"tSensor%1Name_lbl", Hide, 0, 3}, {"iButtonName_lbl", Hide},

    // Numbered families.
    {"in%1comboBox", Empty | NormalStyle | Disable, 0, 5},
    {"in%1Log0Line", FieldReset | Digits | Hide, 0, 5}, {"in%1Log1Line", FieldReset | Digits | Hide, 0, 5},
    {"in%1BounceLineEdit", FieldReset | Digits | Hide, 0, 5}, {"ioFuel%1minLine", FieldReset | Digits | Hide, 0, 5},
    {"ioFuel%1maxLine", FieldReset | Digits | Hide, 0, 5},
    {"in%1NameLabel", Clear | Hide, 0, 5}, {"input%1", Clear | Hide, 0, 5},
    {"out%1NameLabel", Hide, 0, 3}, {"output%1NameLabel", Hide, 0, 3}, {"output%1State", Clear | Hide, 0, 3},
    {"output%1CheckBox", FieldReset | Disable | Hide, 0, 3},
    {"out%1ScenarioComboBox", FieldReset | Disable | Hide, 0, 3},
    {"out%1ScenarioParamLineEdit", FieldReset | Disable | Hide, 0, 3},
    {"ffMode%1ComboBox", FieldReset | Disable, 0, 23},
    {"ffLevel%1LineEdit", FieldReset | Disable, 0, 23}, {"ffStep%1LineEdit", FieldReset | Disable, 0, 23},
    {"refuel%1LineEdit", FieldReset | Disable, 0, 23}, {"drain%1LineEdit", FieldReset | Disable, 0, 23},
    {"fms%1_lbl", Clear, 0, 27}, {"amx%1ValLabel", Clear, 0, 31}, {"ibSensNum%1_lbl", Hide, 0, 3},
    {"bleBeaconDist%1_lbl", Clear | Hide, 0, 3}, {"bleBeaconId%1_lbl", Clear | Hide, 0, 3},
    {"can%1_checkBox", FieldReset, 0, 31}, {"iqfr%1_checkBox", FieldReset, 0, 31},
    {"scriptParam%1_checkBox", FieldReset, 0, 31}, {"fms%1_checkBox", FieldReset, 0, 27},
    {"transmit%1", FieldReset, 0, 31}, {"modbusSend_%1", FieldReset, 0, 31},
    {"tachoSend%1_checkBox", FieldReset, 0, 11},
    {"bleIdBeaconDefEn%1", FieldReset, 0, 3}, {"bleIdBeaconEventEn%1", FieldReset, 0, 3},
    {"canBase%1_checkBox", FieldReset, 0, 8}, {"canBase%1_lbl", Clear, 0, 8},
    {"wifiBssid%1NumLabel", Clear | Hide, 0, 3}, {"wifiBssid%1Label", Clear | Hide, 0, 3},
    {"wifiBssid%1RssiLabel", Clear | Hide, 0, 3},
    {"wifiStaSsid%1LineEdit", FieldReset, 0, 3}, {"wifiStaPass%1LineEdit", FieldReset, 0, 3},
    {"whiteTelList%1LineEdit", FieldReset | Phone, 0, 4}, {"dialTelList%1LineEdit", FieldReset | Phone, 0, 4},
    {"managementTelList%1LineEdit", FieldReset | Phone, 0, 4}, {"eventTelList%1LineEdit", FieldReset | Phone, 0, 4},
};

// The position here is the item index in both parity boxes: clearValues() adds the texts in this
// order and retranslateParityBoxes() renames them by index. QT_TRANSLATE_NOOP only marks a text
// for translation, so each use has to pass it through translate() with the same "MainWindow"
// context.
const char *const kParityTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Без чётности"),
    QT_TRANSLATE_NOOP("MainWindow", "Чётность"),
    QT_TRANSLATE_NOOP("MainWindow", "Не чётность"),
};

} // namespace

// No widget is looked up here, because table cells may still be added to the window; the lookup
// waits for the first clearValues().
FormReset::FormReset(MainWindowForm *form, QWidget *window)
    : ui(form), window(window)
{
}

// Renames the items where they are instead of refilling the boxes, so the current selection
// survives a change of language.
void FormReset::retranslateParityBoxes()
{
    for (QComboBox *parity : {ui->rs232ParityComboBox, ui->rs485ParityComboBox}) {
        // The second bound covers a box that has not been filled yet: with count() at 0 nothing is
        // renamed.
        for (int i = 0; i < int(std::size(kParityTexts)) && i < parity->count(); ++i)
            parity->setItemText(i, QCoreApplication::translate("MainWindow", kParityTexts[i]));
    }
}

// Pairs each label that the reset would clear with a copy of its present text, for restoreValues()
// to put back. Texts that clearValues() sets outside the table, such as the dash in internalTemp,
// are not included.
FormReset::Values FormReset::values() const
{
    // Before the first reset the labels show nothing of a tracker yet.
    Values shown;
    for (const Target &target : qAsConst(targets)) {
        // The cast gives null for a null pointer as well as for a widget of another class, so a
        // label that no longer exists and a line edit both drop out at this test.
        if (auto *label = qobject_cast<QLabel *>(target.widget.data()); label && (target.ops & Clear))
            shown.append({label, label->text()});
    }
    return shown;
}

// Puts back texts only: whether a label is visible or enabled stays as it is now, even if that
// changed after values() was called.
void FormReset::restoreValues(const Values &values)
{
    for (const auto &value : values) {
        // The pointer is tested first, as a label may be null by now; one that already shows the
        // saved text is not set again.
        if (value.first && value.first->text() != value.second)
            value.first->setText(value.second);
    }
}

// Every widget of the table, and the home and roaming line edits of the
// track quality group, as pointers.
void FormReset::resolveTargets()
{
    WidgetIndex &index = WidgetIndex::of(window);
    index.rebuild(); // the controllers have made their table cells by now
    // Without this, a second lookup would add to the old list and each widget would be reset
    // twice.
    targets.clear();
    for (const ResetEntry &entry : kResetTable) {
        const QString pattern = QLatin1String(entry.name);
        if (entry.first < 0) {
            // A name that finds no widget is passed over without a message. When a widget is
            // renamed in the form, its entry here has to follow, or it drops out of the reset
            // unnoticed.
            if (QWidget *target = index.findWalked(pattern))
                targets.append({target, entry.ops});
            continue;
        }
        // Both ends are included: tSensor%1_lbl with 0 and 3 looks up tSensor0_lbl to
        // tSensor3_lbl, four names. A number without a widget is skipped and the rest of the
        // family still goes in.
        for (int n = entry.first; n <= entry.last; ++n) {
            if (QWidget *target = index.findWalked(pattern.arg(n)))
                targets.append({target, entry.ops});
        }
    }
}

// Works in a fixed order: contents, style, validators, then enabled state and visibility. No
// signals are blocked, so emptying a filled line edit, unchecking a checked box or clearing a
// filled combo box reaches the slots connected to it.
void FormReset::resetWidget(QWidget *target, int ops)
{
    // At most one of these three is set. For a label or a group box all are null, and the steps
    // that need one of them do nothing.
    auto *line = qobject_cast<QLineEdit *>(target);
    auto *check = qobject_cast<QCheckBox *>(target);
    auto *combo = qobject_cast<QComboBox *>(target);

    // Takes effect on labels and line edits only. A check box or combo box with this bit keeps its
    // state; FieldReset is the bit for those.
    if (ops & Clear) {
        if (auto *label = qobject_cast<QLabel *>(target))
            label->clear();
        else if (line)
            line->clear();
    }
    // A label is not emptied by this bit, but the style step below would still give it the line
    // edit look, so labels take Clear instead.
    if (ops & FieldReset) {
        if (line)
            line->clear();
        else if (check)
            check->setChecked(false);
        else if (combo)
            combo->clear();
    }
    if ((ops & Empty) && combo)
        combo->clear();
    // The style comes after the contents, so that if a directly connected slot marks the field as
    // edited while it is being emptied, the mark is replaced here. A target that is neither a
    // check box nor a combo box gets the line edit style, whatever its class.
    if (ops & (FieldReset | NormalStyle)) {
        if (check)
            FormStyles::apply(target, FormStyles::checkBoxNormal);
        else if (combo)
            FormStyles::apply(target, FormStyles::comboBoxNormal);
        else
            FormStyles::apply(target, FormStyles::lineEditNormal); // line edits and time edits
    }
    // setValidator() replaces the validator set before and does not take ownership of the new one.
    // The field has been emptied by now, as the entries with this bit also carry FieldReset.
    if ((ops & Digits) && line)
        line->setValidator(InputValidators::digits());
    if ((ops & Phone) && line)
        line->setValidator(InputValidators::phone());
    // Enabled state comes after contents and style, which can be changed on a disabled widget just
    // as well.
    if (ops & Disable)
        target->setEnabled(false);
    if (ops & Enable)
        target->setEnabled(true);
    if (ops & Hide)
        target->hide();
}

// Can be called repeatedly, since each step sets a fixed state and does not build on the one
// before. The saved texts are lost here, so a caller that wants them back must take values()
// first.
void FormReset::clearValues()
{
    // The texts are the window's and keep its translations.
    ui->updateFwButton->setToolTip(QCoreApplication::translate("MainWindow", "Нет доступных обновлений"));
    // These captions get a default text instead of an empty one, which is why they are set here
    // and not through the table's Clear.
    ui->time_NameLbl->setText(QCoreApplication::translate("MainWindow", "Время UTC:"));
    ui->date_NameLbl->setText(QCoreApplication::translate("MainWindow", "Дата UTC:"));
    // The network caption names the last tracker's network ("Сеть 1:").
    ui->netTypeLabel->setText(QCoreApplication::translate("MainWindow", "Сигнал GSM:"));
    // A dash stands for a missing value in these two; Clear would leave them blank.
    ui->internalTemp->setText(QStringLiteral("-"));
    ui->odomValue->setText(QStringLiteral("-"));

    // The lookup is made once and then kept. A widget created after the first call is not in
    // targets and is not reset, so table cells have to exist before this point.
    if (targets.isEmpty())
        resolveTargets();
    for (const Target &target : qAsConst(targets)) {
        // The pointer is null when the widget was destroyed after the lookup; the other targets
        // are still handled.
        if (target.widget)
            resetWidget(target.widget, target.ops);
    }

    // Special cases.
    for (QComboBox *parity : {ui->rs232ParityComboBox, ui->rs485ParityComboBox}) {
        // addItem() appends, so without emptying the box a second reset would leave six entries
        // instead of three.
        parity->clear();
        for (const char *text : kParityTexts)
            parity->addItem(QCoreApplication::translate("MainWindow", text));
        // FieldReset or Empty would remove the entries just added. These two bits (0x008 | 0x010 =
        // 0x018) only give the normal combo box style and disable the box until other code enables
        // it.
        resetWidget(parity, NormalStyle | Disable);
    }
    // Unlike the combo boxes that the table empties, this one keeps its entries and only goes back
    // to the one whose data is "0". If there is no such entry, findData() returns -1 and the box
    // is left without a selection.
    ui->timeZoneComboBox->setCurrentIndex(ui->timeZoneComboBox->findData(QStringLiteral("0")));
    // Only the style is set; the box stays enabled or disabled as it was.
    FormStyles::apply(ui->timeZoneComboBox, FormStyles::comboBoxNormal);
}

// Takes the edited look off the fields while their contents, validators and enabled state stay as
// they are, unlike clearValues(), which also empties them.
void FormReset::clearEditedHighlights()
{
    // The search goes through all levels below stackedWidget, hidden pages included. Widgets
    // outside it keep their highlight.
    const auto widgets = ui->stackedWidget->findChildren<QWidget *>();
    for (QWidget *field : widgets) {
        // styleSheet() returns the widget's own sheet and not one inherited from a parent, so a
        // field that was never styled itself is skipped.
        const QString style = field->styleSheet();
        if (style.isEmpty())
            continue;
        // An edit is recognised by the text of the sheet alone, either this colour or an icon name
        // ending in "_edit.svg". The comparison is exact, spaces included, so a change to the
        // edited styles has to keep one of these texts or be followed here.
        const bool edited = style.contains(QLatin1String("rgba(255, 84, 0, 128)"))
                            || style.contains(QLatin1String("_edit.svg"));
        if (!edited)
            continue;
        // The choice for line edits and for classes not tested below, such as time edits, unless
        // the sheet has no border.
        const char *normal = FormStyles::lineEditNormal;
        // The class is tested before the border, and "border: none" is taken as the sign of a
        // table cell. An edited combo box with that text gets comboBoxCellNormal, one without it
        // comboBoxNormal; an edited line edit with it gets cellNormal. For a check box the border
        // makes no difference.
        if (qobject_cast<QCheckBox *>(field))
            normal = FormStyles::checkBoxNormal;
        else if (qobject_cast<QComboBox *>(field))
            normal = style.contains(QLatin1String("border: none")) ? FormStyles::comboBoxCellNormal
                                                                   : FormStyles::comboBoxNormal;
        else if (style.contains(QLatin1String("border: none")))
            normal = FormStyles::cellNormal;
        FormStyles::apply(field, normal);
    }
}
