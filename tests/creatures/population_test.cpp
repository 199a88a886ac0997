// The population of a session: the reserve made at the start, the fauna table, the guests'
// tracks, the refill pass with its budget and back-off, and the fauna spawner, on a flat
// grassland of loaded columns around the player.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "creatures/spawn/fauna_scheme.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "creatures/world/tick_steps.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using game::CreatureSpecies;

// Two section slots of 32 blocks: the lower holds stone only, the upper holds the surface block at
// y 64 and the air above it, where creatures stand.
constexpr std::uint32_t kSlotsNearSea = (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));  // y 32..95
// The half-open range gives 12 × 12 columns. Several tests pick positions by this edge, so another
// reach changes which guests have their area loaded and which strayed groups stand over nothing.
constexpr std::int32_t kColumnReach = 6;  // columns −6..5: x and z from −192 to 191
// Biome ids serve two ways here: as bit positions in spawnBiomes (plains is 1 << 2) and as parts
// of a fauna cell key, base * 64 + zone. Id 0 is ocean.
constexpr std::uint32_t kPlains = 2;
constexpr std::uint32_t kForest = 3;
constexpr std::uint32_t kFlowerMeadow = 11;

// Base biome and zone are separate because the fauna table is keyed by the pair. The height 65 is
// the first air block over the stone that ends at y 64, the same y the players stand at.
TerrainSample Ground(std::uint32_t base, std::uint32_t zone)
{
    TerrainSample sample;
    sample.surfaceHeight = 65;
    sample.baseBiome = static_cast<std::uint8_t>(base);
    sample.biome = static_cast<std::uint8_t>(zone);
    return sample;
}

// Stone up to y 64 under open air everywhere; the terrain sample says plains unless a test
// changes it.
struct Meadow {
    World world;
    // Not owning: world.generator holds the object, so this pointer is valid only while that
    // generator stays in place. Tests use it to swap the sample function midway.
    world_testing::FakeColumnSource* source = nullptr;
    CreatureWorld cw;
    std::vector<CreatureSpecies> species;

    Meadow()
    {
        // The raw pointer has to be taken before the move below, which leaves `owned` empty.
        auto owned = std::make_unique<world_testing::FakeColumnSource>();
        source = owned.get();
        source->sample = [](std::int32_t, std::int32_t) { return Ground(kPlains, kPlains); };
        world.generator = std::move(owned);
        const auto fill = [](std::int32_t, std::int32_t y, std::int32_t) {
            return y <= 64 ? blocks::kStone : blocks::kAir;
        };
        // Columns are all added up front, so a position within −192..191 has ground under it and
        // one outside has none, whatever the terrain sample says there.
        for (std::int32_t cx = -kColumnReach; cx < kColumnReach; ++cx)
            for (std::int32_t cz = -kColumnReach; cz < kColumnReach; ++cz)
                world_testing::AddColumn(world, cx, cz, fill, kSlotsNearSea);
        cw.playerPos = {0.5f, 65.0f, 0.5f};
        // Points at the vector, not at its elements, so tests may push species afterwards. A
        // copied or moved Meadow would still point at the old object's list.
        cw.species = &species;
    }

    // A species limited to plains and otherwise left at its defaults, so each test changes just
    // the field it is about. Having a definite biome bit also makes it eligible for the fauna
    // table.
    static CreatureSpecies Walker(std::int32_t count, std::int32_t group)
    {
        CreatureSpecies kind;
        kind.id = "ciervo";
        kind.name = "Ciervo";
        kind.spawnCount = count;
        kind.spawnGroup = group;
        kind.spawnBiomes = 1u << kPlains;
        return kind;
    }

    // Sizes of the reserve groups in record order, with fauna records left out. A group is a run
    // of neighbouring records: StartsRun opens a new counter, and the record itself is then
    // counted. The first reserve record must start a run, since back() needs an entry.
    std::vector<std::size_t> GroupSizes() const
    {
        std::vector<std::size_t> sizes;
        for (std::size_t i = 0; i < cw.creatures.size(); ++i) {
            if (cw.creatures[i].faunaSlot != 0) continue;
            if (StartsRun(cw.creatures, i)) sizes.push_back(0);
            ++sizes.back();
        }
        return sizes;
    }
};

