#include "config/fileopengate.h"

namespace FileOpenGate {

Verdict decide(const Input &input)
{
    if (input.state == DEV_DISCONNECTED || !input.trackerConnected)
        return Verdict::Offline;
    if (input.ownExchange || !input.trackerReady)
        return Verdict::Busy;
    if (input.state == DEV_READ_STATUS)
        return Verdict::Tracker;
    return input.state == DEV_READY && !input.answerAwaited ? Verdict::Tracker : Verdict::Busy;
}

} // namespace FileOpenGate
