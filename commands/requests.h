#pragma once

#include "commands/commandid.h"

#include <QString>
#include <QVector>

class DeviceInterface;

// The request operations of DeviceInterface as data, where they are data.
namespace Requests {

// A request whose line never changes: the id it stores as the pending
// request and the line it sends (DeviceInterface::request()).
struct FixedRequest
{
    CommandId id;
    const char *line;
};
const QVector<FixedRequest> &fixedRequests();
const FixedRequest *fixedRequest(quint16 id);

// Reads that take their own id as the argument and send that id's keyword
// ("SETLIM1" for 283); an id not listed for the operation sends nothing.
extern const QVector<CommandId> analogInputLimitIds; // getAnalogInputLimitIn
extern const QVector<CommandId> bounceInIds;         // getBounceIn
extern const QVector<CommandId> ioFuelLimIds;        // getIoFuelLim
extern const QVector<CommandId> outScenarioIds;      // getOutScenairo
extern const QVector<CommandId> wifiStaIds;          // getWiFiSta

// The numbers of "HISTORY n" commands that getHistoryRecord() joins into one
// line: up to maxCount numbers from first, downwards (direction 0) or upwards
// (direction 1), negative numbers left out; empty for any other direction.
// Record numbers pass 32 bits: a black box counts up to 255 x its records.
QVector<qint64> historyRecordNumbers(qint64 first, int direction, int maxCount);

// A value that would change what a command line does: a second command ("|"),
// a line end, or (where the value is one field) a field separator.
bool unsafeValue(const QString &value, bool oneField);

// How the read walk asks for one id of the firmware's read list.
enum class ReadCall : quint8 {
    Fixed,       // the fixed request of the id
    Line,        // the row's own line under the id
    WithId,      // a numbered read called with the id
    Status,      // getStatus()
    RemoteConfig, // getRemConfig()
    Phones,      // the phone list (the password goes along with older firmware)
    Tamper,      // clearTamperState()
    CanBaseMask, // getCanBaseMaskParams()
    FuelSensorLevel, // the settings read of a calibration sensor (getCalibrationFls1/2)
};

struct ReadRow
{
    CommandId id;
    ReadCall call;
    const char *text = nullptr;   // Line: the line
    bool repeatedAfterSilence = true; // sent again when the answer does not come
    void (DeviceInterface::*numbered)(int) = nullptr; // WithId: the numbered read
};

// The read table: every id that a configuration read or a status batch can
// ask; an id not in it has no request and is skipped.
const QVector<ReadRow> &readTable();
const ReadRow *readRow(quint16 id);

// Requests repeated after a silence that are not in the read table.
struct RepeatRow
{
    CommandId id;
    const char *line; // nullptr: a request with its own rule (login, host)
};
const QVector<RepeatRow> &repeatTable();

} // namespace Requests
