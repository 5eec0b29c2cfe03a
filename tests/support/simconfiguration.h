#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The configuration a simulated tracker answers its configuration reads with
// (development data: no real tracker's), in each form a tracker may give an
// answer:
// - plain: every value bare, as the answers' descriptions write them;
// - empty: every value empty, the separators kept ("MDBPARAMS=" and 159
//   commas for the empty Modbus table);
// - labelled: the answers that may carry the tracker's own labels carry them
//   ("PERIOD min=10,max=180", "SETGPRS0 APN=...,user=...,pass=...", the older
//   "PHONES (1=... 2=...)"); the others as plain;
// - short: the last value of every answer left out (missing parts);
// - unlisted: every value the number 77, which no list entry carries;
// - text: every value a text that is no number ("abc").
// Fixture answers and the echoes of set commands take precedence
// (SimTracker::respond).
namespace SimConfiguration {

enum class Form { Plain, Empty, Labelled, Short, Unlisted, Text };

QStringList formNames();
std::optional<Form> formByName(const QString &name);
QString formName(Form form);

// The answer to one request line in that form; a null string when the line
// is no configuration read of the table.
QString answer(const QString &line, Form form);

// The request lines the table answers (one per configuration read).
QStringList requests();

// The plain answer to a configuration read with every value replaced by
// value(index of the value in the answer, its plain value); a null string
// when the line is no configuration read of the table.
QString answerWith(const QString &line, const std::function<QString(int, const QString &)> &value);

} // namespace SimConfiguration
