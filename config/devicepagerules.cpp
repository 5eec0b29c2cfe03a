#include "config/devicepagerules.h"

#include "monitor/statusmask.h"

#include <QRegularExpression>

namespace DevicePageRules {

std::optional<QString> clampedCapacity(const QString &text)
{
    if (text.toInt() > kLargestCapacity)
        return QString::number(kLargestCapacity);
    return std::nullopt;
}

TachoAccess tachoAccess(const QStringList &catalogueEntries, const QString &type)
{
    TachoAccess access;
    for (const QString &entry : catalogueEntries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.value(1) != type)
            continue;
        access.userId = parts.value(2) == QLatin1String("1");
        access.authKey = parts.value(3) == QLatin1String("1");
    }
    return access;
}

int rowOfKey(const QString &key, const QString &prefix)
{
    QString rest = key;
    rest.remove(prefix);
    return rest.toInt(); // no number: 0
}

QStringList pusherDataBytes(const QString &data)
{
    constexpr int kBytes = 8;
    return data.split(QLatin1Char(','), Qt::SkipEmptyParts).mid(0, kBytes);
}

std::optional<QString> clampedModbusAddress(const QString &text)
{
    if (text.toInt() > kLargestModbusAddress)
        return QString::number(kLargestModbusAddress);
    return std::nullopt;
}

QString scriptNameOfPath(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

QString scriptArgument(const QString &shown)
{
    QString argument = shown;
    argument.remove(QLatin1Char(' '));
    return argument;
}

bool carriesScript(const QJsonObject &document)
{
    const QJsonObject autorun = document.value(QLatin1String("script_autorun")).toObject();
    if (autorun.value(QLatin1String("path")).toString().isEmpty()
        || autorun.value(QLatin1String("mode")).toString() != QLatin1String("1"))
        return false;
    const QJsonValue body = document.value(QLatin1String("script_file")).toObject().value(QLatin1String("body"));
    return !body.isUndefined() && !body.isNull() && !(body.isString() && body.toString().isEmpty());
}

namespace {

quint32 maskOf(const QJsonObject &group, const char *field)
{
    return StatusMask::fromText(group.value(QLatin1String(field)).toString());
}

} // namespace

StatusMasks statusMasksOf(const QJsonObject &group)
{
    return {maskOf(group, "param"), maskOf(group, "priority")};
}

StatusMaskGroup statusMaskGroup(const StatusMasks &masks, const QJsonObject &trackerGroup)
{
    StatusMaskGroup result;
    const QString param = StatusMask::toText(masks.event);
    const QString priority = StatusMask::toText(masks.priority);
    result.keyValues << QStringLiteral("param") << param;

    const QString trackerPriority = trackerGroup.value(QLatin1String("priority")).toString();
    // The tracker keeps a priority the group does not name: a cleared one is written as 0.
    if (masks.priority != 0 || maskOf(trackerGroup, "priority") != 0)
        result.keyValues << QStringLiteral("priority") << priority;

    const QString trackerParam = trackerGroup.value(QLatin1String("param")).toString().toLower();
    const bool priorityDiffers = trackerPriority.isEmpty() ? masks.priority != 0
                                                           : priority != trackerPriority.toLower();
    result.changed = param != trackerParam || priorityDiffers;
    return result;
}

NewPassword checkNewPassword(const QString &password, const QString &factoryPassword, bool remoteConfigOn)
{
    if (password.isEmpty())
        return NewPassword::Empty;
    if (remoteConfigOn && password == factoryPassword)
        return NewPassword::DefaultWithRemoteConfig;
    return NewPassword::Accepted;
}

QString maskedPassword(const QString &password)
{
    return QString(password.size(), QLatin1Char('*'));
}

} // namespace DevicePageRules
