#pragma once

#include "ptytracker.h"

#include "shell/mainwindow.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The real window on tools/trksim on a pseudo-terminal: the window finds the
// tracker on USB as a plugged one and reads it over the serial line. The
// tracker's file system is mirrored into `mirror` when asked. The window
// closes before the tracker is unplugged, and the port is withdrawn.
// The tracker is read, no feature's exchange runs and no answer but the
// status poll's is owed: what a user may act on. The poll may be in its
// cycle (at 600 ms an answer it mostly is) and an action waits only behind
// it, so the rigs do not wait for the link state to be exactly "ready".
bool trackerReadAndFree(const MainWindow &window);

struct TrackerWindow
{
    enum class Files { Kept, Mirrored };

    explicit TrackerWindow(const QStringList &trackerOptions = {}, Files files = Files::Kept,
                           const QString &serial = QStringLiteral("AVL0012345"));
    ~TrackerWindow();

    // The tracker plugged and offered, the window made (not shown yet).
    bool open();
    // open(), the window shown; true once it is ready with the tracker read.
    bool start(int timeoutMs = 30000);

    QTemporaryDir dir;    // the tracker's link, and whatever the test keeps beside it
    QTemporaryDir mirror; // the tracker's file system with Files::Mirrored
    PtyTracker tracker;
    std::unique_ptr<MainWindow> window;
};
