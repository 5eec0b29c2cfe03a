#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Matching the combined answer of a command batch back to its commands.
// Pure: DeviceInterface keeps the open commands between rounds and hands the
// matched answers to the dispatcher.

struct BatchMatch
{
    QString answer;  // the answer part
    QString logLine; // set when the part was matched by containment
};

struct BatchRound
{
    QMap<QString, int> open;   // in: commands not yet answered (line -> id); out: still open
    QStringList sentKeys;      // the commands of the line that was sent, in line order
    QMap<int, BatchMatch> matched; // out: answers by id
    QStringList unsupported;   // out: commands the tracker answered "Not supported!"
};

// Splits the answer at "|" and matches each part:
// - a part ending in "*" is incomplete and leaves its command open;
// - its leading word is looked up as a command line, else the first open
//   command, in line order, that it answers by that word taken whole: the
//   command's first word or a keyword the read parser takes for it
//   (commands/answerkeywords.h: "SERVER" answers "SETSERV"); never by a part
//   of a word. One part answers one command; "UPDATE BOOT" / "UPDATE STATUS"
//   take an answer by its field count (fewer than three fields: the boot
//   loader read). A part that answers no open command is left unmatched;
// - a "Not supported!" part drops the command at the same position of the
//   line that was sent, and no other one.
void matchBatchAnswer(const QString &answer, BatchRound &round);
