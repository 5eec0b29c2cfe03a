#include "history/historywln.h"

#include "history/historyexport.h"
#include "history/historymodel.h"
#include "history/wlncolumns.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>

#include <optional>

namespace HistoryWln {

namespace {

// The columns every line reads, whether or not they are present.
struct BaseColumns
{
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

QString integerText(const QString &cell)
{
    // Truncated toward zero; a text that is no number reads 0.
    return QString::number(int(cell.toDouble()));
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

    void append(QString &line, const HistoryModel &model, int row) const
    {
        int total = 0;
        if (sats > 0) {
            const QStringList pieces = model.text(row, sats).split(QLatin1Char('+'), Qt::KeepEmptyParts);
            const QString gps = pieces.value(0);
            const QString glonass = pieces.value(1);
            line += QStringLiteral("param2:") + gps + QStringLiteral(",param3:") + glonass + QLatin1Char(',');
            total = gps.toInt() + glonass.toInt();
        } else {
            if (gp > 0) {
                const QString text = model.text(row, gp);
                line += QStringLiteral("param2:") + text + QLatin1Char(',');
                total = text.toInt();
            }
            if (gl > 0) {
                const int count = model.text(row, gl).toInt();
                line += QStringLiteral("param3:") + QString::number(count) + QLatin1Char(',');
                total += count;
            }
            if (ga > 0) {
                const QString text = model.text(row, ga);
                line += QStringLiteral("sats_galileo:") + text + QLatin1Char(',');
                total += text.toInt();
            }
            if (bd > 0) {
                const int count = model.text(row, bd).toInt();
                line += QStringLiteral("sats_beidou:") + QString::number(count) + QLatin1Char(',');
                total += count;
            }
        }
        line += QStringLiteral("SATS:") + QString::number(total) + QLatin1Char(',');
    }

private:
    static int present(const QHash<QString, int> &map, const char *name)
    {
        return map.value(QLatin1String(name), 0);
    }

    int sats, gp, gl, ga, bd;
};

// "dd.MM.yyyy hh:mm:ss" from the record's cells, the year completed to four digits.
QString timeText(const QString &date, const QString &time)
{
    const QStringList pieces = date.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QString year = pieces.value(2);
    if (year.size() <= 2)
        year.prepend(QLatin1String("20"));
    return pieces.value(0) + QLatin1Char('.') + pieces.value(1) + QLatin1Char('.') + year + QLatin1Char(' ') + time;
}

const QString timeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

} // namespace

std::optional<qint64> LocalSeconds::of(const QString &text)
{
    int field[6];
    if (!split(text, field))
        return general(text);
    const QDate date(field[2], field[1], field[0]);
    const QTime time(field[3], field[4], field[5]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const qint64 key = date.toJulianDay() * 24 + field[3];
    auto hour = hourStarts.constFind(key);
    if (hour == hourStarts.constEnd()) {
        const QDateTime start(date, QTime(field[3], 0));
        if (!start.isValid() || start.time().hour() != field[3])
            return general(text); // an hour the clocks skip
        hour = hourStarts.insert(key, start.toSecsSinceEpoch());
    }
    return *hour + field[4] * 60 + field[5];
}

std::optional<qint64> LocalSeconds::general(const QString &text)
{
    const QDateTime moment = QDateTime::fromString(text, timeFormat);
    return moment.isValid() ? std::optional<qint64>(moment.toSecsSinceEpoch()) : std::nullopt;
}

bool LocalSeconds::split(const QString &text, int *field)
{
    static const int starts[6] = {0, 3, 6, 11, 14, 17};
    static const int lengths[6] = {2, 2, 4, 2, 2, 2};
    if (text.size() != 19 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.')
        || text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return false;
    for (int i = 0; i < 6; ++i) {
        field[i] = 0;
        for (int c = starts[i]; c < starts[i] + lengths[i]; ++c) {
            const ushort digit = text.at(c).unicode() - '0';
            if (digit > 9)
                return false;
            field[i] = field[i] * 10 + digit;
        }
    }
    return true;
}

Result bytes(const HistoryModel &model)
{
    const QHash<QString, int> map = columnMap(model.headerList());
    // A base column missing from the header reads as empty text.
    const auto base = [&](const char *name) { return map.value(QLatin1String(name), -1); };
    const BaseColumns columns = {base("Date"),  base("Time"),   base("Lon"),    base("Lat"),
                                 base("Speed"), base("Course"), base("Height"), base("Hdop")};
    const Satellites satellites(map);
    // Resolved once per export, not per record.
    const QVector<WlnColumns::Parameter> parameters = WlnColumns::resolve(map);

    Result result;
    LocalSeconds clock;
    QString line;
    for (int row = 0; row < model.rowCount(); ++row) {
        const std::optional<qint64> moment = clock.of(timeText(model.text(row, columns.date), model.text(row, columns.time)));
        if (!moment) {
            ++result.skipped;
            continue;
        }
        const QString seconds = QString::number(*moment);
        line = QStringLiteral("REG;") + seconds + QLatin1Char(';') + model.text(row, columns.lon) + QLatin1Char(';')
               + model.text(row, columns.lat) + QLatin1Char(';') + integerText(model.text(row, columns.speed))
               + QLatin1Char(';') + integerText(model.text(row, columns.course)) + QStringLiteral(";ALT:")
               + model.text(row, columns.height) + QStringLiteral(",hdop:") + model.text(row, columns.hdop)
               + QLatin1Char(',');
        satellites.append(line, model, row);
        for (const WlnColumns::Parameter &parameter : parameters) {
            line += parameter.name + QLatin1Char(':')
                    + WlnColumns::value(parameter.rule, model.text(row, parameter.column)) + QLatin1Char(',');
        }
        line += QStringLiteral(";;WLNTMNS:") + seconds + QStringLiteral("000000000;;\r\n");
        result.bytes += line.toUtf8();
    }
    return result;
}

bool write(const HistoryModel &model, const QString &path, QString *error)
{
    const Result result = bytes(model);
    if (result.skipped > 0)
        qWarning().noquote() << QStringLiteral("WLN export: %1 records without a valid date and time left out/C:12")
                                    .arg(result.skipped);
    return HistoryExport::saveFile(path, result.bytes, error);
}

} // namespace HistoryWln
