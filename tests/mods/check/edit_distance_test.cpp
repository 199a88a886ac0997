#include "mods/check/edit_distance.h"

#include <gtest/gtest.h>

namespace {

struct DistanceCase {
    std::string_view a;
    std::string_view b;
    std::size_t distance;
};

TEST(EditDistance, CountsInsertsDeletesAndReplacesOfUtf16CodeUnits)
{
    const DistanceCase cases[] = {
        {"kitten", "sitting", 3},
        {"", "items", 5},
        {"items", "", 5},
        {"itmes", "items", 2},
        {"hordes", "horde", 1},
        {"items", "items", 0},
        {"maxStak", "maxStack", 1},
        {"canon", "cañon", 1},    // one code unit, though two bytes in UTF-8
        {"a\xF0\x9F\x98\x80", "a", 2},  // outside the BMP: a surrogate pair
    };
    for (const DistanceCase& c : cases) {
        EXPECT_EQ(mods::EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    }
}

}  // namespace
