/*
 * Checks how the land between a hole and the horizon is split into square tiles, how a tile turns
 * terrain samples into a 32 by 32 grid of cells, and how that grid becomes meshes. Terrain comes
 * from a fake backed by a plain function, so expected heights, slopes and voxels can be worked out
 * by hand. The tests mostly follow the data: requests and their keys first, then the cells
 * described for a request, then the built tile. Sample heights are in blocks, while cell heights
 * count voxels of the tile's step, which is 4, 8, 16 or 32 blocks for levels 0 to 3.
 */
#include "scene/horizon_tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

constexpr BlockId kGrassTop = 1;
constexpr BlockId kDirtFiller = 2;

// Terrain from a function of the block column; every surface is grass over dirt.
class FakeTerrain : public HorizonTerrain {
public:
    // The function is kept as long as the terrain lives, so a lambda passed here has to capture by
    // value whatever might go out of scope first.
    explicit FakeTerrain(std::function<HorizonColumnSample(std::int32_t, std::int32_t)> sample)
        : sample_(std::move(sample))
    {
    }
    HorizonColumnSample Sample(std::int32_t x, std::int32_t z, std::int32_t) override { return sample_(x, z); }
    HorizonSurface ChooseSurface(std::int32_t, const HorizonColumnSample&, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t slope) override
    {
        lastSlopes.push_back(slope);
        return {kGrassTop, kDirtFiller};
    }
    // Grows by one entry per ChooseSurface call and is not cleared between tiles, so a test that
    // counts entries needs a fresh terrain and a single describe call.
    std::vector<std::int32_t> lastSlopes;

private:
    std::function<HorizonColumnSample(std::int32_t, std::int32_t)> sample_;
};

HorizonColumnSample Flat(std::int32_t height)
{
    HorizonColumnSample s;
    s.height = height;
    s.baseBiome = 2;
    s.biome = 2;
    return s;
}

FakeTerrain FlatTerrain(std::int32_t height)
{
    return FakeTerrain([height](std::int32_t, std::int32_t) { return Flat(height); });
}

// The hole of radius a and the horizon of radius b have separate centres, so a tile's distance to
// one says little about its distance to the other.
struct SelectCase {
    float viewerX, viewerZ, holeX, holeZ, a, b;
};

TEST(HorizonTiles, SelectionCoversEveryPointBetweenHoleAndHorizonExactlyOnce)
{
    const SelectCase cases[] = {
        {16.0f, 16.0f, 16.0f, 16.0f, 232.0f, 2232.0f},
        {-3000.5f, 517.25f, -3008.0f, 528.0f, 40.0f, 1040.0f},
        {1023.9f, -1024.1f, 1008.0f, -1040.0f, 488.0f, 4488.0f},
        {100.0f, 100.0f, 112.0f, 80.0f, 0.0f, 600.0f},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "viewer " << c.viewerX << "," << c.viewerZ << " a " << c.a << " b " << c.b);
        const std::vector<HorizonTileRequest> tiles = SelectHorizonTiles(c.viewerX, c.viewerZ, c.holeX, c.holeZ, c.a, c.b);
        ASSERT_FALSE(tiles.empty());
        std::set<std::uint64_t> keys;
        for (const HorizonTileRequest& t : tiles) {
            const float side = static_cast<float>(HorizonTileSideBlocks(t.lod));
            const float ox = t.tileX * side;
            const float oz = t.tileZ * side;
            // Near and far distances are taken to the whole square, not to its centre, so a tile
            // that only touches the ring with a corner still counts.
            const SquareDistances viewer = DistanceToSquare(c.viewerX, c.viewerZ, ox, oz, side);
            const SquareDistances hole = DistanceToSquare(c.holeX, c.holeZ, ox, oz, side);
            EXPECT_LE(viewer.nearDistance, c.b);                   // nothing beyond the horizon
            EXPECT_GE(hole.farDistance, c.a);                      // nothing wholly inside the hole
            // With a radius of 0, as in the last case, no distance is below it, so no tile may be
            // marked as cut.
            EXPECT_EQ(t.hasHole, hole.nearDistance < c.a);         // cut exactly where the hole reaches
            if (t.hasHole) {
                EXPECT_EQ(t.holeX, c.holeX);
                EXPECT_EQ(t.holeRadius, c.a);
            }
            // A level 2 tile is 512 blocks wide, for example, so its nearest point must be at
            // least 1536 blocks from the viewer.
            if (t.lod > 0) {
                EXPECT_GE(viewer.nearDistance, 3.0f * side);  // coarse tiles only far away
            }
            EXPECT_TRUE(keys.insert(t.Key()).second);
        }
        // Points on an off-grid lattice: each one between the hole and the horizon lies in one tile.
        const float spacing = c.b / 150.0f + 3.7f;
        int checked = 0;
        for (float z = c.viewerZ - c.b; z <= c.viewerZ + c.b; z += spacing) {
            for (float x = c.viewerX - c.b; x <= c.viewerX + c.b; x += spacing) {
                const float toViewer = std::hypot(x - c.viewerX, z - c.viewerZ);
                const float toHole = std::hypot(x - c.holeX, z - c.holeZ);
                // Points outside the ring are skipped, since a tile on either rim may cover them
                // or not.
                if (toViewer > c.b || toHole < c.a) continue;
                int covering = 0;
                for (const HorizonTileRequest& t : tiles) {
                    const float side = static_cast<float>(HorizonTileSideBlocks(t.lod));
                    const float ox = t.tileX * side;
                    const float oz = t.tileZ * side;
                    // The square is half open: a point on the edge shared by two tiles belongs to
                    // the higher one only, which keeps the count at exactly one.
                    if (x >= ox && x < ox + side && z >= oz && z < oz + side) ++covering;
                }
                ASSERT_EQ(covering, 1) << "point " << x << "," << z;
                ++checked;
            }
        }
        // Guards against a pass in which the lattice hardly met the ring and nothing was compared.
        EXPECT_GT(checked, 100);
    }
}

