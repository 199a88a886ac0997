#include "worldgen/cave_passes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <thread>

#include "column_fixture.h"
#include "content/ore_veins.h"
#include "settlement_fixture.h"
#include "worldgen/cave_noise_walk.h"
#include "worldgen/caverns.h"
#include "worldgen/feature_builders.h"

namespace {

// The cave noise at local (x, y, z), as the walk up its block column reads it at y.
float CaveNoiseAt(const ColumnScratch& scratch, int x, std::int32_t y, int z)
{
    float noise = 0.0f;
    WalkCaveNoise(scratch, x, z, y, y, [&noise](std::int32_t, float value) { noise = value; });
    return noise;
}

// The first cavern of kind `kind` (any kind when negative) on a walk over the cells
// around the origin.
bool FindCavern(WorldGenerator& generator, int kind, Cavern& out)
{
    for (std::int32_t cz = -12; cz <= 12; ++cz) {
        for (std::int32_t cx = -12; cx <= 12; ++cx) {
            if (generator.CavernAt(cx, cz, out) && (kind < 0 || out.kind == kind)) return true;
        }
    }
    return false;
}

std::int32_t ColumnOf(std::int32_t block) { return FloorDiv(block, 32); }

bool IsOreHostRock(BlockId id)
{
    switch (id) {
    case blocks::kStone: case blocks::kDarkStone: case blocks::kMossyStone: case blocks::kBasalt:
    case blocks::kVoidStone: case blocks::kLimestone: case blocks::kSlate: case blocks::kCalcite:
        return true;
    default:
        return false;
    }
}

// One ore everywhere from y 0 to 80, so that every ore slot holds one.
OreVeinSet EverywhereOre()
{
    OreVeinSet set;
    OreVein vein;
    vein.block = blocks::kCoalOre;
    vein.yMin = 0;
    vein.yMax = 80;
    set.veins.push_back(vein);
    set.top = 80;
    return set;
}

TEST(CavePasses, CavernIsCarvedAroundItsCentreAboveItsFloor)
{
    GenerationStateGuard guard;
    PlannerWorld world(2024);
    Cavern cavern;
    ASSERT_TRUE(FindCavern(world.generator, -1, cavern));
    TestColumn column(ColumnOf(cavern.centreX), ColumnOf(cavern.centreZ));
    world.generator.GenerateColumn(ColumnOf(cavern.centreX), ColumnOf(cavern.centreZ), column.slots);
    const int lx = cavern.centreX - ColumnOf(cavern.centreX) * 32;
    const int lz = cavern.centreZ - ColumnOf(cavern.centreZ) * 32;
    int open = 0;
    for (int dz = -3; dz <= 3; ++dz) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = lx + dx;
            const int z = lz + dz;
            if (x < 0 || x > 31 || z < 0 || z > 31) continue;
            if (IsInCavernPillar(cavern, cavern.centreX + dx, cavern.centreZ + dz)) continue;
            const std::int32_t floor = CavernFloorAt(world.generator, cavern, cavern.centreX + dx, cavern.centreZ + dz);
            EXPECT_LE(std::abs(floor - cavern.floorLevel), 3);
            for (std::int32_t y = floor + 2; y <= cavern.centreY; ++y) {
                open += column.At(x, y, z) != blocks::kStone && column.At(x, y, z) != blocks::kDarkStone &&
                        !IsOreHostRock(column.At(x, y, z));
            }
        }
    }
    EXPECT_GT(open, 20) << "cavern at " << cavern.centreX << ", " << cavern.centreY << ", " << cavern.centreZ;
}

TEST(CavePasses, PillarsOnlyOutsideVoidCaverns)
{
    Cavern cavern;
    cavern.centreX = 500;
    cavern.centreZ = -300;
    cavern.radiusX = 20.0f;
    cavern.radiusZ = 16.0f;
    for (std::uint32_t hash : {0u, 0x00300000u, 0xFFFFFFFFu, 12345u}) {
        cavern.hash = hash;
        for (int kind : {0, 2, 5, 6}) {
            cavern.kind = kind;
            int inside = 0;
            for (std::int32_t z = -300 - 20; z <= -300 + 20; ++z) {
                for (std::int32_t x = 480; x <= 520; ++x) inside += IsInCavernPillar(cavern, x, z);
            }
            if (kind == zone::kVoid) {
                EXPECT_EQ(inside, 0) << hash;
            } else {
                EXPECT_GT(inside, 0) << hash << " kind " << kind;
            }
        }
    }
}

TEST(CavePasses, ShaftMouthMargin)
{
    std::array<CavernCacheEntry, 2> grid{};
    grid[1].present = true;
    grid[1].cavern.hasShaft = true;
    grid[1].cavern.shaftX = 100;
    grid[1].cavern.shaftZ = -40;
    grid[1].cavern.shaftRadius = 3.0f;
    EXPECT_TRUE(IsNearCavernShaft(grid.data(), 2, 104, -40, 0.0f));   // 4 < 4.5
    EXPECT_FALSE(IsNearCavernShaft(grid.data(), 2, 105, -40, 0.0f));  // 5 > 4.5
    EXPECT_TRUE(IsNearCavernShaft(grid.data(), 2, 105, -40, 1.0f));
    grid[1].cavern.hasShaft = false;
    EXPECT_FALSE(IsNearCavernShaft(grid.data(), 2, 100, -40, 0.0f));
}

