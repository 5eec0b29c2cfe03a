#pragma once

#include <QMetaType>
#include <QObject>

// The one state value of the tracker link and of the exchange running on it.
// DeviceInterface announces every change with changeDeviceStatus(DevStates);
// the main window shows it. The numbers are fixed; 23, 38 and 83 to 86 are
// reserved and never raised.
namespace LinkStates {
Q_NAMESPACE

enum DevStates {
    DEV_DISCONNECTED = 0, // no tracker connected; link closed or lost, search found nothing, USB device removed
    DEV_CONNECTED = 1, // port opened, exchange starting
    DEV_READY = 2, // connected and idle: the end of every exchange and of most window operations
    DEV_READ_CONFIG = 3, // configuration read running
    DEV_READ_STATUS = 4, // status poll running
    DEV_WRITE_CONFIG = 5, // configuration write running
    DEV_READ_ERROR = 6, // configuration read failed
    DEV_WRITE_ERROR = 7, // configuration write failed
    DEV_NOT_RESPOND = 8, // the tracker does not answer (answer time-out after all resends, or the server reports it silent)
    DEV_AUTH_ERROR = 9, // the tracker refused the password
    DEV_RELOAD = 10, // the tracker restarts (answer to restart, reset or memory erase)
    DEV_PIN_SET_OK = 11, // SIM PIN set
    DEV_PIN_SET_ERROR = 12, // SIM PIN not set
    DEV_PIN_DISABLE_OK = 13, // SIM PIN switched off
    DEV_PIN_DISABLE_ERROR = 14, // SIM PIN switch-off failed
    DEV_PASS_CHANGE_OK = 15, // tracker password changed
    DEV_PASS_CHANGE_ERROR = 16, // tracker password change failed
    DEV_FILE_READ = 17, // file read from the tracker running
    DEV_FILE_WRITE = 18, // file write to the tracker running (also a firmware upload)
    DEV_FILE_READ_END = 19, // file read finished
    DEV_FILE_WRITE_END = 20, // file write finished
    DEV_FILE_READ_ERROR = 21, // file read failed
    DEV_FILE_WRITE_ERROR = 22, // file write failed
    DEV_APP_UPDATE = 24, // the program's own update is being downloaded
    DEV_FS_LOGIN_OK = 25, // tracker file-system login accepted
    DEV_FS_LOGOUT_OK = 26, // tracker file-system logout done
    DEV_REMOTE_CONNECTED = 27, // configuration-server link registered
    DEV_REMOTE_NOT_REGISTERED = 28, // the tracker is not connected to the configuration server
    DEV_REMOTE_BUSY = 29, // the tracker is already being configured by someone else
    DEV_REMOTE_SERVER_UNAVAILABLE = 30, // the configuration server cannot be reached
    DEV_REMOTE_NOT_RESPOND = 31, // the remote tracker does not answer
    DEV_REMOTE_EXCHANGE_ERROR = 32, // the exchange with the configuration server failed
    DEV_REMCFG_ENABLE_OK = 33, // remote configuration switched on in the tracker
    DEV_REMCFG_ENABLE_ERROR = 34, // switching remote configuration on failed
    DEV_REMCFG_DISABLE_OK = 35, // remote configuration switched off
    DEV_REMCFG_DISABLE_ERROR = 36, // switching remote configuration off failed
    DEV_FLS_SET_OK = 37, // fuel sensor parameters set
    DEV_FLS_SET_ERROR = 39, // fuel sensor parameters not set
    DEV_HISTORY_READ = 40, // black-box history records being read
    DEV_BT_SEARCH = 41, // Bluetooth search running
    DEV_BT_SEARCH_END = 42, // Bluetooth search finished
    DEV_BT_CONNECTING = 43, // connecting to a Bluetooth tracker
    DEV_BT_CONNECTED = 44, // Bluetooth link up
    DEV_BT_DISCONNECTED = 45, // Bluetooth link down
    DEV_BT_CONNECT_ERROR = 46, // Bluetooth connection failed
    DEV_BT_NOT_FOUND = 47, // no Bluetooth tracker found
    DEV_SCRIPT_WRITE_END = 48, // a script file was uploaded
    DEV_FILE_REMOVED = 49, // a tracker file was deleted
    DEV_SCRIPT_RUNNING = 50, // the tracker script was started
    DEV_SCRIPT_RUN_ERROR = 51, // the script could not be started
    DEV_SCRIPT_STOPPED = 52, // the script was stopped
    DEV_SCRIPT_STOP_ERROR = 53, // the script could not be stopped
    DEV_FLS_FW_WRITE_END = 54, // fuel sensor firmware file uploaded to "/flash/fls_fw.cri"
    DEV_FLS_FW_WRITE_ERROR = 55, // fuel sensor firmware upload failed
    DEV_FLS_FW_CHECK_ERROR = 56, // the uploaded fuel sensor firmware failed its file check
    DEV_FLS_FW_UPDATE_OK = 57, // the tracker accepted the fuel sensor firmware update
    DEV_FLS_FW_UPDATE_ERROR = 58, // fuel sensor firmware update failed
    DEV_BLE_SCAN_STARTED = 59, // the tracker's BLE scan started
    DEV_BLE_SCAN_START_ERROR = 60, // the BLE scan did not start
    DEV_BLE_RECORD_READ = 61, // BLE scan records are being fetched one by one; written straight into globalState by the BLE scan operations, never passed to setGlobalState
    DEV_BLE_SCAN_STOPPING = 62, // a stop of the BLE scan was requested; written straight into globalState by the BLE scan operations, never passed to setGlobalState
    DEV_BLE_SCAN_STOPPED = 63, // the BLE scan stopped
    DEV_BLE_SCAN_STOP_ERROR = 64, // stopping the BLE scan failed
    DEV_CAN_SCAN_STARTED = 65, // the tracker's CAN scan runs
    DEV_CAN_SCAN_STOPPED = 66, // the CAN scan stopped or failed to start
    DEV_EXTRA_PACK_SENT = 67, // the extra data packet was sent
    DEV_DDD_OK = 68, // a tachograph DDD file was sent (or a DDD file list may now be read)
    DEV_DDD_ERROR = 69, // reading the DDD file failed
    DEV_SNAPSHOT_OK = 70, // a camera snapshot was sent (or the snapshot list may now be read)
    DEV_SNAPSHOT_ERROR = 71, // reading the snapshot failed
    DEV_POSITION_CALIB_DONE = 72, // the position (eco-driving zero) calibration was answered
    DEV_INCLINE_CALIB_OK = 73, // inclinometer calibration finished
    DEV_INCLINE_CALIB_ERROR = 74, // inclinometer calibration failed
    DEV_GEOFENCE_WRITE_END = 75, // the geofence file was uploaded
    DEV_GEOFENCE_WRITE_ERROR = 76, // the geofence upload failed
    DEV_CAN_BASE_LOAD_OK = 77, // the tracker loaded the uploaded CAN base program
    DEV_CAN_BASE_LOAD_ERROR = 78, // loading the CAN base program failed
    DEV_CAN_AUTODETECT_STARTED = 79, // vehicle auto-detection over CAN runs
    DEV_CAN_AUTODETECT_STOPPED = 80, // vehicle auto-detection stopped
    DEV_TAMPER_RESET_OK = 81, // the tamper sensor state was reset
    DEV_TAMPER_RESET_ERROR = 82, // resetting the tamper sensor failed
    DEV_CAN_LOG_STARTED = 87, // a CAN bus log capture runs
    DEV_CAN_LOG_ERROR = 88, // the CAN bus log capture failed (no CAN data within its time limit)
    DEV_HISTORY_NOT_FOUND = 89, // a history search found no record
    DEV_REMOTE_UPDATE_SENT = 90, // the remote firmware update command was accepted
};
Q_ENUM_NS(DevStates)

} // namespace LinkStates

// The state names are used unqualified throughout the program.
using namespace LinkStates;

