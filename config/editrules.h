#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The checks run when the user leaves a configuration field: values out of
// range are cleared (with a message) or moved to the nearest bound, and
// inconsistent servers are warned about. Pure: the window side hands in the
// texts of the group's line edits and applies the outcome.
namespace EditRules {

enum class Message {
    PortRange,             // a port outside 0..65535 was cleared
    EqualServers,          // two servers share address and port
    MissingMainServer,     // another server is set without the main one
    SensorAddressRange,    // a fuel sensor address outside 0..254 was cleared
    SensorAddressRepeated, // a fuel sensor address repeated another and was cleared
    ReaderAddressRange,    // a reader address outside 0..254 was cleared
};

struct Outcome
{
    QList<QPair<QString, QString>> corrections; // line edit, its new text, in order
    QList<Message> messages;                    // boxes to show, in order
};

// Whether leaving a field of parameter `number` is checked at all.
bool checks(int number);

// The check of `number` over `texts` (line edit name -> text; a line edit
// that is missing or hidden is not in it). `inputsCount` limits the inputs
// whose thresholds are checked.
Outcome check(int number, const QHash<QString, QString> &texts, int inputsCount = 0);

// A field's text as the checks read it: a decimal number, 0 when empty or
// not a number.
qint64 valueOf(const QString &text);

} // namespace EditRules
