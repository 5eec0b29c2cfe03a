/*
 * Splits catalogue elements and builds the level command from their codes: "Errors:E" gives the
 * code "E", and with source "ALL" the command is "SYSLOG LEVEL=ALL,E".
 */
#include "shell/debugchoice.h"

namespace DebugChoice {

Element split(const QString &element)
{
    return {element.section(QLatin1Char(':'), 0, 0), element.section(QLatin1Char(':'), 1, 1)};
}

QString command(const QString &sourceCode, const QString &levelCode)
{
    return QStringLiteral("SYSLOG LEVEL=") + sourceCode + QLatin1Char(',') + levelCode;
}

bool switchesOn(const QString &sourceCode, const QString &levelCode)
{
    return !(sourceCode == QLatin1String("ALL") && levelCode == QLatin1String("F"));
}

} // namespace DebugChoice
