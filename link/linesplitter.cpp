/*
 * Turns reads of arbitrary size into whole lines with a small state machine. feed() gathers bytes
 * in one buffer up to a CR or LF, while three flags carry its place in an overlong line or a CR LF
 * pair over to the next read. setLimit() leaves the half line alone, so a new limit takes effect
 * with the next bytes fed.
 */
#include "link/linesplitter.h"

#include <algorithm>

LineSplitter::LineSplitter(int maxLineBytes, Overflow overflow)
    : limit(maxLineBytes), overflow(overflow)
{
}

void LineSplitter::setLimit(int maxLineBytes, Overflow newOverflow)
{
    limit = maxLineBytes;
    overflow = newOverflow;
}

LineSplitter::Lines LineSplitter::feed(const QByteArray &bytes)
{
    Lines result;
    const char *at = bytes.constData();
    const char *const end = at + bytes.size();
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };

    while (at < end) {
        if (afterCarriageReturn) {
            afterCarriageReturn = false;
            if (*at == '\n') {
                ++at;
                continue;
            }
        }
        const char *lineEnd = std::find_if(at, end, isLineEnd);
        const int length = int(lineEnd - at);
        if (!skipping) {
            // With limit 10, 8 bytes held and 5 arriving, KeepHead appends 2 and Drop discards the
            // 8. From then on skipping bypasses this test, so the line is counted once.
            if (partial.size() + length > limit) {
                skipping = true;
                if (overflow == Overflow::KeepHead) {
                    partial.truncate(limit); // the limit may have shrunk meanwhile
                    partial.append(at, limit - partial.size());
                    headKept = true;
                } else {
                    partial.clear();
                    ++result.dropped;
                }
            } else {
                partial.append(at, length);
            }
        }
        if (lineEnd == end)
            break; // a half line: the rest comes with a later read

        // Tested before skipping, because a kept head has both flags set.
        if (headKept) {
            result.cut.append(result.lines.size());
            result.lines.append(partial);
        } else if (!skipping && !partial.isEmpty()) {
            result.lines.append(partial);
        }
        partial.clear();
        skipping = false;
        headKept = false;
        afterCarriageReturn = *lineEnd == '\r';
        at = lineEnd + 1;
    }
    return result;
}

void LineSplitter::clear()
{
    partial.clear();
    skipping = false;
    headKept = false;
    afterCarriageReturn = false;
}