// Ten creatures in groups of four leave a short last group: 4, 4, 2. Placeholders for fauna are
// appended after the reserve and continue its group numbering.
TEST(Reserve, CountIsCutIntoGroupsWithOneLeaderEach)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(10, 4));
    scene.cw.hour = 12.0f;
    scene.cw.ResetPopulation(scene.species, scene.world, scene.cw.playerPos);

    EXPECT_EQ(scene.GroupSizes(), (std::vector<std::size_t>{4, 4, 2}));
    std::vector<std::int32_t> leaders;
    // Collects the group id of each leader, so a group with no leader or with two would show up as
    // a missing or repeated number.
    for (const Creature& record : scene.cw.creatures) {
        if (record.faunaSlot == 0 && record.leader != 0) leaders.push_back(record.groupId);
    }
    EXPECT_EQ(leaders, (std::vector<std::int32_t>{0, 1, 2}));
    // The species lists a biome, so it may serve as a wildcard: 16 placeholder groups of 4 follow.
    ASSERT_EQ(scene.cw.creatures.size(), 10u + kFaunaGroups * kFaunaGroupSize);
    const Creature& placeholder = scene.cw.creatures.back();
    EXPECT_EQ(placeholder.faunaSlot, 1);
    EXPECT_EQ(placeholder.removed, 1);
    // Reserve groups take ids 0 to 2 and the 16 placeholder groups 3 to 18, so the last record has
    // id 18 and the next free id is 19.
    EXPECT_EQ(placeholder.groupId, 2 + static_cast<std::int32_t>(kFaunaGroups));
    EXPECT_EQ(scene.cw.nextGroupId, 3 + static_cast<std::int32_t>(kFaunaGroups));
}

// When the start hour is greater than the end hour the span runs over midnight, so 20 to 6
// contains both 22 and 3 but not 12. The end itself is outside: at 20.0 a species of 6 to 20
// sleeps.
TEST(Reserve, GroupsInTheirHoursArePlacedAndWokenAtTheStart)
{
    struct Case {
        float from, to, hour;
        bool awake;
    };
    const Case cases[] = {
        {20.0f, 6.0f, 22.0f, true}, {20.0f, 6.0f, 3.0f, true}, {20.0f, 6.0f, 12.0f, false},
        {6.0f, 20.0f, 12.0f, true}, {6.0f, 20.0f, 22.0f, false}, {6.0f, 20.0f, 20.0f, false},
    };
    for (const Case& c : cases) {
        Meadow scene;
        CreatureSpecies kind = Meadow::Walker(3, 3);
        kind.spawnHoursFrom = c.from;
        kind.spawnHoursTo = c.to;
        scene.species.push_back(kind);
        scene.cw.hour = c.hour;
        scene.cw.ResetPopulation(scene.species, scene.world, scene.cw.playerPos);
        // Only the first three records are the reserve; the ones behind them are fauna
        // placeholders, which are not placed yet.
        for (std::size_t i = 0; i < 3; ++i) {
            const Creature& record = scene.cw.creatures[i];
            SCOPED_TRACE(testing::Message() << "[" << c.from << ", " << c.to << "] at " << c.hour);
            EXPECT_EQ(record.awake != 0, c.awake);
            const float offCentre = std::hypot(record.position.x - 0.5f, record.position.z - 0.5f);
            // Placed at a ring point of the habitat sample, or left asleep at the centre.
            if (c.awake) {
                EXPECT_GT(offCentre, 20.0f);
            } else {
                // Exact equality is meant: a group that was not placed keeps the centre's
                // coordinates unchanged, with no arithmetic on them.
                EXPECT_EQ(offCentre, 0.0f);
            }
        }
    }
}

// With a single group of four at the front of the list, the expected chain is −1, 0, 1, 2: the
// leader follows nobody, and each other member names the record index just before its own.
TEST(Reserve, TrailMembersFollowTheOneBefore)
{
    Meadow scene;
    CreatureSpecies kind = Meadow::Walker(4, 4);
    kind.behavior = game::WanderBehavior::kTrail;
    scene.species.push_back(kind);
    scene.cw.hour = 12.0f;
    scene.cw.ResetPopulation(scene.species, scene.world, scene.cw.playerPos);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(scene.cw.creatures[i].followIndex, i - 1);
}

TEST(Reserve, AJoinedClientOnlyEmptiesItsLists)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(4, 2));
    // Both lists start with entries, so finding them empty shows they were cleared. The species
    // would qualify for the fauna table, so an empty faunaSpecies shows that no table was built
    // either.
    scene.cw.creatures.resize(3);
    scene.cw.remoteTracks.resize(2);
    scene.cw.joinedClient = 1;
    scene.cw.ResetPopulation(scene.species, scene.world, scene.cw.playerPos);
    EXPECT_TRUE(scene.cw.creatures.empty());
    EXPECT_TRUE(scene.cw.remoteTracks.empty());
    EXPECT_TRUE(scene.cw.faunaSpecies.empty());
}

