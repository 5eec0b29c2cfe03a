#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// The records of the CAN interfaces and of the fuel sensors have headers of
// their own; this one pulls them in.
#include "commands/records_can.h"
#include "commands/records_fuel.h"

// Plain records that DeviceInterface signals carry to the rest of the program.
// Every text field holds the value as the tracker sent it (numbers included);
// a default record has empty texts unless a default is given here.

enum EnumParamsCount {
    CAN_BASE_PARAMS_COUNT = 9,
    WIFI_BSSID_LIST_COUNT = 4,
    WIFI_STA_COUNT = 4,
    PHONE_LIST_COUNT = 5,
};

// Identity of the connected tracker (the "WHO" answer).
struct DEVICE_PARAMS
{
    QString fwVer;
    QString opt;         // option words, e.g. containing "CAN", "WIFI", "BLE"
    QString devIdByName; // model word without the family word, "." replaced by "_"
    QString device;      // model word as received
    QString imei;
    QString serialNumber;

    DEVICE_PARAMS() = default;
    // From six texts in the order of the fields; missing ones stay empty.
    explicit DEVICE_PARAMS(const QString (&values)[6])
        : fwVer(values[0]), opt(values[1]), devIdByName(values[2]),
          device(values[3]), imei(values[4]), serialNumber(values[5])
    {
    }
};

// The status answer, in answer order. Passed by pointer: valid only while the
// signal is delivered.
struct DEVICE_STATUS
{
    QString id;
    QString soft;
    QString gps;
    QString time;
    QString date;
    QString nav;
    QString lat;
    QString lon;
    QString speed;
    QString satCnt;
    QString rssi;
    QString stat;
    QString course;
    QString hdop;
    QString tz;
    QString net;
    QString height = QStringLiteral("?");
};

struct POWER_PARAMS
{
    QString powerVoltage; // main supply, volts
    QString akbVoltage;   // backup battery, volts
};

struct ACC_VALUES
{
    QString X;
    QString Y;
    QString Z;
};

struct ONEWIRE_STATUS
{
    QString ow1 = QStringLiteral("?");
    QString ow2 = QStringLiteral("?");
    QString ow3 = QStringLiteral("?");
    QString ow4 = QStringLiteral("?");
    QString ib = QStringLiteral("?"); // iButton key
};

struct MODEM_STATUS
{
    int statusCode = -1;
    QString State; // ten characters
    QString CMEErr;
    QString CMSErr;
};

struct WIFI_STATUS
{
    int statusCode = -1;
    QString State;
};

struct LBS_PARAMS
{
    bool valid = false;
    QString Mcc = QStringLiteral("0");
    QString Mnc = QStringLiteral("0");
    QString Lac = QStringLiteral("0");
    QString Cid = QStringLiteral("0");
    QString RSSI = QStringLiteral("0");
    QString Net;
};

struct NET_INFO
{
    QString gsmModule;
    QString navModule;
    QString iccid;
    QString imsi;
    QString network; // operator name
    QString netmon;  // registration state
    QString mcc;
    QString mnc;
    QString lac;
    QString cid;
    QString uptime;
    QString rssi;
    QString net; // network type
};

// One satellite. Lists of them are passed by pointer.
struct SAT_PARAMS
{
    QString navSystem; // "A", "V" or "N"
    int satNumber = 0;
    int elevation = 0;
    int azimuth = 0;
    int snr = 0;
};

struct WIFI_BSSID_PARAMS
{
    QString index;
    QString bssid;
    QString rssi;
};

struct RFID_PARAMS
{
    QString keyCode;
    QString label;
};

struct TACHO_VALUES
{
    QString Mode;
    QString Time;
    QString Flags;
    QString Speed;
    QString Dist;
    QString Trip;
    QString Card1;
    QString Card2;
    QString Cnum1;
    QString Cnum2;
    QString Ctime1;
    QString Ctime2;
};

struct ECO_VALUES
{
    QString MaxAcc;
    QString MaxBrk;
    QString MaxCrn;
    QString MaxVrt;
};

enum EcoConfigMode {
    ECO_MODE_OFF = 0,
    ECO_MODE_HORIZON_CALIBRATION = 1,
    ECO_MODE_HEADING_CALIBRATION = 2,
    ECO_MODE_WORK = 3,
};

struct ECO_CONFIG
{
    int mode = ECO_MODE_OFF; // EcoConfigMode
    QString W;
    QString X;
    QString Y;
    QString Z;
    QString G;
};

// The black-box counters as the tracker states them: 64 bits, so that the
// history can check their range; a number past 64 bits reads as the nearest
// 64-bit value, out of every range.
struct BBOX_PARAMS
{
    qint64 recordCount = 0;
    qint64 allRecords = 0;
};

// Points queued for the main, the alternative and the third server.
struct BBOX_REC_COUNTS
{
    int mainCount = 0;
    int altCount = 0;
    int thirdCount = 0;
};

struct IQFREEZE_PARAMS
{
    QString flags, t1, t2, t3, sp1, sp2, sp3, amb, afz, rpm, cnf1, st1, st2, st3;
    QString btv, bta, ad1, ad2, ad3, ad4, ad5, ad6, hm, hme, hmt, ut, t, rtm, alc;
};

struct BLE_DEV_PARAMS
{
    int CurID = 0;
    int DevsCount = 0;
    QString DevName;
    QString DevRssi;
    QString DevMac;
};

struct BLE_ID_VALUE
{
    QString num;
    QString beaconId;
    QString distance;
};

Q_DECLARE_METATYPE(DEVICE_PARAMS)
Q_DECLARE_METATYPE(DEVICE_STATUS)
Q_DECLARE_METATYPE(DEVICE_STATUS *)
Q_DECLARE_METATYPE(POWER_PARAMS)
Q_DECLARE_METATYPE(ACC_VALUES)
Q_DECLARE_METATYPE(ONEWIRE_STATUS)
Q_DECLARE_METATYPE(MODEM_STATUS)
Q_DECLARE_METATYPE(WIFI_STATUS)
Q_DECLARE_METATYPE(LBS_PARAMS)
Q_DECLARE_METATYPE(NET_INFO)
Q_DECLARE_METATYPE(SAT_PARAMS)
Q_DECLARE_METATYPE(QList<SAT_PARAMS> *)
Q_DECLARE_METATYPE(WIFI_BSSID_PARAMS)
Q_DECLARE_METATYPE(QList<WIFI_BSSID_PARAMS>)
Q_DECLARE_METATYPE(RFID_PARAMS)
Q_DECLARE_METATYPE(QList<RFID_PARAMS>)
Q_DECLARE_METATYPE(TACHO_VALUES)
Q_DECLARE_METATYPE(ECO_VALUES)
Q_DECLARE_METATYPE(ECO_CONFIG)
Q_DECLARE_METATYPE(BBOX_PARAMS)
Q_DECLARE_METATYPE(BBOX_REC_COUNTS)
Q_DECLARE_METATYPE(IQFREEZE_PARAMS)
Q_DECLARE_METATYPE(BLE_DEV_PARAMS)
Q_DECLARE_METATYPE(BLE_ID_VALUE)
Q_DECLARE_METATYPE(QList<BLE_ID_VALUE>)

// Registers every record above with the meta-type system, so that they can
// travel through queued connections and QSignalSpy. Safe to call repeatedly.
void registerAnswerRecordTypes();
