#pragma once

#include "commands/records.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Pure parts of the answers about RFID readers, the Modbus parameter table
// and values, and the tachograph values.
namespace RfidTachoParse {

// "SETRFID=" reader addresses: rfid_adr0, value, rfid_adr1, value ... one
// field per part; a rest of "-" gives the single field rfid_adr0 = "".
QStringList rfidAddressFields(const QString &rest);

// The Modbus parameter table has this many rows of five values.
constexpr int modbusRowCount = 32;
const QStringList &modbusRowFields(); // devAddr, type, regAddr, formula, description

// The whole table from the rest of an "MDBPARAMS=" answer: always 32 rows,
// row r from parts 5r to 5r+4, empty where the answer does not reach.
QVector<QStringList> modbusRows(const QString &rest);

// The echo of one written row, "MDBPARAM<r>=" and five values.
struct ModbusRowEcho
{
    bool isEcho = false; // the answer names one row
    int row = -1;        // 0 to 31, or -1 when the number names no row of the table
    QString rest;        // what follows "MDBPARAM<r>="
};
ModbusRowEcho modbusRowEcho(const QString &answer);

// "MDB" values: every "P<n>=<value>" with a one- or two-digit n; a later
// item with the same n replaces the earlier value.
QMap<int, QString> modbusValues(const QString &rest);

// "TACHO=" items "Mode=1,Time=...": each field from the item that begins
// with its name and "="; an item given twice keeps its last value.
TACHO_VALUES tachoValues(const QString &rest);

} // namespace RfidTachoParse
