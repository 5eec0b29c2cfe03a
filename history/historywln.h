#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

class HistoryModel;

// The Wialon WLN track of the history table: one line per record,
//   REG;<seconds>;<lon>;<lat>;<speed>;<course>;ALT:<height>,hdop:<hdop>,
//   <satellites>,<named parameters>,;;WLNTMNS:<seconds>000000000;; CR LF
// with the record's date and time read in the computer's local time zone.
// A speed or course that is no finite number, or does not fit in 32 bits
// once truncated, is written as 0.
namespace HistoryWln {

struct Result
{
    QByteArray bytes;
    int skipped = 0; // records without a valid date and time, left out
};

Result bytes(const HistoryModel &model);
bool write(const HistoryModel &model, const QString &path, QString *error);

// Local date-times "dd.MM.yyyy hh:mm:ss" to seconds since the epoch, for
// many records; nothing for a text that names no moment. Every local
// conversion asks the C library for the time zone, which looks at the zone
// file each time, so the start of an hour is converted once and the minutes
// and seconds are added - but only for hours in which every wall-clock time
// names exactly one moment, which the zone's offset, the same a day before
// the hour, at its start, at its end and a day after, shows. Hours near a
// change of the offset (wherever in the hour the change falls), texts laid
// out otherwise and the times the clocks skip take Qt's own conversion.
class LocalSeconds
{
public:
    std::optional<qint64> of(const QString &text);
    // The record's cells: the date as "dd.MM.yy" or "dd.MM.yyyy" (a year of
    // at most two characters is in this century), the time as "hh:mm:ss".
    std::optional<qint64> of(const QString &date, const QString &time);

    // The text of() reads for those cells.
    static QString joined(const QString &date, const QString &time);

private:
    static std::optional<qint64> general(const QString &text);
    // Day, month, year, hour, minute, second of an exactly laid-out text,
    // or of exactly laid-out cells.
    static bool split(const QString &text, int *field);
    static bool splitCells(const QString &date, const QString &time, int *field);
    // The seconds of split fields; nothing in *seconds for an impossible
    // date or time; false when the hour is not one the cache serves.
    bool fromFields(const int *field, std::optional<qint64> *seconds);
    static std::optional<qint64> uniformHourStart(const QDate &date, int hour);

    QHash<qint64, std::optional<qint64>> hourStarts; // by Julian day x 24 + hour
};

} // namespace HistoryWln
