#include "config/fieldcorrections.h"

#include "commands/setcommandbuilder.h"
#include "config/devicepagerules.h"

#include <QRegularExpression>

namespace {

// The registration pause is kept within 60 .. 86400 seconds (no number: 60).
std::optional<QString> registrationPause(const QString &value)
{
    constexpr qlonglong kLeast = 60;
    constexpr qlonglong kMost = 86400;
    const qlonglong seconds = value.toLongLong(); // empty or no number: 0
    if (seconds < kLeast)
        return QString::number(kLeast);
    if (seconds > kMost)
        return QString::number(kMost);
    return std::nullopt;
}

// The SIM switching interval never below ten minutes. An interval of a day
// or more stays as it is, though its time edit shows the time of day.
std::optional<QString> switchInterval(const QString &value)
{
    constexpr qlonglong kLeast = 600;
    if (value.toLongLong() < kLeast)
        return QString::number(kLeast);
    return std::nullopt;
}

// A Modbus device address no higher than the highest one.
std::optional<QString> modbusAddress(const QString &value)
{
    return DevicePageRules::clampedModbusAddress(value);
}

// A server's host goes to the tracker without blanks.
std::optional<QString> hostOnTheLine(const QString &value)
{
    const QString host = ::hostOnTheLine(value);
    if (host == value)
        return std::nullopt;
    return host;
}

} // namespace

bool FieldCorrection::covers(const QString &groupKey, const QString &fieldName) const
{
    if (fieldName != QLatin1String(field))
        return false;
    if (!numbered)
        return groupKey == QLatin1String(group);
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QString prefix = QLatin1String(group);
    return groupKey.startsWith(prefix) && digits.match(groupKey.mid(prefix.size())).hasMatch();
}

namespace FieldCorrections {

const std::vector<FieldCorrection> &table()
{
    using W = FieldCorrection::When;
    static const std::vector<FieldCorrection> corrections = {
        {"net_reg_pause", "time", W::Typed, false, &registrationPause},
        {"sim_mode", "switch_time", W::GroupRebuilt, false, &switchInterval},
        {"mdb_param_", "devAddr", W::Shown, true, &modbusAddress},
        {"server_params", "ip", W::Written, false, &hostOnTheLine},
        {"server_params", "dn", W::Written, false, &hostOnTheLine},
        {"server_params", "third_ip", W::Written, false, &hostOnTheLine},
    };
    return corrections;
}

const FieldCorrection *of(const QString &group, const QString &field)
{
    for (const FieldCorrection &correction : table()) {
        if (correction.covers(group, field))
            return &correction;
    }
    return nullptr;
}

QString applied(const QString &group, const QString &field, const QString &value)
{
    const FieldCorrection *correction = of(group, field);
    if (!correction)
        return value;
    return correction->corrected(value).value_or(value);
}

} // namespace FieldCorrections
