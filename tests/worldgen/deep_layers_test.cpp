/*
 * Generates the sections below y 0 and reads them back block by block. The column tests build a
 * PlannerWorld under a GenerationStateGuard, adjust its settings or ore set, and fill a TestColumn
 * through DeepColumn. What they expect comes from fixed heights, from a second column made with
 * one input changed, or, for the trench, from the ground height that SampleColumn reports. The
 * last test needs no world: it fills a noise lattice by hand and samples it.
 */
#include "worldgen/deep_layers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "column_fixture.h"
#include "content/ore_veins.h"
#include "settlement_fixture.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"

namespace {

// The blocks that ore may take the place of in OresReplaceOnlyHostRock. A block not listed fails
// that test as soon as ore replaces it, so a new deep host rock has to be added here too.
bool IsDeepHostRock(BlockId id)
{
    switch (id) {
    case blocks::kStone: case blocks::kDarkStone: case blocks::kMossyStone: case blocks::kMarble:
    case blocks::kObsidian: case blocks::kDuskObsidian: case blocks::kBasalt: case blocks::kVoidStone:
    case blocks::kLimestone: case blocks::kSlate: case blocks::kCalcite:
        return true;
    default:
        return false;
    }
}

// The deep sections only.
TestColumn DeepColumn(WorldGenerator& generator, std::int32_t cx, std::int32_t cz)
{
    // The last two arguments are the first and last slot to get a section; the single-section test
    // below passes 6 and 6.
    TestColumn column(cx, cz, 0, kDeepSlotCount - 1);
    GenerateDeepLayers(generator, cx, cz, column.slots);
    return column;
}

TEST(DeepLayers, FloorIsVoidStoneAndNeverACave)
{
    // Declared before the world, so it is destroyed after it and covers the generator's whole
    // life.
    GenerationStateGuard guard;
    PlannerWorld world(31);
    for (const auto& at : {std::array<std::int32_t, 2>{0, 0}, std::array<std::int32_t, 2>{-40, 77},
                           std::array<std::int32_t, 2>{900, -3}}) {
        const TestColumn column = DeepColumn(world.generator, at[0], at[1]);
        // Counted anew for each column, so all three must hold caves.
        int air = 0;
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                // ASSERT leaves the test at the first wrong cell, so a broken floor does not print
                // thousands of failures.
                for (std::int32_t y = -448; y <= -446; ++y) ASSERT_EQ(column.At(x, y, z), blocks::kVoidStone) << y;
                // Row -445 may be any block but air.
                EXPECT_NE(column.At(x, -445, z), blocks::kAir);
                // 420 rows of 1024 cells give 430080 cells, so the 1000 asked for below is about a
                // quarter of a percent: proof that caves exist, not a measure of how many.
                for (std::int32_t y = -440; y < -20; ++y) air += column.At(x, y, z) == blocks::kAir;
            }
        }
        EXPECT_GT(air, 1000) << "the bands hold caves";
    }
}

TEST(DeepLayers, WithCavesOffOnlyRockBandsOresAndTheCap)
{
    GenerationStateGuard guard;
    PlannerWorld world(31);
    world.settings.caves = false;
    const TestColumn column = DeepColumn(world.generator, 5, -9);
    // Indexed directly by block id, so it has room for ids 0 to 255.
    std::array<bool, 256> seen{};
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(column.At(x, -1, z), blocks::kDarkStone);
            for (std::int32_t y = -448; y < 0; ++y) {
                const BlockId id = column.At(x, y, z);
                ASSERT_NE(id, blocks::kAir) << x << "," << y << "," << z;
                seen[id] = true;
            }
        }
    }
    // Each band rock must turn up somewhere in the column; its height is not checked.
    for (BlockId rock : {blocks::kSlate, blocks::kCalcite, blocks::kBasalt, blocks::kVoidStone}) {
        EXPECT_TRUE(seen[rock]) << int(rock);
    }
    // nonAirCount is stored beside the blocks, so a write that forgets to update it shows up in
    // this recount.
    for (int s = 0; s < kDeepSlotCount; ++s) {
        int count = 0;
        for (BlockId id : column.slots[s]->blocks) count += id != blocks::kAir;
        EXPECT_EQ(column.slots[s]->nonAirCount, count);
    }
}

// A section comes out the same whichever other sections the caller asked for, and
// without any deep section nothing is touched.
TEST(DeepLayers, SectionsAreIndependentAndNullSlotsSkipped)
{
    GenerationStateGuard guard;
    PlannerWorld world(8);
    const TestColumn full = DeepColumn(world.generator, -3, 4);
    TestColumn single(-3, 4, 6, 6);
    GenerateDeepLayers(world.generator, -3, 4, single.slots);
    EXPECT_EQ(single.slots[6]->blocks, full.slots[6]->blocks);
    EXPECT_EQ(single.slots[6]->nonAirCount, full.slots[6]->nonAirCount);

    TestColumn upper(-3, 4);
    // Planted first, so that a write to this section would overwrite it.
    upper.slots[kSlotOfYZero]->blocks[5] = blocks::kStone;
    GenerateDeepLayers(world.generator, -3, 4, upper.slots);
    EXPECT_EQ(upper.slots[kSlotOfYZero]->blocks[5], blocks::kStone);
}

