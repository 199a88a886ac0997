/*
 * Builds icon models for a handful of block ids and checks single voxels and palette entries
 * against the shape and colour expected of each kind. A voxel holds 0 for empty or an index into
 * the model's palette, whose colours are derived from the block table.
 */
#include "models/assets/block_icon_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "world/block_table.h"

namespace {

TEST(BlockIconModel, FenceIsTwoPostsAndTwoRailsInTheMiddleSlab)
{
    VoxelModel model;
    BuildBlockIconModel(47, model);
    ASSERT_EQ(model.sizeX, 8);
    ASSERT_EQ(model.sizeY, 8);
    ASSERT_EQ(model.sizeZ, 8);
    for (int z = 0; z < 8; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Posts fill x 0-1 and 6-7 at every height, rails run at y 2 and 5. So (3, 2, 3)
                // is filled, (3, 3, 3) is a gap, and anything outside z 3-4 is empty.
                const bool part = (z == 3 || z == 4) && (x <= 1 || x >= 6 || y == 2 || y == 5);
                const std::uint8_t v = model.VoxelAt(x, y, z);
                EXPECT_EQ(v != 0, part) << x << "," << y << "," << z;
                if (part)
                    EXPECT_TRUE(v >= 1 && v <= 3);
            }
}

TEST(BlockIconModel, GlassIsSeeThroughWithLightEdges)
{
    VoxelModel model;
    BuildBlockIconModel(48, model);
    const BlockColor c = kBlockTable[48].color;
    // Scales, caps at 255 and drops the fraction: 0.5 at factor 1.08 gives 137.7, so 137.
    const auto channel = [](float v, float f) { return static_cast<std::uint32_t>(std::min(255.0f, v * 255.0f * f)); };
    EXPECT_EQ(model.palette[1], PackRgba(channel(c.r, 1.0f), channel(c.g, 1.0f), channel(c.b, 1.0f), 110));
    EXPECT_EQ(model.palette[3], PackRgba(channel(c.r, 1.08f), channel(c.g, 1.08f), channel(c.b, 1.08f), 255));
    EXPECT_EQ(model.palette[5], 0xFFFFFFFFu) << "unused entries stay white";
    int edges = 0;
    for (int z = 0; z < 8; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Counts the outer faces a voxel touches: (0, 3, 4) touches one and is pane, (0,
                // 0, 4) touches two and is edge.
                const int rims = (x == 0 || x == 7) + (y == 0 || y == 7) + (z == 0 || z == 7);
                EXPECT_EQ(model.VoxelAt(x, y, z), rims >= 2 ? 3 : 1);
                edges += rims >= 2;
            }
    // Each edge has 6 voxels between its corners, so 72 + 8 = 80.
    EXPECT_EQ(edges, 12 * 6 + 8) << "the twelve edges with their corners";
}

TEST(BlockIconModel, ShadesByBlockKind)
{
    VoxelModel leaves;
    BuildBlockIconModel(7, leaves);
    const BlockColor c = kBlockTable[7].color;
    // The lowest byte of a packed colour is red.
    EXPECT_EQ(leaves.palette[2] & 0xFFu, static_cast<std::uint32_t>(c.r * 255.0f * 0.78f)) << "foliage is darker";
    VoxelModel bars;
    BuildBlockIconModel(51, bars);
    const BlockColor b = kBlockTable[51].color;
    EXPECT_EQ(bars.palette[3] & 0xFFu, static_cast<std::uint32_t>(b.r * 255.0f * 2.5f));
    EXPECT_EQ(bars.VoxelAt(1, 3, 3), 0) << "gaps between the bars";
    EXPECT_NE(bars.VoxelAt(2, 3, 3), 0);
    // Trunks show rings on top and a grid of bark below.
    VoxelModel wood;
    BuildBlockIconModel(6, wood);
    // y 7 is the top layer, where the rings are.
    EXPECT_EQ(wood.VoxelAt(3, 7, 3), 2);
    EXPECT_EQ(wood.VoxelAt(0, 7, 3), 3);
    EXPECT_EQ(wood.VoxelAt(1, 2, 1), 1);
    EXPECT_EQ(wood.VoxelAt(3, 2, 1), 2);
    // Crates have dark edges.
    VoxelModel crate;
    BuildBlockIconModel(53, crate);
    EXPECT_EQ(crate.VoxelAt(0, 0, 4), 4);
    EXPECT_NE(crate.VoxelAt(3, 3, 3), 4);
}

}  // namespace
