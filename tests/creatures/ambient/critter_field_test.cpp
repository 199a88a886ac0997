/*
 * Follows critter colonies from the choice of species through seeding, culling, updating, drawing
 * and calling. A CritterField keeps colonies and critters in two parallel lists, where each colony
 * owns a run given by firstCritter and critterCount; the runs must stay contiguous, in colony
 * order, through seeding and culling. Some tests let SeedCritterColonies fill the field, while
 * others build colonies by hand and hold seeding off through seedTimer. Drawing is observed
 * through a recording device and sound through the playSound callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "creatures/ambient_world.h"
#include "creatures/ambient/critter_field.h"
#include "creatures/ambient/critter_species.h"
#include "support/mesh_tracking_device.h"

using namespace creatures;

namespace {

// Adds up the instances over all swarm draws, so a test sees how many critters were submitted
// regardless of how they were split into calls.
class SwarmRecorder : public MeshTrackingDevice {
public:
    std::size_t swarmInstances = 0;
    void DrawSwarmInstances(const GpuMesh&, const SwarmInstance*, std::uint32_t count) override
    {
        swarmInstances += count;
    }
};

// Leaves height out, because seeding and culling ranges are measured on the ground plane.
float Horizontal(const CritterColony& colony, const Vector3& p)
{
    return std::hypot(colony.centreX - p.x, colony.centreZ - p.z);
}

}  // namespace

TEST(CritterField, RangesFollowDensityAndFarLife)
{
    struct Case {
        bool farLife;
        float density;
        std::size_t cap;
        int rings;
        float seed;
        float cull;
    };
    // The cap is 48 times the density, or 96 with far life, rounded to nearest: 48 * 2.6 = 124.8
    // gives 125. Culling lies 14 blocks beyond the farthest seed, or 16 with far life, so a newly
    // seeded colony is not dropped by the next cull.
    const Case cases[] = {
        {false, 1.0f, 48, 3, 58.0f, 72.0f},
        {false, 2.6f, 125, 5, 90.0f, 104.0f},
        {false, 1.5f, 72, 4, 74.0f, 88.0f},
        {true, 1.0f, 96, 7, 112.0f, 128.0f},
        {true, 3.0f, 288, 8, 128.0f, 144.0f},
    };
    for (const Case& c : cases) {
        const CritterRanges r = CritterRangesFor(c.farLife, c.density);
        EXPECT_EQ(r.colonyCap, c.cap) << c.density;
        EXPECT_EQ(r.seedingRings, c.rings) << c.density;
        EXPECT_FLOAT_EQ(r.farthestSeed, c.seed) << c.density;
        EXPECT_FLOAT_EQ(r.cullDistance, c.cull) << c.density;
    }
}

TEST(CritterField, DensityFromTheEnvironmentIsParsedWithoutLocale)
{
    struct Case {
        const char* text;
        float expected;
    };
    // Preset 2.0: only a plain number above 0 replaces it, and the result stays within 1..3.
    const Case cases[] = {
        {nullptr, 2.0f}, {"abc", 2.0f}, {"-1", 2.0f}, {"nan", 2.0f}, {"0", 2.0f},
        {"1e9", 3.0f},   {"2.6", 2.6f}, {"0.5", 1.0f}, {"2,5", 2.0f},
    };
    // Unusable text parses to 0, which keeps the preset. "0.5" is usable and so replaces the
    // preset before the clamp lifts it to 1; clamping first would leave a different result.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CritterDensityFrom(2.0f, ParseDensityOverride(c.text)), c.expected) << (c.text ? c.text : "none");
    // The preset itself is clamped as well when there is no override.
    EXPECT_FLOAT_EQ(CritterDensityFrom(0.2f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(CritterDensityFrom(7.0f, 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(ParseDensityOverride("abc"), 0.0f) << "not a number leaves the session's own value";
    EXPECT_FLOAT_EQ(ParseDensityOverride("1.25"), 1.25f);
}

TEST(CritterField, NightRunsFromHalfPastSevenToHalfPastFive)
{
    // Both ends are included. The span crosses midnight, so an hour is night when it is late
    // enough or early enough, not when it lies between two bounds.
    EXPECT_TRUE(IsCritterNight(19.5f));
    EXPECT_TRUE(IsCritterNight(5.5f));
    EXPECT_FALSE(IsCritterNight(5.6f));
    EXPECT_FALSE(IsCritterNight(19.4f));
}

TEST(CritterField, SpeciesWithoutBehaviourAreNeverChosen)
{
    const std::set<int> never = {17, 20, 21, 25, 28, 30, 31, 39, 44};
    std::set<int> seen;
    // Every kind of place, hour, weather and moon, over enough draws to reach every row.
    for (int biome = 0; biome < 40 * 11 * 2; ++biome) {
        // Four bits give the 16 mixes of night, crimson moon, rain and wet ground.
        for (int flags = 0; flags < 16; ++flags) {
            ColonyPlace place;
            place.biome = static_cast<std::uint8_t>(biome % 40);
            place.baseBiome = static_cast<std::uint8_t>(biome / 40 % 11);
            place.surfaceBlock = biome >= 440 ? blocks::kSand : blocks::kGrass;
            place.night = (flags & 1) != 0;
            place.crimsonMoon = (flags & 2) != 0;
            place.raining = (flags & 4) != 0;
            place.wet = (flags & 8) != 0;
            for (std::uint32_t d2 = 0; d2 < 60; ++d2) {
                const ColonyChoice choice = ChooseColony(place, d2, d2 * 7u);
                EXPECT_EQ(never.count(choice.species), 0u) << int(choice.species);
                EXPECT_GT(choice.count, 0u);
                seen.insert(choice.species);
            }
        }
    }
    // Also catches the opposite mistake: each of the other 39 species has to turn up at least
    // once, so a row that can no longer be reached fails here.
    EXPECT_EQ(seen.size(), 48u - never.size());
}

TEST(CritterField, ThousandSeedingsNeverShowTheUnusedSpecies)
{
    World world;
    ambient_testing::LoadSquare(world, 3, ambient_testing::Land(70));
    const std::set<int> never = {17, 20, 21, 25, 28, 30, 31, 39, 44};
    CritterField field;
    int seedings = 0;
    for (int round = 0; seedings < 1000; ++round) {
        // Both lists are emptied together, since the colonies' runs index into the critter list.
        field.colonies.clear();
        field.critterList.clear();
        const CritterSky sky{static_cast<float>(round % 24), (round & 1) != 0, round % 7 == 0};
        SeedCritterColonies(field, world, {0.5f, 71.0f, 0.5f}, sky);
        // Must be fatal: if nothing were seeded the total would stop growing and the loop would
        // not end.
        ASSERT_FALSE(field.colonies.empty());
        for (const CritterColony& colony : field.colonies) EXPECT_EQ(never.count(colony.species), 0u);
        seedings += static_cast<int>(field.colonies.size());
    }
}

TEST(CritterField, SeedingKeepsItsDistancesAndCullingDropsFarColonies)
{
    World world;
    ambient_testing::LoadSquare(world, 4, ambient_testing::Land(70));
    CritterField field;
    const Vector3 player{0.5f, 71.0f, 0.5f};
    SeedCritterColonies(field, world, player, {});
    ASSERT_FALSE(field.colonies.empty());
    EXPECT_LE(field.colonies.size(), 48u);
    std::uint32_t next = 0;
    for (const CritterColony& colony : field.colonies) {
        EXPECT_GE(Horizontal(colony, player), 11.0f);
        // One block of slack over the farthest seed distance of 58.
        EXPECT_LE(Horizontal(colony, player), 59.0f);
        // Each run starts where the previous one ended; the total checked after the loop shows
        // that no critter is left without a colony.
        EXPECT_EQ(colony.firstCritter, next);
        next += colony.critterCount;
        EXPECT_TRUE(colony.byDay);
        EXPECT_FALSE(colony.atNight);
    }
    EXPECT_EQ(next, field.critterList.size());
    // Walking 40 blocks away leaves the colonies beyond 72 behind, with their critters.
    const Vector3 moved{40.5f, 71.0f, 0.5f};
    // A colony at x -40 was 40.5 blocks away before the move and is 80.5 now, so it goes. The
    // survivors' runs must be renumbered, or they would point at critters of other colonies.
    CullCritterColonies(field, moved);
    next = 0;
    for (const CritterColony& colony : field.colonies) {
        EXPECT_LE(Horizontal(colony, moved), 72.0f);
        EXPECT_EQ(colony.firstCritter, next);
        next += colony.critterCount;
    }
    EXPECT_EQ(next, field.critterList.size());
}

TEST(CritterField, SurfaceAtSixtyFourCountsAsWet)
{
    World world;
    ambient_testing::LoadSquare(world, 3, ambient_testing::Land(64));
    CritterField field;
    SeedCritterColonies(field, world, {0.5f, 65.0f, 0.5f}, {});
    ASSERT_FALSE(field.colonies.empty());
    for (const CritterColony& colony : field.colonies)
        EXPECT_TRUE(colony.species == 33 || colony.species == 19 || colony.species == 1) << int(colony.species);
}

TEST(CritterField, InactiveColoniesShrinkAwayAndFadedCrittersAreNotDrawn)
{
    World world;
    ambient_testing::LoadSquare(world, 2, ambient_testing::Land(70));
    CritterField field;
    SwarmRecorder device;
    CreateCritterMeshes(field, &device);
    CritterColony colony;
    colony.species = 11;
    colony.behaviour = static_cast<std::uint8_t>(CritterBehaviour::Hover);
    colony.centreX = 20.5f;
    colony.centreZ = 0.5f;
    colony.baseY = colony.groundY = 70.0f;
    colony.byDay = true;
    colony.critterCount = 2;
    // Far longer than the roughly two seconds simulated here, so no call comes due.
    colony.soundTimer = 100.0f;
    // Spawning comes before the copy into the list, so the list holds the colony as spawning left
    // it.
    SpawnColonyCritters(field, colony);
    field.colonies.push_back(colony);
    // Small enough to be skipped when drawing, which leaves one instance out of two.
    field.critterList[1].scale = 0.005f;
    field.seedTimer = -1000.0f;  // no seeding pass in this test
    CollectCritterInstances(field, &device, {0.5f, 71.0f, 0.5f});
    EXPECT_EQ(device.swarmInstances, 1u);

    // At 05:30 a day colony is asleep: its critters shrink by 0.1 a second to the floor.
    const float before = field.critterList[0].scale;
    UpdateCritters(field, 0.1f, world, {0.5f, 71.0f, 0.5f}, {5.5f, false, false});
    // 0.1 a second over a 0.1 second step takes off 0.01, and the scale stops at 0.001 rather than
    // reaching 0.
    EXPECT_NEAR(field.critterList[0].scale, std::max(0.001f, before - 0.01f), 1e-6f);
    // Twenty more steps remove up to 0.2, enough to bring the critter down to the floor.
    for (int i = 0; i < 20; ++i) UpdateCritters(field, 0.1f, world, {0.5f, 71.0f, 0.5f}, {5.5f, false, false});
    EXPECT_FLOAT_EQ(field.critterList[0].scale, 0.001f);
    ReleaseCritterMeshes(field, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}

TEST(CritterField, CallsOnlyNearTheirColonyAndKeepTheirTimer)
{
    World world;
    ambient_testing::LoadSquare(world, 2, ambient_testing::Land(70));
    struct Played {
        std::uint16_t sound;
        float volume;
    };
    std::vector<Played> played;
    CritterField field;
    // The callback holds a reference to the list, which is declared before the field and so
    // outlives it.
    field.playSound = [&](std::uint16_t sound, const Vector3&, float volume, float, float, float) {
        played.push_back({sound, volume});
    };
    field.seedTimer = -1000.0f;
    // An ant colony calls only within 4.5 blocks; a bird colony up to the 40-block reach.
    for (const std::uint8_t species : {std::uint8_t{22}, std::uint8_t{0}}) {
        CritterColony colony;
        colony.species = species;
        colony.behaviour = static_cast<std::uint8_t>(CritterBehaviour::Crawl);
        // Ten blocks from the player: beyond the ants' 4.5 and within the birds' 40. Both colonies
        // share the place and behaviour, so only the species can make the difference.
        colony.centreX = 10.5f;
        colony.centreZ = 0.5f;
        colony.baseY = colony.groundY = 70.0f;
        colony.byDay = true;
        colony.critterCount = 1;
        SpawnColonyCritters(field, colony);
        field.colonies.push_back(colony);
    }
    UpdateCritters(field, 1.0f / 60.0f, world, {0.5f, 71.0f, 0.5f}, {});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].sound, 47);  // the bird's chirp
    EXPECT_FLOAT_EQ(played[0].volume, 0.72f);
    // The timer is drawn again even when nobody is near enough to hear; left at 0, the ants would
    // call the instant the player came into range.
    EXPECT_GT(field.colonies[0].soundTimer, 0.0f);  // the ants took their next-call draw
}
