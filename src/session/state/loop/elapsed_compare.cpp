/*
 * Compares in nanoseconds as doubles, so 1.5 s becomes 1.5e9; a reading above 2^53 may be rounded
 * first.
 */
#include "session/state/loop/elapsed_compare.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

}  // namespace

int CompareElapsed(std::int64_t nanoseconds, double seconds)
{
    const double limit = seconds * kNanosecondsPerSecond;
    const auto elapsed = static_cast<double>(nanoseconds);
    if (elapsed < limit) return -1;
    return elapsed > limit ? 1 : 0;
}
