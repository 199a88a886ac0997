/*
 * Paints small models with VoxelPainter and compares the cells left behind with sets or counts
 * worked out by hand. FilledCells gives the exact picture of a model and CountInLayer the number
 * of filled cells at one height, which is enough for shapes such as the ellipsoid. The painter
 * works on the model it is given, so several calls in a test build on each other's cells. The last
 * test covers the grid itself, without a painter.
 */
#include "models/voxel_painter.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <tuple>

namespace {

using Cell = std::tuple<int, int, int, int>;  // x, y, z, index

// Index 0 means an empty cell. The index is part of each record, so comparing two sets catches a
// wrong colour as well as a missing or extra cell.
std::set<Cell> FilledCells(const VoxelModel& m)
{
    std::set<Cell> cells;
    for (int z = 0; z < m.sizeZ; ++z) {
        for (int y = 0; y < m.sizeY; ++y) {
            for (int x = 0; x < m.sizeX; ++x) {
                if (m.VoxelAt(x, y, z) != 0) cells.insert({x, y, z, m.VoxelAt(x, y, z)});
            }
        }
    }
    return cells;
}

int CountInLayer(const VoxelModel& m, int y)
{
    int n = 0;
    for (int z = 0; z < m.sizeZ; ++z) {
        for (int x = 0; x < m.sizeX; ++x) n += m.VoxelAt(x, y, z) != 0;
    }
    return n;
}

VoxelModel Sized(int x, int y, int z)
{
    VoxelModel m;
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and does
    // not compile in a function that returns one.
    EXPECT_TRUE(m.Allocate(x, y, z, 32));
    return m;
}

TEST(VoxelPainter, FillBoxIsClippedToTheModel)
{
    VoxelModel m = Sized(3, 3, 3);
    // Both corners are inclusive, so -2 to 1 leaves 0 and 1 on each axis: 2 * 2 * 2 = 8 cells.
    VoxelPainter{m}.FillBox(-2, -2, -2, 1, 1, 1, 4);
    std::set<Cell> expected;
    for (int z = 0; z <= 1; ++z)
        for (int y = 0; y <= 1; ++y)
            for (int x = 0; x <= 1; ++x) expected.insert({x, y, z, 4});
    EXPECT_EQ(FilledCells(m), expected);
    // A box with its far corner before its near one is empty.
    VoxelPainter{m}.FillBox(2, 0, 0, 1, 2, 2, 7);
    EXPECT_EQ(FilledCells(m), expected);
    // A box wholly outside writes nothing.
    VoxelPainter{m}.FillBox(3, 3, 3, 9, 9, 9, 7);
    VoxelPainter{m}.FillBox(-9, 0, 0, -1, 2, 2, 7);
    EXPECT_EQ(FilledCells(m), expected);
    // The widest boxes stay within the model and finish.
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    // With int's own limits as corners, a loop over the unclipped range would run for ages, and
    // stepping past the highest int would overflow. Recolouring must also leave the count at the 8
    // cells filled earlier.
    VoxelPainter{m}.RecolourBox(kLow, kLow, kLow, kHigh, kHigh, kHigh, 8);
    EXPECT_EQ(FilledCells(m).size(), 8u);
    EXPECT_EQ(m.VoxelAt(1, 1, 1), 8);
    VoxelPainter{m}.FillEllipsoid(kLow, kLow, kLow, kHigh, kHigh, kHigh, 9, true);
    // Covers whatever the ellipsoid wrote, so the count of 27 = 3 * 3 * 3 speaks for this box
    // alone.
    VoxelPainter{m}.FillBox(kLow, kLow, kLow, kHigh, kHigh, kHigh, 5);
    EXPECT_EQ(FilledCells(m).size(), 27u);
}

TEST(VoxelPainter, RecolourTouchesOnlyFilledCells)
{
    VoxelModel m = Sized(4, 2, 2);
    const VoxelPainter p{m};
    // Nothing is filled yet, so recolouring the whole model must not create cells.
    p.RecolourBox(0, 0, 0, 3, 1, 1, 5);
    EXPECT_TRUE(FilledCells(m).empty());
    p.FillBox(1, 0, 0, 2, 0, 0, 1);
    p.RecolourBox(0, 0, 0, 3, 1, 1, 5);
    EXPECT_EQ(FilledCells(m), (std::set<Cell>{{1, 0, 0, 5}, {2, 0, 0, 5}}));
    p.ClearBox(2, 0, 0, 5, 5, 5);
    EXPECT_EQ(FilledCells(m), (std::set<Cell>{{1, 0, 0, 5}}));
}

TEST(VoxelPainter, BevelledBoxLosesItsFourVerticalEdges)
{
    VoxelModel m = Sized(4, 3, 4);
    VoxelPainter{m}.FillBeveledBox(0, 0, 0, 3, 2, 3, 2);
    for (int y = 0; y < 3; ++y) {
        // A 4 by 4 layer has 16 cells and loses its 4 corners, at each height including top and
        // bottom.
        EXPECT_EQ(CountInLayer(m, y), 12) << y;
        for (const int x : {0, 3})
            for (const int z : {0, 3}) EXPECT_EQ(m.VoxelAt(x, y, z), 0);
    }
}

TEST(VoxelPainter, ClearOutlineEmptiesTheBorderOfOneLayer)
{
    VoxelModel m = Sized(4, 5, 4);
    const VoxelPainter p{m};
    p.FillBox(0, 0, 0, 3, 4, 3, 1);
    // The arguments are x, y and z of the near corner, then x and z of the far one. The border of
    // a 4 by 4 layer is 12 cells, so the inner 2 by 2 stays.
    p.ClearOutline(0, 4, 0, 3, 3);
    EXPECT_EQ(CountInLayer(m, 4), 4);
    for (const int x : {1, 2})
        for (const int z : {1, 2}) EXPECT_EQ(m.VoxelAt(x, 4, z), 1);
    EXPECT_EQ(CountInLayer(m, 3), 16);
}

TEST(VoxelPainter, PaintFrontAndTopFindTheFirstFilledCell)
{
    VoxelModel m = Sized(2, 5, 5);
    const VoxelPainter p{m};
    m.SetVoxel(0, 2, 1, 1);
    m.SetVoxel(0, 2, 3, 1);
    // The front is the high z side: of the cells at z 1 and z 3 in this line, the one at z 3 is
    // painted.
    p.PaintFront(0, 2, 9);
    EXPECT_EQ(m.VoxelAt(0, 2, 3), 9);
    EXPECT_EQ(m.VoxelAt(0, 2, 1), 1);
    m.SetVoxel(1, 0, 4, 1);
    m.SetVoxel(1, 3, 4, 1);
    // Takes x and z, and looks down from the highest y, so y 3 is painted and y 0 is left.
    p.PaintTop(1, 4, 8);
    EXPECT_EQ(m.VoxelAt(1, 3, 4), 8);
    EXPECT_EQ(m.VoxelAt(1, 0, 4), 1);
    // Empty lines and positions outside change nothing.
    const std::set<Cell> before = FilledCells(m);
    // This column and the next line are inside the model but empty. The three calls after them are
    // just outside it, at x -1, y 5 and x 2.
    p.PaintTop(0, 0, 7);
    p.PaintFront(1, 1, 7);
    p.PaintFront(-1, 2, 7);
    p.PaintFront(0, 5, 7);
    p.PaintTop(2, 4, 7);
    EXPECT_EQ(FilledCells(m), before);
}

TEST(VoxelPainter, StampPatternWritesRowsFrontFirst)
{
    VoxelModel m = Sized(3, 1, 2);
    // The first row lands on the highest z, here 1, and the last on z 0. A dot has no entry in the
    // list and leaves its cell alone.
    VoxelPainter{m}.StampPattern({"AB.", "..A"}, {{'A', 2}, {'B', 3}});
    EXPECT_EQ(FilledCells(m), (std::set<Cell>{{0, 0, 1, 2}, {1, 0, 1, 3}, {2, 0, 0, 2}}));
    // An empty row still takes its z; characters past the model are clipped.
    VoxelModel n = Sized(2, 1, 3);
    VoxelPainter{n}.StampPattern({"", "AAAA", "A"}, {{'A', 4}});
    EXPECT_EQ(FilledCells(n), (std::set<Cell>{{0, 0, 1, 4}, {1, 0, 1, 4}, {0, 0, 0, 4}}));
}

TEST(VoxelPainter, EllipsoidAndDome)
{
    VoxelModel dome = Sized(12, 9, 12);
    VoxelPainter{dome}.FillEllipsoid(0, 0, 0, 11, 8, 11, 1, true);
    // The bottom layer is a disc 12 cells across and the top cells lie at y 8.
    int bottomRowWidth = 0;
    for (int x = 0; x < 12; ++x) bottomRowWidth += dome.VoxelAt(x, 0, 6) != 0;
    EXPECT_EQ(bottomRowWidth, 12);
    EXPECT_EQ(dome.VoxelAt(0, 0, 0), 0);
    EXPECT_GT(CountInLayer(dome, 8), 0);
    // Going up, a layer may be as large as the one below but never larger.
    for (int y = 1; y < 9; ++y) EXPECT_LE(CountInLayer(dome, y), CountInLayer(dome, y - 1)) << y;

    VoxelModel full = Sized(12, 9, 12);
    VoxelPainter{full}.FillEllipsoid(0, 0, 0, 11, 8, 11, 1, false);
    // The widest layer is the middle one, y 4, and the layers mirror around it.
    for (int y = 0; y < 9; ++y) {
        EXPECT_LE(CountInLayer(full, y), CountInLayer(full, 4)) << y;
        EXPECT_EQ(CountInLayer(full, y), CountInLayer(full, 8 - y)) << y;
    }
    EXPECT_LT(CountInLayer(full, 0), CountInLayer(full, 4));
    EXPECT_EQ(full.VoxelAt(0, 4, 6), 1);

    // A 3-cell box keeps every cell but the eight corners.
    VoxelModel small = Sized(3, 3, 3);
    VoxelPainter{small}.FillEllipsoid(0, 0, 0, 2, 2, 2, 6, false);
    // 27 cells less 8 corners. In a ball of radius 1.5 around the middle cell, the centre of an
    // edge cell gives 2 * (1 / 1.5)^2, about 0.89, and is inside, while a corner gives 1.33 and is
    // out.
    EXPECT_EQ(FilledCells(small).size(), 19u);
    for (const int x : {0, 2})
        for (const int y : {0, 2})
            for (const int z : {0, 2}) EXPECT_EQ(small.VoxelAt(x, y, z), 0);
    EXPECT_EQ(small.VoxelAt(0, 0, 1), 6);
}

TEST(VoxelPainter, SetPaletteChangesOnlyTheListedEntries)
{
    VoxelModel m;
    // Moves entry 0 off white, so a list written from entry 0 instead of entry 1 would show.
    m.palette[0] = 0;
    VoxelPainter{m}.SetPalette({0x102030, 0xA0B0C0, 0xFFFFFF});
    EXPECT_EQ(m.palette[0], 0u);
    EXPECT_EQ(m.palette[1], PackRgba(0x10, 0x20, 0x30, 255));
    EXPECT_EQ(m.palette[2], PackRgba(0xA0, 0xB0, 0xC0, 255));
    EXPECT_EQ(m.palette[3], 0xFFFFFFFFu);
    for (int k = 4; k < 256; ++k) EXPECT_EQ(m.palette[k], 0xFFFFFFFFu);
    VoxelPainter{m}.SetHumanPalette();
    EXPECT_EQ(m.palette[1], PackRgba(0xF2, 0xC2, 0x9B, 255));
    EXPECT_EQ(m.palette[16], PackRgba(0xD8, 0xB0, 0x40, 255));
    EXPECT_EQ(m.palette[17], 0xFFFFFFFFu);
}

TEST(VoxelModelGrid, AllocateAndSetVoxel)
{
    VoxelModel m;
    EXPECT_EQ(m.sizeX, 0);
    EXPECT_TRUE(m.voxels.empty());
    EXPECT_EQ(m.palette[200], 0xFFFFFFFFu);
    EXPECT_EQ(m.materials[200], 0);
    ASSERT_TRUE(m.Allocate(2, 3, 4, 4));
    m.SetVoxel(1, 2, 3, 7);
    // Cells run along x, then y, then z. This one is 1 + 2 * (2 + 3 * 3) = 23, the last of 24.
    EXPECT_EQ(m.voxels[1 + 2 * (2 + 3 * 3)], 7);
    // Unchecked, x 2 would work out as offset 2, which belongs to cell (0, 1, 0). The count below
    // would then be 2.
    m.SetVoxel(2, 0, 0, 9);
    m.SetVoxel(0, -1, 0, 9);
    int filled = 0;
    for (const std::uint8_t v : m.voxels) filled += v != 0;
    EXPECT_EQ(filled, 1);
    // Refusals change nothing; a new size discards the cells.
    EXPECT_FALSE(m.Allocate(5, 1, 1, 4));
    EXPECT_FALSE(m.Allocate(1, 0, 1, 4));
    EXPECT_EQ(m.voxels.size(), 24u);
    EXPECT_EQ(m.VoxelAt(1, 2, 3), 7);
    // Even an unchanged size empties the grid, so the 7 written above is gone.
    ASSERT_TRUE(m.Allocate(2, 3, 4, 4));
    EXPECT_EQ(m.VoxelAt(1, 2, 3), 0);
}

}  // namespace
