/*
 * Gives the answer records run-time names in Qt's meta-type system, one call per name. Each string
 * has to spell the type as signal signatures write it, because string-based lookups go by that
 * text. A new record carried by a signal needs its line here beside its Q_DECLARE_METATYPE.
 */
#include "records.h"

#include "commandid.h"

void registerAnswerRecordTypes()
{
    qRegisterMetaType<CommandId>("CommandId");
    qRegisterMetaType<DEVICE_PARAMS>("DEVICE_PARAMS");
    qRegisterMetaType<DEVICE_STATUS>("DEVICE_STATUS");
    // Registered as a pointer, so a delivery copies the address and not the record. The record
    // lives only while the signal is delivered, so a receiver has to copy what it needs before it
    // returns.
    qRegisterMetaType<DEVICE_STATUS *>("DEVICE_STATUS*");
    qRegisterMetaType<POWER_PARAMS>("POWER_PARAMS");
    qRegisterMetaType<ACC_VALUES>("ACC_VALUES");
    qRegisterMetaType<ONEWIRE_STATUS>("ONEWIRE_STATUS");
    qRegisterMetaType<MODEM_STATUS>("MODEM_STATUS");
    qRegisterMetaType<WIFI_STATUS>("WIFI_STATUS");
    qRegisterMetaType<LBS_PARAMS>("LBS_PARAMS");
    qRegisterMetaType<NET_INFO>("NET_INFO");
    qRegisterMetaType<SAT_PARAMS>("SAT_PARAMS");
    qRegisterMetaType<QList<SAT_PARAMS> *>("QList<SAT_PARAMS>*");
    qRegisterMetaType<WIFI_BSSID_PARAMS>("WIFI_BSSID_PARAMS");
    qRegisterMetaType<QList<WIFI_BSSID_PARAMS>>("QList<WIFI_BSSID_PARAMS>");
    qRegisterMetaType<RFID_PARAMS>("RFID_PARAMS");
    qRegisterMetaType<QList<RFID_PARAMS>>("QList<RFID_PARAMS>");
    qRegisterMetaType<TACHO_VALUES>("TACHO_VALUES");
    qRegisterMetaType<ECO_VALUES>("ECO_VALUES");
    qRegisterMetaType<ECO_CONFIG>("ECO_CONFIG");
    qRegisterMetaType<BBOX_PARAMS>("BBOX_PARAMS");
    qRegisterMetaType<BBOX_REC_COUNTS>("BBOX_REC_COUNTS");
    qRegisterMetaType<LLS_REPORT>("LLS_REPORT");
    qRegisterMetaType<QList<LLS_REPORT> *>("QList<LLS_REPORT>*");
    qRegisterMetaType<FUEL_PARAMS>("FUEL_PARAMS");
    qRegisterMetaType<QList<FUEL_PARAMS>>("QList<FUEL_PARAMS>");
    qRegisterMetaType<BLE_FUEL_PARAMS>("BLE_FUEL_PARAMS");
    qRegisterMetaType<QList<BLE_FUEL_PARAMS>>("QList<BLE_FUEL_PARAMS>");
    qRegisterMetaType<IN_FUEL_PARAMS>("IN_FUEL_PARAMS");
    qRegisterMetaType<QList<IN_FUEL_PARAMS>>("QList<IN_FUEL_PARAMS>");
    qRegisterMetaType<FMS_CAN_FUEL_PARAMS>("FMS_CAN_FUEL_PARAMS");
    qRegisterMetaType<QList<FMS_CAN_FUEL_PARAMS>>("QList<FMS_CAN_FUEL_PARAMS>");
    qRegisterMetaType<CAN_BASE_FUEL_PARAMS>("CAN_BASE_FUEL_PARAMS");
    qRegisterMetaType<CAN_BASE_VALUES>("CAN_BASE_VALUES");
    qRegisterMetaType<FMS_DATA>("FMS_DATA");
    qRegisterMetaType<IQFREEZE_PARAMS>("IQFREEZE_PARAMS");
    qRegisterMetaType<CANLOG_DATA>("CANLOG_DATA");
    qRegisterMetaType<CAN_SCAN_PARAMS>("CAN_SCAN_PARAMS");
    qRegisterMetaType<QList<CAN_SCAN_PARAMS>>("QList<CAN_SCAN_PARAMS>");
    qRegisterMetaType<BLE_DEV_PARAMS>("BLE_DEV_PARAMS");
    qRegisterMetaType<BLE_ID_VALUE>("BLE_ID_VALUE");
    qRegisterMetaType<QList<BLE_ID_VALUE>>("QList<BLE_ID_VALUE>");
    qRegisterMetaType<can_params_t>("can_params_t");
    qRegisterMetaType<can_flt_t>("can_flt_t");
    qRegisterMetaType<can_push_t>("can_push_t");
    qRegisterMetaType<CanFilterMap>("CanFilterMap");
    // The same map type under a second name: a signature may use the alias or the full template,
    // and the lookup compares text. There is no space after the comma because Qt's normalised
    // signatures have none.
    qRegisterMetaType<CanFilterMap>("QMap<quint32,can_flt_t>");
    qRegisterMetaType<CanPusherMap>("CanPusherMap");
    qRegisterMetaType<CanPusherMap>("QMap<quint32,can_push_t>");
}
