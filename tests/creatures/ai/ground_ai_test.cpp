/*
 * Drives single ground creatures through small scripted scenes and checks what each step leaves
 * behind: position, yaw, timers and the hit events queued for the player. Apart from the direct
 * check of WrapYaw, a scene is built in one order: species first, then blocks, then the creature,
 * whose timers and points are set by hand to force one behaviour. Step then runs with a player
 * point that either draws the creature or lies far off. Longer tests compare values before and
 * after a step, because wind-ups, blows and stuck turns show only as a change between two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "creatures/creature_ai_scene.h"
#include "creatures/ai/facing.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"

namespace creatures {
namespace {

using ai_testing::AiScene;
using ai_testing::kStep;

// The range leaves out -kPi and keeps kPi, so each direction has exactly one yaw value and two
// equal facings compare equal.
bool InHalfOpenRange(float angle) { return angle > -kPi && angle <= kPi; }

// Checks exact values at the seams first, then sweeps many turns. -kPi has to come out as kPi, and
// 7.0 as 7.0 - 2 * kPi, about 0.717.
TEST(WrapYaw, KeepsEveryAngleInTheHalfOpenRange)
{
    struct Case {
        float angle;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f},          {1.0f, 1.0f},          {kPi, kPi},
        {-kPi, kPi},           {3.0f * kPi, kPi},     {1.5f * kPi, -0.5f * kPi},
        {-1.5f * kPi, 0.5f * kPi}, {-2.5f, -2.5f},    {7.0f, 7.0f - 2.0f * kPi},
    };
    for (const Case& c : cases) EXPECT_NEAR(WrapYaw(c.angle), c.expected, 1e-5f) << c.angle;
    // The sweep covers about 159 turns to either side of zero. Sine and cosine together fix a
    // direction, so matching both proves that only whole turns were removed. The tolerance is
    // wider than above because floats near 1000 are already about 6e-5 apart.
    for (float angle = -1000.0f; angle < 1000.0f; angle += 0.37f) {
        const float wrapped = WrapYaw(angle);
        EXPECT_TRUE(InHalfOpenRange(wrapped)) << angle;
        EXPECT_NEAR(std::sin(wrapped), std::sin(angle), 1e-3f) << angle;
        EXPECT_NEAR(std::cos(wrapped), std::cos(angle), 1e-3f) << angle;
    }
}

// A hostile fighter at x 2.55 and a player point at x 4.05 with the wall cells at x 3 between.
struct MeleeScene : AiScene {
    // Index returned by Add. The creature is looked up through At with it whenever it is needed,
    // also after further steps.
    std::uint32_t fighter = 0;
    Vector3 player{4.05f, 64.0f, 8.5f};
    // The creature world keeps a pointer to this member, so a test can still change timingFloor
    // after construction. A copied or moved scene would go on pointing at the old object's rules.
    game::CurrentChallengeRules challenge;

    explicit MeleeScene(BlockId wall)
    {
        game::CreatureSpecies& s = NewSpecies("lobo_gris");
        s.temper = game::Temper::kHostile;
        // The gap is 4.05 - 2.55 = 1.5 and 0.8 of the reach is 1.52, so there is only 0.02 to
        // spare. Changing the width or either x position can make the fighter walk instead of
        // standing.
        s.width = 1.6f;  // reach 1.9: the player stays inside 0.8 of it, so the fighter stands
        s.stats.damage = 7.0f;
        // The wall is one cell thick and fills x 3 to 4, so the player point lies 0.05 behind its
        // far face. Its z range runs well past both bodies, which leaves no open line around it.
        if (wall != blocks::kAir) Fill(3, 64, 0, 3, 67, 20, wall);
        creatures.challenge = &challenge;
        fighter = Add(0, {2.55f, 64.0f, 8.5f});
        At(fighter).body.onGround = 1;
        // Far longer than any run here, so the chase cannot lapse between two blows.
        At(fighter).chaseTimer = 1000.0f;
    }
};

// Follows one fighter for 600 steps, or 10 s, and records when wind-ups start and when hits
// arrive. Stone must suppress only the hit: the fighter goes on winding up at the same rhythm, so
// the wind-up checks run for all the cases and the hit checks only where a blow can land.
TEST(GroundAi, MeleeBlowsFollowTheWindUpThenEveryReloadPlusWindUpThroughGlassNeverStone)
{
    struct Case {
        const char* name;
        BlockId wall;
        float timingFloor;
        bool hits;
        // Expected length of the wind-up: 0.45 with a timing floor of 0, raised to 0.6 when the
        // floor is 0.6.
        float windUp;
    };
    const Case cases[] = {
        {"open air", blocks::kAir, 0.0f, true, 0.45f},
        {"glass", blocks::kGlass, 0.0f, true, 0.45f},
        {"stone", blocks::kStone, 0.0f, false, 0.45f},
        {"glass, hardest challenge", blocks::kGlass, 0.6f, true, 0.6f},
        {"stone, hardest challenge", blocks::kStone, 0.6f, false, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeleeScene scene(c.wall);
        scene.challenge.timingFloor = c.timingFloor;
        std::vector<float> hitTimes;
        std::vector<float> windUpStarts;
        float longestWindUp = 0.0f;
        for (std::int32_t step = 0; step < 600; ++step) {
            // playerHits is not emptied between steps, so the old size marks where this step's new
            // events begin.
            const std::size_t before = scene.creatures.playerHits.size();
            const Vector3 standing = scene.At(scene.fighter).body.position;
            const float windUpBefore = scene.At(scene.fighter).windUpTimer;
            scene.Step(scene.fighter, scene.player);
            const Creature& f = scene.At(scene.fighter);
            const float t = static_cast<float>(step) * kStep;
            // A wind-up starts where the timer goes from zero to positive within one step. Its
            // value is read on that same step, before it has run down, which is why longestWindUp
            // can be compared with the full length below.
            if (windUpBefore <= 0.0f && f.windUpTimer > 0.0f) {
                windUpStarts.push_back(t);
                longestWindUp = std::max(longestWindUp, f.windUpTimer);
                EXPECT_EQ(f.swingStart, 1);  // the drawing's swing input comes with every wind-up
                EXPECT_FLOAT_EQ(f.swingTime, 0.75f);
            }
            if (f.windUpTimer > 0.0f) {
                EXPECT_EQ(f.moving, 0);
            }
            for (std::size_t i = before; i < scene.creatures.playerHits.size(); ++i) {
                const PlayerHitEvent& hit = scene.creatures.playerHits[i];
                EXPECT_EQ(hit.attacker, f.id);
                EXPECT_FLOAT_EQ(hit.damage, f.stats.damage);
                EXPECT_EQ(hit.kind, game::DamageKind::kPhysical);
                // The hit point is measured against the height the fighter had before the step,
                // the one saved in standing.
                EXPECT_NEAR(hit.point.y, standing.y + 0.5f, 1e-4f);
                hitTimes.push_back(t);
            }
        }
        EXPECT_FLOAT_EQ(longestWindUp, c.windUp);
        // The reload of 1.4 s and the wind-up run one after the other, giving 1.85 s with a
        // wind-up of 0.45 and 2.0 s with 0.6.
        const float period = 1.4f + c.windUp;
        // Even the slowest rhythm gives five starts in 10 s, at about 0, 2, 4, 6 and 8 s. A
        // shorter run would fail here without any change in behaviour.
        ASSERT_GE(windUpStarts.size(), 5u);
        EXPECT_EQ(windUpStarts[0], 0.0f);
        for (std::size_t i = 1; i < windUpStarts.size(); ++i) {
            // Both timers end on whole steps, so each can overshoot by part of one. The slack of
            // 2.5 steps covers that rounding without hiding a wrong reload.
            EXPECT_NEAR(windUpStarts[i] - windUpStarts[i - 1], period, 2.5f * kStep);
        }
        if (!c.hits) {
            EXPECT_TRUE(hitTimes.empty());
            continue;
        }
        ASSERT_GE(hitTimes.size(), 5u);
        EXPECT_GE(hitTimes[0], c.windUp - 1e-4f);
        EXPECT_LE(hitTimes[0], c.windUp + 2.0f * kStep);
        for (std::size_t i = 1; i < hitTimes.size(); ++i) {
            // The lower bound is nearly exact while the next line allows some delay: a blow may
            // come a step or two late, but not early.
            EXPECT_GE(hitTimes[i] - hitTimes[i - 1], period - 1e-4f);
            EXPECT_NEAR(hitTimes[i] - hitTimes[i - 1], period, 2.5f * kStep);
        }
    }
}

// A chance of 1.1 makes the side effect certain and 0 rules it out, so neither result depends on
// the random seed.
TEST(GroundAi, TheOnHitAbilityRidesAlongBelowItsChance)
{
    struct Case {
        float chance;
        bool expected;
    };
    for (const Case c : {Case{1.1f, true}, Case{0.0f, false}}) {
        MeleeScene scene(blocks::kAir);
        // The species is edited after the scene has already added its fighter, so the blow has to
        // take the ability from the species entry and not from a copy made earlier.
        scene.species[0].onHit = game::OnHitAbility::kBlind;
        scene.species[0].onHitSeconds = 2.5f;
        scene.species[0].onHitChance = c.chance;
        // Stops at the first hit, so exactly one event is left to inspect. Sixty steps are 1 s,
        // enough for the wind-up of 0.45.
        for (std::int32_t step = 0; step < 60 && scene.creatures.playerHits.empty(); ++step) {
            scene.Step(scene.fighter, scene.player);
        }
        ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
        const PlayerHitEvent& hit = scene.creatures.playerHits[0];
        EXPECT_EQ(hit.sideEffect, c.expected ? static_cast<std::uint8_t>(game::OnHitAbility::kBlind) : 0);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, c.expected ? 2.5f : 0.0f);
    }
}

// Sets several timers at once and reads from the direction of travel which behaviour won. Each
// goal pulls along a different direction, so a wrong priority shows up as a walk to the wrong
// side.
TEST(GroundAi, LookWinsOverFleeAndFleeOverChase)
{
    struct Case {
        const char* name;
        bool look;
        bool flee;
        bool chase;
        Vector3 expectedDirection;  // of the walk, horizontal
        float largestSpeed;
    };
    // The creature starts at x 16; the flee point lies west, the player east, the look point north.
    const Case cases[] = {
        {"flee", false, true, false, {1.0f, 0.0f, 0.0f}, 3.0f * 1.4f},
        {"flee and chase", false, true, true, {1.0f, 0.0f, 0.0f}, 3.0f * 1.4f},
        {"look, flee and chase", true, true, true, {0.0f, 0.0f, 1.0f}, 1.5f},
        {"chase", false, false, true, {-1.0f, 0.0f, 0.0f}, 3.0f * 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene scene;
        scene.NewSpecies("jabali").temper = game::Temper::kHostile;
        const Vector3 start{16.5f, 64.0f, 16.5f};
        const std::uint32_t index = scene.Add(0, start);
        Creature& creature = scene.At(index);
        // Yaw 2.0 matches none of the expected directions (+x is kPi / 2, about 1.57), so the
        // creature has to turn first. The loose limits on distance and sideways drift below leave
        // room for that curve.
        creature.view.yaw = 2.0f;
        creature.targetYaw = 2.0f;
        creature.fleeTimer = c.flee ? 5.0f : 0.0f;
        // While fleeing this is the point to get away from: it lies at x 13.5 and the start at
        // 16.5, so the walk goes towards +x. The player at x 4.5 would draw a chase towards -x.
        creature.targetPoint = {13.5f, 64.0f, 16.5f};
        creature.chaseTimer = c.chase ? 5.0f : 0.0f;
        creature.lookTimer = c.look ? 5.0f : 0.0f;
        creature.lookPoint = {16.5f, 64.0f, 28.5f};
        const Vector3 player{4.5f, 64.0f, 16.5f};
        for (std::int32_t step = 0; step < 90; ++step) scene.Step(index, player);
        const Vector3 moved = scene.At(index).position - start;
        // The dot product with the unit direction gives the progress along it; the cross product
        // two checks below gives the sideways drift.
        const float along = moved.x * c.expectedDirection.x + moved.z * c.expectedDirection.z;
        EXPECT_GT(along, 1.0f);
        // 90 steps last 1.5 s, so a flight at 4.2 may cover at most 6.3 blocks plus the slack.
        // This also tells the slower walk to a look point, 2.25 blocks at most, from a run.
        EXPECT_LE(along, c.largestSpeed * 1.5f + 0.05f);
        EXPECT_LT(std::fabs(moved.x * c.expectedDirection.z - moved.z * c.expectedDirection.x), 1.0f);
    }
}

// Keeps a creature penned in for 36000 steps, so that its yaw has many chances to drift out of
// range by repeated additions.
TEST(GroundAi, YawStaysInRangeThroughALongRunOfStuckTurns)
{
    AiScene scene;
    scene.NewSpecies("cabra");
    // A one-cell pen three blocks deep: every walk gets stuck and turns.
    scene.Fill(9, 64, 9, 11, 66, 11, blocks::kStone);
    scene.Put(10, 64, 10, blocks::kAir);
    scene.Put(10, 65, 10, blocks::kAir);
    scene.Put(10, 66, 10, blocks::kAir);
    const std::uint32_t index = scene.Add(0, {10.5f, 64.0f, 10.5f});
    std::int32_t stuckTurns = 0;
    float unwrappedTurn = 0.0f;
    float previousYaw = scene.At(index).Yaw();
    for (std::int32_t step = 0; step < 60 * 600; ++step) {
        const float stuckBefore = scene.At(index).stuckTime;
        scene.Step(index, {40.0f, 64.0f, 40.0f});
        const Creature& c = scene.At(index);
        // A drop to zero from above 1.1 is counted as a turn made because of being stuck. Resets
        // from lower values are left out, as they can have other causes.
        if (stuckBefore > 1.1f && c.stuckTime == 0.0f) ++stuckTurns;
        // ASSERT ends the test at the first bad step, where EXPECT could print thousands of lines.
        ASSERT_TRUE(InHalfOpenRange(c.Yaw())) << step << " " << c.Yaw();
        ASSERT_TRUE(InHalfOpenRange(c.targetYaw)) << step << " " << c.targetYaw;
        // Wrapping the difference yields the short way round. Going from 3.1 to -3.1 differs by
        // -6.2, which wraps to about +0.083 and not to almost a full turn back.
        unwrappedTurn += WrapYaw(c.Yaw() - previousYaw);
        previousYaw = c.Yaw();
    }
    EXPECT_GE(stuckTurns, 50);
    // The turns add up far beyond one turn: unwrapped, the facing would have left the range.
    EXPECT_GT(std::fabs(unwrappedTurn), 2.0f * kPi);
    // Still in the middle of the pen, so none of the turns pushed the body into a wall.
    EXPECT_NEAR(scene.At(index).position.x, 10.5f, 0.2f);
}

// Tries one distance in each zone around a range of 20. Below 0.35 * 20 = 7 the shooter backs off,
// except when it is as near as 2, where it stands and shoots. One step is enough, because only the
// decision is read and not the walk.
TEST(GroundAi, AShooterKeepsItsDistance)
{
    struct Case {
        float distance;
        bool moving;
        float facingOffTarget;  // 0 towards the target, pi away from it
        bool windsUp;
    };
    const Case cases[] = {
        {2.0f, false, 0.0f, true},   // too close to back away
        {5.0f, true, kPi, false},    // backs away inside 0.35 of the range
        {15.0f, false, 0.0f, true},  // in range: winds up
        {22.0f, true, 0.0f, false},  // beyond the range: approaches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        AiScene scene;
        game::CreatureSpecies& s = scene.NewSpecies("arquero_esqueleto");
        s.rangedRange = 20.0f;
        s.temper = game::Temper::kHostile;
        const std::uint32_t index = scene.Add(0, {8.5f, 64.0f, 8.5f});
        scene.At(index).chaseTimer = 5.0f;
        scene.Step(index, {8.5f + c.distance, 64.0f, 8.5f});
        const Creature& creature = scene.At(index);
        EXPECT_EQ(creature.moving != 0, c.moving);
        // The player stands on the +x side, so kPi / 2 faces it. Facing away gives a difference of
        // half a turn, which rounding can put near either kPi or -kPi, hence the absolute value.
        EXPECT_NEAR(std::fabs(WrapYaw(creature.targetYaw - kPi / 2.0f)), c.facingOffTarget, 1e-4f);
        EXPECT_EQ(creature.windUpTimer > 0.0f, c.windsUp);
        if (c.windsUp) {
            EXPECT_FLOAT_EQ(creature.swingTime, 1.1f);
        }
    }
}

// Starts 1.3 blocks before a strip of magma and takes a single step. Both chasers have the same
// set-up apart from the species id, so the exemption has to follow from that id.
TEST(GroundAi, MagmaAheadTurnsAWandererAndStopsAChaserUnlessFireNative)
{
    struct Case {
        const char* name;
        const char* speciesId;
        bool chasing;
        bool stops;
        bool turns;
        bool refused;
    };
    const Case cases[] = {
        {"wanderer", "cabra", false, false, true, true},
        {"chaser", "cabra", true, true, false, true},
        {"fire-native chaser", "salamandra_de_fuego", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene scene;
        scene.NewSpecies(c.speciesId).temper = game::Temper::kHostile;
        scene.Fill(10, 63, 0, 10, 63, 20, blocks::kMagma);  // the cell below the feet height, ahead
        const std::uint32_t index = scene.Add(0, {8.7f, 64.0f, 8.5f});
        Creature& creature = scene.At(index);
        creature.view.yaw = kPi / 2.0f;  // facing +x
        creature.targetYaw = kPi / 2.0f;
        creature.moving = 1;
        creature.idleTimer = 10.0f;
        creature.chaseTimer = c.chasing ? 5.0f : 0.0f;
        const std::uint32_t refusals = scene.creatures.physics.magmaRefusals;
        // The player is straight ahead on +x, so the chase alone keeps targetYaw at kPi / 2. A
        // change above 0.5 can then only be a turn made because of the magma.
        scene.Step(index, {20.5f, 64.0f, 8.5f});
        EXPECT_EQ(scene.At(index).moving == 0, c.stops);
        EXPECT_EQ(std::fabs(WrapYaw(scene.At(index).targetYaw - kPi / 2.0f)) > 0.5f, c.turns);
        // The counter may rise by one at most for the step, so a refusal must not be counted
        // twice.
        EXPECT_EQ(scene.creatures.physics.magmaRefusals, refusals + (c.refused ? 1u : 0u));
    }
}

// The look ahead sees the hazard on every step of the turn; the turn away must still be made.
TEST(GroundAi, AWandererHeadingForWaterOrMagmaTurnsAwayBeforeItsEdge)
{
    struct Case {
        const char* name;
        BlockId hazard;
    };
    const Case cases[] = {{"a pool", blocks::kWater}, {"a magma lake", blocks::kMagma}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene scene;
        scene.NewSpecies("cabra").speed = 4.5f;
        scene.Fill(12, 60, -20, 40, 63, 40, c.hazard);  // its edge at x 12, level with the floor
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(seed);
            // The blocks stay as they are and only the creatures go, so every seed meets the same
            // shore.
            scene.creatures.creatures.clear();
            const std::uint32_t index = scene.Add(0, {8.5f, 64.0f, 8.5f});
            // Set after Add, so random draws made while adding cannot shift the sequence. The
            // product wraps around in 32 bits, and the odd factor keeps the eight seeds distinct.
            scene.creatures.seed = 0x9E3779B9u * seed;
            Creature& creature = scene.At(index);
            creature.view.yaw = kPi / 2.0f;  // facing +x, at the edge in 0.6 s
            creature.targetYaw = kPi / 2.0f;
            creature.moving = 1;
            creature.idleTimer = 10.0f;
            float farthest = 0.0f;
            for (int step = 0; step < 120; ++step) {
                scene.Step(index, {-20.5f, 64.0f, -20.5f});
                farthest = std::max(farthest, scene.At(index).position.x);
            }
            // Tests the leading side of the body, not its centre: the farthest centre plus half
            // the width must stay short of the edge at x 12.
            EXPECT_LT(farthest + 0.5f * scene.At(index).body.width, 12.0f);
            EXPECT_EQ(scene.At(index).body.waterFraction, 0.0f);
            EXPECT_EQ(scene.At(index).body.magmaFraction, 0.0f);
        }
    }
}

// The body starts four blocks below the floor surface and must reach y 65 within one step. That
// makes it a direct lift and not a climb, and it may keep no upward speed from it.
TEST(GroundAi, ABuriedBodyRisesToTheFirstTwoBlockGap)
{
    AiScene scene;
    scene.NewSpecies("topo");
    scene.Fill(5, 64, 5, 5, 64, 5, blocks::kStone);  // one block over the floor: the gap starts at 65
    const std::uint32_t index = scene.Add(0, {5.5f, 60.0f, 5.5f});
    scene.At(index).idleTimer = 10.0f;
    scene.Step(index, {30.0f, 64.0f, 30.0f});
    EXPECT_FLOAT_EQ(scene.At(index).position.y, 65.0f);
    EXPECT_EQ(scene.At(index).body.velocity.y, 0.0f);
}

// A guard looks for its patrol end along free cells. With 5 free cells east of home at x 10, the
// last one is x 15 and its centre 15.5 becomes the goal; with 2 the goal stays 0.01 beside home.
TEST(GroundAi, AGuardPatrolsTheLongestCorridorOrStaysHomeInADeadEnd)
{
    struct Case {
        const char* name;
        std::int32_t corridor;  // free cells east of home; the rest is walled
        Vector3 expectedEnd;
    };
    const Case cases[] = {
        {"corridor of 5", 5, {15.5f, 64.0f, 10.5f}},
        {"dead end of 2", 2, {10.51f, 64.0f, 10.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene scene;
        scene.NewSpecies("guardia").factionId = "city_guards";
        // Fills a solid block first and then carves the corridor into it, so at least one stone
        // cell closes each side and both ends.
        scene.Fill(9, 64, 9, 11 + c.corridor + 1, 65, 11, blocks::kStone);
        scene.Fill(10, 64, 10, 10 + c.corridor, 65, 10, blocks::kAir);
        const std::uint32_t index = scene.Add(0, {10.5f, 64.0f, 10.5f});
        scene.At(index).villager = 1;
        // Cleared so that the end point checked below must have been chosen during the steps.
        scene.At(index).aimPoint = {};
        float farthest = 0.0f;
        for (std::int32_t step = 0; step < 60 * 20; ++step) {
            scene.Step(index, {40.0f, 64.0f, 40.0f});
            farthest = std::max(farthest, scene.At(index).position.x - 10.5f);
            EXPECT_EQ(scene.At(index).body.jumped, 0);
        }
        EXPECT_NEAR(scene.At(index).aimPoint.x, c.expectedEnd.x, 1e-4f);
        EXPECT_NEAR(scene.At(index).aimPoint.z, c.expectedEnd.z, 1e-4f);
        if (c.corridor >= 3) {
            EXPECT_GT(farthest, static_cast<float>(c.corridor) - 0.7f);
        } else {
            EXPECT_LT(farthest, 0.2f);
        }
    }
}

// The straight line between work and home runs along x 10.5 and misses the outer door point by 2
// blocks. Reaching both door points in the right order therefore proves the detour, although no
// walls are built.
TEST(GroundAi, AVillagerGoesHomeThroughItsDoorAtNightOrInFearAndOutByDay)
{
    struct Case {
        const char* name;
        float hour;
        float fear;
        bool startsHome;  // else at its work place
    };
    const Case cases[] = {
        {"evening", 20.0f, 0.0f, false},
        {"before dawn", 5.5f, 0.0f, false},
        {"day in fear", 12.0f, 5.0f, false},
        {"day", 12.0f, 0.0f, true},
    };
    const Vector3 home{10.5f, 64.0f, 10.5f};
    const Vector3 work{10.5f, 64.0f, 18.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene scene;
        scene.NewSpecies("aldeano").factionRole = game::FactionRole::kVillager;
        const std::uint32_t index = scene.Add(0, c.startsHome ? home : work);
        Creature& v = scene.At(index);
        v.villager = 1;
        v.homePoint = home;
        v.doorInside = {10.5f, 64.0f, 12.5f};
        v.doorOutside = {12.5f, 64.0f, 13.5f};
        v.workPoint = work;
        v.fearTimer = c.fear;
        scene.creatures.hour = c.hour;
        // Step at which each door point was first reached; -1 means not yet. Both are asserted
        // before the comparison, since -1 would pass as the earlier step.
        std::int32_t reachedOutside = -1;
        std::int32_t reachedInside = -1;
        for (std::int32_t step = 0; step < 60 * 15; ++step) {
            scene.Step(index, {40.0f, 64.0f, 40.0f});
            const Vector3& at = scene.At(index).position;
            if (reachedOutside < 0 && DistanceXZ(at, v.doorOutside) < 0.8f) reachedOutside = step;
            if (reachedInside < 0 && DistanceXZ(at, v.doorInside) < 0.8f) reachedInside = step;
        }
        ASSERT_GE(reachedOutside, 0);
        ASSERT_GE(reachedInside, 0);
        if (c.startsHome) {
            EXPECT_LT(reachedInside, reachedOutside);  // out of the building through its door
            EXPECT_LT(DistanceSquaredXZ(scene.At(index).position, work), 81.0f);
        } else {
            EXPECT_LT(reachedOutside, reachedInside);  // in through the door
            // The inner door point is 2 blocks from home, so stopping just behind the door does
            // not pass.
            EXPECT_LT(DistanceXZ(scene.At(index).position, home), 0.9f);
        }
    }
}

// Starts 15 blocks from home and has 8 s to get within 9.5, so at least 5.5 blocks must be walked
// back.
TEST(GroundAi, ACreatureFarFromHomeWalksBackWithinItsLeash)
{
    AiScene scene;
    scene.NewSpecies("oveja");
    const std::uint32_t index = scene.Add(0, {25.5f, 64.0f, 10.5f});
    scene.At(index).homePoint = {10.5f, 64.0f, 10.5f};
    for (std::int32_t step = 0; step < 60 * 8; ++step) scene.Step(index, {40.0f, 64.0f, 40.0f});
    EXPECT_LE(DistanceXZ(scene.At(index).position, scene.At(index).homePoint), 9.5f);
}

}  // namespace
}  // namespace creatures
