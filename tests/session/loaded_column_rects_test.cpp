/*
 * Checks that a loaded column yields one rectangle of block coordinates with both corners inside
 * the column, on either side of zero.
 */
#include "session/play/block_queries/loaded_column_rects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

TEST(LoadedColumnRects, OneInclusiveBlockRectanglePerLoadedColumnAlsoBelowZero)
{
    World world;
    const auto air = [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; };
    world_testing::AddColumn(world, 0, 0, air);
    world_testing::AddColumn(world, -1, 2, air);
    std::vector<ColumnRect> rects{{1, 2, 3, 4}};  // what was there before is replaced
    LoadedColumnRects(world, rects);
    ASSERT_EQ(rects.size(), 2u);
    // The order of the result is not relied on; sorting by x0 puts column (-1, 2) first, with x
    // from -1 * 32 = -32 to -1 and z from 2 * 32 = 64 to 95.
    std::sort(rects.begin(), rects.end(), [](const ColumnRect& a, const ColumnRect& b) { return a.x0 < b.x0; });
    EXPECT_EQ(rects[0].x0, -32);
    EXPECT_EQ(rects[0].z0, 64);
    EXPECT_EQ(rects[0].x1, -1);
    EXPECT_EQ(rects[0].z1, 95);
    EXPECT_EQ(rects[1].x0, 0);
    EXPECT_EQ(rects[1].z0, 0);
    EXPECT_EQ(rects[1].x1, 31);
    EXPECT_EQ(rects[1].z1, 31);
}

}  // namespace
