#pragma once

#include <QObject>

// Page indices of the main window: stackedWidget page i, and navigation row i
// (except that row 23 shows page 22 for trackers whose CAN base format
// version is 1 or more).
namespace Pages {
Q_NAMESPACE

enum PageEnums {
    STATUS_PAGE = 0, // statusPage
    GNSS_MONITOR_PAGE = 1, // gnssMonitorPage
    HISTORY_PAGE = 2, // historyPage
    GPS_PAGE = 3, // gpsPage
    ALT_NAVIGATION_PAGE = 4, // altNavigationPage
    IO_PAGE = 5, // IOpage
    SIM_PAGE = 6, // simPage
    SERVER_PAGE = 7, // serverPage
    ONE_WIRE_PAGE = 8, // oneWirePage
    INTERFACES_PAGE = 9, // interfacesPage
    RS485_PAGE = 10, // rs485Page
    BLE_SCAN_PAGE = 11, // bleScanPage
    BLE_FLS_PAGE = 12, // bleFlsPage
    FUEL_FILTER_PAGE = 13, // fuelFilterPage
    TANK_CALIBRATION_PAGE = 14, // blankPage
    GENERAL_INFO_SUB_PAGE = 15, // generalInfoPage
    TANKS_AND_FLS_SUB_PAGE = 16, // tankAndFlsPage
    CALIBRATION_SUB_PAGE = 17, // tankCalibrationPage
    GENERATE_REPORT_PAGE = 18, // calibrationReportPage
    CANLOG_PAGE = 19, // canLogPage
    IQFREEZE_PAGE = 20, // iQFreezePage
    CAN_PAGE = 21, // canPage
    EXT_CAN_BASE_PAGE = 22, // extCanBasePage
    CAN_BASE_PAGE = 23, // canBasePage
    CAN_FILTER_PAGE = 24, // canFilterPage
    CAN_PUSHER_PAGE = 25, // canPusherPage
    CAN_SCANER_PAGE = 26, // canScanPage
    RFID_PAGE = 27, // rfidPage
    BLE_ID_BEACON_PAGE = 28, // bleIdBeaconPage
    MODBUS_PAGE = 29, // modbusPage
    TACHO_PAGE = 30, // tachoPage
    FOTOCAM_PAGE = 31, // fotocamPage
    VOICE_PAGE = 32, // voicePage
    PHONEBOOK_PAGE = 33, // phonebookPage
    SCRIPT_PAGE = 34, // scriptPage
    ECO_DRIVE_PAGE = 35, // ecoDrivePage
    GEOFENCE_PAGE = 36, // geofencePage
    WIFI_PAGE = 37, // wifiPage
    SERVICES_PAGE = 38, // servicesPage
    SYSTEM_PAGE = 39, // systemPage
    TERMINAL_PAGE = 40, // terminalPage
    SERVICE_PAGE = 41, // servicePage
    NEW_INSTALL_PAGE = 42, // newInstallPage
    CHECK_OBJECT_PAGE = 43, // checkObjectPage
    SYSTEM_INFO_PAGE = 44, // systemInfoPage
    CHECK_CALIBRATION_PAGE = 45, // checkCalibrationPage
    CHECK_CALIBRATION_FLS_PAGE = 46, // checkCalibrationFlsPage
    CHECK_CALIBRATION_FLS_LEVEL_PAGE = 47, // flsLevelSpillPage
    CHECK_CALIBRATION_SPILL_PAGE = 48, // checkCalibrationSpillPage
    CHECK_CALIBRATION_REPORT_PAGE = 49, // checkCalibrationReportPage
    FS_PAGE = 50, // fsPage
};
Q_ENUM_NS(PageEnums)

} // namespace Pages

// The page names are used unqualified throughout the program.
using namespace Pages;
