#pragma once

#include <QString>

// Pure part of the snapshot answer "CAMSNAPSHOT=" result "," path.
namespace CameraParse {

struct Snapshot
{
    bool taken = false; // result exactly "1"
    QString path;       // the snapshot's file on the tracker; may be empty
};

Snapshot snapshot(const QString &answer);

} // namespace CameraParse
