/*
 * Checks how a world turns a place into a danger level. The distance from the spawn, divided by
 * the zone distance, picks a level inside a band; biome bonus and regional noise scale it; night,
 * depth and a deep floor can raise it; the result stays within 1 to 500. A fake terrain source and
 * a band table are wired into a real World, and the tests change either one after construction and
 * before asking for a rating. Most cases zero the regional noise and biome bonuses so that the
 * expected number can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/world.h"

namespace {

// The built-in danger settings.
DangerBandTable DefaultTable()
{
    DangerBandTable table;
    DefaultDangerBands(table);
    return table;
}

// Terrain of one biome and height everywhere; remembers the last column sampled.
class SampleSource : public ColumnSource {
public:
    // Height comes first, then the biome id. Biome 2 has no bonus in the default settings, so the
    // untouched sample leaves the band level unscaled.
    TerrainSample terrain{70, 2, 0.0f, 0.0f};
    float zoneDistance = 1.0f;
    std::int32_t lastX = 0;
    std::int32_t lastZ = 0;

    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t x, std::int32_t z) override
    {
        lastX = x;
        lastZ = z;
        return terrain;
    }
    SpawnSearchShape SpawnShape() const override { return {}; }
    float ZoneDistance() const override { return zoneDistance; }
};

// Off the origin so that measuring from the wrong point shows up: the column 599 blocks along +x
// is x 615, still in the first band from the spawn but past its 600-block end from the origin.
constexpr float kSpawnX = 16.0f;
constexpr float kSpawnZ = -16.0f;

// A world with its spawn off the origin, rated by the default settings.
struct ZoneWorld {
    // The world keeps a pointer to this member, so edits to the table after construction affect
    // later ratings. It is declared before the world and therefore outlives it on destruction.
    DangerBandTable table = DefaultTable();
    // Borrowed: the world's generator owns the object, so this is valid as long as that generator
    // is in place.
    SampleSource* source = nullptr;
    World world;

    explicit ZoneWorld(std::int32_t seed = 77)
    {
        auto owned = std::make_unique<SampleSource>();
        // Taken before the move, because the unique_ptr is null afterwards.
        source = owned.get();
        world.generator = std::move(owned);
        world.zones.dangerCache = &table;
        world.spawnPoint = Vector3(kSpawnX, 71.0f, kSpawnZ);
        world.seed = seed;
    }
    // The block column `distance` blocks from the spawn along +x.
    static std::int32_t X(std::int32_t distance) { return static_cast<std::int32_t>(kSpawnX) + distance; }
    // The spawn's own z, so the offset passed to X is the whole horizontal distance.
    static constexpr std::int32_t Z() { return static_cast<std::int32_t>(kSpawnZ); }
};

// The regional corner value as the rules define it, written out in full.
float RegionalCorner(std::int32_t i, std::int32_t j, std::int32_t seed)
{
    // The casts make negative cells and seeds wrap modulo 2^32, and the unsigned products wrap
    // without undefined behaviour. Multiplication binds tighter than ^, so three finished products
    // are mixed.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x8DA6B343u ^ static_cast<std::uint32_t>(j) * 0xD8163841u ^
                      (static_cast<std::uint32_t>(seed) ^ 0xDA46E7u) * 0x9E3779B9u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // The low 16 bits map onto -1 to 1 with both ends included: 0 gives -1 and 65535 gives 1.
    return static_cast<float>(h & 0xFFFFu) / 65535.0f * 2.0f - 1.0f;
}

TEST(DangerBands, LevelAtDistanceInterpolatesInsideTheBandThatHoldsIt)
{
    DangerBandTable gaps;
    // Limits are in thousands of blocks, followed by the lowest and highest level. At 4000 blocks
    // the second band is half crossed: 20 + (40 - 20) x 0.5 = 30. The hole from 1 to 3 takes the
    // minimum of the band after it, and a band's end no longer belongs to it, so 1000 blocks
    // already gives 20.
    gaps.bands = {{"near", 0.0f, 1.0f, 1, 10}, {"far", 3.0f, 5.0f, 20, 40}};
    const DangerBandTable defaults = DefaultTable();
    const DangerBandTable none;
    struct Case {
        const char* name;
        const DangerBandTable* table;
        float blocks;
        float level;
    };
    const Case cases[] = {
        {"at the spawn", &defaults, 0.0f, 1.0f},
        {"halfway through the cradle", &defaults, 300.0f, 2.0f},
        {"end of the cradle starts the next band", &defaults, 600.0f, 3.0f},
        {"halfway through the wild lands", &defaults, 7000.0f, 77.5f},
        {"end of the last band", &defaults, 64000.0f, 500.0f},
        {"past the last band", &defaults, 200000.0f, 500.0f},
        {"inside the first band", &gaps, 500.0f, 5.5f},
        {"in the gap before a band", &gaps, 2000.0f, 20.0f},
        {"at the end of a band before a gap", &gaps, 1000.0f, 20.0f},
        {"inside the band after a gap", &gaps, 4000.0f, 30.0f},
        {"without bands", &none, 5000.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DangerLevelAtDistance(*c.table, c.blocks), c.level) << c.name;
}

// Distance is divided by the zone distance, so 300 blocks at 0.5 count as 600 and land in the
// second band. Beyond the last band's end that band still applies.
TEST(DangerBands, BandAtAPositionCountsFromTheSpawnInZoneDistance)
{
    struct Case {
        std::int32_t distance;
        float zoneDistance;
        const char* band;
    };
    const Case cases[] = {
        {0, 1.0f, "La Cuna"},
        {599, 1.0f, "La Cuna"},
        {600, 1.0f, "Tierras del hogar"},
        {39999, 1.0f, "Tierras remotas"},
        {64000, 1.0f, "El Confín"},
        {150000, 1.0f, "El Confín"},
        {300, 0.5f, "Tierras del hogar"},
        {-5000, 1.0f, "Tierras salvajes"},
    };
    for (const Case& c : cases) {
        ZoneWorld zone;
        zone.source->zoneDistance = c.zoneDistance;
        const DangerBand* band = zone.world.DangerBandAt(ZoneWorld::X(c.distance), ZoneWorld::Z());
        // Stops the test on null, since the next line dereferences the pointer.
        ASSERT_NE(band, nullptr) << c.distance;
        EXPECT_EQ(band->name, c.band) << c.distance << " blocks, zone distance " << c.zoneDistance;
    }

    ZoneWorld empty;
    empty.table.bands.clear();
    // A table without bands yields null, so callers must check before reading a band.
    EXPECT_EQ(empty.world.DangerBandAt(0, 0), nullptr);
}

// The band level is multiplied by 1 + bonus, then limited to 1 to 500 and rounded. At 300 blocks
// the band gives 2, so a bonus of 0.25 makes 2.5 and rounds to 3. From height 152 in biome 5 the
// larger of the biome and glacier bonuses counts, not their sum: 2 x 1.5 = 3, while one block
// lower it is 2 x 1.1 = 2.2.
TEST(ZoneLevels, SurfaceLevelIsTheBandLevelRaisedByTheBiomeClampedAndRounded)
{
    struct Case {
        const char* name;
        std::int32_t distance;
        std::uint8_t biome;
        std::int32_t height;
        float bonus;  // of every biome with an entry
        float glacier;
        float zoneDistance;
        std::int32_t level;
    };
    const Case cases[] = {
        {"spawn, no bonus: the first band's minimum", 0, 2, 70, 0.0f, 0.0f, 1.0f, 1},
        {"0.4 rises to 1", 0, 2, 70, -0.6f, 0.0f, 1.0f, 1},
        {"2.4 rounds down", 300, 2, 70, 0.2f, 0.0f, 1.0f, 2},
        {"2.5 rounds up", 300, 2, 70, 0.25f, 0.0f, 1.0f, 3},
        {"612 is cut to 500", 70000, 2, 70, 0.224f, 0.0f, 1.0f, 500},
        {"499.6 rounds to 500", 70000, 2, 70, -0.0008f, 0.0f, 1.0f, 500},
        {"499 stays", 70000, 2, 70, -0.002f, 0.0f, 1.0f, 499},
        {"high ground takes the larger glacier bonus", 300, 5, 152, 0.1f, 0.5f, 1.0f, 3},
        {"just below the high ground", 300, 5, 151, 0.1f, 0.5f, 1.0f, 2},
        {"a larger biome bonus wins on high ground", 300, 5, 200, 0.5f, 0.2f, 1.0f, 3},
        {"zone biomes have no bonus", 300, 25, 70, 0.5f, 0.0f, 1.0f, 2},
        {"zone distance scales the distance", 150, 2, 70, 0.0f, 0.0f, 0.5f, 2},
        {"the other side of the spawn", -600, 2, 70, 0.0f, 0.0f, 1.0f, 3},
    };
    for (const Case& c : cases) {
        ZoneWorld zone;
        // Without the noise, the level depends on distance and bonus alone.
        zone.table.regional = 0.0f;
        zone.table.biomeBonus.fill(c.bonus);
        zone.table.glacier = c.glacier;
        zone.source->terrain = {c.height, c.biome, 0.0f, 0.0f};
        zone.source->zoneDistance = c.zoneDistance;
        EXPECT_EQ(zone.world.ZoneLevelAt(ZoneWorld::X(c.distance), ZoneWorld::Z()), c.level) << c.name;
    }
}

// The noise grid is anchored at the world origin, not at the spawn: multiples of 1500 blocks hit
// its corners exactly although the spawn is at (16, -16). The default table gives the noise a
// strength of 0.08, and the desert's 0.1 is added to it.
TEST(ZoneLevels, RegionalNoiseTakesTheCornerValuesOnCellCorners)
{
    constexpr std::int32_t kSeed = -123456;
    constexpr std::int32_t kCell = 1500;  // blocks
    ZoneWorld zone(kSeed);
    const TerrainSample plains{70, 2, 0.0f, 0.0f};
    const TerrainSample desert{70, 9, 0.0f, 0.0f};
    const std::pair<std::int32_t, std::int32_t> corners[] = {{0, 0}, {1, 0}, {0, 1}, {-1, -2}, {3, -4}, {-7, 5}};
    for (const auto& [i, j] : corners) {
        EXPECT_FLOAT_EQ(zone.world.ZoneFactor(i * kCell, j * kCell, plains), 0.08f * RegionalCorner(i, j, kSeed))
            << i << ", " << j;
        EXPECT_FLOAT_EQ(zone.world.ZoneFactor(i * kCell, j * kCell, desert),
                        0.1f + 0.08f * RegionalCorner(i, j, kSeed))
            << i << ", " << j;
    }

    // Halfway between two corners the smoothed weight is one half; cells below zero
    // start at the floor of the cell coordinate.
    const float expected = 0.08f * (RegionalCorner(-1, 0, kSeed) + RegionalCorner(0, 0, kSeed)) / 2.0f;
    // x -750 lies in cell -1 with fraction 0.5; truncating the division would pick cell 0 instead.
    EXPECT_NEAR(zone.world.ZoneFactor(-kCell / 2, 0, plains), expected, 1e-6f);
    // x is exactly on corner 2, so the blend runs along z alone. z is -1125, which is cell -1 with
    // fraction 0.25.
    const float quarter = 0.08f * (RegionalCorner(2, -1, kSeed) + (RegionalCorner(2, 0, kSeed) - RegionalCorner(2, -1, kSeed)) *
                                                                        0.15625f);  // 0.25² (3 - 0.5)
    EXPECT_NEAR(zone.world.ZoneFactor(2 * kCell, -kCell + kCell / 4, plains), quarter, 1e-6f);

    // The corner values depend on the world seed.
    ZoneWorld other(kSeed + 1);
    // One differing corner is enough, as two seeds may happen to agree on some.
    bool anyDiffers = false;
    for (const auto& [i, j] : corners)
        anyDiffers = anyDiffers || other.world.ZoneFactor(i * kCell, j * kCell, plains) !=
                                       zone.world.ZoneFactor(i * kCell, j * kCell, plains);
    EXPECT_TRUE(anyDiffers);
}

// Night adds 0.1 and each block below y 64 adds 0.005 to one shared factor, with depth stopping at
// 0.32 from y 0 down. They add rather than multiply: 110 x 1.42 = 156.2, where 1.1 x 1.32 would
// give 160. Below y 0 a share of depthLevels is added, and the larger of that sum and the deep
// floor wins.
TEST(ZoneLevels, PositionLevelAddsNightAndDepth)
{
    // 10 km out the band gives 110; 4, 10, 20 and 40 km further give 154, 220, 300 and 430.
    struct Case {
        float y;
        bool night;
        std::int32_t level;
    };
    const Case cases[] = {
        {100.0f, false, 110},  // no depth term from y 64 up
        {64.0f, false, 110},
        {64.0f, true, 121},    // 110 x 1.1
        {63.0f, false, 111},   // 1 block deep: 110 x 1.005
        {32.0f, false, 128},   // 110 x 1.16
        {0.0f, false, 145},    // 110 x 1.32, no deep bonus yet
        {0.0f, true, 156},     // 110 x 1.42
        {-3.0f, false, 146},   // 145.2 + 3/448 x 100, no deep floor
        {-4.5f, false, 154},   // floor(-4.5) is -5: the 4 km floor
        {-5.0f, false, 154},
        {-100.0f, false, 220},  // 10 km floor
        {-250.0f, false, 300},  // 20 km floor
        {-440.0f, false, 430},  // 40 km floor
        {-448.0f, false, 430},
    };
    for (const Case& c : cases) {
        ZoneWorld zone;
        zone.table.regional = 0.0f;
        zone.table.biomeBonus.fill(0.0f);
        const Vector3 p(static_cast<float>(ZoneWorld::X(10000)), c.y, static_cast<float>(ZoneWorld::Z()));
        EXPECT_EQ(zone.world.ZoneLevelAtPosition(p, c.night), c.level) << "y " << c.y << (c.night ? " at night" : "");
    }
}

TEST(ZoneLevels, DeepFloorAndDeepBonusFollowTheTable)
{
    ZoneWorld zone;
    zone.table.regional = 0.0f;
    zone.table.biomeBonus.fill(0.0f);
    zone.source->zoneDistance = 0.5f;
    // 5 km at zone distance 0.5 counts as 10 km; the floor adds its 4 km after that.
    const float x = static_cast<float>(ZoneWorld::X(5000));
    // Adding the 4 km before dividing by 0.5 would count as 18 km and give more than 154.
    EXPECT_EQ(zone.world.ZoneLevelAtPosition(Vector3(x, -5.0f, ZoneWorld::Z()), false), 154);
    EXPECT_EQ(zone.world.ZoneLevelAtPosition(Vector3(x, 64.0f, ZoneWorld::Z()), false), 110);

    // At the spawn and y -448: 1 x 1.32 plus the whole depthLevels, against the 40 km floor of 380.
    zone.source->zoneDistance = 1.0f;
    const Vector3 bottom(kSpawnX, -448.0f, kSpawnZ);
    EXPECT_EQ(zone.world.ZoneLevelAtPosition(bottom, false), 380);
    zone.table.depthLevels = 450.0f;
    // 1.32 + 450 = 451.32 now exceeds the floor of 380, so the sum wins.
    EXPECT_EQ(zone.world.ZoneLevelAtPosition(bottom, false), 451);
    zone.table.depthLevels = 500.0f;
    // 501.32 is cut to the highest level.
    EXPECT_EQ(zone.world.ZoneLevelAtPosition(bottom, false), 500);
    // Half-way down, half of it.
    EXPECT_EQ(zone.world.ZoneLevelAtPosition(Vector3(kSpawnX, -224.0f, kSpawnZ), false), 251);
}

// Coordinates are floored, not truncated: -0.5 belongs to column -1 and -32.25 to -33. The
// returned levels are ignored because the source's record of its last sample is what counts.
TEST(ZoneLevels, PositionSamplesTheColumnItStandsIn)
{
    ZoneWorld zone;
    zone.world.ZoneLevelAtPosition(Vector3(-0.5f, 70.0f, -32.25f), false);
    EXPECT_EQ(zone.source->lastX, -1);
    EXPECT_EQ(zone.source->lastZ, -33);
    zone.world.ZoneLevelAtPosition(Vector3(31.99f, 70.0f, 0.0f), true);
    EXPECT_EQ(zone.source->lastX, 31);
    EXPECT_EQ(zone.source->lastZ, 0);
}

TEST(ZoneLevels, PlanIsRatedAtItsFirstCentralRoomOrAtItsOrigin)
{
    const std::int32_t x = ZoneWorld::X(10000);
    const std::int32_t z = ZoneWorld::Z();
    // Builds a box around the column 10 km out, so a room's level differs clearly from that of the
    // origin beside the spawn.
    auto room = [&](std::int32_t kind, std::int32_t floor) {
        return PlanRoomBox{kind, x - 10, floor, z - 10, x + 10, floor + 8, z + 10};
    };
    // At 10 km: floor 64 gives 110, floor -250 gives 300, floor -440 gives 430.
    const std::vector<PlanRoomBox> withCentralRoom = {room(1, -440), room(2, 64), room(2, -250)};
    const std::vector<PlanRoomBox> withoutCentralRoom = {room(1, -440), room(3, -250)};
    // Origin beside the spawn at y -5: rated at y -4, where no deep floor applies
    // (1 x 1.32 + 4/448 x 100 = 2.2); at y -5 it would be the 4 km floor, 45.
    const Vector3i origin{static_cast<std::int32_t>(kSpawnX), -5, z};
    struct Case {
        const char* name;
        bool details;
        const std::vector<PlanRoomBox>* rooms;
        std::int32_t level;
    };
    const Case cases[] = {
        {"colossal plan with a central room", true, &withCentralRoom, 110},
        {"plain plan: rooms are not read", false, &withCentralRoom, 2},
        {"colossal plan without a central room", true, &withoutCentralRoom, 2},
    };
    for (const Case& c : cases) {
        ZoneWorld zone;
        zone.table.regional = 0.0f;
        zone.table.biomeBonus.fill(0.0f);
        EXPECT_EQ(zone.world.ZoneLevelOfPlan(origin, c.details, *c.rooms), c.level) << c.name;
    }
}

TEST(ZoneLevels, WorldWithoutSettingsOrGeneratorRatesEverythingOne)
{
    World world;
    EXPECT_EQ(world.ZoneLevelAt(50000, -50000), 1);
    // Depth and night would lift even a level of 1 far above that, so this shows they are not
    // applied without settings.
    EXPECT_EQ(world.ZoneLevelAtPosition(Vector3(0.0f, -300.0f, 0.0f), true), 1);
    EXPECT_EQ(world.DangerBandAt(0, 0), nullptr);
}

}  // namespace
