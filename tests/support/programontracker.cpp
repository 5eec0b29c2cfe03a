/*
 * Starts the program in a temporary home with a simulated tracker as its extra port; the tracker
 * is plugged and the home made first, and if either fails the program is not started.
 */
#include "programontracker.h"

#include <QDir>
#include <QFile>

ProgramOnTracker::ProgramOnTracker(const QStringList &trackerOptions, ProgramOptions programOptions,
                                   const QByteArray &settingsText)
    : logPath(dir.filePath(QStringLiteral("trksim.log"))),
      tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
              trackerOptions + QStringList{QStringLiteral("--log"), logPath}),
      options(std::move(programOptions)),
      settings(settingsText)
{
    // These two replace whatever the caller's options held.
    options.home = dir.filePath(QStringLiteral("home"));
    options.extraPorts = QStringList{tracker.portEntry()};
}

bool ProgramOnTracker::start()
{
    if (!tracker.plug() || !makeHome())
        return false;
    program.emplace(options);
    return program->start();
}

bool ProgramOnTracker::makeHome() const
{
    if (!QDir().mkpath(options.home))
        return false;
    // Empty settings mean no settings.conf at all, not an empty one.
    if (settings.isEmpty())
        return true;
    QFile file(options.home + QStringLiteral("/settings.conf"));
    return file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size();
}
