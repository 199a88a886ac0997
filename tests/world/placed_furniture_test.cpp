/*
 * Checks that crop growth rises by the elapsed minutes times the rate, and that the time stamp
 * moves to the current time even when nothing grows.
 */
#include "world/placed_furniture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CropGrowth, WeightedMinutesSinceTheLastUpdate)
{
    struct Case {
        const char* name;
        std::int64_t last;
        std::int64_t now;
        float rate;
        float growth;  // from 10
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Times are in seconds: 120 s at rate 0.5 add 1, and 90 s at rate 1 add 1.5. A backward clock
    // or a rate that is negative or NaN adds nothing.
    const Case cases[] = {
        {"half rate over two minutes", 1000, 1120, 0.5f, 11.0f},
        {"full rate over 90 seconds", 0, 90, 1.0f, 11.5f},
        {"the clock went back", 5000, 4000, 1.0f, 10.0f},
        {"no time passed", 5000, 5000, 3.0f, 10.0f},
        {"negative rate", 0, 600, -2.0f, 10.0f},
        {"undefined rate", 0, 600, nan, 10.0f},
        {"rate zero", 0, 600, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        CropRecord record;
        record.growth = 10.0f;
        record.lastUpdate = c.last;
        AdvanceCropGrowth(record, c.now, c.rate);
        EXPECT_FLOAT_EQ(record.growth, c.growth) << c.name;
        EXPECT_EQ(record.lastUpdate, c.now) << c.name;  // stamped in every case
    }
}

}  // namespace