// Slot 0 reads the host's own speed and zone level from the world. The values sit on both sides of
// each step: 5.99 still gives 2 groups while 6.0 gives 3, and from 12 on the number stays at 6.
TEST(PlayerTrack, GroupsPerProbeFollowSpeedAndTheWaitFollowsDanger)
{
    CreatureWorld cw;
    const std::pair<float, std::uint32_t> bySpeed[] = {{0.0f, 2}, {5.99f, 2}, {6.0f, 3}, {9.0f, 4}, {12.0f, 6},
                                                       {40.0f, 6}};
    for (const auto& [speed, groups] : bySpeed) {
        cw.playerSpeed = speed;
        EXPECT_EQ(cw.GroupsPerProbe(0), groups) << speed;
    }
    // playerSpeed is still 40 from the loop, so 2 shows that an unknown slot gets the slowest rate
    // and not the host's.
    EXPECT_EQ(cw.GroupsPerProbe(7), 2u);  // no track for the slot
    // Danger shortens the wait: up to level 44 a fallen group waits 45 seconds, from 45 on it
    // waits 25.
    const std::pair<std::int32_t, float> byLevel[] = {{44, 45.0f}, {45, 25.0f}, {90, 25.0f}};
    for (const auto& [level, wait] : byLevel) {
        cw.zoneLevel = level;
        EXPECT_EQ(cw.FallenGroupWait(0), wait) << level;
    }
    // The zone level is still 90 here, yet a slot without a track gets the long wait instead of
    // the host's 25.
    EXPECT_EQ(cw.FallenGroupWait(7), 45.0f);
}

// Listing the ocean biome is not enough for a land walker. Either swimming or flying lifts that
// bar, and each is tried alone by resetting the other.
TEST(PlayerTrack, OceanColumnsServeOnlySwimmersAndFlyers)
{
    CreatureSpecies kind = Meadow::Walker(1, 1);
    // Bit 0 stands for biome id 0, which matches both biome values of the point below.
    kind.spawnBiomes = 1u;  // ocean
    const HabitatPoint ocean{10.0f, 10.0f, 0, 0, 0.0f, 0.0f};
    EXPECT_FALSE(HabitatPointMatches(kind, ocean));
    kind.swimmer = true;
    EXPECT_TRUE(HabitatPointMatches(kind, ocean));
    kind.swimmer = false;
    kind.movementType = game::MovementType::kAir;
    EXPECT_TRUE(HabitatPointMatches(kind, ocean));
    // The point's climate values are 0, above this maximum, so the flyer that was just accepted is
    // now refused.
    kind.temperatureMax = -0.5f;  // and the climate still has to fit
    EXPECT_FALSE(HabitatPointMatches(kind, ocean));
}

// Two different limits keep a guest near the boundary from switching its track on and off each
// step. All positions share one z, so distances are plain differences in x from the host at −200:
// 150, 170, 120, 90 and 150 again.
TEST(PlayerTrack, GuestTrackSwitchesOnBeyond160AndOffWithin96)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(2, 2));
    // The host stands beyond the loaded square, so that the guest's area (±100) lies inside it.
    const Vector3 host{-200.0f, 65.0f, 0.5f};
    // One step with guest 5 at the given x. The track must exist even while inactive, because the
    // result is read through FindTrack without a null check.
    const auto step = [&](float x) {
        scene.cw.TrackRemotePlayers({{5, {x, 65.0f, 0.5f}}}, scene.species, scene.world, host, 1.0f / 60.0f);
        return scene.cw.FindTrack(5)->valid != 0;
    };
    EXPECT_FALSE(step(-50.0f));
    // At x −30 the area spans −130 to 70, well inside the loaded columns, so both conditions for a
    // track hold.
    EXPECT_TRUE(step(-30.0f)) << "beyond 160 with the area loaded";
    EXPECT_TRUE(scene.cw.FindTrack(5)->reserveBuilt);
    EXPECT_TRUE(step(-80.0f)) << "kept down to 96";
    EXPECT_FALSE(step(-110.0f));
    // The same 150 blocks would have kept an active track alive; the answer depends on the state
    // before, not on distance alone.
    EXPECT_FALSE(step(-50.0f)) << "an inactive track waits for 160 again";
}

