/*
 * Drives lava burns, bodies pushing each other and the player, and boss leaps by hand in a small
 * fixed world. Each test places creatures through the fixture, calls a CreatureWorld method with a
 * fixed time step and reads back positions, health and counters. Nothing else runs between those
 * calls, so the expected numbers can be worked out on paper. The push pass goes by the list of
 * creatures whose AI ran, so a push test that empties the creatures has to empty that list too, or
 * it would hold indices of creatures that are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

// 30 steps make half a second. 1/60 has no exact float value, so a timer summed from it can run
// out a step early or late; the step counts below allow for that.
constexpr float kStep = 1.0f / 60.0f;

// A stone floor up to y 63, a lava strip at x 4 (its magma at the feet height 64) and a stone
// wall at x 10; species: an ordinary beast, a fire-native one and a boss.
struct PhysicsScene : ::testing::Test {
    World world;
    std::vector<game::CreatureSpecies> species;
    CreatureWorld creatures;

    void SetUp() override
    {
        AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= 63 ? blocks::kStone : blocks::kAir;
        });
        // Both strips cover all 16 blocks in z, so a test can choose z freely without changing its
        // distance to the lava or the wall.
        for (std::int32_t z = 0; z < 16; ++z) {
            PutBlock(world, 4, 64, z, blocks::kMagma);
            for (std::int32_t y = 64; y <= 66; ++y) PutBlock(world, 10, y, z, blocks::kStone);
        }
        species.resize(3);
        for (game::CreatureSpecies& s : species) {
            game::InitCreatureSpecies(s);
            s.width = 0.8f;
            s.height = 1.0f;
        }
        species[0].id = "lobo";
        // The id is the only fire clue this species gets.
        species[1].id = "salamandra_de_fuego";
        species[2].id = "jefe";
        species[2].boss.present = true;
        // The world stores just the address, so the vector has to outlive it. Both are fixture
        // members, and the vector is declared first and so destroyed last.
        creatures.species = &species;
    }

    // Returns an index because push_back may move the creatures already stored, which would leave
    // earlier references dangling. Stats and body are written after InitCreature so that they
    // replace what it set; 1000 health makes a share of 0.08 come out as 80. The index also goes
    // into aiRan, without which the push pass would ignore the creature.
    std::uint32_t Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        creatures.InitCreature(creature, species[speciesIndex]);
        creature.stats.level = 1;
        creature.stats.armor = 0.0f;
        creature.stats.maxHealth = 1000.0f;
        creature.stats.health = 1000.0f;
        creature.body.width = 0.8f;
        creature.body.height = 1.0f;
        creature.body.onGround = 1;
        // The position is held twice, in the creature and in its body, and the two have to start
        // out equal.
        creature.position = at;
        creature.body.position = at;
        creature.awake = 1;
        creatures.creatures.push_back(creature);
        creatures.aiRan.push_back(static_cast<std::uint32_t>(creatures.creatures.size() - 1));
        return static_cast<std::uint32_t>(creatures.creatures.size() - 1);
    }

    Creature& At(std::uint32_t index) { return creatures.creatures[index]; }
};

TEST_F(PhysicsScene, LavaBurnsByShareEveryHalfSecondThenAfterburnsThreeSeconds)
{
    struct Case {
        const char* name;
        std::uint32_t species;
        std::uint8_t oneOff;
        std::uint8_t ordinary;
        float lavaShare;
        float afterShare;
    };
    // The oneOff flag alone brings the low shares, the same as a boss; with ordinary set as well,
    // the full shares return. Of 1000 health, that is 15 a burn against 80.
    const Case cases[] = {
        {"ordinary", 0, 0, 0, 0.08f, 0.02f},
        {"one-off ordinary", 0, 1, 1, 0.08f, 0.02f},
        {"one-off encounter", 0, 1, 0, 0.015f, 0.004f},
        {"boss", 2, 0, 0, 0.015f, 0.004f},
        {"fire-native", 1, 0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        const std::uint32_t index = Add(c.species, {4.5f, 64.0f, 4.5f});
        At(index).oneOff = c.oneOff;
        At(index).ordinary = c.ordinary;
        const float max = At(index).stats.maxHealth;

        std::vector<std::int32_t> lavaTicks;
        std::vector<std::int32_t> afterTicks;
        std::int32_t leftAt = -1;
        // 600 steps are 10 s, enough for the whole course. Burns fall near steps 0, 30, 60 and 90,
        // the creature leaves at 91, and afterburns follow from about 120 to 270. An ordinary one
        // loses at most 4 × 80 + 6 × 20 = 440 of its 1000.
        for (std::int32_t step = 0; step < 600; ++step) {
            // Walks out of the lava right after its fourth burn there (or after 2 s).
            if (leftAt < 0 && (lavaTicks.size() == 4 || step == 120)) {
                leftAt = step;
                At(index).position = {6.5f, 64.0f, 4.5f};
            }
            const float before = At(index).stats.health;
            // True would report a death, and no case here loses enough health for that.
            EXPECT_FALSE(creatures.BurnInLava(At(index), species[c.species], world, kStep));
            const float lost = before - At(index).stats.health;
            // Between ticks a step costs nothing, so a loss marks a tick.
            if (lost <= 0.0f) continue;
            const bool inLava = leftAt < 0;
            EXPECT_NEAR(lost, (inLava ? c.lavaShare : c.afterShare) * max, 1e-3f) << step;
            (inLava ? lavaTicks : afterTicks).push_back(step);
        }
        // With no burns to count, this creature stays in the lava until step 120, and must still
        // come out without a tick or any burn time left.
        if (c.lavaShare == 0.0f) {
            EXPECT_TRUE(lavaTicks.empty());
            EXPECT_TRUE(afterTicks.empty());
            EXPECT_EQ(At(index).burnLeft, 0.0f);
            continue;
        }
        // The first burn is at once, then one every 0.5 s.
        ASSERT_EQ(lavaTicks.size(), 4u);
        EXPECT_EQ(lavaTicks[0], 0);
        for (std::size_t i = 1; i < lavaTicks.size(); ++i) EXPECT_NEAR(lavaTicks[i] - lavaTicks[i - 1], 30, 1);
        // Afterburn ticks keep the rhythm and stop within 3 s of leaving.
        ASSERT_GE(afterTicks.size(), 5u);
        // The 3 s after leaving hold six ticks, or five when rounding pushes the last one past the
        // end.
        EXPECT_LE(afterTicks.size(), 6u);
        EXPECT_NEAR(afterTicks[0] - lavaTicks.back(), 30, 1);
        EXPECT_LE(afterTicks.back() - leftAt, 181);
        EXPECT_EQ(At(index).burnTimer, 0.0f);
    }
    for (const Creature& creature : creatures.creatures) EXPECT_EQ(creature.removed, 0);
}

TEST_F(PhysicsScene, ABurnThatKillsSlaysTheCreatureWhereItBurnt)
{
    const std::uint32_t index = Add(0, {4.5f, 64.0f, 4.5f});
    At(index).stats.health = 50.0f;  // less than one burn of 80
    const std::uint32_t before = creatures.physics.burnTicks;
    EXPECT_TRUE(creatures.BurnInLava(At(index), species[0], world, kStep));
    // 50 - 80 would be -30; health stops at 0.
    EXPECT_EQ(At(index).stats.health, 0.0f);
    // The burn that kills is counted like any other.
    EXPECT_EQ(creatures.physics.burnTicks, before + 1);
    EXPECT_EQ(At(index).removed, 1);
    EXPECT_EQ(At(index).burstKill, 1);
    // The hit is placed 0.2 above the feet, inside the lava that caused it.
    EXPECT_FLOAT_EQ(At(index).lastHitOrigin.y, 64.2f);
}

TEST_F(PhysicsScene, LavaAtWaistHeightBurnsToo)
{
    // The feet stand half a block below the magma block: only the waist sample meets it.
    const std::uint32_t index = Add(0, {4.5f, 63.6f, 4.5f});
    // The magma fills y 64 to 65 while the feet at 63.6 are in the floor's cell, so looking at the
    // feet alone would find no lava.
    const float before = At(index).stats.health;
    creatures.BurnInLava(At(index), species[0], world, kStep);
    EXPECT_LT(At(index).stats.health, before);
}

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

TEST_F(PhysicsScene, OverlappingBodiesPartByMassAndStunsPin)
{
    struct Case {
        const char* name;
        std::uint32_t speciesB;
        bool stunA;
        bool stunB;
        float bYOffset;
        float expectedShareA;  // of the pair's push; -1 when nothing moves
    };
    // The pair's push is 0.04 blocks in one step. A boss counts as ten times as heavy, so the
    // ordinary body takes 10/11 of it, about 0.0364, and the boss 0.0036. A stunned body takes
    // nothing and leaves the whole push to the other; if both are stunned, the pair is not even
    // counted. In the last case the bodies are 1.0 tall and 0.95 apart in height, and that 0.05 of
    // overlap counts as standing on top, not as touching.
    const Case cases[] = {
        {"equal", 0, false, false, 0.0f, 0.5f},
        {"against a boss", 2, false, false, 0.0f, 10.0f / 11.0f},
        {"against a stunned one", 0, false, true, 0.0f, 1.0f},
        {"stunned itself", 0, true, false, 0.0f, 0.0f},
        {"both stunned", 0, true, true, 0.0f, -1.0f},
        {"standing on the other", 0, false, false, 0.95f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        creatures.aiRan.clear();
        const std::uint32_t a = Add(0, {6.0f, 64.0f, 5.0f});
        const std::uint32_t b = Add(c.speciesB, {6.4f, 64.0f + c.bYOffset, 5.0f});
        if (c.stunA) At(a).stats.stunTimer = 1.0f;
        if (c.stunB) At(b).stats.stunTimer = 1.0f;
        // The player is more than 5 blocks away, so only the two bodies act on each other.
        creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
        const float movedA = 6.0f - At(a).position.x;
        const float movedB = At(b).position.x - 6.4f;
        if (c.expectedShareA < 0.0f) {
            EXPECT_EQ(movedA, 0.0f);
            EXPECT_EQ(movedB, 0.0f);
            EXPECT_EQ(creatures.physics.pushPairs, 0u);
            // The same world serves every case, so the counters have to be reset or pushPairs
            // would add up.
            creatures.physics = {};
            continue;
        }
        // Overlap 0.4 gives min(0.4 × 6, 3) × dt in all, split by the other's mass.
        const float total = 0.4f * 6.0f * kStep;
        EXPECT_NEAR(movedA, total * c.expectedShareA, 1e-5f);
        EXPECT_NEAR(movedB, total * (1.0f - c.expectedShareA), 1e-5f);
        // The body's copy of the position has to follow, or the two would drift apart.
        EXPECT_EQ(At(a).body.position.x, At(a).position.x);
        EXPECT_EQ(creatures.physics.pushPairs, 1u);
        creatures.physics = {};
    }
}

TEST_F(PhysicsScene, BodiesOnOneSpotPartAlongTheirIndexDirection)
{
    // Two bodies on one spot give no direction to part in, so it comes from their indices. The
    // remainder below 628 is read in hundredths of a radian, about one full turn, so the same pair
    // parts the same way each time.
    const std::uint32_t a = Add(0, {6.0f, 64.0f, 5.0f});
    const std::uint32_t b = Add(0, {6.0f, 64.0f, 5.0f});
    creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
    // (0 × 7919 + 1 × 104729) mod 628 = 481.
    const float angle = 4.81f;
    const Vector3 d = At(b).position - At(a).position;
    const float length = HorizontalLength(d);
    // Stops here if nothing moved, since the next lines divide by this length.
    ASSERT_GT(length, 0.0f);
    EXPECT_NEAR(d.x / length, std::cos(angle), 1e-4f);
    EXPECT_NEAR(d.z / length, std::sin(angle), 1e-4f);
    EXPECT_NEAR(length, 3.0f * kStep, 1e-5f);  // the full overlap of 0.8 pushes at the cap of 3
}

TEST_F(PhysicsScene, TheOrderOfTheBodiesDoesNotChangeTheResult)
{
    const Vector3 spots[] = {{6.0f, 64.0f, 5.0f}, {6.3f, 64.0f, 5.2f}, {6.5f, 64.0f, 4.8f}, {5.8f, 64.0f, 5.5f}};
    for (const Vector3& spot : spots) Add(0, spot);
    // The copy is taken before either pass, so both start from the same positions.
    CreatureWorld reversed = creatures;
    reversed.aiRan = {3, 2, 1, 0};
    creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
    reversed.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
    for (std::size_t i = 0; i < 4; ++i) {
        // The tolerance covers float sums added in another order. A larger gap would mean that a
        // pair was measured after an earlier pair had already moved one of its bodies.
        EXPECT_NEAR(creatures.creatures[i].position.x, reversed.creatures[i].position.x, 1e-6f) << i;
        EXPECT_NEAR(creatures.creatures[i].position.z, reversed.creatures[i].position.z, 1e-6f) << i;
    }
    // The other five pairs are 0.36 to 0.59 apart, under the 0.8 at which two bodies of this width
    // touch.
    EXPECT_EQ(creatures.physics.pushPairs, 5u);  // the last two are 0.99 apart
}

TEST_F(PhysicsScene, PushPassSkipsWhatDoesNotWalk)
{
    struct Case {
        const char* name;
        void (*prepare)(Creature&);
    };
    // Without the flag, each body would move 0.02 as in the equal case above. A leapState of 2 is
    // the flight.
    const Case cases[] = {
        {"asleep", [](Creature& c) { c.awake = 0; }},
        {"removed", [](Creature& c) { c.removed = 1; }},
        {"free mover", [](Creature& c) { c.freeMover = 1; }},
        {"mounted shooter", [](Creature& c) { c.mountedShooter = 1; }},
        {"airborne leap", [](Creature& c) { c.leapState = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        creatures.aiRan.clear();
        const std::uint32_t a = Add(0, {6.0f, 64.0f, 5.0f});
        const std::uint32_t b = Add(0, {6.4f, 64.0f, 5.0f});
        c.prepare(At(b));
        creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
        EXPECT_EQ(At(a).position.x, 6.0f);
        EXPECT_EQ(At(b).position.x, 6.4f);
        // The skipped creature is not even collected, so only the first one is left in the list.
        EXPECT_EQ(creatures.pushBodies.size(), 1u);
    }
    // A creature that did not run its AI this step is not pushed either.
    creatures.creatures.clear();
    creatures.aiRan.clear();
    Add(0, {6.0f, 64.0f, 5.0f});
    Add(0, {6.4f, 64.0f, 5.0f});
    // Replaces the {0, 1} that Add filled in; the second creature is awake and on the ground, but
    // not listed.
    creatures.aiRan = {0};
    creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
    EXPECT_EQ(At(1).position.x, 6.4f);
}

TEST_F(PhysicsScene, AWallStopsThePushAlongItsAxisOnly)
{
    // Pressed against the wall at x 10 from the west: x may not move into it, z still may.
    const std::uint32_t a = Add(0, {9.64f, 64.0f, 5.0f});
    // With a half width of 0.4, the east side of a is at 10.04, already 0.04 past the wall's face.
    // The push is diagonal, about 0.013 on each axis for each body, and the axes are judged one by
    // one: x is refused, z goes through. The other body has free space and moves on both.
    const std::uint32_t b = Add(0, {9.34f, 64.0f, 4.7f});
    creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
    EXPECT_EQ(At(a).position.x, 9.64f);
    EXPECT_GT(At(a).position.z, 5.0f);
    EXPECT_LT(At(b).position.x, 9.34f);
    EXPECT_LT(At(b).position.z, 4.7f);
}

// The free-box test spares the rim of the box; a push must still never leave a body overlapping
// a block, or the next body step puts it back on the middle of its cell, over and over.
TEST_F(PhysicsScene, APushNeverMovesABodyIntoTheRimOfABlock)
{
    struct Case {
        const char* name;
        Vector3 at;  // pushed towards +x by a boss just west of it
    };
    // The boss gives the body 10/11 of 0.04, about 0.036. In the first case that would take its
    // east side from 9.98 to 10.016, in the second from 7.97 to 8.006, a hair inside the block
    // each time. The push is dropped whole, not shortened to fit.
    const Case cases[] = {
        {"its side 0.02 from the wall at x 10", {9.58f, 64.0f, 5.0f}},
        {"its feet 0.05 below the top of a step", {7.57f, 64.95f, 12.5f}},
    };
    PutBlock(world, 8, 64, 12, blocks::kStone);  // a step, its top at y 65
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        creatures.aiRan.clear();
        const std::uint32_t a = Add(0, c.at);
        Add(2, {c.at.x - 0.4f, c.at.y, c.at.z});
        // The body has to start clear of blocks, or the same check after the push would prove
        // nothing.
        ASSERT_FALSE(TestBodyCollision(At(a).body, At(a).position, world));
        creatures.PushApart(world, {0.5f, 64.0f, 0.5f}, kStep);
        EXPECT_EQ(At(a).position.x, c.at.x);
        EXPECT_FALSE(TestBodyCollision(At(a).body, At(a).position, world));
    }
}

TEST_F(PhysicsScene, PlayersPushBodiesAndOnlyTheLocalOneIsPushedBack)
{
    const std::uint32_t a = Add(0, {6.0f, 64.0f, 5.0f});
    creatures.remotePlayers = {{6.0f, 64.0f, 5.5f}};
    creatures.PushApart(world, {5.7f, 64.0f, 5.0f}, kStep);
    // The local player west of it pushes it east, the remote one south of it pushes it north.
    EXPECT_GT(At(a).position.x, 6.0f);
    EXPECT_LT(At(a).position.z, 5.0f);
    EXPECT_LT(creatures.playerPush.x, 0.0f);
    // The local player and the creature share the same z, so a push along z could only have leaked
    // in from the remote player.
    EXPECT_EQ(creatures.playerPush.z, 0.0f);
    // The remote player touches the creature too, but only the local one's contact is counted.
    EXPECT_EQ(creatures.physics.playerContacts, 1u);

    // A crowd of heavy bosses pushes the player at most 3 blocks/s.
    creatures.creatures.clear();
    creatures.aiRan.clear();
    creatures.remotePlayers.clear();
    // Six bosses stand in a tight row from z 4.9 to 5.1, all east of the player, so their pushes
    // add up instead of cancelling out.
    for (int i = 0; i < 6; ++i) Add(2, {6.4f, 64.0f, 4.9f + 0.04f * static_cast<float>(i)});
    creatures.PushApart(world, {5.9f, 64.0f, 5.0f}, kStep);
    EXPECT_NEAR(HorizontalLength(creatures.playerPush), 3.0f, 1e-4f);

    // No time step: nothing moves, but the pass is counted and the push cleared.
    const Vector3 before = At(0).position;
    const std::uint32_t passes = creatures.physics.pushPasses;
    // The crowd's push is still stored from the pass before, so a zero afterwards shows that it is
    // cleared even when no time passes.
    creatures.PushApart(world, {5.9f, 64.0f, 5.0f}, 0.0f);
    EXPECT_EQ(At(0).position.x, before.x);
    EXPECT_EQ(HorizontalLength(creatures.playerPush), 0.0f);
    EXPECT_EQ(creatures.physics.pushPasses, passes + 1);
}

TEST_F(PhysicsScene, AGuestIsPushedOnlyByGroundedWalkers)
{
    creatures.joinedClient = 1;
    const std::uint32_t a = Add(0, {6.0f, 64.0f, 5.0f});
    // Takes neither a world nor a time step: it moves no creature and only works out the push on
    // the player.
    creatures.PushPlayerAsGuest({5.7f, 64.0f, 5.0f});
    EXPECT_LT(creatures.playerPush.x, 0.0f);
    EXPECT_EQ(At(a).position.x, 6.0f);  // the guest never moves the host's creatures
    EXPECT_EQ(creatures.physics.playerContacts, 1u);

    // An airborne creature no longer pushes. The push from the first call is cleared, and the
    // second call counts as a pass although it finds no contact.
    At(a).body.onGround = 0;
    creatures.PushPlayerAsGuest({5.7f, 64.0f, 5.0f});
    EXPECT_EQ(HorizontalLength(creatures.playerPush), 0.0f);
    EXPECT_EQ(creatures.physics.pushPasses, 2u);
}

// A wounded boss (level 1, damage 10) leaping at a player on the open floor.
struct LeapRun {
    bool started = false;
    // Steps count from 0, so -1 means that the event did not happen during the run.
    std::int32_t startStep = -1;
    std::int32_t landStep = -1;
};

// Watches leapState change from one step to the next: 0 to 1 is the start of the crouch, 2 to 0
// the landing. A crouch that is cancelled goes from 1 to 0 and is not taken for a landing. The
// loop ends at touchdown, so the caller sees the boss where it came down.
LeapRun RunLeap(CreatureWorld& creatures, Creature& boss, const game::CreatureSpecies& species, const World& world,
                const Vector3& target, std::int32_t steps)
{
    LeapRun run;
    for (std::int32_t step = 0; step < steps; ++step) {
        const std::uint8_t before = boss.leapState;
        creatures.UpdateBossLeap(boss, species, world, kStep, target);
        if (before == 0 && boss.leapState == 1 && run.startStep < 0) run.startStep = step;
        if (before == 2 && boss.leapState == 0) {
            run.landStep = step;
            break;
        }
    }
    run.started = run.startStep >= 0;
    return run;
}

TEST_F(PhysicsScene, ABossLeapsOnlyOnceWoundedAndHitsWhoIsNear)
{
    struct Case {
        const char* name;
        float healthFraction;
        Vector3 target;
        bool leaps;
        Vector3 landing;
    };
    // At 0.7 the boss is still above the 60 % mark. The close player is 3 blocks away, and the
    // boss comes down where it started but still hits. The last player is 18.5 blocks away, so low
    // health does not help.
    const Case cases[] = {
        {"healthy", 0.7f, {6.5f, 64.0f, 12.5f}, false, {}},
        {"wounded", 0.5f, {6.5f, 64.0f, 12.5f}, true, {6.5f, 64.0f, 12.5f}},
        {"close: jumps in place", 0.5f, {6.5f, 64.0f, 5.5f}, true, {6.5f, 64.0f, 2.5f}},
        {"beyond 18 blocks", 0.2f, {6.5f, 64.0f, 21.0f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        creatures.playerHits.clear();
        creatures.groundImpacts.clear();
        const std::uint32_t index = Add(2, {6.5f, 64.0f, 2.5f});
        Creature& boss = At(index);
        boss.stats.damage = 10.0f;
        boss.stats.health = c.healthFraction * boss.stats.maxHealth;
        // Kept equal to the target, so the player stands still throughout the leap.
        creatures.playerPosAfter = c.target;
        // 600 steps are 10 s, longer than the full cool-down of 6 s, so a boss that stays put is
        // held back by a rule and not by the timer.
        const LeapRun run = RunLeap(creatures, boss, species[2], world, c.target, 600);
        EXPECT_EQ(run.started, c.leaps);
        if (!c.leaps) {
            EXPECT_EQ(boss.position.z, 2.5f);
            EXPECT_TRUE(creatures.playerHits.empty());
            continue;
        }
        // Crossing 60 % cuts the 6 s cool-down to 2 s.
        EXPECT_LE(run.startStep, 121);
        // 1.2 s of crouch and 0.9 s of flight.
        EXPECT_NEAR(run.landStep - run.startStep, 126, 2);
        EXPECT_NEAR(boss.position.x, c.landing.x, 1e-4f);
        EXPECT_NEAR(boss.position.z, c.landing.z, 1e-4f);
        EXPECT_EQ(boss.rageTier, 1u);
        // Landing starts a new cool-down of 7 to 11 s.
        EXPECT_GE(boss.leapCooldown, 7.0f);
        EXPECT_LE(boss.leapCooldown, 11.0f);
        ASSERT_EQ(creatures.playerHits.size(), 1u);
        // The landing deals 1.8 times the boss's damage of 10.
        EXPECT_FLOAT_EQ(creatures.playerHits[0].damage, 18.0f);
        EXPECT_EQ(creatures.playerHits[0].attacker, boss.id);
        ASSERT_EQ(creatures.groundImpacts.size(), 1u);
        EXPECT_FLOAT_EQ(creatures.groundImpacts[0].point.y, boss.position.y + 1.0f);
    }
}

TEST_F(PhysicsScene, ALeapUnderACeilingLandsOnTheFloorShortOfIt)
{
    // The slab lies between the start at z 2.5 and the target at z 12.5. Its underside at y 66 is
    // 2 blocks above the floor, so a body 1.0 tall can lift its feet by 1 at most beneath it.
    for (std::int32_t x = 5; x <= 8; ++x) {
        for (std::int32_t z = 5; z <= 9; ++z) PutBlock(world, x, 66, z, blocks::kStone);
    }
    const std::uint32_t index = Add(2, {6.5f, 64.0f, 2.5f});
    At(index).stats.health = 0.5f * At(index).stats.maxHealth;
    const LeapRun run = RunLeap(creatures, At(index), species[2], world, {6.5f, 64.0f, 12.5f}, 600);
    ASSERT_TRUE(run.started);
    // A leap that was cut short still has to end in a landing; -1 would mean that the boss was
    // left in the air.
    ASSERT_GE(run.landStep, 0);
    EXPECT_GE(creatures.physics.cutLeaps, 1u);
    EXPECT_LT(At(index).position.z, 12.5f);
    EXPECT_FLOAT_EQ(At(index).position.y, 64.0f);
    EXPECT_TRUE(BoxIsFree(world, At(index).position, 0.8f, 1.0f));
}

TEST_F(PhysicsScene, ALeapNeedsSightAndAStunCancelsTheCrouch)
{
    // The stone wall at x 10 hides the player 5 blocks away.
    const std::uint32_t hidden = Add(2, {7.5f, 64.0f, 5.5f});
    At(hidden).stats.health = 0.5f * At(hidden).stats.maxHealth;
    At(hidden).leapCooldown = 0.0f;
    // Marks the 60 % crossing as already made, so it cannot touch the cool-down, and the zero set
    // above lets the leap be tried at once.
    At(hidden).rageTier = 1;
    EXPECT_FALSE(creatures.UpdateBossLeap(At(hidden), species[2], world, kStep, {12.5f, 64.0f, 5.5f}));
    EXPECT_EQ(At(hidden).leapState, 0);
    // A leap refused for lack of sight waits 1 s before the next try, not a whole cool-down.
    EXPECT_FLOAT_EQ(At(hidden).leapCooldown, 1.0f);
    EXPECT_EQ(creatures.physics.blindLeaps, 1u);

    const std::uint32_t crouching = Add(2, {6.5f, 64.0f, 2.5f});
    At(crouching).stats.health = 0.5f * At(crouching).stats.maxHealth;
    At(crouching).leapCooldown = 0.0f;
    At(crouching).rageTier = 1;
    EXPECT_TRUE(creatures.UpdateBossLeap(At(crouching), species[2], world, kStep, {6.5f, 64.0f, 12.5f}));
    EXPECT_EQ(At(crouching).leapState, 1);
    // The step that begins the crouch takes nothing off its 1.2 s.
    EXPECT_FLOAT_EQ(At(crouching).windUpTimer, 1.2f);
    // The next call drops the crouch at once and returns false, as it does when no leap begins.
    At(crouching).stats.stunTimer = 1.0f;
    EXPECT_FALSE(creatures.UpdateBossLeap(At(crouching), species[2], world, kStep, {6.5f, 64.0f, 12.5f}));
    EXPECT_EQ(At(crouching).leapState, 0);
}

}  // namespace
}  // namespace creatures
