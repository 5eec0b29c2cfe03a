/*
 * Returns the first obstacle found, in a fixed order, so an unsupported firmware hides an empty
 * change set or unsendable groups.
 */
#include "config/writegate.h"

WriteGate::Verdict WriteGate::decide(const Input &input)
{
    if (!input.firmwareSupported)
        return Verdict::UnsupportedFirmware;
    if (input.changedSetEmpty && !input.canProgramUpload)
        return Verdict::NothingToWrite;
    if (!input.problems.isEmpty())
        return Verdict::CannotBeSent;
    return Verdict::Go;
}
