/*
 * Checks where CreatureWorld puts new creatures and which level and rank they get, in small worlds
 * filled block by block from a function. The SpawnScene tests go through SpawnCreature, which
 * looks for a fitting place near the asked point, or SpawnCreatureOfSpecies, which uses the point
 * as given; both answer id 0 when they make nothing. The RollScene tests call RollLevelAndRank on
 * a bare record, with a danger table hooked into the world. Blocks, the generated surface and the
 * danger table have to be set up before the call under test. Places and timers are partly random,
 * so such results are checked as ranges, some of them over repeated spawns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "creatures/spawn/spawn_spots.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/danger_bands.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using world_testing::AddColumn;
using world_testing::BlockFill;
using world_testing::PutBlock;

// Slots 14 and 15 (y 0..63) and 16 (y 64..95).
constexpr std::uint32_t kLowSlots = (1u << kSlotOfYZero) | (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));

// Height is left out on purpose: a spawn may move a creature up or down to its floor or water, and
// that must not count as distance from the asked point.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
// From (0.5, 0.5) to the centre of cell (x, z).
float CellDistance(std::int32_t x, std::int32_t z) { return std::hypot(static_cast<float>(x), static_cast<float>(z)); }

// Loaded columns −r..r in both axes (32 blocks each) filled by the function.
void LoadSquare(World& world, std::int32_t r, const BlockFill& fill)
{
    // Both ends are included, so r = 0 loads one column, r = 1 nine and r = 2 twenty-five. A test
    // that places something far out needs an r that reaches it, or the blocks are not there to be
    // found.
    for (std::int32_t cx = -r; cx <= r; ++cx)
        for (std::int32_t cz = -r; cz <= r; ++cz) AddColumn(world, cx, cz, fill, kLowSlots);
}

BlockFill FlatGround()
{
    // The highest stone block is 63 and its top face is at 64, which is why creatures standing on
    // this ground are expected at y = 64.
    return [](std::int32_t, std::int32_t y, std::int32_t) { return y <= 63 ? blocks::kStone : blocks::kAir; };
}

// A terrain generator whose surface lies at one height everywhere.
void SetGeneratedSurface(World& world, std::int32_t surface)
{
    auto source = std::make_unique<world_testing::FakeColumnSource>();
    // The height is captured by value because the generator keeps calling the function after this
    // helper has returned.
    source->sample = [surface](std::int32_t, std::int32_t) {
        TerrainSample sample;
        sample.surfaceHeight = surface;
        return sample;
    };
    // The world takes ownership of the source. A surface of 100 set this way makes a point at y =
    // 40 lie deep underground, which the pool and cave tests rely on.
    world.generator = std::move(source);
}

// 0 a ground beast, 1 a ground boss, 2 a fish, 3 a sea boss, 4 a bat, 5 a villager.
std::vector<game::CreatureSpecies> MakeSpecies()
{
    // The tests name species by their index here, so a new one belongs at the end. Appending one
    // also moves the first invalid index, which is 6 now.
    std::vector<game::CreatureSpecies> list(6);
    for (game::CreatureSpecies& species : list) {
        game::InitCreatureSpecies(species);
        species.width = 0.8f;
        species.height = 1.0f;
        species.speed = 3.0f;
    }
    list[0].id = "lobo";
    list[1].id = "jefe";
    list[1].boss.present = true;
    list[2].id = "pez";
    list[2].movementType = game::MovementType::kWater;
    list[2].swimmer = true;
    list[2].height = 0.5f;
    list[2].depthMin = 2.0f;
    list[2].depthMax = 6.0f;
    // The whole fish is copied first, depths and height included, and the id and boss flag are set
    // afterwards; the other way round the copy would wipe them.
    list[3] = list[2];
    list[3].id = "jefe_marino";
    list[3].boss.present = true;
    list[4].id = "murcielago";
    list[4].movementType = game::MovementType::kAir;
    list[4].height = 0.8f;
    list[5].id = "aldeano";
    list[5].factionRole = game::FactionRole::kVillager;
    return list;
}

// GoogleTest builds a new fixture for each test, so seed, ids and group numbers start afresh and
// the tests can expect exact first values.
struct SpawnScene : ::testing::Test {
    World world;
    std::vector<game::CreatureSpecies> species = MakeSpecies();
    CreatureWorld creatures;

    // Yaw is fixed at 0.5, a value other than zero, so a test can tell that the facing was really
    // stored.
    EntityId Spawn(std::uint32_t index, const Vector3& at, std::int32_t level = 5, float scale = 1.0f,
                   bool ordinary = true)
    {
        return creatures.SpawnCreature(species, world, index, at, 0.5f, level, scale, ordinary);
    }
    // Dereferences the lookup without a check, so assert that the id is not 0 first. Finish with
    // the reference before spawning again, as the tests here do, since a spawn can add records or
    // reuse them.
    const Creature& Record(EntityId id) { return *creatures.FindCreatureById(id); }
};

// Ground is loaded, so the refusal can come only from joinedClient. It has to happen before a
// random draw, an id or a group number is used up and before the species table is remembered; the
// unchanged counters, seed and null pointer prove that.
TEST_F(SpawnScene, AGuestNeverSpawnsAndChangesNothing)
{
    LoadSquare(world, 0, FlatGround());
    creatures.joinedClient = 1;
    const std::uint32_t seed = creatures.seed;
    EXPECT_EQ(Spawn(0, {8.5f, 64.0f, 8.5f}), 0);
    EXPECT_EQ(creatures.SpawnCreatureOfSpecies(species, 0, {8.5f, 64.0f, 8.5f}, 0.0f, 5), 0);
    EXPECT_TRUE(creatures.creatures.empty());
    EXPECT_EQ(creatures.seed, seed);
    EXPECT_EQ(creatures.nextId, 1);
    EXPECT_EQ(creatures.nextGroupId, 0);
    EXPECT_EQ(creatures.species, nullptr);
}

TEST_F(SpawnScene, AnIndexOutsideTheTableSpawnsNothing)
{
    LoadSquare(world, 0, FlatGround());
    // The table holds indices 0 to 5, so 6 is the first one outside it and catches an off-by-one
    // in the bounds check.
    EXPECT_EQ(Spawn(6, {8.5f, 64.0f, 8.5f}), 0);
    EXPECT_EQ(creatures.SpawnCreatureOfSpecies(species, 99, {8.5f, 64.0f, 8.5f}, 0.0f, 5), 0);
    EXPECT_TRUE(creatures.creatures.empty());
}

TEST_F(SpawnScene, LevelIsClampedAndScaleBelowOneCountsAsOne)
{
    LoadSquare(world, 0, FlatGround());
    struct Case {
        std::int32_t level;
        float scale;
        std::int32_t wantLevel;
        float wantScale;
    };
    // Levels are held to 1..500: 900 becomes 500, and 0 and -5 become 1. Scales 0 and -2 count as
    // 1, while 2 is kept and doubles the body from 0.8 by 1.0 to 1.6 by 2.0.
    const Case cases[] = {{0, 1.0f, 1, 1.0f}, {900, 1.0f, 500, 1.0f}, {37, 0.0f, 37, 1.0f},
                          {37, -2.0f, 37, 1.0f}, {-5, 2.0f, 1, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const EntityId id = Spawn(0, {8.5f, 64.0f, 8.5f}, c.level, c.scale);
        ASSERT_NE(id, 0);
        const Creature& creature = Record(id);
        EXPECT_EQ(creature.stats.level, c.wantLevel);
        EXPECT_FLOAT_EQ(creature.scale, c.wantScale);
        EXPECT_FLOAT_EQ(creature.body.width, 0.8f * c.wantScale);
        EXPECT_FLOAT_EQ(creature.body.height, 1.0f * c.wantScale);

        // The second entry point has to clamp the level as well. It takes no scale and searches
        // for no floor, so y = 90 in open air is fine.
        const EntityId rider = creatures.SpawnCreatureOfSpecies(species, 0, {3.0f, 90.0f, 3.0f}, 0.0f, c.level);
        ASSERT_NE(rider, 0);
        EXPECT_EQ(Record(rider).stats.level, c.wantLevel);
    }
}

TEST_F(SpawnScene, EncounterCreaturesAndBossesAreLegendary)
{
    LoadSquare(world, 0, FlatGround());
    struct Case {
        std::uint32_t species;
        bool ordinary;
        std::uint8_t rank;
    };
    // An ordinary beast is the one case that stays at rank 0; a boss gets rank 4 even when spawned
    // as ordinary. The ordinary field still records the argument, not the rank, so that boss keeps
    // a 1 there.
    const Case cases[] = {{0, true, 0}, {0, false, 4}, {1, true, 4}, {1, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " " << c.ordinary);
        const EntityId id = Spawn(c.species, {8.5f, 64.0f, 8.5f}, 10, 1.0f, c.ordinary);
        ASSERT_NE(id, 0);
        const Creature& creature = Record(id);
        EXPECT_EQ(creature.stats.rank, c.rank);
        EXPECT_EQ(creature.ordinary, c.ordinary ? 1 : 0);
        // The expected health is computed from the same rules and challenge the world uses, so
        // retuning those does not break the test. Level and rank are the values asked for, and the
        // comparison with 1 is the boss flag. Current health must equal the maximum: a creature
        // starts unhurt.
        const game::CombatStats want = game::ScaledCreatureStats(species[c.species].stats, 10, c.rank,
                                                                 creatures.Rules(), c.species == 1,
                                                                 creatures.Challenge());
        EXPECT_FLOAT_EQ(creature.stats.maxHealth, want.maxHealth);
        EXPECT_FLOAT_EQ(creature.stats.health, want.maxHealth);
    }
}

TEST_F(SpawnScene, ASpawnedCreatureIsAOneOffLeaderStandingOnTheGround)
{
    LoadSquare(world, 0, FlatGround());
    const Vector3 at{8.5f, 64.0f, 8.5f};
    const EntityId first = Spawn(0, at);
    // The second spawn uses the same point, which shows that ids and groups follow one another:
    // the groups are 0 and 1, so the next free one is 2.
    const EntityId second = Spawn(0, at);
    ASSERT_NE(first, 0);
    EXPECT_EQ(second, first + 1);
    const Creature& creature = Record(first);
    EXPECT_EQ(creature.oneOff, 1);
    EXPECT_EQ(creature.leader, 1);
    EXPECT_EQ(creature.awake, 1);
    EXPECT_EQ(creature.groupId, 0);
    EXPECT_EQ(Record(second).groupId, 1);
    EXPECT_EQ(creatures.nextGroupId, 2);
    // The world keeps a pointer to the caller's table, not a copy, so the table must live as long
    // as the world goes on using it.
    EXPECT_EQ(creatures.species, &species);
    EXPECT_FLOAT_EQ(creature.Yaw(), 0.5f);
    EXPECT_FLOAT_EQ(creature.targetYaw, 0.5f);
    EXPECT_FLOAT_EQ(creature.Pitch(), 0.0f);
    EXPECT_FLOAT_EQ(creature.body.walkSpeed, 3.0f);
    // A land creature swims at half its speed, 3.0 * 0.5 = 1.5; the fish further down is expected
    // to reach 3.0 * 0.8 = 2.4.
    EXPECT_FLOAT_EQ(creature.body.swimSpeed, 1.5f);
    EXPECT_GE(creature.idleTimer, 0.0f);
    EXPECT_LE(creature.idleTimer, 3.0f);
    // The first try is the asked point itself.
    EXPECT_FLOAT_EQ(creature.position.x, at.x);
    EXPECT_FLOAT_EQ(creature.position.y, 64.0f);
    EXPECT_FLOAT_EQ(creature.position.z, at.z);
    EXPECT_FLOAT_EQ(creature.homePoint.y, 64.0f);
    EXPECT_FLOAT_EQ(creature.body.position.y, 64.0f);
}

TEST_F(SpawnScene, ARemovedOneOffRecordIsReusedButNeverAReserveRecord)
{
    LoadSquare(world, 0, FlatGround());
    const EntityId a = Spawn(0, {8.5f, 64.0f, 8.5f});
    const EntityId b = Spawn(0, {8.5f, 64.0f, 8.5f});
    creatures.creatures[0].oneOff = 0;  // a reserve record
    creatures.creatures[0].removed = 1;
    // Record 0 is removed but not a one-off, so the spawn has to append a third record instead of
    // taking its place.
    EXPECT_NE(Spawn(0, {8.5f, 64.0f, 8.5f}), 0);
    ASSERT_EQ(creatures.creatures.size(), 3u);

    creatures.creatures[1].removed = 1;
    creatures.creatures[1].stats.health = 0.0f;
    // Record 1 is both removed and a one-off, so it is taken over and the list stays at three. The
    // reused record must get a new, higher id, or someone still holding the old id would find a
    // different creature, and its zero health must be filled again.
    const EntityId reused = creatures.SpawnCreatureOfSpecies(species, 0, {1.0f, 70.0f, 1.0f}, 0.0f, 3);
    ASSERT_EQ(creatures.creatures.size(), 3u);
    EXPECT_EQ(creatures.creatures[1].id, reused);
    EXPECT_GT(reused, b);
    EXPECT_EQ(creatures.creatures[1].removed, 0);
    EXPECT_GT(creatures.creatures[1].stats.health, 0.0f);
    EXPECT_EQ(creatures.creatures[0].id, a);
}

TEST_F(SpawnScene, ARiderIsPutAtTheExactPointWithoutSearch)
{
    // No column is loaded and the point is in mid-air.
    const Vector3 at{100.25f, 140.5f, -33.75f};
    const EntityId id = creatures.SpawnCreatureOfSpecies(species, 4, at, 1.25f, 12);
    ASSERT_NE(id, 0);
    const Creature& rider = Record(id);
    // Body and previous position must match the record's own position, so that no part of the
    // rider starts out somewhere else.
    for (const Vector3& p : {rider.position, rider.body.position, rider.prevPosition}) {
        EXPECT_FLOAT_EQ(p.x, at.x);
        EXPECT_FLOAT_EQ(p.y, at.y);
        EXPECT_FLOAT_EQ(p.z, at.z);
    }
    EXPECT_EQ(rider.mountedShooter, 1);
    EXPECT_EQ(rider.oneOff, 1);
    EXPECT_EQ(rider.awake, 1);
    EXPECT_EQ(rider.stats.rank, 0);
    EXPECT_FLOAT_EQ(rider.Yaw(), 1.25f);
    EXPECT_GE(rider.reloadTimer, 1.0f);
    EXPECT_LE(rider.reloadTimer, 2.0f);
}

TEST_F(SpawnScene, AForestCreatureNeverStandsOnATree)
{
    struct Case {
        const char* name;
        bool trunkEverywhere;
    };
    for (const Case c : {Case{"one tree", false}, Case{"dense forest", true}}) {
        SCOPED_TRACE(c.name);
        World forest;
        // Copied into a local because the fill function captures it by value.
        const bool everywhere = c.trunkEverywhere;
        // Trunks from 64 to 69 under a leaf roof at 70..72.
        LoadSquare(forest, 0, [everywhere](std::int32_t x, std::int32_t y, std::int32_t z) {
            // The order decides each cell: stone up to 63, then trunk up to 69, then leaves. At
            // (16, 16) the trunk therefore reaches right up to the roof, while elsewhere there is
            // air between floor and leaves.
            if (y <= 63) return blocks::kStone;
            const bool tree = everywhere || (x == 16 && z == 16);
            if (tree && y <= 69) return blocks::kWood;
            if (y >= 70 && y <= 72) return blocks::kLeaves;
            return blocks::kAir;
        });
        CreatureWorld world;
        // 73 is the first free cell over the leaves, so a search that trusted the asked height or
        // the top of the column would leave the creature on the roof instead of at 64.
        const Vector3 at{16.5f, 73.0f, 16.5f};
        // The later tries are random, so thirty spawns make a stray result on the tree or out of
        // range likely to show up.
        for (int i = 0; i < 30; ++i) {
            const EntityId id = world.SpawnCreature(species, forest, 0, at, 0.0f, 1, 1.0f, true);
            ASSERT_NE(id, 0);
            const Creature& creature = *world.FindCreatureById(id);
            EXPECT_FLOAT_EQ(creature.position.y, 64.0f);
            if (everywhere) {
                // Every try refused: the surface of the first column tried, the asked one.
                EXPECT_FLOAT_EQ(creature.position.x, at.x);
                EXPECT_FLOAT_EQ(creature.position.z, at.z);
            } else {
                // The tree refuses the asked point; the later tries lie 3 to 10 blocks out.
                const float distance = HorizontalDistance(creature.position, at);
                EXPECT_GE(distance, 3.0f);
                EXPECT_LE(distance, 10.0f);
            }
        }
    }
}

TEST_F(SpawnScene, UnderAnOverhangTheCreatureSpawnsAtTheCallersLevel)
{
    // A stone roof over the whole area from 70 to 72: the column's surface is 73.
    LoadSquare(world, 0, [](std::int32_t, std::int32_t y, std::int32_t) {
        return y <= 63 || (y >= 70 && y <= 72) ? blocks::kStone : blocks::kAir;
    });
    // Confirms the setup: the column's surface is the top of the roof. A spawn that went by
    // GetSurfaceY would stand at 73, so finding the creature at 64 shows that the caller's height
    // was used.
    ASSERT_EQ(world.GetSurfaceY(8, 8), 73);
    const EntityId id = Spawn(0, {8.5f, 64.0f, 8.5f});
    ASSERT_NE(id, 0);
    EXPECT_FLOAT_EQ(Record(id).position.y, 64.0f);
}

TEST_F(SpawnScene, NothingLoadedMeansNoSpawn)
{
    // No column is loaded here, so there is no floor to find; the spawn must also leave no
    // half-made record behind.
    EXPECT_EQ(Spawn(0, {8.5f, 64.0f, 8.5f}), 0);
    EXPECT_TRUE(creatures.creatures.empty());
}

TEST_F(SpawnScene, AWaterCreatureWithoutWaterWithinFortyBlocksGivesNothing)
{
    // A sea only beyond 41 blocks of the asked point.
    LoadSquare(world, 2, [](std::int32_t x, std::int32_t y, std::int32_t z) {
        // The square reaches past 60 blocks on each side, so the sea is really loaded and it is
        // the distance that rules it out. The cell (41, 0) is exactly 41 away and still dry, while
        // (42, 0) is water.
        if (y <= 40) return blocks::kStone;
        if (CellDistance(x, z) > 41.0f) return y <= 64 ? blocks::kWater : blocks::kAir;
        return y <= 63 ? blocks::kStone : blocks::kAir;
    });
    EXPECT_EQ(Spawn(2, {0.5f, 64.0f, 0.5f}), 0);
    EXPECT_TRUE(creatures.creatures.empty());
}

TEST_F(SpawnScene, AWaterCreatureSwimsAtItsDepthInTheSea)
{
    LoadSquare(world, 0, [](std::int32_t, std::int32_t y, std::int32_t) {
        return y <= 40 ? blocks::kStone : (y <= 64 ? blocks::kWater : blocks::kAir);
    });
    for (int i = 0; i < 10; ++i) {
        const EntityId id = Spawn(2, {8.5f, 64.0f, 8.5f});
        ASSERT_NE(id, 0);
        const Creature& fish = Record(id);
        // 65 − depth − height, depth within 2..6.
        EXPECT_GE(fish.position.y, 65.0f - 6.0f - 0.5f - 1e-4f);
        EXPECT_LE(fish.position.y, 65.0f - 2.0f - 0.5f + 1e-4f);
        EXPECT_EQ(fish.waterMover, 1);
        // In the open sea no surface height is stored on the record; the pool and arena tests
        // expect the flag set instead.
        EXPECT_EQ(fish.hasWaterSurface, 0);
        EXPECT_EQ(fish.arenaWater, 0);
        EXPECT_FLOAT_EQ(fish.body.swimSpeed, 2.4f);
    }
}

TEST_F(SpawnScene, AWaterCreatureInACaveTakesThePoolUnderIt)
{
    SetGeneratedSurface(world, 100);
    // Stone with a pool from 38 to 43 and air above it up to 47.
    LoadSquare(world, 0, [](std::int32_t, std::int32_t y, std::int32_t) {
        if (y >= 38 && y <= 43) return blocks::kWater;
        if (y >= 44 && y <= 47) return blocks::kAir;
        return blocks::kStone;
    });
    const EntityId id = Spawn(2, {8.5f, 40.0f, 8.5f});
    ASSERT_NE(id, 0);
    const Creature& fish = Record(id);
    EXPECT_FLOAT_EQ(fish.position.x, 8.5f);
    // The swim range runs from 0.3 above the pool's floor at 38 to 0.7 below its surface at 44,
    // that is 38.3 to 43.3. The fish is put 40% of the way up: 38.3 + 0.4 * 5.0 = 40.3.
    EXPECT_NEAR(fish.position.y, 38.3f + 0.4f * (43.3f - 38.3f), 1e-4f);
    EXPECT_EQ(fish.hasWaterSurface, 1);
    EXPECT_FLOAT_EQ(fish.waterSurfaceY, 44.0f);
}

// Rings of water around an arena at (0.5, 40, 0.5): shallow water (39..40) at 30 blocks and deep
// water (26..40) at the given radius, both only a block wide.
struct ArenaCase {
    const char* name;
    // Radius of the deep ring in blocks; the shallow ring stays at 30 in each case.
    float deepRing;
    float wantRing;
    bool wantDeep;
    float wantY;
};

TEST_F(SpawnScene, AWaterBossTakesDeepArenaWaterWithinTwentyBlocksOfTheShallow)
{
    // Deep water at 46 is 16 blocks beyond the shallow ring and wins; at 52 it is 22 beyond, over
    // the limit of twenty, so the boss takes the shallow water. It swims 30% of the way up its
    // range: 26.3 + 0.3 * 14.0 = 30.5 in the deep ring and 39.3 + 0.3 * 1.0 = 39.6 in the shallow
    // one.
    const ArenaCase cases[] = {
        {"deep at 46", 46.0f, 46.0f, true, 26.3f + 0.3f * 14.0f},
        {"deep at 52", 52.0f, 30.0f, false, 39.3f + 0.3f * 1.0f},
    };
    for (const ArenaCase& c : cases) {
        SCOPED_TRACE(c.name);
        World arena;
        const float deepRing = c.deepRing;
        LoadSquare(arena, 2, [deepRing](std::int32_t x, std::int32_t y, std::int32_t z) {
            const float d = CellDistance(x, z);
            // The rings are tested before the stone, otherwise the ground up to 38 would fill the
            // lower part of the deep ring and leave it as shallow as the other.
            if (std::fabs(d - 30.0f) <= 0.5f && y >= 39 && y <= 40) return blocks::kWater;
            if (std::fabs(d - deepRing) <= 0.5f && y >= 26 && y <= 40) return blocks::kWater;
            return y <= 38 ? blocks::kStone : blocks::kAir;
        });
        const Vector3 at{0.5f, 40.0f, 0.5f};
        CreatureWorld world;
        const EntityId id = world.SpawnCreature(species, arena, 3, at, 0.0f, 50, 1.0f, false);
        ASSERT_NE(id, 0);
        const Creature& boss = *world.FindCreatureById(id);
        EXPECT_NEAR(HorizontalDistance(boss.position, at), c.wantRing, 1e-3f);
        EXPECT_NEAR(boss.position.y, c.wantY, 1e-4f);
        EXPECT_EQ(boss.arenaWater, 1);
        EXPECT_EQ(boss.hasWaterSurface, 1);
        EXPECT_FLOAT_EQ(boss.waterSurfaceY, 41.0f);
        EXPECT_EQ(boss.stats.rank, 4);

        // The ordinary fish finds none of this water and gives up.
        EXPECT_EQ(world.SpawnCreature(species, arena, 2, at, 0.0f, 50, 1.0f, true), 0);

        // Asks the search directly with 0.5, the height of species 3, so its answer can be
        // compared with where the boss was put.
        const ArenaWaterSpot found = FindArenaWaterSpot(arena, at, 0.5f);
        EXPECT_EQ(found.deep, c.wantDeep);
        const std::string line = ArenaWaterProbeLine(species[3], found);
        EXPECT_NE(line.find(c.wantDeep ? "con hondura" : "la más cercana, poco honda"), std::string::npos) << line;
        // The water count is the number of blocks in the column: 26 to 40 makes 15, and 39 to 40
        // makes 2. The wording is compared literally, so changing the probe line means changing
        // these strings too.
        EXPECT_NE(line.find(c.wantDeep ? "a 46 bloques del centro; 15 de agua" : "a 30 bloques del centro; 2 de agua"),
                  std::string::npos)
            << line;
        // A match at index 0 means that the line begins with this text, not merely that it
        // contains it.
        EXPECT_EQ(line.rfind("SONDA jefe: jefe_marino sale en el agua de la pared de su arena (", 0), 0u) << line;
    }
}

TEST_F(SpawnScene, AWaterBossWithNoWaterAroundGivesNothing)
{
    LoadSquare(world, 1, FlatGround());
    // A water boss is not put on dry land as a substitute; with no water around, even a boss spawn
    // fails.
    EXPECT_EQ(Spawn(3, {0.5f, 64.0f, 0.5f}), 0);
    EXPECT_TRUE(creatures.creatures.empty());
}

TEST_F(SpawnScene, AFlyerCalledInACaveStaysLowInTheCave)
{
    struct Case {
        std::int32_t caveHeight;  // air cells over the floor at 40
        float bodyHeight;
        float wantY;
    };
    // The expected heights fit the lower of two limits: 4 above the floor at 40, and the ceiling
    // less the body less 0.2. Four cells give 44 - 0.8 - 0.2 = 43, six give 44 because 45 is over
    // the first limit, and two give 41, or 40.3 for the 1.5 body.
    for (const Case c : {Case{4, 0.8f, 43.0f}, Case{6, 0.8f, 44.0f}, Case{2, 0.8f, 41.0f}, Case{2, 1.5f, 40.3f}}) {
        SCOPED_TRACE(testing::Message() << c.caveHeight << " " << c.bodyHeight);
        species[4].height = c.bodyHeight;
        World cave;
        SetGeneratedSurface(cave, 100);
        const std::int32_t top = 40 + c.caveHeight;
        LoadSquare(cave, 0, [top](std::int32_t, std::int32_t y, std::int32_t) {
            return y >= 40 && y < top ? blocks::kAir : blocks::kStone;
        });
        CreatureWorld world;
        const EntityId id = world.SpawnCreature(species, cave, 4, {8.5f, 40.0f, 8.5f}, 0.0f, 1, 1.0f, true);
        ASSERT_NE(id, 0);
        const Creature& bat = *world.FindCreatureById(id);
        // The height chosen for the cave must reach every stored point, aim and home included, or
        // the bat would head for a place inside the rock.
        EXPECT_FLOAT_EQ(bat.position.y, c.wantY);
        EXPECT_FLOAT_EQ(bat.body.position.y, c.wantY);
        EXPECT_FLOAT_EQ(bat.prevPosition.y, c.wantY);
        EXPECT_FLOAT_EQ(bat.aimPoint.y, c.wantY);
        EXPECT_FLOAT_EQ(bat.homePoint.y, c.wantY);
        EXPECT_EQ(bat.inCave, 1);
        EXPECT_EQ(bat.freeMover, 1);
    }
}

TEST_F(SpawnScene, AFlyerOnTheSurfaceIsNotACaveFlyer)
{
    LoadSquare(world, 0, FlatGround());
    const EntityId id = Spawn(4, {8.5f, 64.0f, 8.5f});
    ASSERT_NE(id, 0);
    const Creature& bird = Record(id);
    EXPECT_EQ(bird.inCave, 0);
    // With no ceiling overhead the flyer starts 0.8 to 2.5 blocks above the ground, so between
    // 64.8 and 66.5.
    EXPECT_GE(bird.position.y, 64.0f + 0.8f - 1e-4f);
    EXPECT_LE(bird.position.y, 64.0f + 2.5f + 1e-4f);
}

// Zone level 10 everywhere by day, twice that at night; the rank weights give one rank only.
struct RollScene : ::testing::Test {
    World world;
    DangerBandTable bands;
    std::vector<game::CreatureSpecies> species = MakeSpecies();
    CreatureWorld creatures;

    void SetUp() override
    {
        // One band covers the point the records are put at, and equal lowest and highest levels
        // leave the zone level nothing to vary by.
        bands.bands.push_back({"llano", 0.0f, 1000.0f, 10, 10});
        bands.night = 1.0f;
        world.zones.dangerCache = &bands;
    }
    void OnlyRank(std::size_t rank)
    {
        // Clears the weights of an earlier call before giving one rank all the weight. Near and
        // far get the same table, so distance from the start cannot change the result.
        bands.ranksNear = {};
        bands.ranksNear[rank] = 1.0f;
        bands.ranksFar = bands.ranksNear;
    }
    Creature Rolled(std::uint32_t index, float hour)
    {
        Creature creature;
        // Defaults, position and hour have to be in place before the roll, which depends on them.
        // The record is a local copy, so the world's own list stays empty.
        InitCreatureDefaults(creature);
        creature.position = {5.0f, 64.0f, 5.0f};
        creatures.hour = hour;
        creatures.RollLevelAndRank(creature, species[index], world);
        return creature;
    }
};

TEST_F(RollScene, LevelFollowsTheZoneTheHourAndTheSpeciesLevel)
{
    struct Case {
        float hour;
        std::int32_t baseLevel;
        std::int32_t bandLevel;
        std::int32_t wantLevel;
    };
    // The level is the zone level, doubled before 6:00 and from 20:00 on, plus the species level
    // less one. Species level 5 gives 10 + 4 = 14, 0 counts as 1, and 400 + 199 = 599 is cut to
    // 500.
    const Case cases[] = {
        {12.0f, 1, 10, 10}, {5.9f, 1, 10, 20}, {6.0f, 1, 10, 10},  {19.9f, 1, 10, 10},
        {20.0f, 1, 10, 20}, {12.0f, 5, 10, 14}, {12.0f, 0, 10, 10}, {12.0f, 200, 400, 500},
    };
    OnlyRank(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << " " << c.baseLevel);
        bands.bands[0].minLevel = bands.bands[0].maxLevel = c.bandLevel;
        species[0].stats.level = c.baseLevel;
        const Creature creature = Rolled(0, c.hour);
        EXPECT_EQ(creature.stats.level, c.wantLevel);
        EXPECT_EQ(creature.stats.rank, 2);
        // Size grows by 0.3 over the 499 steps from level 1 to 500, then by the factor of rank 2.
        // Level 10 gives about 1.0054 * 1.15 = 1.156; level 500 gives 1.3 * 1.15 = 1.495, just
        // under the cap of 1.5.
        const float scale = std::fmin(1.5f, (static_cast<float>(c.wantLevel - 1) * 0.3f / 499.0f + 1.0f) * 1.15f);
        EXPECT_FLOAT_EQ(creature.scale, scale);
        EXPECT_FLOAT_EQ(creature.body.width, 0.8f * scale);
        EXPECT_FLOAT_EQ(creature.body.height, 1.0f * scale);
    }
}

TEST_F(RollScene, RankComesFromTheDangerBandsAndVillagersStayNormal)
{
    // Indexed by rank; the first two share a size, so scale alone cannot tell them apart.
    const float sizes[] = {1.0f, 1.0f, 1.15f, 1.22f, 1.3f};
    for (std::size_t rank = 0; rank < 5; ++rank) {
        SCOPED_TRACE(rank);
        OnlyRank(rank);
        const std::uint32_t before = creatures.seed;
        const Creature beast = Rolled(0, 12.0f);
        EXPECT_EQ(beast.stats.rank, rank);
        // A changed seed shows that the rank was drawn even when a single rank is possible.
        EXPECT_NE(creatures.seed, before);
        EXPECT_FLOAT_EQ(beast.scale, (9.0f * 0.3f / 499.0f + 1.0f) * sizes[rank]);

        const std::uint32_t seed = creatures.seed;
        const Creature villager = Rolled(5, 12.0f);
        EXPECT_EQ(villager.stats.rank, 0);
        EXPECT_EQ(creatures.seed, seed);  // no draw for a villager
    }
}

TEST_F(RollScene, WithoutBandsEveryCreatureIsANormalLevelOne)
{
    // Undoes what SetUp hooked in. Without a table the roll must fall back to level 1, rank 0 and
    // scale 1 instead of reading through the null pointer.
    world.zones.dangerCache = nullptr;
    const Creature creature = Rolled(0, 12.0f);
    EXPECT_EQ(creature.stats.level, 1);
    EXPECT_EQ(creature.stats.rank, 0);
    EXPECT_FLOAT_EQ(creature.scale, 1.0f);
}

}  // namespace
}  // namespace creatures
