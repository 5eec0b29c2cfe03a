#pragma once

#include "commands/records.h"

#include <QList>
#include <QString>

#include <optional>

// Pure parsing of the live values that the status pages poll. A function
// returns nothing when the answer lacks its keyword (the handling then emits
// nothing); otherwise the record with what matched.
namespace LiveValues {

// Status answer: the items with any "STATUS " removed, or nothing unless
// they then begin with "ID=" (an answer without the keyword may still be one).
std::optional<QString> statusItems(const QString &answer);

std::optional<ONEWIRE_STATUS> oneWire(const QString &answer);

struct Fuel
{
    QList<FUEL_PARAMS> wired;
    QList<BLE_FUEL_PARAMS> ble;
    QList<IN_FUEL_PARAMS> inputs;
    QList<FMS_CAN_FUEL_PARAMS> fmsCan;
    CAN_BASE_FUEL_PARAMS canBase;
};
Fuel fuel(const QString &answer);

std::optional<QString> internalTemp(const QString &answer);
std::optional<ACC_VALUES> acc(const QString &answer);
QList<RFID_PARAMS> rfid(const QString &answer);
QString odometer(const QString &answer);
QString vibration(const QString &answer);
POWER_PARAMS power(const QString &answer);
std::optional<QList<SAT_PARAMS>> sats(const QString &answer);
std::optional<QPair<QString, QString>> geofence(const QString &answer);
std::optional<QList<WIFI_BSSID_PARAMS>> bssids(const QString &answer);
std::optional<WIFI_STATUS> wifiStatus(const QString &answer);

} // namespace LiveValues