// Runs through two ways of losing a track. Coming back near the host spares creatures in a chase,
// while leaving the session spares none.
TEST(PlayerTrack, AGuestWhoLeavesPutsAllItsCreaturesToSleepChasersIncluded)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(4, 2));
    const Vector3 host{-200.0f, 65.0f, 0.5f};
    const float dt = 1.0f / 60.0f;
    // The guest stands 180 blocks from the host, so this one step both activates the track and
    // builds its reserve of 4.
    scene.cw.TrackRemotePlayers({{6, {-20.0f, 65.0f, 0.5f}}}, scene.species, scene.world, host, dt);
    const auto awakeOfGuest = [&] {
        std::size_t n = 0;
        for (const Creature& record : scene.cw.creatures) n += record.ownerSlot == 6 && record.awake != 0 ? 1 : 0;
        return n;
    };
    ASSERT_EQ(awakeOfGuest(), 4u) << "the guest's reserve is placed near the guest at noon";
    // A running chase timer on each creature makes the next step test the exception for chasers
    // and nothing else.
    for (Creature& record : scene.cw.creatures) {
        if (record.ownerSlot == 6) record.chaseTimer = 5.0f;
    }
    // Back near the host: chasers stay awake while the guest is there.
    scene.cw.TrackRemotePlayers({{6, {-150.0f, 65.0f, 0.5f}}}, scene.species, scene.world, host, dt);
    EXPECT_EQ(awakeOfGuest(), 4u);
    // An empty list means the guest has left. The chase timers were never cleared by the test, so
    // sleep here has to win over the chase.
    scene.cw.TrackRemotePlayers({}, scene.species, scene.world, host, dt);
    EXPECT_EQ(awakeOfGuest(), 0u) << "gone: every one sleeps";
}

// Two guests' tracks dropped in one step, each by its own rule: the one back near the host
// keeps only its chasers awake, the one gone puts every one of its creatures to sleep.
TEST(PlayerTrack, TwoTracksDroppedInOneStepEachPutTheirOwnReserveToSleep)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(4, 2));
    const Vector3 host{-200.0f, 65.0f, 0.5f};
    const float dt = 1.0f / 60.0f;
    // The guests are about 180 and 171 blocks from the host, both beyond 160, so each gets a
    // reserve of its own, told apart by ownerSlot.
    scene.cw.TrackRemotePlayers({{6, {-20.0f, 65.0f, 0.5f}}, {7, {-30.0f, 65.0f, 20.5f}}}, scene.species,
                                scene.world, host, dt);
    const auto awakeOf = [&](std::uint8_t slot) {
        std::size_t n = 0;
        for (const Creature& record : scene.cw.creatures) n += record.ownerSlot == slot && record.awake != 0 ? 1 : 0;
        return n;
    };
    ASSERT_EQ(awakeOf(6), 4u);
    ASSERT_EQ(awakeOf(7), 4u);
    // Half of each reserve chases.
    std::array<std::size_t, 8> seen{};
    for (Creature& record : scene.cw.creatures) {
        // The counter is kept per owner, so members 0 and 2 of each reserve chase and 1 and 3 do
        // not, however the records of the two guests are mixed. Slots index `seen`, so they must
        // stay below 8.
        if (record.ownerSlot == 6 || record.ownerSlot == 7) record.chaseTimer = seen[record.ownerSlot]++ % 2 == 0 ? 5.0f : 0.0f;
    }
    // Guest 6 is now 50 blocks from the host and guest 7 is absent from the list. Applying one
    // guest's rule to both would give 2 and 2, or 0 and 0.
    scene.cw.TrackRemotePlayers({{6, {-150.0f, 65.0f, 0.5f}}}, scene.species, scene.world, host, dt);
    EXPECT_EQ(awakeOf(6), 2u) << "near the host: the chasers stay awake";
    EXPECT_EQ(awakeOf(7), 0u) << "gone: every one sleeps";
}

TEST(PlayerTrack, AFarGuestWithoutItsAreaLoadedGetsNoReserve)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(2, 2));
    // 180 blocks out, but 100 blocks further the columns are not loaded.
    scene.cw.TrackRemotePlayers({{3, {180.0f, 65.0f, 0.5f}}}, scene.species, scene.world, scene.cw.playerPos,
                                1.0f / 60.0f);
    // The guest is known but inactive: distance alone satisfies the 160 rule, while its area
    // reaches to x 280 and the columns end at 191. ResetPopulation was not called, so any creature
    // in the list could only come from a guest's reserve.
    ASSERT_NE(scene.cw.FindTrack(3), nullptr);
    EXPECT_EQ(scene.cw.FindTrack(3)->valid, 0);
    EXPECT_TRUE(scene.cw.creatures.empty());
}