TEST(HorizonTiles, DistanceToSquareInsideAndOutside)
{
    // The far distance goes to the corner furthest away, here (100, 100), which is 90 blocks off
    // along both axes.
    const SquareDistances inside = DistanceToSquare(10.0f, 10.0f, 0.0f, 0.0f, 100.0f);
    EXPECT_EQ(inside.nearDistance, 0.0f);
    EXPECT_FLOAT_EQ(inside.farDistance, std::hypot(90.0f, 90.0f));
    // The nearest point is the corner (0, 100), 30 and 40 blocks away, giving 50; the furthest is
    // the opposite corner (100, 0).
    const SquareDistances outside = DistanceToSquare(-30.0f, 140.0f, 0.0f, 0.0f, 100.0f);
    EXPECT_FLOAT_EQ(outside.nearDistance, 50.0f);
    EXPECT_FLOAT_EQ(outside.farDistance, std::hypot(130.0f, 140.0f));
}

// Neighbouring holes here differ by 32 blocks in one coordinate or in radius, and each such change
// must reach the key, or a tile cut for one hole could be mistaken for a tile cut for another.
TEST(HorizonTiles, KeysTellApartLevelsTilesAndHoles)
{
    const HorizonTileRequest plain{1, -3, 7};
    const HorizonTileRequest cut{1, -3, 7, true, 16.0f, 16.0f, 232.0f};
    const HorizonTileRequest cutNextColumn{1, -3, 7, true, 48.0f, 16.0f, 232.0f};
    const HorizonTileRequest cutOtherRow{1, -3, 7, true, 16.0f, -16.0f, 232.0f};
    const HorizonTileRequest cutWider{1, -3, 7, true, 16.0f, 16.0f, 264.0f};
    const HorizonTileRequest list[] = {plain, cut, cutNextColumn, cutOtherRow, cutWider,
                                       {2, -3, 7}, {1, -2, 7}, {1, -3, 8}, {0, 0, 0}, {0, -1, -1}};
    std::set<std::uint64_t> keys;
    for (const HorizonTileRequest& r : list) EXPECT_TRUE(keys.insert(r.Key()).second) << r.lod << " " << r.tileX;
    // The bit layout: level in bits 0-1, biased x from bit 2, biased z from bit 22.
    EXPECT_EQ(plain.Key(), 1u | (std::uint64_t{524288 - 3} << 2) | (std::uint64_t{524288 + 7} << 22));
    // The bias of 524288 is 2 to the 19th, so x and z take 20 bits each and end at bit 41. Bit 42
    // is the first one free and marks a cut tile; in the plain key above it is 0.
    EXPECT_EQ(cut.Key() >> 42 & 1u, 1u);
    // The same hole asked twice gives the same key.
    EXPECT_EQ(cut.Key(), (HorizonTileRequest{1, -3, 7, true, 16.0f, 16.0f, 232.0f}).Key());
}

