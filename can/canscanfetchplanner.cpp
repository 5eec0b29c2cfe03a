/*
 * Hands out blocks one at a time, moving on by what was received; a value in asked marks the cycle
 * as running.
 */
#include "can/canscanfetchplanner.h"

#include <QtGlobal>

std::optional<CanScanFetchPlanner::Block> CanScanFetchPlanner::start(int count)
{
    reset();
    if (count <= 0)
        return std::nullopt;
    total = count;
    asked = Block{0, qMin(count, BlockSize)};
    return asked;
}

std::optional<CanScanFetchPlanner::Block> CanScanFetchPlanner::next(int received)
{
    if (!asked)
        return std::nullopt;
    collected += received;
    if (received <= 0 || collected >= total) {
        reset();
        return std::nullopt;
    }
    // With 50 counted and 20 received for the first block, the next is 24 from offset 20.
    asked = Block{asked->offset + received, qMin(total - collected, BlockSize)};
    return asked;
}

void CanScanFetchPlanner::reset()
{
    total = 0;
    collected = 0;
    asked.reset();
}
