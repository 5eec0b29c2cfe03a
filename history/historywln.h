#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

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

// Local date-times "dd.MM.yyyy hh:mm:ss" to seconds since the epoch, for
// many records; nothing for a text that names no moment. Every local
// conversion asks the C library for the time zone, which looks at the zone
// file each time; the zone's offset changes only at whole hours, so the start
// of each hour is converted once and the minutes and seconds are added. Texts
// laid out otherwise, and the hours the clocks skip, take the general path.
class LocalSeconds
{
public:
    std::optional<qint64> of(const QString &text);

private:
    static std::optional<qint64> general(const QString &text);
    // Day, month, year, hour, minute, second of an exactly laid-out text.
    static bool split(const QString &text, int *field);

    QHash<qint64, qint64> hourStarts;
};

} // namespace HistoryWln
