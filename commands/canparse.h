#pragma once

#include "commands/records.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Pure parsing of the CAN answers: the two CAN interfaces, filters, pusher,
// live values, the current (layer 1) configuration, the CAN log, the scanner
// and the CAN base programs. Every function takes the answer line as the
// tracker sent it (CR LF removed) and never reads past what is there.
namespace CanParse {

// One configuration group to store: its name and the field-value list.
struct Group
{
    QString name;
    QStringList fields;
};

// "CANFILTERS=" answer: one group canFilterParams_<n> per filter found.
QList<Group> filterGroups(const QString &answer);
// "CANPUSH=" answer: one group can_pusher_<n> per frame found.
QList<Group> pusherGroups(const QString &answer);
// "CAN " live values: value number -> value text.
QMap<int, QString> liveValues(const QString &answer);

// "CANAUTOBAUD=" / "CANAUTOBAUD1=": nothing without the keyword; else the
// detected speed text when it reads as a number of at least 1, or an empty
// text for an error (0, negative or unreadable).
struct AutoBaud
{
    bool ok = false;
    QString baud;
};
std::optional<AutoBaud> autoBaud(const QString &answer, const QString &keyword);

// "CANRESET=1" is the only success.
bool resetDone(const QString &answer);

// Current-layer answers: a value only when the pattern matches and the layer is "1".
std::optional<can_params_t> currentMode(const QString &answer, bool secondInterface);
std::optional<uint> currentBaseProgram(const QString &answer);
// Filter and pusher writes: the lines of layer 1 keyed by their number.
QMap<quint32, can_flt_t> currentFilters(const QString &answer);
QMap<quint32, can_push_t> currentPushers(const QString &answer);

// "CANLOG " answer: the 21 slots, the first item of a slot's key deciding.
CANLOG_DATA canLog(const QString &answer);

// "CANSCAN=" answers: the parts after the prefix, or nothing without the keyword.
std::optional<QStringList> scanState(const QString &answer);
// "CANSCAN GET=" records in answer order.
QList<CAN_SCAN_PARAMS> scanRecords(const QString &answer);

// "BASE " live values, nothing unless the answer begins with "BASE".
std::optional<CAN_BASE_VALUES> baseValues(const QString &answer);
// "EXBASE " live values, nothing unless the answer begins with "EXBASE ".
std::optional<QMap<QString, QString>> extBaseValues(const QString &answer);
// "EXBASEMASK=" answer: one group ext_can_base_params_mask_block_<i> per part.
std::optional<QList<Group>> extBaseMaskGroups(const QString &answer);
// "BASEFIND=" answer parts, nothing without the keyword.
std::optional<QStringList> baseFindState(const QString &answer);
// "EXBASELOAD=" answer: true for 1; nothing unless the answer begins with the keyword.
std::optional<bool> extBaseLoaded(const QString &answer);

} // namespace CanParse
