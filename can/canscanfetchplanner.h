#pragma once

#include <optional>

// How the records of one CAN scan cycle are fetched: in blocks of at most
// BlockSize records from offset 0 until the count the tracker reported has
// come. A tracker may answer a block with fewer records than asked: the next
// block starts after the records received, so none is skipped. A block of no
// records ends the cycle with what came: the tracker holds fewer than it
// counted, and asking again would go on for ever.
class CanScanFetchPlanner
{
public:
    static constexpr int BlockSize = 24;

    struct Block
    {
        int offset = 0;
        int count = 0;
        bool operator==(const Block &other) const { return offset == other.offset && count == other.count; }
    };

    // A new cycle of `count` records: its first block; none for a count of 0
    // or less (no cycle runs then).
    std::optional<Block> start(int count);
    // The last block was answered with `received` records: the next block,
    // or none when the cycle has ended.
    std::optional<Block> next(int received);
    // Ends the cycle early (a stop, a new tracker).
    void reset();

    bool running() const { return asked.has_value(); }

private:
    int total = 0;
    int collected = 0;
    std::optional<Block> asked;
};
