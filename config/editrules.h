#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The checks run when the user leaves a configuration field: a refused value
// gives way to the one the field held before the edit (or to nothing) with a
// message, a value out of range is moved to the nearest bound, and
// inconsistent servers are warned about. Pure: the window side hands in the
// texts of the group's line edits and applies the outcome.
namespace EditRules {

enum class Message {
    PortRange,             // a port outside 0..65535 was refused
    EqualServers,          // two servers share address and port
    MissingMainServer,     // another server is set without the main one
    SensorAddressRange,    // a fuel sensor address outside 0..254 was refused
    SensorAddressRepeated, // a fuel sensor address repeated another and was refused
    ReaderAddressRange,    // a reader address outside 0..254 was refused
};

struct Outcome
{
    QList<QPair<QString, QString>> corrections; // line edit, its new text, in order
    QList<Message> messages;                    // boxes to show, in order
};

// Whether leaving a field of parameter `number` is checked at all.
bool checks(int number);

// The check of `number` over `texts` (line edit name -> text; a line edit
// that is missing or hidden is not in it). `previous` holds the texts the
// fields had before the edit: a refused field takes its previous text back
// when that one passes, and is emptied otherwise. `inputsCount` limits the
// inputs whose thresholds are checked.
Outcome check(int number, const QHash<QString, QString> &texts, int inputsCount = 0,
              const QHash<QString, QString> &previous = {});

// A field's text as the checks read it: a decimal number, 0 when empty or
// not a number.
qint64 valueOf(const QString &text);

} // namespace EditRules
