#pragma once

#include "commands/records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

// The system information check list: a fixed catalogue of installation
// checks run over what the program shows of the connected tracker, each
// giving one row with a verdict, the value found, a note and a
// recommendation. No widgets: the controller collects the input from the
// pages and puts the rows into the table.

enum class SysCheckState { Ok, Warning, Failure };

// The picture of a state, also written into the report.
QString sysCheckIcon(SysCheckState state);

struct SysCheckRow
{
    SysCheckState state = SysCheckState::Ok;
    QString parameter;
    QString result; // several lines joined by CR LF
    std::optional<QString> note;           // none: the cell stays without an item
    std::optional<QString> recommendation; // an empty text still gets an item
    bool blocks = false;                   // a failure that forbids the report
};

// Everything the checks read, taken from the pages at the moment of the build.
struct SysCheckInput
{
    struct Server
    {
        QString host;
        QString port;
        QString protocolText;
        QVariant protocolValue; // item data of the protocol list; invalid without a current entry
    };

    // The identification and the device status box.
    QString devType;
    QString devModelName;
    QString serial;
    QString imei;
    QString firmware;
    QString requiredFirmware; // the catalogue's minimum for the model; empty when it has none
    bool hostingSupport = false;
    QString date; // UTC date, two-digit year in its last two characters
    QString time;
    QString latitude;
    QString longitude;
    QString satellites; // "GPS/GLONASS"
    QString internalTemp; // "<value> <unit>"
    bool accValuesOk = false;

    // The configuration pages.
    Server mainServer;
    Server altServer;
    Server thirdServer;
    QString speedMin, angle, distance, speedChange, minBetweenPoints, thresholdSpeed;
    QString periodMin, periodMax;
    bool roamingSim0 = false;
    bool roamingSim1 = false;
    bool sim1Shown = true;
    bool remoteConfig = false;
    bool akbShown = true;
    bool fastCharge = false;
    QString userDrcId;

    // The maker's telematics gateway (host name and address) and the
    // ERA-GLONASS server, from the settings.
    QString gatewayHost;
    QString gatewayAddress;
    QString eraGlonassAddress;

    NET_INFO net;
};

struct SysCheckList
{
    QVector<SysCheckRow> rows;
    // No coordinates within five minutes of the tracker's start: the user is
    // told to wait, and the report is not allowed.
    bool earlyCoordinates = false;
    bool reportAllowed = true;
};

SysCheckList buildSysCheckList(const SysCheckInput &input);

// One row per sensor of the fuel sensor report, "ДУТ LLS <n>" in list order.
// Sensor findings are warnings only; they never block the report.
QVector<SysCheckRow> llsReportRows(const QList<LLS_REPORT> &sensors);

// The fuel level sensors configured on RS-485: the addresses of the
// configuration group "lls_adreses" that are set ("-" in the first: none).
int configuredFuelSensors(const QJsonObject &configuration);

// The lowest sensor firmware accepted without a warning.
extern const char minimumLlsFirmware[];
