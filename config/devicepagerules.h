#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the device pages (system, tachograph, script, CAN tables,
// Modbus, status masks, tracker password) that go beyond a bound widget.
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
// The data bytes of a pushed frame: the parts between commas, empty ones
// dropped, at most eight.
QStringList pusherDataBytes(const QString &data);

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

// ---- Status and priority masks ----

struct StatusMasks
{
    quint32 event = 0;
    quint32 priority = 0;
};
// The masks of a "statusMask" group ("0x" hexadecimal; missing or no number: 0).
StatusMasks statusMasksOf(const QJsonObject &group);

struct StatusMaskGroup
{
    QStringList keyValues; // "param", and "priority" when not 0 or when the tracker holds one
    bool changed = false;
};
// The "statusMask" group in its written form against the tracker's group:
// "0x" and eight lower-case digits; "priority" left out while 0, except that a
// priority the tracker holds is cleared with "0x00000000". A missing
// "priority" counts as 0.
StatusMaskGroup statusMaskGroup(const StatusMasks &masks, const QJsonObject &trackerGroup);

// ---- Tracker password ----

enum class NewPassword { Accepted, Empty, DefaultWithRemoteConfig };
// Whether a new tracker password may be sent: not empty, and not the
// factory default while remote configuration is on.
NewPassword checkNewPassword(const QString &password, const QString &factoryPassword, bool remoteConfigOn);
// One "*" per character.
QString maskedPassword(const QString &password);

} // namespace DevicePageRules
