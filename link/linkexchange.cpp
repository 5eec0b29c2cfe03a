#include "link/linkexchange.h"

LinkExchange exchangeOf(DevStates state, bool requestOpen, bool statusBatch)
{
    switch (state) {
    case DEV_READ_STATUS:
        return LinkExchange::StatusPoll;
    case DEV_DISCONNECTED: case DEV_READ_ERROR: case DEV_NOT_RESPOND: case DEV_AUTH_ERROR:
    case DEV_REMOTE_NOT_REGISTERED: case DEV_REMOTE_BUSY: case DEV_REMOTE_SERVER_UNAVAILABLE:
    case DEV_REMOTE_NOT_RESPOND: case DEV_REMOTE_EXCHANGE_ERROR: case DEV_BT_SEARCH: case DEV_BT_SEARCH_END:
    case DEV_BT_DISCONNECTED: case DEV_BT_CONNECT_ERROR: case DEV_BT_NOT_FOUND:
        return LinkExchange::NoTracker;
    // The states an exchange keeps while it runs: a read, a write, a
    // restart, a file transfer and the file-system steps around it, the
    // program's own update, a history read, the script, DDD and snapshot
    // lists, a CAN log, the BLE scan's records. (A sensor firmware update's
    // steps each await their answer.)
    case DEV_READ_CONFIG: case DEV_WRITE_CONFIG: case DEV_RELOAD: case DEV_FILE_READ: case DEV_FILE_WRITE:
    case DEV_FILE_WRITE_END: case DEV_APP_UPDATE: case DEV_FS_LOGIN_OK: case DEV_FILE_REMOVED: case DEV_HISTORY_READ:
    case DEV_SCRIPT_STOPPED: case DEV_DDD_OK: case DEV_SNAPSHOT_OK: case DEV_CAN_LOG_STARTED:
    case DEV_BLE_RECORD_READ: case DEV_BLE_SCAN_STOPPING:
        return LinkExchange::Other;
    default:
        // Connected and between exchanges (ready, a link just up, a result
        // shown on the way back to ready).
        if (!requestOpen)
            return LinkExchange::None;
        return statusBatch ? LinkExchange::StatusPoll : LinkExchange::Answer;
    }
}
