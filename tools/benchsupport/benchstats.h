#pragma once

#include <QVector>

#include <algorithm>

// The value below which the given fraction of the samples lie (nearest rank);
// 0 for no samples. Shared by the benchmark tools.
inline double percentile(QVector<qint64> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int index = qBound(0, int(fraction * (values.size() - 1) + 0.5), values.size() - 1);
    return double(values.at(index));
}
