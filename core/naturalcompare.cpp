/*
 * Orders strings so that runs of digits compare by value and everything else by UTF-16 code unit.
 * naturalCompare() walks both strings with one shared position and leaves at the first difference;
 * naturalSort() uses its sign as the sort order.
 */
#include "core/naturalcompare.h"

#include <algorithm>
#include <limits>

namespace {

// Reads the digit run that starts at pos; returns its value and moves pos to
// the run's end. Runs too long for 64 bits saturate.
qint64 readRun(const QString &s, int &pos)
{
    qint64 value = 0;
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    while (pos < s.size() && s.at(pos).isDigit()) {
        const int digit = s.at(pos).digitValue();
        // Tested before multiplying, so the product never overflows. Two different runs that both
        // saturate count as equal here.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
        ++pos;
    }
    return value;
}

int clampedDifference(qint64 a, qint64 b)
{
    // Both values are non-negative, so the subtraction cannot overflow.
    const qint64 diff = a - b;
    // A bare cast could lose the difference: 4294967296 against 0 would become 0 and look equal.
    return int(std::clamp<qint64>(diff, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

int naturalCompare(QString a, QString b)
{
    const int n = std::min(a.size(), b.size());
    int pos = 0;
    while (pos < n) {
        const QChar ca = a.at(pos);
        const QChar cb = b.at(pos);
        const bool digitA = ca.isDigit();
        const bool digitB = cb.isDigit();
        if (digitA && digitB) {
            int endA = pos;
            int endB = pos;
            const qint64 valueA = readRun(a, endA);
            const qint64 valueB = readRun(b, endB);
            // "img2" against "img10" gives 2 - 10 = -8, so callers may rely on the sign only.
            if (valueA != valueB)
                return clampedDifference(valueA, valueB);
            pos = std::min(endA, endB);
            continue;
        }
        // A digit sorts before any other character, even one with a lower code: "a1" comes before
        // "a-".
        if (digitA)
            return -1;
        if (digitB)
            return 1;
        if (ca.unicode() != cb.unicode())
            return ca.unicode() < cb.unicode() ? -1 : 1;
        ++pos;
    }
    // One string is used up without a difference, so the shorter one goes first.
    if (pos < b.size())
        return -1;
    if (pos < a.size())
        return 1;
    return 0;
}

QStringList naturalSort(QStringList list)
{
    // Stable, so entries that compare as 0 keep the order they came in.
    std::stable_sort(list.begin(), list.end(), [](const QString &x, const QString &y) {
        return naturalCompare(x, y) < 0;
    });
    return list;
}
