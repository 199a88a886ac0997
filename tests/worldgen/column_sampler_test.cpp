/*
 * Checks the terrain sampler, which answers for one block position with height, biomes, climate
 * and water and writes no blocks. SampleColumnRaw gives the bare result and SampleColumn the
 * finished one, where river banks may be raised. Tests set up a ModernWorld, adjust its settings
 * before the first sample, then scan a grid or a circle. The biome checks take a SampleSource
 * function, so the same check runs on the real generator and on made-up terrain, and an empty
 * string from them means no problem.
 */
#include "worldgen/world_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "content/world_gen_settings.h"
#include "terrain_checks.h"
#include "worldgen/feature_builders.h"

namespace {

// A generator of a current world with explicit default settings, so a data folder
// never changes what the tests see.
struct ModernWorld {
    // The generator holds the address of this member, so a test can change settings after
    // construction. A copied ModernWorld would still point at the settings of the one it was
    // copied from.
    WorldGenSettings settings;
    WorldGenerator generator;
    explicit ModernWorld(std::int32_t seed) : generator(seed)
    {
        generator.lowHeight = false;
        generator.settingsOverride = &settings;
    }
    SampleSource Source() const
    {
        // Captures this, so the ModernWorld must outlive the returned function.
        return [this](std::int32_t x, std::int32_t z) { return generator.SampleColumn(x, z); };
    }
};

// Zero, a negative seed and the largest 32-bit seed guard against biomes going missing because of
// how a seed is mixed in.
TEST(ColumnSampler, EveryBaseBiomeAppearsWithinSixteenKilometres)
{
    for (std::int32_t seed : {0, -1, 2147483647}) {
        ModernWorld world(seed);
        EXPECT_EQ(MissingBaseBiomes(world.Source(), 0, 0, 256), "") << "seed " << seed;
    }
}

TEST(ColumnSampler, SpawnShowsOnlyTheStartingRingsZoneBiomes)
{
    for (std::int32_t seed : {0, 12345}) {
        ModernWorld world(seed);
        EXPECT_EQ(SpawnRingProblem(world.Source(), 0, 0), "") << "seed " << seed;
        // The rings follow the spawn, wherever the world puts it.
        world.generator.SetSpawn(30000, -20000, 0.0f);
        // The same generator is asked again around its new spawn, so zones still tied to the old
        // spawn would show up here.
        EXPECT_EQ(SpawnRingProblem(world.Source(), 30000, -20000), "") << "seed " << seed;
    }
}

// The checks above have teeth: a flat terrain misses biomes, a random one shows far
// zone biomes at the spawn.
TEST(ColumnSampler, FlatOrRandomTerrainFailsTheBiomeChecks)
{
    // Sets the height alone; the other fields keep their defaults, so the base biome never varies.
    const SampleSource flat = [](std::int32_t, std::int32_t) {
        ColumnSample s;
        s.height = 70;
        return s;
    };
    EXPECT_NE(MissingBaseBiomes(flat, 0, 0, 256), "");
    const SampleSource random = [](std::int32_t x, std::int32_t z) {
        // Seeded from the position, so asking twice for the same block gives the same answer, as
        // the real sampler does. Position 1, 2 seeds with 7921.
        std::minstd_rand draw(static_cast<std::uint32_t>(x * 7919 + z));
        ColumnSample s;
        s.height = static_cast<std::int32_t>(draw() % 200);
        s.baseBiome = static_cast<BiomeId>(draw() % kBaseBiomeCount);
        s.biome = static_cast<BiomeId>(draw() % kBiomeCount);
        return s;
    };
    EXPECT_NE(SpawnRingProblem(random, 0, 0), "");
}

// Tests pairs of points in the same direction, one out at sea and one close to the origin.
TEST(ColumnSampler, IslandWorldIsLandAtTheSpawnAndOceanPastItsShore)
{
    ModernWorld world(12345);
    world.settings.shape = kWorldShapeIsland;
    world.settings.islandKm = 1.5f;
    for (int i = 0; i < 16; ++i) {
        // 0.3927 is about a sixteenth of a full turn, so the 16 steps go once round. For i = 0 the
        // far point is 2500, 0 and the near one 100, 0.
        const double angle = i * 0.3927;
        const auto x = static_cast<std::int32_t>(2500.0 * std::cos(angle));
        const auto z = static_cast<std::int32_t>(2500.0 * std::sin(angle));
        const ColumnSample far = world.generator.SampleColumn(x, z);
        EXPECT_EQ(far.baseBiome, biome::kOcean) << x << ", " << z;
        EXPECT_LT(far.height, kSeaLevel);
        const ColumnSample near = world.generator.SampleColumn(x / 25, z / 25);
        EXPECT_NE(near.baseBiome, biome::kOcean) << x / 25 << ", " << z / 25;
    }
}

// A flat world has no rivers either: no water standing above its ground.
TEST(ColumnSampler, FlatWorldIsFlatWithoutRiversOrMountains)
{
    // The normal world is the control: its counts of rivers and mountains show that the scanned
    // area has something for the flat shape to suppress.
    ModernWorld normal(12345);
    ModernWorld flat(12345);
    flat.settings.shape = kWorldShapeFlat;
    flat.settings.flatHeight = 40;
    int riverColumns = 0;
    int mountainColumns = 0;
    // The uneven steps land at varying positions inside the 32-block columns, and give 82 by 75
    // samples.
    for (std::int32_t z = -2500; z <= 2500; z += 61) {
        for (std::int32_t x = -2500; x <= 2500; x += 67) {
            const ColumnSample n = normal.generator.SampleColumn(x, z);
            riverColumns += n.waterLevel > kSeaLevel ? 1 : 0;
            mountainColumns += n.mountain > 0.5f ? 1 : 0;
            const ColumnSample s = flat.generator.SampleColumn(x, z);
            // The void lowers the ground even in a flat world, so the fixed height is asked for
            // outside it. The water and mountain checks below hold in the void too.
            if (s.voidness <= 0.5f) {
                ASSERT_EQ(s.height, 40) << x << ", " << z;
            }
            ASSERT_EQ(s.waterLevel, kNoWaterLevel) << x << ", " << z;
            ASSERT_FALSE(s.nearRiver);
            ASSERT_EQ(s.water, 0.0f);
            ASSERT_EQ(s.mountain, 0.0f);
            ASSERT_NE(s.baseBiome, biome::kRiver);
        }
    }
    EXPECT_GT(riverColumns, 10);  // the same area has rivers in a normal world
    EXPECT_GT(mountainColumns, 10);
}

// Both generators use the same seed and settings and differ in lowHeight alone, so differences in
// height come from the terrain kind.
TEST(ColumnSampler, HeightsStayWithinTheirCeilingsAndTheTrenchFloor)
{
    ModernWorld modern(12345);
    WorldGenerator classic(12345);
    classic.settingsOverride = &modern.settings;
    std::int32_t modernHighest = 0;
    for (std::int32_t z = -8000; z <= 8000; z += 200) {
        for (std::int32_t x = -8000; x <= 8000; x += 200) {
            const ColumnSample m = modern.generator.SampleColumn(x, z);
            const ColumnSample c = classic.SampleColumn(x, z);
            modernHighest = std::max(modernHighest, m.height);
            ASSERT_LE(m.height, 272);
            ASSERT_LE(c.height, 178) << x << ", " << z;
            ASSERT_EQ(c.trench, 0.0f);
            // The floor of 8 applies to ordinary land. Void columns lie lower, and trench gorges
            // are meant to cut below it.
            if (m.voidness <= 0.5f && m.trench <= 0.0f) {
                ASSERT_GE(m.height, 8) << x << ", " << z;
            }
        }
    }
    EXPECT_GT(modernHighest, 178);  // the extra peaks exist only in current worlds
}

// With the rings brought close, an abyssal-trench gorge lies 792 blocks north of the
// spawn of seed 99; a classic world has no gorge there.
TEST(ColumnSampler, TrenchGorgeReachesDeepOnlyInCurrentWorlds)
{
    ModernWorld modern(99);
    // The place below depends on this value together with the seed; changing either moves the
    // gorge and the test would sample ordinary ground.
    modern.settings.zoneDistance = 0.02f;
    const ColumnSample gorge = modern.generator.SampleColumn(54, -792);
    EXPECT_GT(gorge.trench, 0.0f);
    EXPECT_LT(gorge.height, 8);
    EXPECT_GE(gorge.height, -378);

    WorldGenerator classic(99);
    classic.settingsOverride = &modern.settings;
    const ColumnSample shallow = classic.SampleColumn(54, -792);
    EXPECT_EQ(shallow.trench, 0.0f);
    EXPECT_GE(shallow.height, 8);
}

// Walks once round a circle of radius 5200 in 24 steps of about 15 degrees, far outside the small
// edge, so an edge missing in one direction is noticed.
TEST(ColumnSampler, PastTheEdgeOfASmallWorldEverythingIsVoid)
{
    ModernWorld world(5);
    world.settings.edgeKm = 0.5f;
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 0.2618;
        const auto x = static_cast<std::int32_t>(5200.0 * std::cos(angle));
        const auto z = static_cast<std::int32_t>(5200.0 * std::sin(angle));
        const ColumnSample s = world.generator.SampleColumn(x, z);
        EXPECT_EQ(s.height, 2) << x << ", " << z;
        EXPECT_EQ(s.biome, biome::kWorldsEdge);
        EXPECT_GT(s.voidness, 0.5f);
        EXPECT_EQ(s.water, 0.0f);
    }
}

