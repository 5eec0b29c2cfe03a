#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the device pages (system, tachograph, script, CAN tables,
// Modbus, tracker password) that go beyond a bound widget.
// Pure: the page hooks apply them to the widgets and the document.
namespace DevicePageRules {

// ---- System page ----

constexpr int kLargestCapacity = 1100; // mAh

// The battery capacity the field must show instead, when it is too large.
std::optional<QString> clampedCapacity(const QString &text);

// ---- Tachograph ----

// Which access fields a tachograph type uses, from the catalogue entries
// "text:type:uses user id:uses key"; a later matching entry wins, and a type
// no entry names leaves the fields as they are (nullopt).
struct TachoAccess
{
    std::optional<bool> userId;
    std::optional<bool> authKey;
};
TachoAccess tachoAccess(const QStringList &catalogueEntries, const QString &type);

// ---- Tables of the CAN and Modbus pages ----

// The row a numbered group fills ("mdb_param_4" -> 4); 0 when the rest is no number.
int rowOfKey(const QString &key, const QString &prefix);

constexpr int kModbusRows = 32;
constexpr int kLargestModbusAddress = 247;
// The device address the cell must show instead, when it is too large.
std::optional<QString> clampedModbusAddress(const QString &text);

// ---- Script autorun ----

// The script's name in a tracker path (after the last "/").
QString scriptNameOfPath(const QString &path);
// The argument as the tracker takes it: without blanks.
QString scriptArgument(const QString &shown);
// Whether a document carries a script to upload with the configuration:
// autorun on with a path, and a "script_file" with a body.
bool carriesScript(const QJsonObject &document);

// ---- Tracker password ----

enum class NewPassword { Accepted, Empty, DefaultWithRemoteConfig };
// Whether a new tracker password may be sent: not empty, and not the
// factory default while remote configuration is on.
NewPassword checkNewPassword(const QString &password, const QString &factoryPassword, bool remoteConfigOn);
// One "*" per character.
QString maskedPassword(const QString &password);

} // namespace DevicePageRules
