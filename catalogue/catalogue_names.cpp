#include "catalogue/catalogue_names.h"

namespace CatalogueNames {

const QStringList &pageNames()
{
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

const QStringList &elementNames()
{
    static const QStringList names = [] {
        QStringList list = {
            // firmware behaviour and counts
            "multiCommands", "newStyleComands", "statusBitMask", "ioCount", "fmtVer",
            // fuel sensors
            "fls1Model", "fls2Model", "allFls", "llsReport", "updateFls",
            "ffModeComboBox", "bleSensorTypeComboBox",
            // navigation and services
            "pstatic_checkBox", "accOperationCountLineEdit", "thresholdSpeedLine",
            "filterCoeffLine", "hdopGroupBox", "useAgnssCheckBox", "minBetweenPointsLine",
            "pointsForMinSpeedCheckBox", "gnssAdvancedParams", "extendedTrackQuality",
            "gnssModeGroupBox", "gnssModeComboBox", "posServiceGroupBox",
            "posServiceComboBox", "altGnssStrategyComboBox", "timeZoneGroupBox",
            "nameGeoCheckBox", "updNotRoamingCheckBox", "odometrCheckBox",
            // SIM cards and servers
            "twoSim", "simPermission", "simModeGroupBox", "simModeBox",
            "roamingSim0Check", "roamingSim1Check", "supportNetList", "longNetList",
            "netRegPause", "gsmBypassMode", "mainServProtoComboBox", "serverBox_2",
            "extParamsGroupBox", "uploadPriorityBox", "onLineGroupBox",
            "remoteCfgGroupBox", "maxPackSizeLine",
            // inputs and outputs
            "inStaticInputComboBox", "outputGroup", "inSosGroupBox", "inSosNumComboBox",
            // interfaces
            "rs485GroupBox", "rs485ComboBox", "rs485SpeedComboBox", "rs232GroupBox",
            "rs232ComboBox", "rs232SpeedComboBox", "canGroupBox", "can1GroupBox",
            "canModeComboBox", "canSpeedComboBox", "canFlyUpdate", "canLogGroupBox",
            "iQFreezeGroupBox", "canFilterTypeCpmboBox", "rsToUsbGroupBox",
            "rsSourseComboBox", "rsSpeedComboBox", "sourceDbgComboBox",
            "levelDbgcomboBox",
            // 1-Wire, RFID, BLE identification
            "owTempCheckBox", "owBtnCheckBox", "alwaysTransmitCheckBox", "owAdrGroupBox",
            "rfidAdrGroupBox", "rfidModeComboBox", "bleModeComboBox",
            "bleIdListenModeComboBox", "btParamsGroupBox",
            // Modbus, tachograph, camera, voice
            "modbusReqTypeComboBox", "tachoTypeComboBox", "userDrcIdLineEdit",
            "camResolutionComboBox", "camChanelComboBox", "analogCamConfigGroupBox",
            "sendLastSnapshotTimeCheckBox", "autoAnswerComboBox", "melodyComboBox",
            // system and power
            "extVoltageCb", "akbVoltageCb", "intTempCheckBox", "lbsCheckBox",
            "accVibCheckBox", "internalTemp", "akbGroupBox", "powerParamsGroupBox",
            "backUpPowerGroup", "inVoltageSaveComboBox", "standbyVoltageLineEdit",
            "idleVoltageLineEdit", "idleBackupTimeEdit", "standbyTimeEdit",
            "idleTimeEdit", "standbyDaysEdit", "activWinStartTimeEdit",
            "activWinDurationTimeEdit", "lightCheckBox", "storgeGroupBox",
            "storgeComboBox", "view3dGridLayout",
            // scripts and Wi-Fi
            "scriptArguments", "wifiStatus", "enWifiOpenCheckBox", "wifiRoleComboBox",
        };
        for (int k = 0; k < 6; ++k)
            list << QStringLiteral("in%1").arg(k);
        for (int n = 0; n < 4; ++n)
            list << QStringLiteral("out%1ScenarioComboBox").arg(n);
        return list;
    }();
    return names;
}

bool mayBeAbsent(const QString &elementName)
{
    static const QStringList optional = [] {
        QStringList list = {"fmtVer", "altGnssStrategyComboBox", "wifiRoleComboBox",
                            "mainServProtoComboBox", "lightCheckBox"};
        for (int k = 0; k < 6; ++k)
            list << QStringLiteral("in%1").arg(k);
        for (int n = 0; n < 4; ++n)
            list << QStringLiteral("out%1ScenarioComboBox").arg(n);
        return list;
    }();
    return optional.contains(elementName);
}

} // namespace CatalogueNames
