#pragma once

#include "commands/answerdispatch.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// Configuration answers of the settings areas (communication, time and Wi-Fi,
// tracking, inputs and outputs, data upload and power): the row types their
// tables are written in, and the walks that take the answers apart. Every
// walk is a pure function from the answer text to the field-value list that
// DeviceInterface::addElement() takes (name, value, name, value ...).
//
// Values are stored as the tracker sent them; the tracker's own field names
// ("name=") are not dropped here, because values such as tokens may hold "=".

using Unrecognised = AnswerContext::WhenUnrecognised;

// How the values of a plain settings answer become fields.
enum class Take {
    Parts,     // part i is field i; missing parts read as empty text, extra parts are ignored
    Rest,      // the whole rest after the prefix is the one field
    EveryPart, // every part becomes a field; the one field name holds %1 for the index
};

// One group that follows the common pattern: recognised when the answer
// contains the keyword (any case); the prefix keyword + "=" removed wherever
// it occurs (any case unless prefixWithCase); split at "," keeping empty parts.
struct SettingGroup
{
    QString keyword;
    QString group;
    QStringList fields;
    Take take = Take::Parts;
    Unrecognised inWriteMode = Unrecognised::Waits;
    bool prefixWithCase = false;
    bool removeBlanks = false; // every blank removed after the prefix
};
std::optional<QStringList> parseSettingGroup(const SettingGroup &row, const QString &answer);
AnswerHandler settingGroup(const SettingGroup &row);

// A family of numbered groups (SETLIM1, OUTSCENARIO2, WIFISSID3 ...): the
// number is capture 1 of the last match of numberPattern, every match of
// prefixPattern is removed, and the group is groupPrefix followed by the number.
struct NumberedGroup
{
    QString keyword;
    QRegularExpression numberPattern;
    QRegularExpression prefixPattern;
    QString groupPrefix;
    QStringList fields; // from parts 0, 1 ...
    Take take = Take::Parts; // Rest: the whole rest is the one field
    Unrecognised inWriteMode = Unrecognised::Waits;
};
struct NumberedAnswer
{
    QString group;
    QStringList fields;
    bool numbered = false; // false: the answer named no number (group = the bare prefix)
};
std::optional<NumberedAnswer> parseNumberedGroup(const NumberedGroup &row, const QString &answer);
AnswerHandler numberedGroup(const NumberedGroup &row);

// A group whose fields a walk below takes from the whole answer; recognised
// when the answer contains the keyword (any case).
using AnswerWalk = QStringList (*)(const QString &answer);
AnswerHandler walkGroup(const QString &keyword, const QString &group, AnswerWalk fields);

namespace SettingsParse {

// namePattern with %1 replaced by firstIndex, firstIndex + 1 ... for each value.
QStringList indexedFields(const QString &namePattern, const QStringList &values, int firstIndex = 0);

// "PHONES=111,,333" or the older "PHONES (1=111 2=222)": number_0, number_1 ...
QStringList phoneFields(const QString &answer);

// "SETGPRS0 APN=internet,user=u,pass=p": apn, user, pass; nothing unless the
// answer has exactly three parts.
std::optional<QStringList> gprsFields(const QString &answer);

// "SETSERV=host:port,host:port,host:port": ip, port, then dn, dn_port and
// third_ip, third_port only when the answer has them.
QStringList serverFields(const QString &answer);

// Operator codes as net_0, net_1 ...; an empty code is stored as "0" when
// emptyAsZero (preferred lists) and kept empty otherwise (forbidden lists).
QStringList operatorListFields(const QString &rest, bool emptyAsZero);

// "1,111,222": enabled, number_1, number_2 ...
QStringList numberListFields(const QString &rest);

// "PERIOD min=10, max=120": min, and max only when the answer has it.
QStringList periodFields(const QString &answer);

// "TRACK=..." with up to seven values; a field only for a part that exists.
QStringList trackFields(const QString &answer);

// "OUTPUT1=0": the output number and its state (empty without a match).
struct OutputState
{
    QString number;
    QString state;
};
OutputState outputState(const QString &answer);

} // namespace SettingsParse
