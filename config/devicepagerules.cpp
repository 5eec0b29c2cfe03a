/*
 * Works out, from texts and JSON values alone, what the device pages should show, accept or send.
 * The functions keep no state and do not call each other, so they can be used in any order. The
 * two clamps answer nullopt when the text may stay as it is.
 */
#include "config/devicepagerules.h"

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
        // value() gives an empty string for a missing part, so a short entry yields false, not
        // nullopt: "A:2:1" with type "2" gives userId true and authKey false.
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
    // Inner blanks go too, so "a b" becomes "ab"; tabs stay.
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
    // A body that is not a string, such as a number, still counts as present; a missing group ends
    // up undefined here.
    return !body.isUndefined() && !body.isNull() && !(body.isString() && body.toString().isEmpty());
}

NewPassword checkNewPassword(const QString &password, const QString &factoryPassword, bool remoteConfigOn)
{
    // Tested first, so an empty password gives Empty even if the factory password is empty too.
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
