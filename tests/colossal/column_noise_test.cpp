// The carvers' noise up a column must be the frame's noise exactly: a block decided by a
// threshold must not change with the way the noise was worked out.
#include <gtest/gtest.h>

#include "colossal/colossal_carving.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

TEST(ColumnNoise, GivesTheFramesNoiseToTheBitUpAndDownAColumn)
{
    struct Case {
        float x, z, cell;
        std::uint32_t seed;
    };
    const Case cases[] = {{0.5f, 0.5f, 7.0f, 51u}, {-186.5f, 26.25f, 4.0f, 63u}, {1234.75f, -987.5f, 3.0f, 61u},
                          {-0.5f, -7.0f, 7.0f, 51u}, {45.5f, 3.5f, 2.0f, 71u}};
    for (const Case& c : cases) {
        ColumnNoise column(c.x, c.z, c.cell, c.seed);
        // Up, then back down across cell edges, then a jump: the cached corners must follow.
        for (const float y : {-130.5f, -129.5f, -50.5f, -0.5f, 0.5f, 6.5f, 7.5f, 141.5f, 140.5f, 6.5f, 300.5f}) {
            const float expected = ColossalNoise3D(c.x, y, c.z, c.cell, c.seed);
            EXPECT_EQ(column.At(y), expected) << c.x << ", " << y << ", " << c.z;
        }
    }
}

}  // namespace
