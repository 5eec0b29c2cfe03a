/*
 * Holds the catalogue's page and element names in two lists that are built on first use and then
 * shared by reference. Each element carries the shape of its value and whether a model group may
 * leave it out. elementNames() and mayBeAbsent() are both derived from elements(), so a new
 * element is entered in one place only.
 */
#include "catalogue/catalogue_names.h"

namespace CatalogueNames {

const QStringList &pageNames()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid until the program ends. DB_Worker::checkSupportPage() compares page names exactly,
    // including case, so each text must equal the catalogue's cell letter for letter.
    static const QStringList names = {
        QStringLiteral("ioPage"),          QStringLiteral("interfacePage"),
        QStringLiteral("rs485Page"),       QStringLiteral("voicePage"),
        QStringLiteral("oneWirePage"),     QStringLiteral("rfidPage"),
        QStringLiteral("canLogPage"),      QStringLiteral("iQFreezePage"),
        QStringLiteral("scriptPage"),      QStringLiteral("ecoDrivePage"),
        QStringLiteral("geofencePage"),    QStringLiteral("gnssMonitorPage"),
        QStringLiteral("fuelFilterPage"),  QStringLiteral("canScanPage"),
        QStringLiteral("bleIdBeaconPage"), QStringLiteral("canPusherPage"),
        QStringLiteral("canBasePage"),     QStringLiteral("modbusPage"),
        QStringLiteral("tachoPage"),       QStringLiteral("fotocamPage"),
        QStringLiteral("altNavigationPage"), QStringLiteral("servicesPage"),
        QStringLiteral("bleScanPage"),     QStringLiteral("bleFlsPage"),
    };
    return names;
}

const QList<Element> &elements()
{
    // The lambda is called on the spot, which lets the list be filled in steps and still be const
    // afterwards.
    static const QList<Element> list = [] {
        QList<Element> all;
        // Gives one kind and one absence rule to a whole group of names; an element that differs
        // in either needs a call of its own.
        const auto add = [&all](ElementKind kind, bool optional, const QStringList &names) {
            for (const QString &name : names)
                all.append({name, kind, optional});
        };
        // DB_Worker::getFormElements() finds an element only by its whole, case-sensitive name.
        // Changing one letter here therefore makes the lookup return nothing until the catalogue
        // is changed as well.
        add(ElementKind::Flag, false, {
            // firmware behaviour
            "multiCommands", "newStyleComands",
            // fuel sensors
            "allFls", "llsReport", "updateFls",
            // navigation and services
            "pstatic_checkBox", "accOperationCountLineEdit", "thresholdSpeedLine",
            "filterCoeffLine", "hdopGroupBox", "useAgnssCheckBox", "minBetweenPointsLine",
            "pointsForMinSpeedCheckBox", "gnssAdvancedParams", "extendedTrackQuality",
            "gnssModeGroupBox", "posServiceGroupBox", "timeZoneGroupBox", "nameGeoCheckBox",
            "updNotRoamingCheckBox", "odometrCheckBox",
            // SIM cards and servers
            "twoSim", "simPermission", "simModeGroupBox", "roamingSim0Check",
            "roamingSim1Check", "supportNetList", "longNetList", "netRegPause",
            "gsmBypassMode", "serverBox_2", "extParamsGroupBox", "onLineGroupBox",
            "remoteCfgGroupBox", "maxPackSizeLine",
            // inputs, outputs and interfaces
            "outputGroup", "inSosGroupBox", "rs485GroupBox", "rs232GroupBox", "canGroupBox",
            "can1GroupBox", "canFlyUpdate", "canLogGroupBox", "iQFreezeGroupBox",
            "rsToUsbGroupBox",
            // 1-Wire, RFID, BLE, tachograph, camera
            "owTempCheckBox", "owBtnCheckBox", "alwaysTransmitCheckBox", "owAdrGroupBox",
            "rfidAdrGroupBox", "btParamsGroupBox", "userDrcIdLineEdit",
            "analogCamConfigGroupBox", "sendLastSnapshotTimeCheckBox",
            // system and power
            "extVoltageCb", "akbVoltageCb", "intTempCheckBox", "lbsCheckBox",
            "accVibCheckBox", "internalTemp", "akbGroupBox", "powerParamsGroupBox",
            "backUpPowerGroup", "standbyVoltageLineEdit", "idleVoltageLineEdit",
            "idleBackupTimeEdit", "standbyTimeEdit", "idleTimeEdit", "standbyDaysEdit",
            "activWinStartTimeEdit", "activWinDurationTimeEdit", "storgeGroupBox",
            "view3dGridLayout",
            // scripts and Wi-Fi
            "scriptArguments", "wifiStatus", "enWifiOpenCheckBox",
        });
        // Storage choice exists only when this element has an entry.
        add(ElementKind::Flag, true, {"lightCheckBox"});
        // Kept apart from "fmtVer" only because that one may be absent.
        add(ElementKind::Numbers, false, {"statusBitMask", "ioCount"});
        add(ElementKind::Numbers, true, {"fmtVer"});
        // getFormElements() cuts a cell at semicolons and then at commas, so an entry's text can
        // hold neither; the colon inside an entry is left for the reader of the entry to split.
        add(ElementKind::Entries, false, {
            "fls1Model", "fls2Model", "ffModeComboBox", "bleSensorTypeComboBox",
            "gnssModeComboBox", "posServiceComboBox", "simModeBox",
            "inStaticInputComboBox", "inSosNumComboBox", "rs485ComboBox", "rs232ComboBox",
            "canModeComboBox", "canFilterTypeCpmboBox", "sourceDbgComboBox",
            "levelDbgcomboBox", "rfidModeComboBox", "bleModeComboBox",
            "bleIdListenModeComboBox", "modbusReqTypeComboBox", "tachoTypeComboBox",
            "camResolutionComboBox", "camChanelComboBox", "inVoltageSaveComboBox",
        });
        // For these an empty lookup result is a valid answer, so code that fills the boxes has to
        // cope with having no entries.
        add(ElementKind::Entries, true, {
            "altGnssStrategyComboBox", "wifiRoleComboBox", "mainServProtoComboBox",
            "out0ScenarioComboBox", "out1ScenarioComboBox", "out2ScenarioComboBox",
            "out3ScenarioComboBox",
        });
        // No part of these entries is split off as data: a colon in one belongs to the text shown.
        add(ElementKind::PlainEntries, false, {
            "uploadPriorityBox", "rs485SpeedComboBox", "rs232SpeedComboBox",
            "canSpeedComboBox", "rsSourseComboBox", "rsSpeedComboBox",
            "autoAnswerComboBox", "melodyComboBox", "storgeComboBox",
        });
        // The first value of the list is the input's name and not a mode, so modes are counted
        // from the second value on.
        add(ElementKind::InputModes, true, {"in0", "in1", "in2", "in3", "in4", "in5"});
        return all;
    }();
    return list;
}

QStringList elementNames()
{
    // Built anew on each call, in the order of elements().
    QStringList names;
    for (const Element &element : elements())
        names << element.name;
    return names;
}

bool mayBeAbsent(const QString &elementName)
{
    // The first entry with the name decides. "fmtVer" gives true and "ioCount" gives false; a name
    // that is not listed also gives false and so counts as required.
    for (const Element &element : elements()) {
        if (element.name == elementName)
            return element.mayBeAbsent;
    }
    return false;
}

} // namespace CatalogueNames
