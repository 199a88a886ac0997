#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value at a share (0..1) of the sorted step times, nearest rank; 0 for none.
inline double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}
