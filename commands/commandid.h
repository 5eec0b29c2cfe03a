#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// Identifier of the one outstanding tracker request (DeviceInterface::pendingCmd).
// The numbers are stored in the device catalogue (devices.db) per firmware group,
// so each keeps its value for ever and no number is reused for another command.
// 0 means no request is outstanding; 1..520 are tracker commands, 1000 and 2000
// name a batch of queued commands joined by "|", 5500..5522 are file-system
// operations.
enum CommandId : quint16 {
    CMD_NONE = 0,
};

// The ids by kind, as constants of the type above.
#include "commands/commandid_reads.h"
#include "commands/commandid_writes.h"
#include "commands/commandid_actions.h"

enum class CommandKind : quint8 {
    None,  // CMD_NONE only
    Read,  // asks for a configuration group, a status value or a list
    Write, // sets a configuration group or a single setting; the tracker echoes it
    Exec,  // an action acknowledged by the tracker
};

// One row of the identifier table.
struct CommandInfo
{
    CommandId id;
    const char *name;    // enumerator name, e.g. "CMD_WHO_READ"
    const char *keyword; // text the request starts with; see the notes in the table
    CommandKind kind;
    // A read names its write; a write names the read whose answer handling it
    // shares (the first of them when several reads share one write); 0 for none.
    CommandId pairedId;
};

namespace CommandIds {

// Every identifier, in ascending order of number.
const QVector<CommandInfo> &table();

// The row of id, or nullptr for a number that names no command.
const CommandInfo *find(quint16 id);

// The row whose enumerator name is name, or nullptr.
const CommandInfo *findByName(const QString &name);

// The enumerator name of id, or the number as text for an unknown id (for logs).
QString name(quint16 id);

// The command as the user knows it: its keyword ("SETLIM1"), or its name
// where it has none. Never a line sent, which may carry a secret.
QString shownName(quint16 id);

// The reads whose answers a write shares; empty for anything but a write.
QVector<CommandId> readsOfWrite(CommandId writeId);

} // namespace CommandIds

Q_DECLARE_METATYPE(CommandId)
