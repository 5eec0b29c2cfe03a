#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Pure parts of the answers about the serial interfaces and the fuel level
// sensors (wired RS-485 and BLE).
namespace SerialParse {

// "LLS485=" addresses: lls_adr0, value, lls_adr1, value ... one field per
// part; a rest of "-" or nothing gives the single field lls_adr0 = "-".
QStringList llsAddressFields(const QString &rest);

// "LLSBLE" sensors: the parts taken two at a time (type, MAC); an odd count
// leaves the MAC of the last pair empty.
struct BleSensor
{
    QString type;
    QString mac;
};
QList<BleSensor> llsBleSensors(const QString &rest);

// Runs of `length` comma-separated digit strings, found from the start of
// the rest, each search going on after the previous run; text between runs
// (a "-3", a word) is skipped.
QList<QStringList> numberRuns(const QString &rest, int length);

// The sensor's reply frame of an RS-485 pass-through answer: the last
// ":"-separated piece (the whole answer when it has no ":").
QString passThroughFrame(const QString &answer);

} // namespace SerialParse