TEST(HorizonTiles, HoleLeavesOutTheCellsWhoseCentresItCovers)
{
    FakeTerrain terrain = FlatTerrain(70);
    HorizonCellGrid cells{};
    // Level 0: cells of 4 blocks, tile 0 spans 0..128; hole at (0, 0) radius 64.
    const HorizonTileRequest request{0, 0, 0, true, 0.0f, 0.0f, 64.0f};
    DescribeHorizonCells(terrain, request, cells);
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            // A cell is judged by its centre alone. In row 0, cell 15 has its centre at (62, 2),
            // squared distance 3848, below 4096, so it is left out; cell 16 at (66, 2) gives 4360
            // and stays.
            const float cx = 2.0f + 4.0f * x;
            const float cz = 2.0f + 4.0f * z;
            EXPECT_EQ(cells[x + 32 * z].present, cx * cx + cz * cz >= 64.0f * 64.0f) << x << "," << z;
        }
    }
    // A hole that swallows every centre gives an empty tile that keeps its key and step.
    const HorizonTileRequest swallowed{0, 0, 0, true, 64.0f, 64.0f, 200.0f};
    const HorizonTile tile = BuildHorizonTile(terrain, swallowed);
    EXPECT_EQ(tile.key, swallowed.Key());
    EXPECT_EQ(tile.step, 4.0f);
    EXPECT_TRUE(tile.meshes.empty());
    EXPECT_EQ(tile.topY, 0.0f);
    EXPECT_EQ(tile.originX, 0.0f);
}

// The sample is in blocks, but height and liquidTop are expected in voxels of the level's step. A
// liquidTop of 0 means the column holds no liquid, and the liquid id is still set then.
struct ColumnCase {
    const char* name;
    std::int32_t lod;
    HorizonColumnSample sample;
    std::int32_t height;
    std::int32_t liquidTop;
    BlockId liquid;
};

HorizonColumnSample With(std::int32_t height, float voidness, float lava, std::int32_t water)
{
    HorizonColumnSample s = Flat(height);
    s.voidness = voidness;
    s.lava = lava;
    s.waterSurface = water;
    return s;
}

TEST(HorizonTiles, ColumnHeightAndLiquid)
{
    // Ground is expected at (height + 1 + step / 2) / step, rounded down and never below 1, and
    // liquid at surface / step. For the lava lake at step 8 that is 55 / 8 = 6 voxels of ground
    // with lava up to 64 / 8 = 8. Dry land at step 4 has 103 / 4 = 25 voxels, above the water at
    // 16, so its liquid is dropped. Ground at 0 with step 16 gives 9 / 16 = 0 and is raised to 1.
    const ColumnCase cases[] = {
        {"sea over low ground at step 32", 3, With(40, 0.0f, 0.0f, 64), (40 + 1 + 16) / 32, 2, 8},
        {"lava lake", 1, With(50, 0.0f, 0.9f, 64), (50 + 1 + 4) / 8, 8, 132},
        {"void keeps no liquid", 1, With(20, 0.8f, 0.0f, 64), (20 + 1 + 4) / 8, 0, 8},
        {"ground at 0 keeps one voxel", 2, With(0, 0.0f, 0.0f, -10), 1, 0, 8},
        {"dry land", 0, With(100, 0.0f, 0.0f, 64), (100 + 1 + 2) / 4, 0, 8},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HorizonColumnSample sample = c.sample;
        FakeTerrain terrain([sample](std::int32_t, std::int32_t) { return sample; });
        HorizonCellGrid cells{};
        const HorizonCellSpan span = DescribeHorizonCells(terrain, HorizonTileRequest{c.lod, 5, -2}, cells);
        // Index x + 32 * z makes this cell (1, 1). Every sample is the same, so one cell can stand
        // for the grid and the span must equal that cell's own values.
        const HorizonCell& cell = cells[33];
        EXPECT_TRUE(cell.present);
        EXPECT_EQ(cell.height, c.height);
        EXPECT_EQ(cell.liquidTop, c.liquidTop);
        EXPECT_EQ(cell.liquid, c.liquid);
        EXPECT_EQ(cell.trunk, -1);
        EXPECT_EQ(span.maxTop, std::max(c.height, c.liquidTop));
        EXPECT_EQ(span.minHeight, c.height);
        EXPECT_EQ(HorizonVoxelAt(cell, c.height - 1), kGrassTop);
        // A column one voxel high is all surface, so there is no filler below it to look for.
        if (c.height > 1) {
            EXPECT_EQ(HorizonVoxelAt(cell, 0), kDirtFiller);
        }
        if (c.liquidTop > c.height) {
            EXPECT_EQ(HorizonVoxelAt(cell, c.liquidTop - 1), c.liquid);
        }
        EXPECT_EQ(HorizonVoxelAt(cell, std::max(c.height, c.liquidTop)), blocks::kAir);
    }
}

