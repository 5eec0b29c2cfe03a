#pragma once

#include <QString>

// The tracker's debug output choices, without widgets.
namespace DebugChoice {

// One catalogue element "display text:code": the text before the first ":",
// the code between the first and the second ":" (an element without ":"
// has an empty code).
struct Element
{
    QString text;
    QString code;
};
Element split(const QString &element);

// "SYSLOG LEVEL=" + source + "," + level.
QString command(const QString &sourceCode, const QString &levelCode);

// Every pair switches the output on except ALL with F, which switches it off.
bool switchesOn(const QString &sourceCode, const QString &levelCode);

} // namespace DebugChoice
