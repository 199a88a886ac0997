/*
 * Steps a CreatureWorld by hand at sixty steps a second and checks what one Tick, or a counted run
 * of them, leaves in the creature records. The fixture holds the block world, the species table
 * and the player position. A test adds records, overwrites the timers or flags that matter to it,
 * ticks, and reads the same records back by index. Timed rules are measured by counting steps and
 * multiplying by the step length. Table-driven tests clear the creature list before each case, so
 * one case cannot influence the next through its records. The host and a joined client take
 * different paths through Tick, and both are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using world_testing::AddColumn;

// Seconds per step. Step counts in the tests convert through it, so 90 steps are 1.5 s and 360
// steps are 6 s.
constexpr float kStep = 1.0f / 60.0f;

// Indices into the fixture's species table. The last entry sizes the table, so a new species goes
// before it and also needs its row filled in SetUp. The enum is unscoped so that its values pass
// directly as the uint32 index of a record.
enum SpeciesSlot : std::uint32_t { kPassive, kHostile, kBoss, kShooter, kSpeciesCount };

// A stone floor up to y 63 over the column x, z 0..31, and a species of each temper.
struct TickScene : ::testing::Test {
    World world;
    std::vector<game::CreatureSpecies> species;
    CreatureWorld creatures;
    // Sits 8 blocks from (8.5, 8.5) on both x and z, about 11.3 blocks in a straight line. That is
    // beyond the 10 blocks at which a plain hostile starts a chase, so tests that need a nearer or
    // farther player move it.
    Vector3 player{16.5f, 64.0f, 16.5f};

    void SetUp() override
    {
        AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= 63 ? blocks::kStone : blocks::kAir;
        });
        species.resize(kSpeciesCount);
        // Every entry gets its defaults first. The lines below change just the fields that set one
        // species apart, so an entry initialised after them could lose its settings.
        for (game::CreatureSpecies& s : species) game::InitCreatureSpecies(s);
        species[kPassive].id = "ciervo";
        species[kHostile].id = "bandido";
        species[kHostile].name = "Bandido";
        species[kHostile].temper = game::Temper::kHostile;
        species[kBoss].id = "coloso";
        species[kBoss].boss.present = true;
        species[kShooter].id = "ballestero";
        species[kShooter].rangedRange = 20.0f;
        // The world keeps a pointer to the fixture's vector, so both share one table and a test
        // that edits a species later changes what the world sees.
        creatures.species = &species;
    }

    // Appends one awake, grounded record and returns its index in the list, not its id. An index
    // past the table is allowed: the record is then initialised from the last species but still
    // carries the index that was asked for.
    std::uint32_t Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        creatures.InitCreature(creature, species[std::min<std::uint32_t>(speciesIndex, kSpeciesCount - 1)]);
        // Set again after InitCreature so that the record holds the requested index whatever the
        // initialisation leaves there. For index 7 the species used is number 3, the clamp's upper
        // limit, while the record says 7.
        creature.speciesIndex = speciesIndex;
        // Position, previous position and body position start out equal, so the first step sees no
        // movement that a test did not ask for.
        creature.position = at;
        creature.prevPosition = at;
        creature.body.position = at;
        creature.body.onGround = 1;
        // The group id is the record's own index, so each creature begins in a group of its own. A
        // test that wants companions copies one id to the others.
        creature.groupId = static_cast<std::int32_t>(creatures.creatures.size());
        creature.awake = 1;
        creatures.creatures.push_back(creature);
        return static_cast<std::uint32_t>(creatures.creatures.size() - 1);
    }

    // The reference points into the vector, and a later Add may reallocate it. The tests therefore
    // call At again for each access and hold on to the index alone.
    Creature& At(std::uint32_t index) { return creatures.creatures[index]; }
    void Tick() { creatures.Tick(kStep, world, species, player, 12.0f); }
};

// Counts the recent log lines that contain the text anywhere in them, so prefixes added by the
// logger do not matter. Callers compare two counts, since earlier output may already hold the same
// text.
std::size_t CountLogLines(const std::string& needle)
{
    const std::vector<std::string> lines = GetRecentLogLines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(needle) != std::string::npos; }));
}

// Follows one boss through a stun, the immunity after it and the next stun. The first stun of 3 s
// is halved and ends near step 90. Immunity then lasts 360 steps, to about step 450. The middle
// loop stops at 445 and the last stun comes at 470, which keeps both checks clear of the exact
// boundary.
TEST_F(TickScene, ABossStunIsCutToHalfASecondAndHalfAndNoneHoldsForSixSecondsAfter)
{
    const std::uint32_t boss = Add(kBoss, {8.5f, 64.0f, 8.5f});
    At(boss).stats.frozenTimer = 3.0f;
    At(boss).stats.stunTimer = 3.0f;

    std::int32_t stunnedSteps = 0;
    // Shared by all three loops, so the limits 100, 445 and 470 count steps from the start of the
    // test.
    std::int32_t step = 0;
    for (; step < 100; ++step) {
        Tick();
        if (At(boss).stats.frozenTimer > 0.0f) ++stunnedSteps;
    }
    EXPECT_NEAR(stunnedSteps, 90, 1);  // 1.5 s

    // Every stun in the 6 s after the first one ended is thrown off in the step it lands.
    for (; step < 445; ++step) {
        At(boss).stats.frozenTimer = 3.0f;
        At(boss).stats.stunTimer = 3.0f;
        Tick();
        // Asserted, not expected, so the first step at which a stun holds stops the test and is
        // named, where expecting would repeat the failure hundreds of times.
        ASSERT_EQ(At(boss).stats.frozenTimer, 0.0f) << step;
    }
    for (; step < 470; ++step) Tick();
    At(boss).stats.frozenTimer = 3.0f;
    At(boss).stats.stunTimer = 3.0f;
    Tick();
    // The fresh 3 s stun is halved to 1.5 s again. The lower limit leaves room for the step that
    // has just run, which may already have taken 1/60 s off.
    EXPECT_GT(At(boss).stats.frozenTimer, 1.4f);
    EXPECT_LE(At(boss).stats.frozenTimer, 1.5f);
}

// Puts a boss on either side of a quarter of its health. At 0.2 the stun is gone after one step
// and the speed factor goes from 0.5 back to 1. At 0.3 both the stun and the slowdown remain.
TEST_F(TickScene, ABossInItsLastQuarterOfHealthCannotStayStunned)
{
    struct Case {
        float healthShare;
        bool stunHolds;
        float speedAfter;
    };
    const Case cases[] = {{0.2f, false, 1.0f}, {0.3f, true, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.healthShare);
        creatures.creatures.clear();
        const std::uint32_t boss = Add(kBoss, {8.5f, 64.0f, 8.5f});
        At(boss).stats.health = c.healthShare * At(boss).stats.maxHealth;
        At(boss).stats.speedFactor = 0.5f;
        At(boss).stats.frozenTimer = 3.0f;
        At(boss).stats.stunTimer = 3.0f;
        Tick();
        EXPECT_EQ(At(boss).stats.frozenTimer > 0.0f, c.stunHolds);
        EXPECT_FLOAT_EQ(At(boss).stats.speedFactor, c.speedAfter);
    }
}

// Checks the two leashes on a chasing villager: its own distance from home and its target's
// distance from home. Either one ends the chase, sets a 10 s wait and restores full health. A
// running pursuit timer, as a rally gives, suspends both.
TEST_F(TickScene, AChasingVillagerLeashedToItsHomeGivesUpAndHeals)
{
    struct Case {
        const char* name;
        float homeDistance;   // from the villager
        float pursuit;        // a rally's chase timer
        float playerFromHome; // the target's distance from home
        bool givesUp;
    };
    // The villager's own limit lies between 41 and 43 blocks, the target's between 40 and 85. In
    // the first case home is at x -34.5 and the player at 5.5, just 3 blocks from the villager, so
    // it is the distance from home that ends the chase and not a lost target.
    const Case cases[] = {
        {"43 from home", 43.0f, 0.0f, 40.0f, true},
        {"41 from home", 41.0f, 0.0f, 40.0f, false},
        {"rallied, 43 from home", 43.0f, 5.0f, 40.0f, false},
        {"target 85 from home", 1.0f, 0.0f, 85.0f, true},
        {"rallied, target 85 from home", 1.0f, 5.0f, 85.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        const std::uint32_t villager = Add(kPassive, {8.5f, 64.0f, 8.5f});
        At(villager).villager = 1;
        At(villager).homePoint = {8.5f - c.homeDistance, 64.0f, 8.5f};
        At(villager).chaseTimer = 5.0f;
        At(villager).pursuitTimer = c.pursuit;
        // Half health makes the healing visible. A villager at full health would pass that check
        // without being healed.
        At(villager).stats.health = 0.5f * At(villager).stats.maxHealth;
        player = {At(villager).homePoint.x + c.playerFromHome, 64.0f, 8.5f};
        Tick();
        EXPECT_EQ(At(villager).chaseTimer <= 0.0f, c.givesUp);
        if (c.givesUp) {
            EXPECT_FLOAT_EQ(At(villager).coolDown, 10.0f);
            EXPECT_EQ(At(villager).stats.health, At(villager).stats.maxHealth);
        }
    }
}

// A villager takes fright from another creature's chase, not from its mere presence. Each failing
// case changes one condition of the first: distance, chasing, awake or removed. The distances of
// 10 and 20 blocks lie on either side of the limit.
TEST_F(TickScene, AVillagerTakesFrightOnlyFromALivingAwakeChaserWithinFourteenBlocks)
{
    struct Case {
        const char* name;
        float offset;  // of the other creature, east of the villager
        bool chasing;
        bool awake;
        bool removed;
        bool frightened;
    };
    const Case cases[] = {
        {"a chaser ten blocks away", 10.0f, true, true, false, true},
        {"a chaser twenty blocks away", 20.0f, true, true, false, false},
        {"a creature ten blocks away that chases nobody", 10.0f, false, true, false, false},
        {"a sleeping chaser ten blocks away", 10.0f, true, false, false, false},
        {"a dead chaser ten blocks away", 10.0f, true, true, true, false},
    };
    species[kPassive].factionRole = game::FactionRole::kVillager;
    player = {400.0f, 64.0f, 400.0f};  // far away: nobody chases the player
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        const std::uint32_t villager = Add(kPassive, {4.5f, 64.0f, 8.5f});
        At(villager).villager = 1;
        // Starting at exactly zero separates the two outcomes after one step: fright sets the
        // timer to 6, and without fright it runs below zero.
        At(villager).fearTimer = 0.0f;
        const std::uint32_t other = Add(kHostile, {4.5f + c.offset, 64.0f, 8.5f});
        At(other).chaseTimer = c.chasing ? 5.0f : 0.0f;
        At(other).awake = c.awake ? 1 : 0;
        At(other).removed = c.removed ? 1 : 0;
        Tick();
        if (c.frightened) {
            EXPECT_FLOAT_EQ(At(villager).fearTimer, 6.0f);
        } else {
            EXPECT_LT(At(villager).fearTimer, 0.0f);
        }
    }
}

// Drives one villager over its leash, then measures the time until it chases again. It is made
// hostile here because a passive creature near the player starts no chase by itself, and the loop
// would then run to its limit.
TEST_F(TickScene, ALeashedVillagerWaitsTenSecondsBeforeItChasesAgain)
{
    species[kPassive].temper = game::Temper::kHostile;
    const std::uint32_t villager = Add(kPassive, {8.5f, 64.0f, 8.5f});
    At(villager).villager = 1;
    At(villager).homePoint = {8.5f - 43.0f, 64.0f, 8.5f};
    At(villager).chaseTimer = 5.0f;
    player = {12.5f, 64.0f, 8.5f};
    Tick();
    ASSERT_LE(At(villager).chaseTimer, 0.0f);

    At(villager).homePoint = At(villager).position;  // home again: only the wait holds it back
    // Starts at one because the step that ended the chase already counts towards the wait. The
    // limit of 1200 steps, 20 s, ends the loop if the chase never resumes.
    std::int32_t steps = 1;
    while (At(villager).chaseTimer <= 0.0f && steps < 1200) {
        Tick();
        ++steps;
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 10.0f, 3.0f * kStep);
}

// The distance limit lies between 199 and 201 blocks, and the floor of the world between -447 and
// -449. Being persistent cancels the distance rule but not the floor rule, as a creature below the
// world goes in both cases.
TEST_F(TickScene, AOneOffFarFromEveryPlayerLeavesTheWorldUnlessPersistent)
{
    struct Case {
        const char* name;
        float playerDistance;
        float y;
        std::uint8_t persistent;
        bool removed;
    };
    const Case cases[] = {
        {"201 blocks away", 201.0f, 64.0f, 0, true},
        {"199 blocks away", 199.0f, 64.0f, 0, false},
        {"persistent, 201 blocks away", 201.0f, 64.0f, 1, false},
        {"below the world", 4.0f, -449.0f, 0, true},
        {"persistent, below the world", 4.0f, -449.0f, 1, true},
        {"persistent, just above the bottom", 4.0f, -447.0f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        const std::uint32_t index = Add(kPassive, {8.5f, c.y, 8.5f});
        At(index).oneOff = 1;
        At(index).ordinary = 1;
        At(index).persistent = c.persistent;
        player = {8.5f + c.playerDistance, 64.0f, 8.5f};
        Tick();
        ASSERT_EQ(creatures.creatures.size(), 1u);  // the host keeps the record
        EXPECT_EQ(At(index).removed != 0, c.removed);
        // A creature that leaves the world is put to sleep in the same step in which it is marked
        // removed.
        EXPECT_EQ(At(index).awake == 0, c.removed);
        // Time since death starts from zero in the step of removal and has not yet advanced.
        if (c.removed) EXPECT_EQ(At(index).deadTime, 0.0f);
    }
}

// On a joined client Tick does little beyond aging dead records, erasing them and following
// snapshots. The test fills the outputs of the host's work with marker values and checks that they
// survive the whole run.
TEST_F(TickScene, AJoinedClientDropsADeadRecordTwoSecondsAfterDeathAndSimulatesNothing)
{
    creatures.joinedClient = 1;
    game::CombatRules rules;
    // The rules are supplied on purpose. Without them the hordes would not run on a host either,
    // and the untouched horde shot would prove nothing about clients.
    creatures.combatRules = &rules;
    const std::uint32_t dead = Add(kHostile, {8.5f, 64.0f, 8.5f});
    At(dead).removed = 1;
    const std::uint32_t living = Add(kHostile, {10.5f, 64.0f, 8.5f});
    // With the snapshot at the creature's own position there is no gap to close, so following it
    // does not move the record.
    At(living).snapshotPos = At(living).position;
    // The id is taken now because erasing the dead record at index 0 shifts the living one down,
    // so its old index no longer finds it.
    const EntityId livingId = At(living).id;
    // Values a running AI pass would replace: a count of -1 and a list naming creature 7, which is
    // not in the scene.
    creatures.aiCount = -1;
    creatures.aiRan = {7u};
    creatures.hordeShots.push_back(HordeShot{});
    const float trackTimer = creatures.trackTimer;

    std::int32_t steps = 0;
    while (creatures.creatures.size() == 2 && steps < 600) {
        Tick();
        ++steps;
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 2.0f, 2.0f * kStep);
    ASSERT_EQ(creatures.creatures.size(), 1u);
    EXPECT_EQ(creatures.creatures[0].id, livingId);
    // No chase, no AI, no track, no hordes.
    EXPECT_EQ(creatures.creatures[0].chaseTimer, 0.0f);
    EXPECT_EQ(creatures.aiCount, -1);
    EXPECT_EQ(creatures.aiRan.size(), 1u);
    EXPECT_EQ(creatures.trackTimer, trackTimer);
    EXPECT_EQ(creatures.hordeShots.size(), 1u);
}

// A client closes part of the gap to the snapshot each step. The gap here is 1 block along x, so
// one step moves the creature from 8.5 to 8.7.
TEST_F(TickScene, AJoinedClientFollowsTheSnapshotAndWalksAMovingRecord)
{
    creatures.joinedClient = 1;
    const std::uint32_t index = Add(kPassive, {8.5f, 64.0f, 8.5f});
    At(index).snapshotPos = {9.5f, 64.0f, 8.5f};
    At(index).moving = 1;
    At(index).view.yaw = 0.0f;
    Tick();
    // A twelfth of the way per step at 60 steps a second is a fifth of the gap.
    EXPECT_NEAR(At(index).position.x, 8.5f + 0.2f, 1e-4f);
    // The body follows the record exactly. Were it left behind, code that reads the body would
    // find the creature at its old place.
    EXPECT_EQ(At(index).body.position.x, At(index).position.x);
    // A moving record gets its species' speed along its facing, and at yaw 0 that is the positive
    // z direction.
    EXPECT_FLOAT_EQ(At(index).velocity.z, species[kPassive].speed);
}

TEST_F(TickScene, AJoinedClientLeadsACreatureByTheGapBetweenTheMovesItHears)
{
    struct Case {
        float interval;  // between its last two moves heard
        float lead;
    };
    for (const Case c : {Case{0.05f, 0.12f}, Case{0.2f, 0.2f}, Case{0.25f, 0.25f}}) {
        creatures.creatures.clear();
        creatures.joinedClient = 1;
        const std::uint32_t index = Add(kPassive, {8.5f, 64.0f, 8.5f});
        At(index).snapshotPos = At(index).position;
        At(index).snapshotVel = {2.0f, 0.0f, 0.0f};
        At(index).snapshotInterval = c.interval;
        // Each step leaves four fifths of the remaining gap, so after 60 steps almost nothing is
        // left and the position can be compared with the target itself.
        for (std::int32_t step = 0; step < 60; ++step) Tick();
        EXPECT_NEAR(At(index).position.x, 8.5f + 2.0f * c.lead, 0.01f) << c.interval << " s apart";
    }
}

// On the host a removed record stays in the list and its time since death keeps counting. After
// 300 steps it reads 5 s, well past the 2 s at which a client erases it. The small tolerance
// covers rounding from summing 300 steps.
TEST_F(TickScene, TheHostNeverErasesARecord)
{
    const std::uint32_t dead = Add(kHostile, {8.5f, 64.0f, 8.5f});
    At(dead).removed = 1;
    Add(kPassive, {10.5f, 64.0f, 8.5f});
    for (std::int32_t step = 0; step < 300; ++step) Tick();
    ASSERT_EQ(creatures.creatures.size(), 2u);
    EXPECT_NEAR(At(dead).deadTime, 5.0f, 1e-3f);
}

// Starts thirteen separate guard chases and expects twelve log lines. The last chase must still
// begin, since the limit applies to the log and not to the guard.
TEST_F(TickScene, TheGuardLogStopsAfterTwelveLines)
{
    creatures.alarmedCities.push_back(77);
    // The default player is about 11.3 blocks from the guard, which the line gives as 11. Moving
    // either of them changes the expected text.
    const std::string line = "Guardia: Bandido va a por el buscado (a 11 bloques)";
    const std::size_t before = CountLogLines(line);
    for (std::int32_t chase = 0; chase < 13; ++chase) {
        // Each round needs a fresh guard, because one that is already chasing would not start a
        // new chase. The line counter belongs to the world, so clearing the records does not reset
        // it.
        creatures.creatures.clear();
        const std::uint32_t guard = Add(kPassive, {8.5f, 64.0f, 8.5f});
        At(guard).guard = 1;
        At(guard).cityKey = 77;
        // The log line carries the name of the guard's species, and the passive species has none
        // set in SetUp.
        species[kPassive].name = "Bandido";
        Tick();
        ASSERT_EQ(At(guard).chaseTimer, 12.0f) << chase;
    }
    EXPECT_EQ(creatures.guardLogCount, 12u);
    EXPECT_EQ(CountLogLines(line) - before, 12u);
}

// Each case ticks once and asks whether a chase began. A plain hostile reaches less than 10
// blocks, a one-off farther, and a hostile villager to somewhere between 19 and 21.
TEST_F(TickScene, ChasesStartWithinTheReachOfEachKindOfCreature)
{
    struct Case {
        const char* name;
        std::uint32_t speciesIndex;
        std::uint8_t oneOff;
        std::uint8_t villager;
        float distance;
        float rise;
        bool chases;
    };
    // The hostile 8 blocks above is only about 8.2 blocks away in a straight line, so height alone
    // rules it out. The encounter ignores height: it chases across 27 blocks with the player 40
    // blocks higher.
    const Case cases[] = {
        {"hostile at 9.9", kHostile, 0, 0, 9.9f, 0.0f, true},
        {"hostile at 10", kHostile, 0, 0, 10.0f, 0.0f, false},
        {"hostile 8 above", kHostile, 0, 0, 2.0f, 8.0f, false},
        {"passive near", kPassive, 0, 0, 2.0f, 0.0f, false},
        {"encounter at 27", kPassive, 1, 0, 27.0f, 40.0f, true},
        {"hostile villager at 19", kHostile, 0, 1, 19.0f, 0.0f, true},
        {"hostile villager at 21", kHostile, 0, 1, 21.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        const std::uint32_t index = Add(c.speciesIndex, {8.5f, 64.0f, 8.5f});
        At(index).oneOff = c.oneOff;
        At(index).villager = c.villager;
        // Home is where the creature stands, so the villager cases are not ended by the leash.
        At(index).homePoint = At(index).position;
        player = {8.5f + c.distance, 64.0f + c.rise, 8.5f};
        Tick();
        EXPECT_EQ(At(index).chaseTimer > 0.0f, c.chases);
    }
}

// The same leftover shot is ticked twice. Without combat rules it stays in the list, and once
// rules are set the next tick clears it.
TEST_F(TickScene, WithoutCombatRulesTheHordesDoNotRun)
{
    Add(kPassive, {8.5f, 64.0f, 8.5f});
    creatures.hordeShots.push_back(HordeShot{});
    Tick();
    EXPECT_EQ(creatures.hordeShots.size(), 1u);

    game::CombatRules rules;
    creatures.combatRules = &rules;
    Tick();
    EXPECT_TRUE(creatures.hordeShots.empty());
}

TEST_F(TickScene, AnIdleCreatureBeyondSightFreezesAndAFarGroupThatCannotBePlacedSleeps)
{
    // The sight radius of a species drawn to 64 blocks is 72.
    const std::uint32_t near = Add(kPassive, {8.5f, 64.0f, 8.5f});
    const std::uint32_t frozen = Add(kPassive, {8.5f, 64.0f, 8.5f});
    const std::uint32_t far = Add(kPassive, {8.5f, 64.0f, 8.5f});
    const std::uint32_t farMate = Add(kPassive, {9.5f, 64.0f, 8.5f});
    const std::uint32_t farDead = Add(kPassive, {9.5f, 64.0f, 8.5f});
    At(farMate).groupId = At(far).groupId;
    At(farMate).followIndex = static_cast<std::int32_t>(far);
    At(farDead).groupId = At(far).groupId;
    At(farDead).removed = 1;
    // Record and body are moved together, since Add placed both and a step must not find them 100
    // blocks apart.
    At(frozen).position.x = At(frozen).body.position.x = 8.5f + 100.0f;
    At(far).position.x = At(far).body.position.x = 8.5f + 140.0f;
    At(farMate).position.x = At(farMate).body.position.x = 9.5f + 140.0f;
    At(frozen).velocity = {1.0f, 0.0f, 0.0f};
    player = {8.5f, 64.0f, 8.5f};
    Tick();

    EXPECT_EQ(creatures.aiCount, 1);
    ASSERT_EQ(creatures.aiRan.size(), 1u);
    EXPECT_EQ(creatures.aiRan[0], near);
    // A frozen creature stays awake and only loses its velocity, whereas a sleeping one has its
    // awake flag cleared.
    EXPECT_EQ(At(frozen).awake, 1);
    EXPECT_EQ(At(frozen).velocity.x, 0.0f);
    EXPECT_EQ(At(far).awake, 0);
    EXPECT_EQ(At(farMate).awake, 0);
    EXPECT_EQ(At(farDead).awake, 1);  // the dead are left as they are
    EXPECT_EQ(creatures.ownerCounts[0], 0u);
    EXPECT_EQ(creatures.ownerCounts[1], 1u);
    // The two are the creature 100 blocks away and the first of the far group. When that one's
    // group is put to sleep, its mate goes with it and is not counted.
    EXPECT_EQ(creatures.frozenCount, 2);  // the mate fell asleep before its turn
}

// Sight is tested against every player, not just the host. The creature beside the first guest is
// 100 blocks from the host and the one beside the last guest 97, so each steps only because of its
// guest.
TEST_F(TickScene, AnIdleCreatureStepsWithinTheSightOfAnyPlayerAndFreezesBeyondThemAll)
{
    // Sight 72 blocks; the guests stand 102 blocks east and 99 west of the host.
    player = {8.5f, 64.0f, 8.5f};
    creatures.remotePlayers = {{110.5f, 64.0f, 8.5f}, {-90.5f, 64.0f, 8.5f}};
    struct Case {
        const char* where;
        Vector3 at;
        bool steps;
    };
    const Case cases[] = {
        {"beside the host", {12.5f, 64.0f, 8.5f}, true},
        {"beside the first guest only", {108.5f, 64.0f, 8.5f}, true},
        {"beside the last guest only", {-88.5f, 64.0f, 8.5f}, true},
        {"100 blocks from the host, 141 from each guest", {8.5f, 64.0f, 108.5f}, false},
    };
    std::vector<std::uint32_t> indices;
    for (const Case& c : cases) {
        indices.push_back(Add(kPassive, c.at));
        At(indices.back()).velocity = {1.0f, 0.0f, 0.0f};
    }
    Tick();

    for (std::size_t k = 0; k < indices.size(); ++k) {
        const bool stepped =
            std::find(creatures.aiRan.begin(), creatures.aiRan.end(), indices[k]) != creatures.aiRan.end();
        EXPECT_EQ(stepped, cases[k].steps) << cases[k].where;
        EXPECT_EQ(At(indices[k]).awake, 1) << cases[k].where;
    }
    EXPECT_EQ(creatures.frozenCount, 1);
    // Index 3 is the creature in no one's sight. It started at 1 block per second, so a zero here
    // comes from the freeze.
    EXPECT_EQ(At(indices[3]).velocity.x, 0.0f) << "frozen where it stands";
}

// The yaw is measured from positive z towards positive x, so a player to the east gives a quarter
// turn. The result lies above -pi and up to pi inclusive: a target of -pi comes out as pi, and
// 3pi/2 wraps to -pi/2.
TEST_F(TickScene, AMountedShooterFacesThePlayerWithItsYawInTheHalfOpenTurn)
{
    struct Case {
        float targetYaw;
        float playerDx;
        float playerDz;
        float yaw;
    };
    const Case cases[] = {
        {4.712389f, 0.0f, 0.0f, -1.5707964f},  // the player on top: the target yaw, wrapped
        {-kPi, 0.0f, 0.0f, kPi},
        {0.0f, 3.0f, 0.0f, 1.5707964f},
        {0.0f, 0.0f, -3.0f, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetYaw);
        creatures.creatures.clear();
        const std::uint32_t index = Add(kShooter, {8.5f, 64.0f, 8.5f});
        At(index).mountedShooter = 1;
        At(index).targetYaw = c.targetYaw;
        player = {8.5f + c.playerDx, 64.0f, 8.5f + c.playerDz};
        Tick();
        EXPECT_NEAR(At(index).Yaw(), c.yaw, 1e-5f);
        EXPECT_GT(At(index).Yaw(), -kPi);
        EXPECT_LE(At(index).Yaw(), kPi);
    }
}

// With the player 6 blocks away and a range of 20, the first step starts a wind-up of 0.6 s, about
// 36 steps. The reload timer then rises above zero, which is how the loop notices that the wind-up
// has ended. The limit of 120 steps stops it if that never happens.
TEST_F(TickScene, AMountedShooterWindsUpThenReloadsForTwoToThreeSeconds)
{
    const std::uint32_t index = Add(kShooter, {8.5f, 64.0f, 8.5f});
    At(index).mountedShooter = 1;
    player = {14.5f, 64.0f, 8.5f};
    Tick();
    EXPECT_FLOAT_EQ(At(index).windUpTimer, 0.6f);
    EXPECT_FLOAT_EQ(At(index).chaseTimer, 2.0f);
    std::int32_t steps = 1;
    while (At(index).reloadTimer <= 0.0f && steps < 120) {
        Tick();
        ++steps;
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.6f + kStep, 2.0f * kStep);
    EXPECT_GE(At(index).reloadTimer, 1.8f);
    EXPECT_LE(At(index).reloadTimer, 3.0f);
}

// Index 7 in a table of four must leave a record untouched, dead or alive. The dead one keeps its
// time since death, and the living one is given running timers that an ordinary step would change.
TEST_F(TickScene, ARecordWhoseSpeciesIsOutOfRangeIsSkippedEntirely)
{
    const std::uint32_t dead = Add(kSpeciesCount + 3, {8.5f, 64.0f, 8.5f});
    At(dead).removed = 1;
    At(dead).deadTime = 1.0f;
    const std::uint32_t living = Add(kSpeciesCount + 3, {8.5f, 64.0f, 8.5f});
    At(living).chaseTimer = 5.0f;
    At(living).lightTimer = 0.0f;
    At(living).stats.frozenTimer = 1.0f;
    const Creature before = At(living);
    Tick();
    EXPECT_EQ(At(dead).deadTime, 1.0f);
    // Comparing the whole record byte by byte catches a change to fields this test does not name.
    EXPECT_EQ(std::memcmp(&At(living), &before, sizeof(Creature)), 0);
    EXPECT_TRUE(creatures.aiRan.empty());
}

// A mixed scene: chasers, idlers, a boss, a shooter, a villager far from home and a stray.
void BuildMixedScene(TickScene& scene)
{
    // Two rows of six, 2 blocks apart along x and 6 along z. Even k are hostile and odd ones
    // passive, so k = 7 is a passive creature at x 4.5, z 10.5.
    for (std::int32_t k = 0; k < 12; ++k) {
        const float x = 2.5f + 2.0f * static_cast<float>(k % 6);
        const float z = 4.5f + 6.0f * static_cast<float>(k / 6);
        scene.Add(k % 2 == 0 ? kHostile : kPassive, {x, 64.0f, z});
    }
    const std::uint32_t boss = scene.Add(kBoss, {20.5f, 64.0f, 20.5f});
    scene.At(boss).stats.frozenTimer = 2.5f;
    const std::uint32_t shooter = scene.Add(kShooter, {24.5f, 64.0f, 4.5f});
    scene.At(shooter).mountedShooter = 1;
    const std::uint32_t villager = scene.Add(kHostile, {26.5f, 64.0f, 26.5f});
    scene.At(villager).villager = 1;
    // Home is 56.5 blocks away, past the 42 or so at which a villager gives up a chase, so the
    // leash has a part in this scene.
    scene.At(villager).homePoint = {-30.0f, 64.0f, 26.5f};
    const std::uint32_t stray = scene.Add(kPassive, {28.5f, 64.0f, 28.5f});
    // Puts the stray at x 178.5. The player walks from 16.5 to about 28.5 during the run and stays
    // some 150 blocks away, well out of sight.
    scene.At(stray).position.x += 150.0f;
}

// Plays the same 600 steps twice in fresh worlds and compares the records byte for byte. Anything
// that feeds the result from outside the records, the seed and the arguments, such as a clock or
// an address, would show up as a difference.
TEST_F(TickScene, TwoIdenticalRunsGiveIdenticalRecords)
{
    BuildMixedScene(*this);
    const std::vector<Creature> start = creatures.creatures;

    auto run = [&](std::vector<Creature>& out, std::uint32_t& seedOut) {
        CreatureWorld other;
        other.creatures = start;
        // The id counter goes along with the copied records, so a creature created during the run
        // cannot repeat an id already in use.
        other.nextId = creatures.nextId;
        for (std::int32_t step = 0; step < 600; ++step) {
            // The player moves 0.02 blocks per step, 1.2 blocks per second, so distances change
            // throughout and creatures can pass in and out of reach.
            const Vector3 at{16.5f + 0.02f * static_cast<float>(step), 64.0f, 16.5f};
            other.Tick(kStep, world, species, at, 12.0f);
        }
        out = other.creatures;
        seedOut = other.seed;
    };
    std::vector<Creature> first;
    std::vector<Creature> second;
    std::uint32_t seedA = 0;
    std::uint32_t seedB = 0;
    run(first, seedA);
    run(second, seedB);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Creature)), 0);
    EXPECT_EQ(seedA, seedB);
    // Equal seeds alone would also be found if nothing had drawn a number, so the seed must have
    // moved from its start.
    EXPECT_NE(seedA, CreatureWorld::kInitialSeed);  // the voices and the shooter drew
}

}  // namespace
}  // namespace creatures