// Each deep ore cell replaced host rock: the same column with no ore differs only there.
TEST(DeepLayers, OresReplaceOnlyHostRock)
{
    GenerationStateGuard guard;
    OreVeinSet ores;
    OreVein vein;
    vein.block = blocks::kCoalOre;
    // This range lies wholly above the deep layers, yet ore is expected below 0: the deep pass
    // must not read it as world heights.
    vein.yMin = 0;
    vein.yMax = 255;
    ores.veins.push_back(vein);
    ores.top = 80;
    // No ore is an empty set with a weight of its own, not a null pointer.
    OreVeinSet none;
    none.emptyWeight = 1;
    PlannerWorld withOres(12);
    withOres.generator.oreVeins = &ores;
    // The same seed as withOres, which leaves the ore set as the only difference between the two
    // columns.
    PlannerWorld without(12);
    without.generator.oreVeins = &none;
    const TestColumn a = DeepColumn(withOres.generator, 2, 2);
    const TestColumn b = DeepColumn(without.generator, 2, 2);
    int oreCells = 0;
    for (std::int32_t y = -448; y < 0; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                if (a.At(x, y, z) == b.At(x, y, z)) continue;
                ++oreCells;
                EXPECT_EQ(a.At(x, y, z), blocks::kCoalOre);
                EXPECT_TRUE(IsDeepHostRock(b.At(x, y, z))) << int(b.At(x, y, z)) << " at y " << y;
                // A range of -443 to -5 widened by 2 each way: ore may lie from -445 to -3, clear
                // of the three floor rows.
                EXPECT_GE(y, -443 - 2);
                EXPECT_LE(y, -5 + 2);
            }
        }
    }
    EXPECT_GT(oreCells, 500);
}

// Under a trench: water above the floor, the floor's own blocks, two basalt layers.
TEST(DeepLayers, TrenchFloorLayers)
{
    GenerationStateGuard guard;
    PlannerWorld world(12345);
    std::int32_t found = 0;
    std::int32_t tx = 0;
    std::int32_t tz = 0;
    // The inner break ends only one row of the search; the check on found ends the rest.
    for (std::int32_t z = -20000; z <= 20000 && found == 0; z += 320) {
        for (std::int32_t x = -20000; x <= 20000; x += 320) {
            if (world.generator.SampleColumn(x, z).height < -12) {
                found = 1;
                tx = x;
                tz = z;
                break;
            }
        }
    }
    if (found == 0) GTEST_SKIP() << "no trench near the origin of this seed";
    const std::int32_t cx = FloorDiv(tx, 32);
    const std::int32_t cz = FloorDiv(tz, 32);
    const TestColumn column = DeepColumn(world.generator, cx, cz);
    // 9 by 9 heights, 4 blocks apart. The ninth row and column lie at offset 32, in the
    // neighbouring columns, so that cell 31 still has a point on its far side.
    std::array<float, 81> grid{};
    for (int j = 0; j <= 8; ++j) {
        for (int i = 0; i <= 8; ++i) grid[j * 9 + i] = float(world.generator.SampleColumn(cx * 32 + 4 * i, cz * 32 + 4 * j).height);
    }
    // The search starts at -20000 and steps by 320, both multiples of 32, so x and z are 0 here
    // and the surface equals grid[0]. For an x of 6, i would be 1 and fx 0.5.
    const int x = tx - cx * 32;
    const int z = tz - cz * 32;
    const float fx = float(x & 3) * 0.25f;
    const float fz = float(z & 3) * 0.25f;
    const int i = x >> 2;
    const int j = z >> 2;
    const float low = grid[j * 9 + i] + (grid[j * 9 + i + 1] - grid[j * 9 + i]) * fx;
    const float high = grid[(j + 1) * 9 + i] + (grid[(j + 1) * 9 + i + 1] - grid[(j + 1) * 9 + i]) * fx;
    const float surface = low + (high - low) * fz;
    ASSERT_LT(surface, 0.0f);
    // floor before the cast, because a cast alone rounds negative heights up: -12.5 has to give
    // -13, not -12.
    const std::int32_t s = static_cast<std::int32_t>(std::floor(surface));
    for (std::int32_t y = s + 1; y < 0; ++y) EXPECT_EQ(column.At(x, y, z), blocks::kWater) << y;
    const BlockId floor = column.At(x, s, z);
    EXPECT_TRUE(floor == blocks::kMagma || floor == blocks::kVoidGlow || floor == blocks::kBasalt ||
                floor == blocks::kGravel) << int(floor);
    EXPECT_EQ(column.At(x, s - 1, z), blocks::kBasalt);
    EXPECT_EQ(column.At(x, s - 2, z), blocks::kBasalt);
}

TEST(DeepLayers, LatticeInterpolationHitsTheLatticePointsAndClamps)
{
    DeepNoiseLattice lattice;
    for (std::size_t i = 0; i < lattice.values.size(); ++i) lattice.values[i] = static_cast<float>(i % 97);
    // Takes field, x, height, z, while the flat array runs with x fastest, then z, then height,
    // then field.
    const auto point = [&](int field, int i, int k, int j) {
        return lattice.values[((field * kDeepLatticeHeight + k) * kDeepLatticeEdge + j) * kDeepLatticeEdge + i];
    };
    // Lattice points are 4 blocks apart, so 8, 12, 4 falls on indices 2, 3, 1 with nothing to
    // blend. On the next line x 2 is halfway between the values 0 and 1 and gives 0.5.
    EXPECT_FLOAT_EQ(SampleDeepNoise(lattice, 2, 8, 12, 4), point(2, 2, 3, 1));
    EXPECT_FLOAT_EQ(SampleDeepNoise(lattice, 0, 2, 0, 0), (point(0, 0, 0, 0) + point(0, 1, 0, 0)) * 0.5f);
    // 32, 48, 32 falls on indices 8, 12, 8 and must give that point's own value, with nothing
    // blended in from beyond it.
    EXPECT_FLOAT_EQ(SampleDeepNoise(lattice, 3, 32, 48, 32), point(3, 8, 12, 8));
}

}  // namespace
