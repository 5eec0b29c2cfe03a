#include "link/linesplitter.h"

#include <algorithm>

LineSplitter::LineSplitter(int maxLineBytes)
    : limit(maxLineBytes)
{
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
            if (partial.size() + length > limit) {
                skipping = true;
                partial.clear();
                ++result.dropped;
            } else {
                partial.append(at, length);
            }
        }
        if (lineEnd == end)
            break; // a half line: the rest comes with a later read

        if (!skipping && !partial.isEmpty())
            result.lines.append(partial);
        partial.clear();
        skipping = false;
        afterCarriageReturn = *lineEnd == '\r';
        at = lineEnd + 1;
    }
    return result;
}

void LineSplitter::clear()
{
    partial.clear();
    skipping = false;
    afterCarriageReturn = false;
}