// Ore cells of a world whose ore table fills every slot, compared with the same column
// without ores: each ore replaced host rock, never air, water or a decoration.
TEST(CavePasses, OresOnlyInHostRock)
{
    GenerationStateGuard guard;
    const OreVeinSet ores = EverywhereOre();
    OreVeinSet none;
    none.emptyWeight = 1;
    none.top = 80;
    for (const auto& at : {std::array<std::int32_t, 2>{0, 0}, std::array<std::int32_t, 2>{-7, 11}}) {
        PlannerWorld withOres(77);
        withOres.generator.oreVeins = &ores;
        PlannerWorld without(77);
        without.generator.oreVeins = &none;
        TestColumn a(at[0], at[1]);
        TestColumn b(at[0], at[1]);
        withOres.generator.GenerateColumn(at[0], at[1], a.slots);
        without.generator.GenerateColumn(at[0], at[1], b.slots);
        int oreCells = 0;
        for (std::int32_t y = 0; y < 320; ++y) {
            for (int z = 0; z < 32; ++z) {
                for (int x = 0; x < 32; ++x) {
                    if (a.At(x, y, z) != blocks::kCoalOre) continue;
                    ++oreCells;
                    EXPECT_LE(y, 80 + 5);
                    const BlockId before = b.At(x, y, z);
                    // Floor dressing may turn the host rock under a cave floor in the ore-less world.
                    const bool dressed = before == blocks::kGravel || before == blocks::kMycelium ||
                                         before == blocks::kSnow || before == blocks::kGlowLichen ||
                                         before == blocks::kVoidGlow || before == blocks::kMagma;
                    EXPECT_TRUE(IsOreHostRock(before) || dressed) << int(before) << " at " << x << "," << y << "," << z;
                }
            }
        }
        EXPECT_GT(oreCells, 100);
    }
}

TEST(CavePasses, WithCavesOffNothingIsHollowUnderground)
{
    GenerationStateGuard guard;
    PlannerWorld world(2024);
    world.settings.caves = false;
    TestColumn column(3, -2);
    world.generator.GenerateColumn(3, -2, column.slots);
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            const std::int32_t h = world.generator.SampleColumn(96 + x, -64 + z).height;
            for (std::int32_t y = 0; y < h; ++y) EXPECT_NE(column.At(x, y, z), blocks::kAir) << x << "," << y << "," << z;
        }
    }
}

// A cavern column with its deep sections, generated by fresh generators on two threads
// and after other columns on a warm one: the same bytes.
TEST(CavePasses, CavernColumnSameOnFreshGeneratorsAndThreads)
{
    GenerationStateGuard guard;
    PlannerWorld finder(99);
    Cavern cavern;
    ASSERT_TRUE(FindCavern(finder.generator, -1, cavern));
    const std::int32_t cx = ColumnOf(cavern.centreX);
    const std::int32_t cz = ColumnOf(cavern.centreZ);
    const auto generate = [&](bool warm) {
        PlannerWorld world(99);
        if (warm) {
            for (std::int32_t k = -2; k <= 2; ++k) {
                TestColumn other(cx + k, cz - k, 0);
                world.generator.GenerateColumn(cx + k, cz - k, other.slots);
            }
        }
        TestColumn column(cx, cz, 0);
        world.generator.GenerateColumn(cx, cz, column.slots);
        return column.Fingerprint();
    };
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::thread a([&] { first = generate(false); });
    std::thread b([&] { second = generate(false); });
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(generate(true), first);
}

}  // namespace

// The cave noise at a block is the blend of its grid cell's corners (the noise at multiples of
// 4 blocks) along x, then z, then y, however the passes walk it; from the grid's top layer up
// it stays at one value, the blend of the last two layers a whole step up.
TEST(CavePasses, CaveNoiseBlendsItsGridCellAndStaysLevelAboveTheGrid)
{
    const WorldGenerator generator(77);
    const auto scratch = std::make_unique<ColumnScratch>();
    scratch->surfaceHeights.fill(70);
    FillCaveNoise(generator, -64, 96, *scratch);
    const int top = scratch->caveNoiseTop;
    ASSERT_GT(top, 3);
    // Below the top layer the noise at a grid point is the grid's own value.
    const auto corner = [&](int i, int k, int j) { return CaveNoiseAt(*scratch, 4 * i, 4 * k, 4 * j); };
    const auto blend = [](float a, float b, float t) { return a + (b - a) * t; };
    struct Block {
        int x;
        std::int32_t y;
        int z;
    };
    const Block inside[] = {{0, 3, 0}, {1, 5, 2}, {27, 9, 27}, {17, 4 * top - 6, 6}, {13, 22, 26}, {6, 12, 3}};
    for (const Block& b : inside) {
        const int i = b.x / 4;
        const int j = b.z / 4;
        const int k = b.y / 4;
        const float fx = static_cast<float>(b.x % 4) * 0.25f;
        const float fz = static_cast<float>(b.z % 4) * 0.25f;
        const float fy = static_cast<float>(b.y % 4) * 0.25f;
        const auto layer = [&](int at) {
            return blend(blend(corner(i, at, j), corner(i + 1, at, j), fx),
                         blend(corner(i, at, j + 1), corner(i + 1, at, j + 1), fx), fz);
        };
        const float expected = fy > 0.0f ? blend(layer(k), layer(k + 1), fy) : layer(k);
        EXPECT_EQ(CaveNoiseAt(*scratch, b.x, b.y, b.z), expected) << b.x << "," << b.y << "," << b.z;
    }
    for (const Block& b : {Block{5, 4 * top + 1, 30}, Block{31, 4 * top + 3, 13}, Block{9, 4 * top + 29, 31}}) {
        EXPECT_EQ(CaveNoiseAt(*scratch, b.x, b.y, b.z), CaveNoiseAt(*scratch, b.x, 4 * top, b.z)) << b.x << "," << b.y;
    }
}