// A bad position is treated as no news, not as a departure: the active track keeps its last good
// position and its creatures, and a guest unknown so far gets no track.
TEST(PlayerTrack, UnusableGuestPositionsAreSkippedAndTheTrackKept)
{
    Meadow scene;
    scene.species.push_back(Meadow::Walker(2, 2));
    const Vector3 host{-170.0f, 65.0f, 0.5f};
    // The guest is 190 blocks from the host with x −80 to 120 loaded, so the track is active
    // before the bad values arrive.
    scene.cw.TrackRemotePlayers({{4, {20.0f, 65.0f, 0.5f}}}, scene.species, scene.world, host, 1.0f / 60.0f);
    ASSERT_EQ(scene.cw.FindTrack(4)->valid, 1);
    const std::size_t records = scene.cw.creatures.size();
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         33554432.0f, -33554432.0f};
    for (float x : bad) {
        // Guest 4 gets the bad value in x and guest 9 in z, so both horizontal coordinates are
        // checked. Guest 9's x alone would be far enough from the host.
        scene.cw.TrackRemotePlayers({{4, {x, 65.0f, 0.5f}}, {9, {0.5f, 65.0f, x}}}, scene.species, scene.world,
                                    host, 1.0f / 60.0f);
        const PlayerTrack* track = scene.cw.FindTrack(4);
        EXPECT_EQ(track->valid, 1) << x;
        EXPECT_EQ(track->position.x, 20.0f) << x;
        EXPECT_EQ(scene.cw.FindTrack(9), nullptr) << x;
    }
    EXPECT_EQ(scene.cw.creatures.size(), records);
}

TEST(PlayerTrack, SamplingForAGuestLeavesTheLocalSampleAlone)
{
    Meadow scene;
    scene.cw.SampleHabitat(scene.world, {0.5f, 65.0f, 0.5f});
    // The terrain turns to forest between the two samplings, so a write into the wrong sample
    // would show both as a forest biome and as shifted coordinates.
    scene.source->sample = [](std::int32_t, std::int32_t) { return Ground(kForest, kForest); };
    const HabitatSample before = scene.cw.localSample;
    PlayerTrack track;
    track.position = {100.0f, 65.0f, 100.0f};
    scene.cw.SampleHabitatFor(track, scene.world);
    // Point 0 is the centre itself, which gives an exact x to compare; point 5 shows that the
    // other biomes were read anew.
    EXPECT_EQ(track.sample.points[0].x, 100.0f);
    EXPECT_EQ(track.sample.points[5].baseBiome, kForest);
    for (std::size_t j = 0; j < kHabitatPointCount; ++j) {
        EXPECT_EQ(scene.cw.localSample.points[j].x, before.points[j].x);
        EXPECT_EQ(scene.cw.localSample.points[j].baseBiome, kPlains);
    }
}

// A reserve made at noon for a day species, its groups awake near the player.
struct RefillScene : Meadow {
    // Meadow's constructor has already loaded the columns. The species and hour must be set before
    // the reset, which cuts 8 creatures into 4 groups of 2: records 0 and 1 are the first group.
    RefillScene()
    {
        species.push_back(Walker(8, 2));
        cw.hour = 12.0f;
        cw.ResetPopulation(species, world, cw.playerPos);
    }
};

// No species and no records means nothing spends tokens, so the budget shows pure income. Sixty
// steps give 4, ten more seconds would add 40 but stop at 12, and at speed 12 half a second gives
// 6, so income rises with speed.
TEST(Refill, AStandingPlayerEarnsFourTokensASecondUpToTwelve)
{
    CreatureWorld cw;
    SpeciesList none;
    World world;
    for (int i = 0; i < 60; ++i) cw.RefillReserve(none, world, {}, false, 1.0f / 60.0f);
    EXPECT_NEAR(cw.refillTokens[0], 4.0f, 1e-3f);
    for (int i = 0; i < 600; ++i) cw.RefillReserve(none, world, {}, false, 1.0f / 60.0f);
    // The limit is compared exactly because it is a clamp, whereas the sums before it carry
    // rounding from many small steps.
    EXPECT_EQ(cw.refillTokens[0], 12.0f);
    cw.playerSpeed = 12.0f;
    cw.refillTokens[0] = 0.0f;
    for (int i = 0; i < 30; ++i) cw.RefillReserve(none, world, {}, false, 1.0f / 60.0f);
    EXPECT_NEAR(cw.refillTokens[0], 6.0f, 1e-3f);
}

