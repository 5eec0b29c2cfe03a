#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class HistoryModel;

// The Wialon WLN track of the history table: one line per record,
//   REG;<seconds>;<lon>;<lat>;<speed>;<course>;ALT:<height>,hdop:<hdop>,
//   <satellites>,<named parameters>,;;WLNTMNS:<seconds>000000000;; CR LF
// with the record's date and time read in the computer's local time zone.
namespace HistoryWln {

struct Result
{
    QByteArray bytes;
    int skipped = 0; // records without a valid date and time, left out
};

Result bytes(const HistoryModel &model);
bool write(const HistoryModel &model, const QString &path, QString *error);

// The moment of a record's "Date" (dd.MM.yy or dd.MM.yyyy) and "Time"
// (hh:mm:ss) cells in local time; invalid when they name none.
QDateTime recordTime(const QString &date, const QString &time);

} // namespace HistoryWln
