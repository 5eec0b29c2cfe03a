/*
 * Writes the CAN setting, reset and log capture commands as text and checks record values
 * beforehand. The builders neither check nor escape, so the unsafeField() overload for the same
 * record has to be called first. It walks the values in line order and hands back the first one
 * that Requests::unsafeValue() refuses.
 */
#include "commands/cancommands.h"

#include "commands/requests.h"

#include <QStringList>

namespace CanCommands {

namespace {

// A null result means that no value was refused. firstUnsafeRecord() relies on this: it goes on to
// the next record only while the result is null.
QString firstUnsafe(const QStringList &values)
{
    for (const QString &value : values) {
        if (Requests::unsafeValue(value, true))
            return value;
    }
    return QString();
}

// Used by both filterLine() and unsafeField(), so the fields checked are the fields written.
QStringList filterValues(const can_flt_t &f)
{
    return {f.id, f.offset, f.size, f.type, f.formula, f.name};
}

// Takes every data byte, also those past the length that pusherLine() leaves out of its line.
QStringList pusherValues(const can_push_t &p)
{
    QStringList values = {p.period, p.id, p.ext, p.rtr, p.dlc};
    for (const QString &byte : p.bytes)
        values.append(byte);
    return values;
}

template <typename Map, typename Values>
QString firstUnsafeRecord(const Map &records, Values values)
{
    for (const auto &record : records) {
        const QString value = firstUnsafe(values(record));
        if (!value.isNull())
            return value;
    }
    return QString();
}

// Every value followed by "," as the tracker's items end.
QString fields(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += value + QLatin1Char(',');
    return text;
}

} // namespace

QString modeLine(int interface, const can_params_t &params)
{
    return (interface == 1 ? QStringLiteral("CANMODE1 L:1,") : QStringLiteral("CANMODE L:1,"))
           + fields({params.mode, params.baud, params.active});
}

QString filterLine(const CanFilterMap &filters)
{
    QStringList items;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        items.append(QStringLiteral("CANFILTER%1 L:1,").arg(it.key()) + fields(filterValues(it.value())));
    return items.join(QLatin1Char('|'));
}

QString pusherLine(const CanPusherMap &pushers)
{
    QStringList items;
    for (auto it = pushers.cbegin(); it != pushers.cend(); ++it) {
        const can_push_t &p = it.value();
        QStringList values = {p.period, p.id, p.ext, p.rtr, p.dlc};
        // Keeps the index below within the eight data bytes: a length of "3" adds bytes[0] to
        // bytes[2], "12" adds eight and "-1" adds none.
        const int length = qBound(0, p.dlc.toInt(), 8); // not a number: no data
        for (int k = 0; k < length; ++k)
            values.append(p.bytes[k]);
        items.append(QStringLiteral("CANPUSH%1 L:1,").arg(it.key()) + fields(values));
    }
    return items.join(QLatin1Char('|'));
}

QString baseProgramLine(uint programme)
{
    return QStringLiteral("BASECONFIG L:1,%1").arg(programme);
}

QString resetLine(Reset what)
{
    // Indexed by the enum value, so the names have to stay in the order of Reset; a new enumerator
    // needs its name at the same place.
    static const char *const names[] = {"BASE", "CAN0", "CAN1", "FILTER", "PUSHER", "ALL"};
    return QStringLiteral("CANRESET ") + QLatin1String(names[int(what)]);
}

QString logStartLine()
{
    return QStringLiteral("SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB");
}

QString logStopLine()
{
    return QStringLiteral("SYSLOG LEVEL=ALL,F");
}

QString logFileName(const QDateTime &start)
{
    return QStringLiteral("can_log_") + start.toString(QStringLiteral("dd.MM.yyyy_hh-mm")) + QStringLiteral(".log");
}

QString unsafeField(const can_params_t &params)
{
    return firstUnsafe({params.mode, params.baud, params.active});
}

QString unsafeField(const CanFilterMap &filters)
{
    return firstUnsafeRecord(filters, filterValues);
}

QString unsafeField(const CanPusherMap &pushers)
{
    return firstUnsafeRecord(pushers, pusherValues);
}

} // namespace CanCommands
