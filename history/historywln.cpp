/*
 * Turns the history table into WLN text, one line per record whose date and time can be read, and
 * counts the others. bytes() and write() share format(), which resolves the column positions from
 * the header once and then walks the rows, appending cells to an ExportBuffer. One LocalSeconds
 * object lives for the whole export, so the hour starts it caches serve all later rows. A row's
 * moment is converted before anything of that row is appended, so a skipped record leaves no
 * partial line.
 */
#include "history/historywln.h"

#include "history/historyexport.h"
#include "history/historymodel.h"
#include "history/wlncolumns.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QStringRef>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace HistoryWln {

namespace {

using HistoryExport::ExportBuffer;

// The columns every line reads, whether or not they are present.
struct BaseColumns
{
    // -1 marks a column the header lacks; Satellites uses 0 for that.
    int date, time, lon, lat, speed, course, height, hdop;
};

// Name -> position; a name given twice maps to its last position.
QHash<QString, int> columnMap(const QStringList &header)
{
    QHash<QString, int> map;
    for (int i = 0; i < header.size(); ++i)
        map.insert(header.at(i), i);
    return map;
}

// Truncated toward zero to 32 bits. A text that is no number, or names no
// finite number, or one out of the 32-bit range, gives 0.
int truncatedInteger(const QString &cell)
{
    bool ok = false;
    // Truncating before the range test lets 2147483647.9 through as 2147483647, while 2147483648
    // gives 0. The test must precede the conversion to int, which is undefined for a value out of
    // range.
    const double value = std::trunc(cell.toDouble(&ok));
    if (!ok || !std::isfinite(value) || value < double(std::numeric_limits<int>::min())
        || value > double(std::numeric_limits<int>::max()))
        return 0;
    return int(value);
}

void appendLiteral(ExportBuffer &out, const char *text)
{
    out.append(text, int(qstrlen(text)));
}

// The satellite group: "param2:..,param3:..," from "Sats" (GPS+GLONASS), or
// from the GP/GL/GA/BD columns, then always "SATS:<total>,".
class Satellites
{
public:
    explicit Satellites(const QHash<QString, int> &map)
        : sats(present(map, "Sats")), gp(present(map, "GP")), gl(present(map, "GL")),
          ga(present(map, "GA")), bd(present(map, "BD"))
    {
    }

    void append(ExportBuffer &out, const HistoryModel &model, int row) const
    {
        int total = 0;
        // "Sats" wins over the four separate columns, which are then not read. "12+7" and "12+7+3"
        // both give 12, 7 and a total of 19; a plain "12" leaves param3 empty and the total at 12.
        if (sats > 0) {
            // The pieces before the first and the second "+"; more are ignored.
            const QString &text = model.cell(row, sats);
            const int plus = text.indexOf(QLatin1Char('+'));
            const QStringRef gps = plus < 0 ? text.midRef(0) : text.leftRef(plus);
            QStringRef glonass;
            if (plus >= 0) {
                const int next = text.indexOf(QLatin1Char('+'), plus + 1);
                glonass = next < 0 ? text.midRef(plus + 1) : text.midRef(plus + 1, next - plus - 1);
            }
            appendLiteral(out, "param2:");
            out.append(gps);
            appendLiteral(out, ",param3:");
            out.append(glonass);
            out.append(',');
            total = gps.toInt() + glonass.toInt();
        } else {
            // The GP and GA texts are copied as they stand, while GL and BD go through toInt(). A
            // cell that is no number therefore appears unchanged in the first pair and as 0 in the
            // second, and adds 0 to the total either way.
            if (gp > 0) {
                const QString &text = model.cell(row, gp);
                appendLiteral(out, "param2:");
                out.append(text);
                out.append(',');
                total = text.toInt();
            }
            if (gl > 0) {
                const int count = model.cell(row, gl).toInt();
                appendLiteral(out, "param3:");
                out.appendNumber(count);
                out.append(',');
                total += count;
            }
            if (ga > 0) {
                const QString &text = model.cell(row, ga);
                appendLiteral(out, "sats_galileo:");
                out.append(text);
                out.append(',');
                total += text.toInt();
            }
            if (bd > 0) {
                const int count = model.cell(row, bd).toInt();
                appendLiteral(out, "sats_beidou:");
                out.appendNumber(count);
                out.append(',');
                total += count;
            }
        }
        appendLiteral(out, "SATS:");
        out.appendNumber(total);
        out.append(',');
    }

private:
    static int present(const QHash<QString, int> &map, const char *name)
    {
        // 0 stands for a missing column and append() tests for > 0, so a satellite column is used
        // only from position 1 on.
        return map.value(QLatin1String(name), 0);
    }