// Trees take a trunk and leaves at level 0 and a single leaf voxel at level 1. From level 2 on
// they are no longer separate voxels, and the surface itself becomes leaf.
TEST(HorizonTiles, TreesByStep)
{
    HorizonColumnSample forest = Flat(80);
    forest.forest = 0.9f;  // nine trees in ten cells
    FakeTerrain terrain([forest](std::int32_t, std::int32_t) { return forest; });
    for (std::int32_t lod = 0; lod < 4; ++lod) {
        SCOPED_TRACE(lod);
        HorizonCellGrid cells{};
        DescribeHorizonCells(terrain, HorizonTileRequest{lod, 1, 1}, cells);
        int trees = 0;
        for (const HorizonCell& c : cells) {
            // A cell without a tree has leafTo at 0, so this is enough to count trees at each
            // level.
            const bool tree = c.leafTo > 0;
            trees += tree ? 1 : 0;
            if (lod == 0 && tree) {
                EXPECT_EQ(HorizonVoxelAt(c, c.height), 6);  // one wood voxel
                EXPECT_EQ(HorizonVoxelAt(c, c.height + 1), 7);
                EXPECT_EQ(HorizonVoxelAt(c, c.height + 2), 7);
                EXPECT_EQ(HorizonVoxelAt(c, c.height + 3), 0);
            }
            if (lod == 1 && tree) {
                EXPECT_EQ(c.trunk, -1);
                EXPECT_EQ(HorizonVoxelAt(c, c.height), 7);
                EXPECT_EQ(HorizonVoxelAt(c, c.height + 1), 0);
            }
            if (lod >= 2) {
                EXPECT_EQ(c.top, 7);  // far forest reads as leaf ground
            }
        }
        if (lod < 2) {
            // A share of 0.9 of 1024 cells is about 922 trees; the bounds leave room for the
            // uneven spread from cell to cell.
            EXPECT_GT(trees, 800);
            EXPECT_LT(trees, 1000);
        } else {
            EXPECT_EQ(trees, 0);
        }
    }
    // No trees where the land forbids them.
    HorizonColumnSample high = forest;
    // Each of the four samples changes a single field of the forest that does grow trees above, so
    // a failure points at one rule.
    high.height = 152;
    HorizonColumnSample glass = forest;
    glass.biome = 38;
    HorizonColumnSample ash = forest;
    ash.biome = 26;
    HorizonColumnSample hollow = forest;
    hollow.voidness = 0.7f;
    for (const HorizonColumnSample& s : {high, glass, ash, hollow}) {
        FakeTerrain bare([s](std::int32_t, std::int32_t) { return s; });
        HorizonCellGrid cells{};
        DescribeHorizonCells(bare, HorizonTileRequest{0, 0, 0}, cells);
        for (const HorizonCell& c : cells) {
            EXPECT_EQ(c.leafTo, 0);
            EXPECT_EQ(c.trunk, -1);
        }
    }
}

TEST(HorizonTiles, SlopeComesFromTheNeighbouringSamples)
{
    // Height rises by 12 blocks per 4-block cell along x: slope (12 + 2) / 4 = 3 everywhere.
    FakeTerrain terrain([](std::int32_t x, std::int32_t) { return Flat(100 + 3 * x); });
    HorizonCellGrid cells{};
    DescribeHorizonCells(terrain, HorizonTileRequest{0, 0, 0}, cells);
    // One surface choice is made per cell, 32 * 32 in all. Cells on the tile's edge must report 3
    // as well, though a neighbour of theirs lies outside the tile.
    ASSERT_EQ(terrain.lastSlopes.size(), 1024u);
    for (std::int32_t s : terrain.lastSlopes) EXPECT_EQ(s, 3);
}

TEST(HorizonTiles, BuiltTileSlabsSpanTheVoxelLevels)
{
    // Ground steps from 60 to 260 blocks across x at step 4: levels 15..65, so the base is
    // level 13 and the tile needs two slabs.
    FakeTerrain terrain([](std::int32_t x, std::int32_t) { return Flat(x < 64 ? 59 : 259); });
    const HorizonTileRequest request{0, 0, 0};
    const HorizonTile tile = BuildHorizonTile(terrain, request);
    EXPECT_EQ(tile.key, request.Key());
    EXPECT_EQ(tile.step, 4.0f);
    // The base lies two levels under the lowest ground, and both ends are given in blocks: 52 and
    // 260.
    EXPECT_EQ(tile.baseY, 13.0f * 4.0f);
    EXPECT_EQ(tile.topY, 65.0f * 4.0f);
    // An assertion that stops the test, because the lines below index both meshes.
    ASSERT_EQ(tile.meshes.size(), 2u);
    EXPECT_FALSE(tile.meshes[0].indices.empty());
    EXPECT_FALSE(tile.meshes[1].indices.empty());

    FakeTerrain flat = FlatTerrain(70);
    const HorizonTile one = BuildHorizonTile(flat, HorizonTileRequest{2, -1, 3});
    // A level 2 tile is 512 blocks wide and its origin is its low corner, so tile -1 starts at
    // -512 and tile 3 at 1536.
    EXPECT_EQ(one.originX, -512.0f);
    EXPECT_EQ(one.originZ, 1536.0f);
    ASSERT_EQ(one.meshes.size(), 1u);
    EXPECT_FALSE(one.meshes[0].indices.empty());
}

}  // namespace
