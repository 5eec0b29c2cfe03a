/*
 * Passes the extra ports through one environment variable, entries joined with semicolons: the
 * functions without an environment argument change this process's own, the others only the
 * QProcessEnvironment they are given.
 */
#include "extraports.h"

#include "link/portlisting.h"

namespace {

QString joined(const QStringList &entries)
{
    return entries.join(QLatin1Char(';'));
}

} // namespace

void ExtraPorts::offer(const QStringList &entries)
{
    qputenv(PortListing::extraPortsVariable, joined(entries).toUtf8());
}

void ExtraPorts::withdraw()
{
    qunsetenv(PortListing::extraPortsVariable);
}

void ExtraPorts::offer(QProcessEnvironment &environment, const QStringList &entries)
{
    environment.insert(QLatin1String(PortListing::extraPortsVariable), joined(entries));
}

void ExtraPorts::withdraw(QProcessEnvironment &environment)
{
    environment.remove(QLatin1String(PortListing::extraPortsVariable));
}
