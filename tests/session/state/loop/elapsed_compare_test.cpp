#include "session/state/loop/elapsed_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(ElapsedCompare, NanosecondsAreWeighedAgainstWholeAndBrokenSeconds)
{
    struct Case {
        std::int64_t nanoseconds;
        double seconds;
        int expected;
    };
    const Case cases[] = {
        {25'000'000'000 - 1, 25.0, -1},
        {25'000'000'000, 25.0, 0},
        {25'000'000'000 + 1, 25.0, 1},
        {1'500'000'000, 1.5, 0},
        {1'499'999'999, 1.5, -1},
        {0, 0.0, 0},
        {-1, 0.0, -1},  // a clock read backwards has not reached the start
        {86'400'000'000'000, 86'400.0, 0},  // a day is still told to the nanosecond
        {86'400'000'000'001, 86'400.0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareElapsed(c.nanoseconds, c.seconds), c.expected) << c.nanoseconds << " ns against " << c.seconds;
}

}  // namespace