// The last argument of SampleColumnRaw asks for the height alone. Climate must match the full
// sample exactly, while biomes and water level keep their defaults, so callers must not read those
// from such a sample.
TEST(ColumnSampler, HeightOnlyGivesTheLandHeightAndClimateWithoutBiomes)
{
    ModernWorld world(3);
    int differ = 0;
    for (std::int32_t x = -2000; x <= 2000; x += 97) {
        const ColumnSample full = world.generator.SampleColumnRaw(x, 777, false);
        const ColumnSample land = world.generator.SampleColumnRaw(x, 777, true);
        EXPECT_EQ(land.temperature, full.temperature);
        EXPECT_EQ(land.humidity, full.humidity);
        EXPECT_EQ(land.baseBiome, biome::kPlains);
        EXPECT_EQ(land.biome, biome::kPlains);
        EXPECT_EQ(land.waterLevel, kNoWaterLevel);
        // At least one height has to differ along the line; otherwise the flag might be ignored
        // and the comparison would not tell.
        differ += land.height != full.height ? 1 : 0;
    }
    EXPECT_GT(differ, 0);  // rivers and lakes cut into the land height
}

// Banks beside a river never lie below its surface. Such banks are rare; seed 7 has
// one near (944, -1702).
TEST(ColumnSampler, RiverBanksAreNotBelowTheRiverBesideThem)
{
    ModernWorld world(7);
    const WorldGenerator& g = world.generator;
    int raised = 0;
    for (std::int32_t z = -1708; z <= -1696; ++z) {
        for (std::int32_t x = 938; x <= 950; ++x) {
            const ColumnSample raw = g.SampleColumnRaw(x, z, false);
            const ColumnSample bank = g.SampleColumn(x, z);
            // Counted before the branch below, but a raised column that takes that branch fails
            // its equality check. A passing test therefore has its raised columns among the true
            // banks.
            raised += bank.height > raw.height ? 1 : 0;
            // Columns that are no bank must come through unchanged: away from a river, carrying
            // water themselves, touched by the void, or lying under the sea or their own water
            // level.
            if (!raw.nearRiver || raw.water > 0.02f || raw.voidness > 0.15f ||
                raw.height < std::max(kSeaLevel, raw.waterLevel)) {
                EXPECT_EQ(bank.height, raw.height) << x << ", " << z;
                continue;
            }
            for (const DirectionStep& d : kAxisDirections) {
                // Neighbours are read raw, so the comparison uses the river itself and not a
                // result already adjusted. With a raw bank at 66 beside a river standing at 68,
                // the finished bank must be at least 68.
                const ColumnSample river = g.SampleColumnRaw(x + d.dx, z + d.dz, false);
                if (river.waterLevel > kSeaLevel && river.waterLevel > river.height && river.voidness <= 0.15f) {
                    EXPECT_GE(bank.height, river.waterLevel) << x << ", " << z;
                }
            }
        }
    }
    EXPECT_GT(raised, 0);
}

}  // namespace
