#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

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

// How a configuration read's answer is laid out, as the answers'
// descriptions give it: the head, then parts separated by "," (a part may
// hold more than one value, as "host:port"), some with a label in the
// labelled form. A set command is taken apart by the same positions.
struct AnswerFormat
{
    enum class Layout {
        Fields,     // a fixed number of parts
        Whole,      // one value: the whole rest, commas included
        List,       // any number of parts; a set gives them all
        ArgIndexed, // any number of parts; a set "KEY i,value" gives part i
        Rows,       // rows of `width` parts; a set "KEY<n> ..." gives row n
        KeyedRuns,  // runs of `width` parts led by their number; a set "KEY<n> ..." gives the run of n
        Frames,     // frames of any length, each ending in ","; a set "KEY<n> ..." gives frame n
    };

    QString request;
    QString head;       // as the plain answer writes it before the first value
    Layout layout = Layout::Fields;
    int parts = 0;      // Fields: the number of parts
    int width = 1;      // Rows, KeyedRuns: parts a row holds
    int settable = 0;   // Fields: the leading parts a set command gives (the rest only the tracker reports)
    QStringList labels; // Fields: the label of each part in the labelled form (empty where none)
};

// The format of a configuration read's answer; nothing for a line that is no
// read of the table, or whose answer is laid out otherwise (the phone list).
std::optional<AnswerFormat> formatOf(const QString &request);

// The reads whose answers a set command with this keyword changes, each with
// the row the keyword names (-1: the whole answer).
struct SetTarget
{
    QString request;
    int row = -1;
};
QVector<SetTarget> setTargets(const QString &keyword);

} // namespace SimConfiguration