// Only the first group sleeps, so the pass has one candidate. At 100 blocks it wakes where it lies
// for free; at 140 it is placed elsewhere and pays one token.
TEST(Refill, AGroupAsleepInPlaceWakesThereWhenNearElseIsMovedForAToken)
{
    struct Case {
        float distance;
        bool inPlace;
    };
    for (const Case c : {Case{100.0f, true}, Case{140.0f, false}}) {
        RefillScene scene;
        for (std::size_t i = 0; i < 2; ++i) {
            Creature& record = scene.cw.creatures[i];
            record.awake = 0;
            record.asleepInPlace = 1;
            record.position = {c.distance, 65.0f, 0.5f};
        }
        scene.cw.refillTokens[0] = 5.0f;
        scene.cw.refillAnchor = scene.cw.playerPos;
        scene.cw.RefillReserve(scene.species, scene.world, scene.cw.playerPos, false, 1.0f / 60.0f);
        const Creature& leader = scene.cw.creatures[0];
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(leader.awake, 1);
        EXPECT_EQ(scene.cw.report.wokenInPlace, c.inPlace ? 1u : 0u);
        EXPECT_EQ(leader.position.x == c.distance, c.inPlace);
        // The step itself earns 4/60, about 0.07, so the real values are near 5.07 and 4.07; the
        // tolerance covers that.
        EXPECT_NEAR(scene.cw.refillTokens[0], c.inPlace ? 5.0f : 4.0f, 0.1f);
    }
}

// The sample offers plains everywhere, so a spot is chosen, and then placement fails for lack of
// ground. This separates a failed placement from a lack of habitat.
TEST(Refill, FailedPlacementsBackOffThreeSecondsTwiceThenFortyFive)
{
    RefillScene scene;
    // Habitat on every sampled column, but no loaded column to stand on.
    World bare;
    bare.generator = std::make_unique<world_testing::FakeColumnSource>();
    static_cast<world_testing::FakeColumnSource&>(*bare.generator).sample = [](std::int32_t, std::int32_t) {
        return Ground(kPlains, kPlains);
    };
    for (Creature& record : scene.cw.creatures) {
        if (record.faunaSlot == 0) record.awake = 0;
    }
    scene.cw.refillAnchor = scene.cw.playerPos;
    const float waits[] = {3.0f, 3.0f, 45.0f};
    for (float wait : waits) {
        scene.cw.refillTokens[0] = 1.0f;
        // Moves the clock to the moment the group is due again, and the cursor back to it, so each
        // pass retries the same group. The zero time step keeps the clock and the single token as
        // set here.
        scene.cw.reserveClock = scene.cw.creatures[0].nextTryTime;
        scene.cw.refillCursor = 0;
        scene.cw.RefillReserve(scene.species, bare, scene.cw.playerPos, false, 0.0f);
        EXPECT_EQ(scene.cw.creatures[0].nextTryTime, scene.cw.reserveClock + wait);
    }
    EXPECT_EQ(scene.cw.creatures[0].failures, 3);
    EXPECT_EQ(scene.cw.report.reserveFailures, 3u);
    // Three failures of one group merge into one entry with count 3, and triedGroups likewise
    // lists that group once, while reserveFailures counts each attempt.
    ASSERT_EQ(scene.cw.report.failedGroups.size(), 1u);
    EXPECT_EQ(scene.cw.report.failedGroups[0].count, 3u);
    EXPECT_EQ(scene.cw.report.triedGroups.size(), 1u);
}

// The shortest time dead in the group decides. At level 44 the wait is 45: 50 and 30 stay down, 50
// and 46 return. At level 45 the wait is 25: 30 and 26 return, 30 and 24 do not.
TEST(Refill, AFallenGroupReturnsOnlyWhenEveryMemberWaitedLongEnough)
{
    struct Case {
        std::int32_t level;
        float firstDead, secondDead;
        bool back;
    };
    const Case cases[] = {{44, 50.0f, 30.0f, false}, {44, 50.0f, 46.0f, true}, {45, 30.0f, 26.0f, true},
                          {45, 30.0f, 24.0f, false}};
    for (const Case& c : cases) {
        RefillScene scene;
        scene.cw.zoneLevel = c.level;
        for (Creature& record : scene.cw.creatures) {
            if (record.faunaSlot == 0) record.awake = 0;
        }
        scene.cw.creatures[0].removed = 1;
        scene.cw.creatures[0].deadTime = c.firstDead;
        scene.cw.creatures[1].removed = 1;
        scene.cw.creatures[1].deadTime = c.secondDead;
        scene.cw.refillTokens[0] = 12.0f;
        scene.cw.refillAnchor = scene.cw.playerPos;
        // The zero time step keeps the dead times exactly as the case gives them.
        scene.cw.RefillReserve(scene.species, scene.world, scene.cw.playerPos, false, 0.0f);
        SCOPED_TRACE(testing::Message() << c.level << ": " << c.firstDead << ", " << c.secondDead);
        EXPECT_EQ(scene.cw.creatures[0].removed == 0, c.back);
        EXPECT_EQ(scene.cw.creatures[1].removed == 0, c.back);
    }
}

