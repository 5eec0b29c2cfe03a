#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// Records of the fuel level sensors: the sensor report and the levels of a
// "FUEL " answer by source.

// One fuel level sensor of the sensor report. Lists of them are passed by pointer.
struct LLS_REPORT
{
    QString addr;
    QString type;
    QString sn;
    QString fw;
    QString mode;
    QString level;
    QString lo;
    QString hi;
};

// Fuel levels of one "FUEL " answer, by source.
struct FUEL_PARAMS // wired RS-485 sensor 0..6
{
    QString number;
    QString level;
    QString temperature;
};

struct BLE_FUEL_PARAMS
{
    QString number;
    QString level;
    QString temperature;
    QString battery;
    QString signal;
};

struct IN_FUEL_PARAMS // level taken from an input, 15..18
{
    QString number;
    QString level;
};

struct FMS_CAN_FUEL_PARAMS // level from the FMS or CAN interface, 19..22
{
    QString number;
    QString level;
};

struct CAN_BASE_FUEL_PARAMS // level from the CAN base program, 23
{
    QString number;
    QString level;
};

Q_DECLARE_METATYPE(LLS_REPORT)
Q_DECLARE_METATYPE(QList<LLS_REPORT> *)
Q_DECLARE_METATYPE(FUEL_PARAMS)
Q_DECLARE_METATYPE(QList<FUEL_PARAMS>)
Q_DECLARE_METATYPE(BLE_FUEL_PARAMS)
Q_DECLARE_METATYPE(QList<BLE_FUEL_PARAMS>)
Q_DECLARE_METATYPE(IN_FUEL_PARAMS)
Q_DECLARE_METATYPE(QList<IN_FUEL_PARAMS>)
Q_DECLARE_METATYPE(FMS_CAN_FUEL_PARAMS)
Q_DECLARE_METATYPE(QList<FMS_CAN_FUEL_PARAMS>)
Q_DECLARE_METATYPE(CAN_BASE_FUEL_PARAMS)
