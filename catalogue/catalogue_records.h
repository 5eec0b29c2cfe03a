#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// Plain records that the device catalogue hands out.

// One mobile-operator preset (a row of gprsList, columns 0 to 4).
struct GPRS_CONFIG
{
    QString name;
    QString apn;
    QString login;
    QString password;
    QString icon; // ":/..." resource path, or a path relative to the program folder
};

// One navigation-server preset (a row of gpsList).
struct GPS_CONFIG
{
    QString name; // in the user's language
    QString host;
    QString port;
    QString icon;
};

// Texts of one bit of the tracker status word (a row of statusBits).
struct STATUS_STRUCT
{
    int bitNumber = 0;   // bit of the 32-bit status word
    QString bitName;
    QString textClear;   // meaning of the bit at 0
    QString textSet;     // meaning of the bit at 1
    QString hasIcon;     // "true" when the bit has a status-bar icon
    QString iconLabel;   // object name of that icon's label
    QString boldWhenSet; // "true": the value of a set bit is shown bold
    QString toolTip;
    int rowIndex = 0;    // position of the row; key of the map getStatusBits() returns
};

// One bit of a CAN base program parameter.
struct ExtCanParamBit
{
    int pbIndx = 0;
    QString pbName;
    QString pbDesc;
    bool pMode = false;
};

// One parameter that a CAN base program reports.
struct ExtCanParam
{
    int pIndx = 0;
    QString pName;
    QString pDesc;
    QList<ExtCanParamBit> bits; // ascending pbIndx
    bool pMode = false;
};

// A CAN base program with its parameter and bit descriptions.
struct ExtCanProgramData
{
    bool valid = false;
    QByteArray prog;
    QList<ExtCanParam> params; // ascending pIndx
};

Q_DECLARE_METATYPE(GPRS_CONFIG)
Q_DECLARE_METATYPE(GPS_CONFIG)
Q_DECLARE_METATYPE(STATUS_STRUCT)
Q_DECLARE_METATYPE(ExtCanProgramData)