    int sats, gp, gl, ga, bd;
};

// Has to describe the layout split() checks by position; otherwise the quick path and general()
// would read the same text differently.
const QString timeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

// Two decimal digits at text[at]; false when they are not.
bool twoDigits(const QString &text, int at, int *value)
{
    // The subtraction is unsigned: a character below '0' wraps to a huge value, so one comparison
    // with 9 rejects both sides of the digit range. The caller must have checked that at + 1 lies
    // inside the text.
    const uint high = text.at(at).unicode() - uint('0');
    const uint low = text.at(at + 1).unicode() - uint('0');
    if (high > 9 || low > 9)
        return false;
    *value = int(high * 10 + low);
    return true;
}

// Formats the track into the buffer; the number of records left out.
int format(const HistoryModel &model, ExportBuffer &out)
{
    const QHash<QString, int> map = columnMap(model.headerList());
    // A base column missing from the header reads as empty text.
    const auto base = [&](const char *name) { return map.value(QLatin1String(name), -1); };
    const BaseColumns columns = {base("Date"),  base("Time"),   base("Lon"),    base("Lat"),
                                 base("Speed"), base("Course"), base("Height"), base("Hdop")};
    const Satellites satellites(map);
    // Resolved once per export, not per record; each name with its colon.
    struct Named
    {
        int column;
        QByteArray label;
        WlnColumns::Rule rule;
    };
    QVector<Named> named;
    for (const WlnColumns::Parameter &parameter : WlnColumns::resolve(map))
        named.append({parameter.column, parameter.name.toUtf8() + ':', parameter.rule});

    int skipped = 0;
    LocalSeconds clock;
    QString scratch;
    // A 64-bit integer takes at most 20 characters with its sign, so to_chars() cannot run out of
    // room.
    char seconds[24];
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        const std::optional<qint64> moment = clock.of(model.cell(row, columns.date), model.cell(row, columns.time));
        if (!moment) {
            ++skipped;
            continue;
        }
        // to_chars() writes no terminating zero; the length comes from the end pointer and serves
        // both places where the line repeats the seconds.
        const int secondsLength = int(std::to_chars(seconds, seconds + sizeof seconds, *moment).ptr - seconds);
        appendLiteral(out, "REG;");
        out.append(seconds, secondsLength);
        out.append(';');
        out.append(model.cell(row, columns.lon));
        out.append(';');
        out.append(model.cell(row, columns.lat));
        out.append(';');
        out.appendNumber(truncatedInteger(model.cell(row, columns.speed)));
        out.append(';');
        out.appendNumber(truncatedInteger(model.cell(row, columns.course)));
        appendLiteral(out, ";ALT:");
        out.append(model.cell(row, columns.height));
        appendLiteral(out, ",hdop:");
        out.append(model.cell(row, columns.hdop));
        out.append(',');
        satellites.append(out, model, row);
        for (const Named &parameter : named) {
            out.append(parameter.label.constData(), parameter.label.size());
            WlnColumns::appendValue(out, parameter.rule, model.cell(row, parameter.column), scratch);
            out.append(',');
        }
        appendLiteral(out, ";;WLNTMNS:");
        out.append(seconds, secondsLength);
        // Nine zeros right after the digits multiply the seconds by 10^9: 1700000000 becomes
        // 1700000000000000000.
        appendLiteral(out, "000000000;;\r\n");
        out.endRow();
    }
    return skipped;
}

void logSkipped(int skipped)
{
    if (skipped > 0)
        qWarning().noquote() << QStringLiteral("WLN export: %1 records without a valid date and time left out/C:12")
                                    .arg(skipped);
}

} // namespace

QString LocalSeconds::joined(const QString &date, const QString &time)
{
    const QStringList pieces = date.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // value() gives an empty text for a missing piece, so a malformed date still yields a string,
    // which general() then rejects. "05.03.24" with "10:20:30" becomes "05.03.2024 10:20:30".
    QString year = pieces.value(2);
    if (year.size() <= 2)
        year.prepend(QLatin1String("20"));
    return pieces.value(0) + QLatin1Char('.') + pieces.value(1) + QLatin1Char('.') + year + QLatin1Char(' ') + time;
}

std::optional<qint64> LocalSeconds::of(const QString &text)
{
    int field[6];
    std::optional<qint64> seconds;
    // fromFields() returning true is final even when seconds stays empty, as for 31.02; only
    // another layout or an hour the cache cannot serve goes on to general().
    if (split(text, field) && fromFields(field, &seconds))
        return seconds;
    return general(text);
}

std::optional<qint64> LocalSeconds::of(const QString &date, const QString &time)
{
    int field[6];
    std::optional<qint64> seconds;
    if (splitCells(date, time, field) && fromFields(field, &seconds))
        return seconds;
    return general(joined(date, time));
}

