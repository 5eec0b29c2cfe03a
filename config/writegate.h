#pragma once

#include "commands/changedsetcheck.h"

#include <QList>
#include <QString>

// Whether a write may start, decided before the user is asked: the firmware
// must be supported, there must be something to write (a changed group, or
// another external CAN base program), and every changed group must be one
// the writer can send as it stands.
class WriteGate
{
public:
    enum class Verdict { Go, UnsupportedFirmware, NothingToWrite, CannotBeSent };

    struct Input
    {
        bool firmwareSupported = true;
        bool changedSetEmpty = true;
        bool canProgramUpload = false; // another external CAN base program goes up first
        QList<ChangedSetProblem> problems;
    };

    static Verdict decide(const Input &input);
};
