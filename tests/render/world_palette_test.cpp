/*
 * Builds the world palette once and compares chosen block ids, four floats (r, g, b, a) to an id,
 * with their expected colours.
 */
#include "render/world_palette.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldPalette, BlockColoursAirAndUnknownIds)
{
    WorldPalette palette;
    // Filling with 0.5 first shows that the builder writes the zeros of air itself instead of
    // relying on a cleared array.
    palette.fill(0.5f);
    BuildWorldPalette(palette);
    struct Case {
        int id;
        float r, g, b, a;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f, 0.0f, 0.0f},    {1, 0.29f, 0.72f, 0.21f, 1.0f},   {3, 0.59f, 0.61f, 0.63f, 1.0f},
        {8, 0.24f, 0.55f, 0.94f, 1.0f}, {132, 1.00f, 0.45f, 0.10f, 1.0f}, {249, 0.94f, 0.27f, 0.27f, 1.0f},
        {250, 1.0f, 0.0f, 1.0f, 1.0f},  {255, 1.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(palette[c.id * 4 + 0], c.r);
        EXPECT_FLOAT_EQ(palette[c.id * 4 + 1], c.g);
        EXPECT_FLOAT_EQ(palette[c.id * 4 + 2], c.b);
        EXPECT_FLOAT_EQ(palette[c.id * 4 + 3], c.a);
    }
    // Ids 1 to 249 must be fully opaque; 0 is transparent, and the sampled ids above, 250 and 255,
    // are magenta.
    for (int id = 1; id <= 249; ++id) {
        EXPECT_EQ(palette[id * 4 + 3], 1.0f) << id;
    }
}

}  // namespace