bool LocalSeconds::fromFields(const int *field, std::optional<qint64> *seconds)
{
    const QDate date(field[2], field[1], field[0]);
    if (!date.isValid() || !QTime::isValid(field[3], field[4], field[5])) {
        seconds->reset();
        return true;
    }
    // The hour is 0 to 23 once the checks above have passed, so no two hours of different days
    // share a key.
    const qint64 key = date.toJulianDay() * 24 + field[3];
    // Refused hours are stored too, as an empty optional, so the time zone probes run once per
    // hour and not once per record.
    auto hour = hourStarts.constFind(key);
    if (hour == hourStarts.constEnd())
        hour = hourStarts.insert(key, uniformHourStart(date, field[3]));
    // An empty entry sends the caller to general(). Otherwise the minutes and seconds are added to
    // the hour start: 10:20:30 is the start of hour 10 plus 20 * 60 + 30 = 1230.
    if (!*hour)
        return false;
    *seconds = **hour + field[4] * 60 + field[5];
    return true;
}

std::optional<qint64> LocalSeconds::uniformHourStart(const QDate &date, int hour)
{
    const QDateTime start(date, QTime(hour, 0));
    if (!start.isValid() || start.time() != QTime(hour, 0))
        return std::nullopt; // the clocks skip the start of this hour
    const qint64 first = start.toSecsSinceEpoch();
    const int offset = start.offsetFromUtc();
    // No change of the offset within the hour, and none near enough for the
    // same wall-clock times to come round again before or after it (no zone
    // moves its clock by more than a day, nor twice within two).
    const qint64 day = 24 * 3600;
    // The probes are the hour's last second, a day before its start and a day after its end; one
    // differing offset is enough to refuse the hour.
    for (const qint64 probe : {first + 3599, first - day, first + 3600 + day}) {
        if (QDateTime::fromSecsSinceEpoch(probe).offsetFromUtc() != offset)
            return std::nullopt;
    }
    return first;
}

std::optional<qint64> LocalSeconds::general(const QString &text)
{
    const QDateTime moment = QDateTime::fromString(text, timeFormat);
    return moment.isValid() ? std::optional<qint64>(moment.toSecsSinceEpoch()) : std::nullopt;
}

bool LocalSeconds::split(const QString &text, int *field)
{
    // The size is tested first because the at() calls need those positions to exist.
    if (text.size() != 19 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.')
        || text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return false;
    int century = 0;
    int year = 0;
    // The comma expression stores the year and yields true, which keeps the chain going. On
    // failure some fields may be left unset, so they may be read only after true.
    return twoDigits(text, 0, &field[0]) && twoDigits(text, 3, &field[1]) && twoDigits(text, 6, &century)
           && twoDigits(text, 8, &year) && (field[2] = century * 100 + year, true) && twoDigits(text, 11, &field[3])
           && twoDigits(text, 14, &field[4]) && twoDigits(text, 17, &field[5]);
}

bool LocalSeconds::splitCells(const QString &date, const QString &time, int *field)
{
    if ((date.size() != 8 && date.size() != 10) || date.at(2) != QLatin1Char('.') || date.at(5) != QLatin1Char('.')
        || time.size() != 8 || time.at(2) != QLatin1Char(':') || time.at(5) != QLatin1Char(':'))
        return false;
    int century = 20; // "24" is 2024
    int year = 0;
    // A ten-character date supplies its own century from positions 6 and 7. The year is in both
    // layouts the last two digits: position 6 in "05.03.24", position 8 in "05.03.2024".
    if (date.size() == 10 && !twoDigits(date, 6, &century))
        return false;
    return twoDigits(date, 0, &field[0]) && twoDigits(date, 3, &field[1]) && twoDigits(date, date.size() - 2, &year)
           && (field[2] = century * 100 + year, true) && twoDigits(time, 0, &field[3]) && twoDigits(time, 3, &field[4])
           && twoDigits(time, 6, &field[5]);
}

Result bytes(const HistoryModel &model)
{
    ExportBuffer out;
    Result result;
    result.skipped = format(model, out);
    result.bytes = out.bytes();
    return result;
}

bool write(const HistoryModel &model, const QString &path, QString *error)
{
    int skipped = 0;
    const bool written = HistoryExport::saveStreamed(path, error, [&](ExportBuffer &out, QString *) {
        // format() has no failure of its own to report, so the callback returns true in every
        // case.
        skipped = format(model, out);
        return true;
    });
    // The count is known only after the callback has run; it stays 0 if that never happens. It is
    // logged even when the save failed.
    logSkipped(skipped);
    return written;
}

} // namespace HistoryWln
