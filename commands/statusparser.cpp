#include "commands/statusparser.h"

#include <QRegularExpression>

namespace {

struct StatusItem
{
    const char *key;                 // prefix removed from the piece; nullptr for the bare date
    QString DEVICE_STATUS::*field;
};

// In the record's field order; keys are case-sensitive.
const StatusItem kItems[] = {
    {"ID=", &DEVICE_STATUS::id},       {"Soft=", &DEVICE_STATUS::soft},
    {"GPS=", &DEVICE_STATUS::gps},     {"Time=", &DEVICE_STATUS::time},
    {nullptr, &DEVICE_STATUS::date},   {"Nav=", &DEVICE_STATUS::nav},
    {"Lat=", &DEVICE_STATUS::lat},     {"Lon=", &DEVICE_STATUS::lon},
    {"Speed=", &DEVICE_STATUS::speed}, {"SatCnt=", &DEVICE_STATUS::satCnt},
    {"RSSI=", &DEVICE_STATUS::rssi},   {"Stat=", &DEVICE_STATUS::stat},
    {"Course=", &DEVICE_STATUS::course}, {"HDOP=", &DEVICE_STATUS::hdop},
    {"Tz=", &DEVICE_STATUS::tz},       {"Net=", &DEVICE_STATUS::net},
    {"Height=", &DEVICE_STATUS::height},
};

} // namespace

DEVICE_STATUS parseStatusAnswer(const QString &answer)
{
    // The date is a bare item of three digit groups with any character between.
    static const QRegularExpression datePattern(QStringLiteral("^\\d+.\\d+.\\d+"));
    static const QRegularExpression separators(QStringLiteral("\\s|,"));

    DEVICE_STATUS status;
    const QStringList pieces = answer.split(separators);
    for (const QString &piece : pieces) {
        for (const StatusItem &item : kItems) {
            if (!item.key) {
                if (datePattern.match(piece).hasMatch())
                    status.*item.field = piece;
                continue;
            }
            const QString key = QLatin1String(item.key);
            if (piece.startsWith(key))
                status.*item.field = QString(piece).remove(key);
        }
    }
    return status;
}