// Reviving here only makes the fallen due: they stay in the list with a dead time far above either
// wait, and a later refill pass can bring them back. Guests' creatures and one-off ones keep their
// own time.
TEST(Refill, AMenhirRestFreesOnlyTheHostsFallen)
{
    RefillScene scene;
    scene.cw.creatures[0].removed = 1;
    scene.cw.creatures[1].removed = 1;
    scene.cw.creatures[1].ownerSlot = 3;
    scene.cw.creatures[2].removed = 1;
    scene.cw.creatures[2].oneOff = 1;
    const std::size_t placeholders = kFaunaGroups * kFaunaGroupSize;
    // Record 0 plus the 64 unused fauna placeholders, which also count as removed records of the
    // host: 65 in all.
    EXPECT_EQ(scene.cw.ReviveFallen(), 1u + placeholders);
    EXPECT_EQ(scene.cw.creatures[0].deadTime, 1000000.0f);
    EXPECT_EQ(scene.cw.creatures[1].deadTime, 0.0f);
    EXPECT_EQ(scene.cw.creatures[2].deadTime, 0.0f);
    EXPECT_EQ(scene.cw.ReviveFallen(), 0u) << "already due";
}

// At x 150 the ground is loaded, so the group is not taken over by the host and goes to sleep. At
// x 400 there is no column under it, and it is placed anew although its owner has no track.
TEST(Leash, AGuestsWalkerOverAnUnreadySectionIsBroughtToTheHost)
{
    struct Case {
        float x;  // of the strayed group; columns end at 191
        bool placed;
    };
    for (const Case c : {Case{150.0f, false}, Case{400.0f, true}}) {
        RefillScene scene;
        // A guest with no active track owns the first group.
        scene.cw.creatures[0].ownerSlot = 5;
        scene.cw.creatures[1].ownerSlot = 5;
        scene.cw.creatures[0].position = {c.x, 65.0f, 0.5f};
        const CreaturePassStep step{scene.world, scene.species, 1.0f / 60.0f, false, false, false};
        SCOPED_TRACE(c.x);
        EXPECT_EQ(PlaceGroupAgain(scene.cw, step, 0), c.placed);
        EXPECT_EQ(scene.cw.creatures[0].awake != 0, c.placed) << "a group that cannot be placed sleeps";
    }
}

// The target is 24 per unit of draw distance with a lower bound: a factor of 0.25 would give 6 but
// yields 8.
TEST(BringNear, TargetFollowsTheDrawDistance)
{
    const std::pair<float, std::uint32_t> cases[] = {{0.25f, 8}, {1.0f, 24}, {2.0f, 48}};
    for (const auto& [factor, target] : cases) EXPECT_EQ(BringNearTarget(factor), target) << factor;
}

// Every rejected species is a copy of the accepted one with one field changed, so each rule is
// tested alone: no count, a boss, a guide, a faction member, no biome list. Only index 0 may
// remain.
TEST(FaunaTable, CountsEachWildSpeciesOncePerCellAndSaturates)
{
    CreatureWorld cw;
    SpeciesList list;
    CreatureSpecies forest = Meadow::Walker(6, 2);
    forest.spawnBiomes = 1u << kForest;
    list.push_back(forest);
    CreatureSpecies none = forest;
    none.spawnCount = 0;
    list.push_back(none);
    CreatureSpecies boss = forest;
    boss.boss.present = true;
    list.push_back(boss);
    CreatureSpecies guide = forest;
    guide.npcGuide = true;
    list.push_back(guide);
    CreatureSpecies member = forest;
    member.factionId = "guardia";
    list.push_back(member);
    CreatureSpecies anywhere = forest;
    anywhere.spawnBiomes = ~std::uint64_t{0};  // no biome list: never a wildcard
    list.push_back(anywhere);
    cw.BuildFaunaTable(list);

    EXPECT_EQ(cw.faunaSpecies, (std::vector<std::uint32_t>{0}));
    // Base and zone are both forest, yet the species adds its 6 once. The next two cells show that
    // either half matching is enough.
    EXPECT_EQ(cw.faunaTable[kForest * 64 + kForest], 6);
    EXPECT_EQ(cw.faunaTable[kForest * 64 + kFlowerMeadow], 6);
    EXPECT_EQ(cw.faunaTable[kPlains * 64 + kForest], 6);
    EXPECT_EQ(cw.faunaTable[kPlains * 64 + kPlains], 0);

    // 1100 species of 64 make 70400, more than a 16-bit cell holds, so the sum has to stop at
    // 65535 instead of wrapping to a small number.
    SpeciesList crowd(1100, forest);
    for (CreatureSpecies& kind : crowd) kind.spawnCount = 64;
    cw.BuildFaunaTable(crowd);
    EXPECT_EQ(cw.faunaTable[kForest * 64 + kForest], 65535);

    // Building from an empty list must wipe the previous counts, not just add nothing to them.
    cw.BuildFaunaTable({});
    EXPECT_TRUE(cw.faunaSpecies.empty());
    EXPECT_EQ(cw.faunaTable[kForest * 64 + kForest], 0);
}

