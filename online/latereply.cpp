#include "online/latereply.h"

namespace LateReply {

bool maySetReady(DevStates whenAsked, DevStates now, bool trackerConnected)
{
    return trackerConnected && whenAsked == now && now == DEV_READY;
}

} // namespace LateReply
