/*
 * Checks FindSurfPoint, which searches the columns sampled ahead of the player for a wet shore and
 * returns the point where the waves are heard, or nothing.
 */
#include "session/view/sound/surf.h"

#include <gtest/gtest.h>

namespace {

using Ahead = std::array<SurfColumn, kSurfSampleBlocks.size()>;

// Dry columns at height 72, outside the accepted band, so none counts as a shore until a test
// overwrites it.
Ahead Inland()
{
    Ahead ahead;
    for (std::size_t i = 0; i < ahead.size(); ++i)
        ahead[i] = {static_cast<std::int32_t>(10 + i), 0, 72, false};
    return ahead;
}

TEST(Surf, TheFirstShoreWithWaterAheadIsWhereTheWavesBreak)
{
    const Vector3 feet{10.5f, 66.0f, 0.5f};
    const Vector3 east{1.0f, 0.0f, 0.0f};
    struct Case {
        const char* name;
        std::size_t index;   // the column changed, past the end for none
        SurfColumn column;
        bool sea;
        bool heard;
        Vector3 point;
    };
    // A shore counts when it is wet and its height is 50 to 65. The point is the column's centre,
    // 0.2 above the surface: (30, 4) at 60 gives (30.5, 60.2, 4.5). Out at sea it lies 12 blocks
    // ahead of the feet, 10.5 + 12 = 22.5.
    const Case cases[] = {
        {"a wet shore at 60", 1, {30, 4, 60, true}, false, true, {30.5f, 60.2f, 4.5f}},
        {"the band's low end", 2, {31, 4, 50, true}, false, true, {31.5f, 50.2f, 4.5f}},
        {"the band's high end", 0, {32, 4, 65, true}, false, true, {32.5f, 65.2f, 4.5f}},
        {"too deep", 0, {33, 4, 49, true}, false, false, {}},
        {"too high", 0, {34, 4, 66, true}, false, false, {}},
        {"a dry shore", 0, {35, 4, 60, false}, false, false, {}},
        {"nothing ahead, out at sea", 9, {}, true, true, {22.5f, 62.5f, 0.5f}},
        {"nothing ahead, inland", 9, {}, false, false, {}},
    };
    for (const Case& c : cases) {
        Ahead ahead = Inland();
        if (c.index < ahead.size())
            ahead[c.index] = c.column;
        const std::optional<Vector3> point = FindSurfPoint(ahead, c.sea, feet, east);
        ASSERT_EQ(point.has_value(), c.heard) << c.name;
        if (!point)
            continue;
        EXPECT_NEAR(point->x, c.point.x, 1e-4f) << c.name;
        EXPECT_NEAR(point->y, c.point.y, 1e-4f) << c.name;
        EXPECT_NEAR(point->z, c.point.z, 1e-4f) << c.name;
    }
    // The nearest of two shores.
    Ahead two = Inland();
    // Both shores qualify and the sea flag is set, yet the lower index wins.
    two[1] = {40, 0, 60, true};
    two[3] = {50, 0, 60, true};
    EXPECT_NEAR(FindSurfPoint(two, true, feet, east)->x, 40.5f, 1e-4f);
}

}  // namespace
