#pragma once

#include <QString>

// Resolves every location the program uses.
//
// Writable files (settings.conf, Logs/, cmd_history.txt, firmware/, updates/,
// calibration, reports, the downloaded sharedbase.db) live under the writable
// root: ORVIK7XX_HOME when set, else the program folder when it is writable
// (portable layout), else ~/.local/share/orvik7xx (the XDG data folder).
// Shipped read-only files (devices.db, translations/, help/, pawn/, styles/)
// live beside the program; ORVIK7XX_DATA_DIR overrides that folder for tests.
class AppPaths
{
public:
    static QString programDir();
    static QString writableRoot();
    static QString writablePath(const QString &relative);
    static QString shippedPath(const QString &relative);
    static QString settingsFile();
    static QString logsDir();
};
