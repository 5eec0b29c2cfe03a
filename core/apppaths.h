#pragma once

#include <QString>

// Resolves every location the program uses.
//
// Shipped read-only files (devices.db, sharedbase.db, translations/, help/,
// pawn/, styles/, changelog.txt) live beside the program (the build folder,
// an unpacked archive), or, installed as a system program
// (/usr/bin/orvik7xx), in ../share/orvik7xx relative to the program's folder,
// wherever that tree was put. ORVIK7XX_DATA_DIR chooses another folder.
//
// Writable files (settings.conf, Logs/, cmd_history.txt, firmware/, updates/,
// calibration, reports, the downloaded sharedbase.db) live under the writable
// root: ORVIK7XX_HOME when set; else the program folder when it is writable
// and not an installed one (portable layout); else ~/.local/share/orvik7xx
// (the XDG data folder). An installed program never writes beside itself,
// not even when run by a user who could.
class AppPaths
{
public:
    static QString programDir();
    // True when the program runs from an installed tree (../share/orvik7xx).
    static bool installed();
    static QString writableRoot();
    static QString writablePath(const QString &relative);
    static QString shippedPath(const QString &relative);
    static QString settingsFile();
    static QString logsDir();
};
