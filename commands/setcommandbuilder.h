#pragma once

#include "commands/commandid.h"

#include <QJsonObject>
#include <QString>

// Turns one group of the changed set into the one tracker line that writes it.
// Pure: no I/O, no widgets; the configuration writer sends the line, sets the
// write id as the pending command and compares the echo.

struct SetCommandContext
{
    bool newProtocol = true;   // PHONES without the " (n)=" labels
    QString devPassword;       // goes into the PHONES line
    int netListMaxCount = 64;  // 64 or 100 entries per network list
};

struct SetCommand
{
    enum class Status {
        Ready,        // line and writeId are set
        NeverWritten, // identity keys and the like: dropped with a log line
        Skipped,      // nothing to send (a server group without a host)
        Unknown,      // the key matches no row
        Refused,      // a value would change what the line does
    };

    Status status = Status::Unknown;
    QString line;
    CommandId writeId = CMD_NONE;
    bool needsSupport = false; // sent only when the firmware lists writeId
    bool secret = false;       // carries the tracker password: never shown in clear
    QString refusedField;      // with Refused: the field holding the bad value (kPasswordField: the password)
    QString logLine;           // the line with secret values (passwords, keys) masked
};

// The name a refusal gives the tracker password the phone list's line carries.
constexpr char kPasswordField[] = "dev_pass";

SetCommand buildSetCommand(const QString &key, const QJsonObject &group,
                           const SetCommandContext &context);

// Keys the writer never sends (identity, PINs, files).
bool isNeverWrittenKey(const QString &key);

// A server's host as its line carries it: every blank removed.
QString hostOnTheLine(const QString &host);
