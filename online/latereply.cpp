/*
 * Combines tracker presence and link state into one yes or no.
 */
#include "online/latereply.h"

namespace LateReply {

bool maySetReady(LinkActions::Exchange now, bool trackerConnected)
{
    return trackerConnected && now == LinkActions::Exchange::None;
}

} // namespace LateReply
