#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// Records of the CAN interfaces: the CAN base and FMS values, the bus log,
// the scan, and the current (layer 1) CAN settings.

struct CAN_BASE_VALUES
{
    QString HOUR;
    QString VDHR;
    QString LFC;
    QString LFE;
    QString FL;
    QString RPM;
    QString ET;
    QString VS;
    QString FLAGS;
};

struct FMS_DATA
{
    QString TFU, FL, ECT, ES, ETH, HRTVD, EPL, APP;
    QString AW1, AW2, AW3, AW4, AW5;
    QString HRLFC, FL2, VS, EOP, EOT, EOL, BPP, ARPT, AEPT, CG, GCVW;
    QString SBAPC1, SBAPC2, FR, ADEFL;
};

// The "CANLOG" answer: 21 values in slot order (slots 6, 7 and 17 are flag words).
struct CANLOG_DATA
{
    static constexpr int count = 21;
    QString values[count];
};

struct CAN_SCAN_PARAMS
{
    QString msgCount;  // record number
    QString msgId;     // "0x" and hexadecimal digits
    int byteCount = 0; // data length
    QString data;      // one to eight "0x" items separated by ","
};

// Current (layer 1) CAN configuration records.
struct can_params_t
{
    QString active; // "0" or "1"
    QString mode;
    QString baud;
};

struct can_flt_t
{
    QString id;
    QString offset;
    QString size;
    QString type;
    QString formula;
    QString name;
};

struct can_push_t
{
    QString period;
    QString id;
    QString ext;
    QString rtr;
    QString dlc;
    QString bytes[8];
};

Q_DECLARE_METATYPE(CAN_BASE_VALUES)
Q_DECLARE_METATYPE(FMS_DATA)
Q_DECLARE_METATYPE(CANLOG_DATA)
Q_DECLARE_METATYPE(CAN_SCAN_PARAMS)
Q_DECLARE_METATYPE(QList<CAN_SCAN_PARAMS>)
Q_DECLARE_METATYPE(can_params_t)
Q_DECLARE_METATYPE(can_flt_t)
Q_DECLARE_METATYPE(can_push_t)
// QMap<quint32, ...> has a comma in its name, which the macro cannot take.
using CanFilterMap = QMap<quint32, can_flt_t>;
using CanPusherMap = QMap<quint32, can_push_t>;
Q_DECLARE_METATYPE(CanFilterMap)
Q_DECLARE_METATYPE(CanPusherMap)