// The zone comes first and the base second, with a single name when the two agree. The key 3 * 64
// + 50 shows that zone id 50 is printed as plains.
TEST(FaunaTable, CellNames)
{
    const std::pair<std::uint16_t, const char*> cases[] = {
        {kPlains * 64 + kFlowerMeadow, "flower_meadow/plains"}, {0, "ocean"}, {kForest * 64 + kForest, "forest"},
        {kForest * 64 + 50, "plains/forest"}};
    for (const auto& [key, name] : cases) EXPECT_EQ(BiomeCellName(key), name) << key;
}

// The fauna of a refreshed host over a meadow of one cell.
struct FaunaScene : Meadow {
    // Four creatures in groups of 3 put a count of 4 in the plains cell, few enough for the
    // spawner to add more. The reset also creates the placeholders it fills.
    FaunaScene()
    {
        species.push_back(Walker(4, 3));
        cw.hour = 12.0f;
        cw.ResetPopulation(species, world, cw.playerPos);
    }
    // Fauna records exist from the start as removed placeholders, so only those with removed
    // cleared are live.
    std::size_t LiveFauna() const
    {
        std::size_t n = 0;
        for (const Creature& record : cw.creatures) n += record.faunaSlot != 0 && record.removed == 0 ? 1 : 0;
        return n;
    }
};

TEST(Fauna, ARefreshFillsFreeGroupsInThePoorestCell)
{
    FaunaScene scene;
    scene.cw.SpawnFauna(scene.species, scene.world, scene.cw.playerPos, true, false, 1.0f / 60.0f);
    // Two groups per refresh at walking speed, each of the species' group of 3.
    EXPECT_EQ(scene.LiveFauna(), 6u);
    for (const Creature& record : scene.cw.creatures) {
        if (record.faunaSlot == 0 || record.removed != 0) continue;
        EXPECT_EQ(record.awake, 1);
        EXPECT_EQ(record.faunaCell, kPlains * 64 + kPlains);
        EXPECT_EQ(record.scale, 1.0f);
    }
    // The refresh flag is now false while free groups and room in the cell remain, so an unchanged
    // count of 6 is due to the flag alone.
    scene.cw.SpawnFauna(scene.species, scene.world, scene.cw.playerPos, false, false, 1.0f / 60.0f);
    EXPECT_EQ(scene.LiveFauna(), 6u) << "only on a refresh";
}

TEST(Fauna, WellPopulatedCellsAndUndergroundPlayersGetNone)
{
    {
        FaunaScene scene;
        // Written straight into the table after the reset, so the cell looks full without creating
        // any creatures.
        scene.cw.faunaTable[kPlains * 64 + kPlains] = kFaunaWellPopulated;
        scene.cw.SpawnFauna(scene.species, scene.world, scene.cw.playerPos, true, false, 1.0f / 60.0f);
        EXPECT_EQ(scene.LiveFauna(), 0u);
    }
    {
        FaunaScene scene;
        // One short of the limit still admits a group. Its 3 members take the cell past the limit,
        // so the second group of the same refresh is not made: 3 live, not 6.
        scene.cw.faunaTable[kPlains * 64 + kPlains] = kFaunaWellPopulated - 1;
        scene.cw.SpawnFauna(scene.species, scene.world, scene.cw.playerPos, true, false, 1.0f / 60.0f);
        EXPECT_EQ(scene.LiveFauna(), 3u) << "the first group fills the cell to 55";
    }
    {
        FaunaScene scene;
        // The cell holds only 4 here, so the underground flag is the sole reason for getting none.
        scene.cw.SpawnFauna(scene.species, scene.world, scene.cw.playerPos, true, true, 1.0f / 60.0f);
        EXPECT_EQ(scene.LiveFauna(), 0u);
    }
}

}  // namespace
}  // namespace creatures
