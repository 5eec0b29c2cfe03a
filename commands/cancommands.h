#pragma once

#include "commands/records.h"

#include <QDateTime>
#include <QString>

// The command lines of the live (layer 1) CAN settings. The values are
// copied as they stand; a value that would change what the line does ("|",
// CR, LF, or "," inside one field) must be refused with unsafeField() before
// a line is built.
namespace CanCommands {

// "CANMODE L:1,<mode>,<baud>,<active>," (interface 0) or "CANMODE1 L:1,...".
QString modeLine(int interface, const can_params_t &params);
// One item per filter in ascending number, joined with "|":
// "CANFILTER<n> L:1,<id>,<offset>,<size>,<type>,<formula>,<description>,".
QString filterLine(const CanFilterMap &filters);
// One item per pusher in ascending number, joined with "|":
// "CANPUSH<n> L:1,<period>,<id>,<ext>,<rtr>,<length>," and the first
// <length> data bytes, each followed by ",".
QString pusherLine(const CanPusherMap &pushers);
// "BASECONFIG L:1,<programme>".
QString baseProgramLine(uint programme);

// "CANRESET " + BASE, CAN0, CAN1, FILTER, PUSHER or ALL.
enum class Reset { Base, Can0, Can1, Filter, Pusher, All };
QString resetLine(Reset what);

// The start and stop lines of a CAN bus log capture.
QString logStartLine();
QString logStopLine();
// The proposed file name of a capture started at `start` (local time):
// "can_log_16.12.2026_08-05.log".
QString logFileName(const QDateTime &start);

// The first value that would change what its line does, or a null string.
QString unsafeField(const can_params_t &params);
QString unsafeField(const CanFilterMap &filters);
QString unsafeField(const CanPusherMap &pushers);

} // namespace CanCommands
