#pragma once

#include "commands/records.h"

#include <QString>
#include <QStringList>

// Rules of one row of the CAN pusher table (pusher n = row n, 0..15): the
// configuration group it is stored as, the comparisons that mark it, and the
// check before it is sent. `dlc` is the row's length cell ("lenght" in the
// configuration), `bytes` its eight data cells.
namespace CanPusherRows {

constexpr int rowCount = 16;
constexpr int byteCount = 8;

// "can_pusher_" + row.
QString groupName(int row);

// The non-empty data cells in column order, each followed by ","; empty
// cells are left out, so 0x01, empty, 0x03 gives "0x01,0x03,".
QString dataText(const can_push_t &row);
// The group's field list: period, id, ext, rtr, lenght, data.
QStringList groupFields(const can_push_t &row);

// Data cell k of a stored group's "data" text (split at "," keeping empty
// parts; beyond the list: empty).
QString storedByte(const QString &data, int k);

// Exact text of all thirteen fields (0x1 differs from 0x01).
bool sameAsRunning(const can_push_t &row, const can_push_t &running);
// The tracker's echo confirms the row: period, id, ext, rtr and length as
// text, the data cells the row sends (the first `length`) by their value
// (empty reads 0, so 0x1 matches 0x01).
bool confirmedBy(const can_push_t &row, const can_push_t &echo);

// Every filled cell must match its rule in full (a half-typed "0x" never
// goes out): period digits, id "0x" and 1..8 hexadecimal digits, RTR 0 or 1,
// length 0..8, data "0x" and 1 or 2 hexadecimal digits.
bool complete(const can_push_t &row);

// The data bytes of a pushed frame: the parts between commas, empty ones
// dropped, at most eight.
QStringList pusherDataBytes(const QString &data);

} // namespace CanPusherRows
