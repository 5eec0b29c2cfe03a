#pragma once

#include "programprocess.h"
#include "ptytracker.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <optional>

// The configurator started as a process against one simulated tracker on a
// pseudo-terminal (serial AVL0012345), both in a folder of the rig's own:
// trksim logs every line it receives in logPath (--log), the program's home
// holds `settings` as its settings file (none when empty).
struct ProgramOnTracker
{
    static QByteArray russian() { return "[Language]\nlang=ru\n"; }

    explicit ProgramOnTracker(const QStringList &trackerOptions, ProgramOptions options = {},
                              const QByteArray &settings = russian());

    // The tracker plugged and the program started on it.
    bool start();

    QTemporaryDir dir;
    QString logPath;
    PtyTracker tracker;
    std::optional<ProgramProcess> program;

private:
    bool makeHome() const;

    ProgramOptions options;
    QByteArray settings;
};
