#pragma once

#include "commands/records.h"

#include <QList>
#include <QMap>
#include <QString>

// Pure parts of the answers of the tracker's own BLE radio: its scan of the
// air, the BLE sensor readings and the distances of the listened beacons.
// `rest` is the answer after its "BLESCAN=" / "BLESENS=" / "BLEID=" prefix.
namespace BleParse {

// "BLESCAN=" state, result after "BLESCAN START": running is "1", "0".
bool scanStarted(const QString &rest);
// After "BLESCAN STOP": stopped is "0", "0".
bool scanStopped(const QString &rest);
// After "BLESCAN STATUS": the number of devices found (0 when not a number).
int scanDeviceCount(const QString &rest);
// After "BLESCAN GET=n": state, count, current id, MAC, RSSI, quoted name.
BLE_DEV_PARAMS scanRecord(const QString &rest);

// "BLESENS=" F0..F7 fuel levels, T0..T7 temperatures (with a decimal point)
// and P<n> other parameters, each by sensor number.
struct BleSensors
{
    QMap<int, QString> fuels;
    QMap<int, QString> temperatures;
    QMap<int, QString> parameters;
};
BleSensors sensors(const QString &rest);

// "BLEID=" items "ID<n>=<id>,DST<n>=<distance>" in the order found.
QList<BLE_ID_VALUE> beaconValues(const QString &rest);

} // namespace BleParse
