/*
 * Drives the ground boss AI one step at a time and checks what it leaves on the creature: the
 * running attack, the cooldowns, the body's speed and the clocks that belong to particular kinds
 * of boss. A test builds a scene for one kind, adds attack entries, spawns the boss and, where
 * needed, uses Run to put it in the middle of an attack. Then it calls Step and reads the fields
 * back. Cooldown slots follow the order in which entries were added, so slot 0 belongs to the
 * first Add. The beat counter is also tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_fixture.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/boss_ai_steps.h"
#include "bosses/ground/ground_kind_behaviours.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::KindBossScene;
using bosses_testing::kBossAt;
using bosses_testing::LogLinesWith;
using bosses_testing::kStep;
using creatures::Creature;

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

const Vector3 kTarget{0.5f, 64.0f, 10.5f};
// The attackVariant of a boss whose current state belongs to no entry, either because it is idle
// or because it is stunned.
constexpr std::uint8_t kNoEntry = 255;

// Returns the AI's own answer. False means the ground step did not take the creature over, as when
// an attack is dropped; true means it did, as in the stunned state.
bool Step(KindBossScene& g, const Vector3& target = kTarget, float dt = kStep)
{
    return game::RunGroundBossAi(g.scene.creatures, g.Boss(), g.Species(), g.scene.world, dt, target);
}

// Each attack is dropped at once, and its cooldown starts if its entry can be found. Variant 5
// points past the single entry, so there is no cooldown to read and slot 0 stays at 0.
TEST(GroundBossStep, AttacksWithoutAGroundScriptOrAnEntryEndAndLeaveTheStepToTheCreature)
{
    struct Case {
        const char* what;
        std::uint8_t attack;
        std::uint8_t variant;
        bool cooldownStarts;
    };
    const Case cases[] = {
        {"a winged boss's dive", 14, 0, true},
        {"the sea boss's jaw", 55, 0, true},
        {"the counter-note, which only a reaction starts", 111, 0, true},
        {"an id past the last attack", 200, 0, true},
        {"an attack that lost its entry", 1, 5, false},
    };
    for (const Case& c : cases) {
        KindBossScene g("frame_boss", 0);
        // Id 200 is past the last attack, so the entry is added as attack 1; the running attack
        // still points at slot 0 and takes its 6 s.
        g.Add(c.attack == 200 ? 1 : c.attack).cooldown = 6.0f;
        Creature& boss = g.Spawn();
        g.Run(c.attack, 0, 0.0f, c.variant, 2.0f);
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Step(g));
        EXPECT_EQ(boss.attackId, 0);
        EXPECT_EQ(boss.attackVariant, kNoEntry);
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], c.cooldownStarts ? 6.0f : 0.0f);
    }
}

TEST(GroundBossStep, TheStunnedStateHoldsTheBodyStillUntilItEndsWithNoCooldown)
{
    KindBossScene g("stunned_boss", 0);
    g.Add(3).cooldown = 6.0f;
    Creature& boss = g.Spawn();
    g.Run(6, 0, 0.0f, kNoEntry, 0.1f);
    boss.body.velocity = Vector3{3.0f, 0.0f, 4.0f};
    boss.moving = 1;
    EXPECT_TRUE(Step(g));
    EXPECT_EQ(boss.attackId, 6);
    EXPECT_FLOAT_EQ(boss.body.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(boss.body.velocity.z, 0.0f);
    EXPECT_EQ(boss.moving, 0);
    // The step that ends the state also returns true. The limit of 6 steps makes a state that does
    // not end fail below instead of looping forever.
    for (int i = 0; i < 6 && boss.attackId != 0; ++i) EXPECT_TRUE(Step(g));
    EXPECT_EQ(boss.attackId, 0);
    // The entry's 6 s are not applied, because the stunned state ran without an entry.
    EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 0.0f);
}

// Cooldowns are counted down first and the dropped attack's is set afterwards, so after a step of
// 0.25 s slot 0 holds the full 5.0 and not 4.75, while slot 1 goes from 1.0 to 0.75.
TEST(GroundBossStep, AStunnedOrFrozenBossDropsItsAttackWhileItsCooldownsRunOn)
{
    struct Case {
        const char* what;
        float stun;
        float frozen;
        bool removed;
    };
    const Case cases[] = {
        {"stunned", 2.0f, 2.0f, false},
        {"frozen in ice", 0.0f, 2.0f, false},
        {"removed", 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        KindBossScene g("dazed_boss", 0);
        g.Add(1).cooldown = 5.0f;
        g.Add(4);
        Creature& boss = g.Spawn();
        g.Run(1, 0, 0.0f, 0, 2.0f);
        boss.boss.attackCooldowns[1] = 1.0f;
        // Slot 11 has no entry behind it and is counted down all the same; 0.01 less 0.25 must
        // stop at 0.
        boss.boss.attackCooldowns[11] = 0.01f;
        boss.stats.stunTimer = c.stun;
        boss.stats.frozenTimer = c.frozen;
        boss.removed = c.removed ? 1 : 0;
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Step(g, kTarget, 0.25f));
        EXPECT_EQ(boss.attackId, 0);
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 5.0f);   // the dropped swipe's
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[1], 0.75f);  // counting down all the same
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[11], 0.0f);  // never below 0
    }
}

// The period is 2/3 s, or 90 beats a minute, until the tempo entry is allowed, and 0.5 s after
// that. A maximum of 0 must not lead to a division: it counts as full health, so the slow period
// holds.
TEST(GroundBossStep, TheCarillonsTempoTightensOnceItsTempoEntryIsAllowed)
{
    struct Case {
        const char* what;
        float health;
        float maxHealth;
        float period;
    };
    const Case cases[] = {
        {"full health", 400.0f, 400.0f, 2.0f / 3.0f},
        {"low health: the tempo's phase", 200.0f, 400.0f, 0.5f},
        {"no max health counts as full", 10.0f, 0.0f, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        KindBossScene g("carillon_period", 17);
        g.Add(110, 1);
        Creature& boss = g.Spawn(c.maxHealth);
        boss.stats.health = c.health;
        Step(g);
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(boss.boss.lastBeatPeriod, c.period);
        // The clock counts beats, not seconds, so a step adds its time divided by the period.
        EXPECT_NEAR(boss.boss.beatClock, kStep / c.period, 1e-5f);
    }
}

TEST(GroundBossStep, TheTempoChangeIsLoggedOnceWith120BeatsAMinute)
{
    KindBossScene g("carillon_tempo", 17);
    g.Add(110, 1);
    Creature& boss = g.Spawn();
    boss.boss.bossEngaged = 1;
    Step(g);
    const std::string line = "SONDA jefe: carillon_tempo: su compás pasa a 120 ppm (un tic cada 0.50 s)";
    EXPECT_EQ(LogLinesWith(line), 0u);
    boss.stats.health = 100.0f;
    // The first step after the drop writes the line; the second finds the period already at 0.5 s
    // and writes nothing.
    Step(g);
    Step(g);
    EXPECT_EQ(LogLinesWith(line), 1u);
    EXPECT_FLOAT_EQ(boss.boss.lastBeatPeriod, 0.5f);
}

// The counter wraps at 4096: 4095.9 + 0.2 becomes 0.1. The whole part goes from 4095 to 0, so the
// test must be for a different whole part, not a larger one, or the beat at the wrap would be
// lost.
TEST(GroundBossStep, ABeatFallsWhenTheCountersWholePartChangesAlsoAcrossTheWrap)
{
    struct Case {
        float clock;
        float beats;
        float after;
        bool beat;
    };
    const Case cases[] = {
        {10.2f, 0.3f, 10.5f, false},
        {10.9f, 0.2f, 11.1f, true},
        {4095.9f, 0.2f, 0.1f, true},
    };
    for (const Case& c : cases) {
        float clock = c.clock;
        EXPECT_EQ(game::AdvanceBeatClock(clock, c.beats), c.beat) << c.clock;
        // Near 4096 a float's steps are between 0.0002 and 0.0005, so the tolerance cannot be much
        // tighter.
        EXPECT_NEAR(clock, c.after, 1e-3f) << c.clock;
    }
}

TEST(GroundBossStep, TheDemiurgoCountsHowLongItsTargetStandsStill)
{
    struct Case {
        const char* what;
        float moved;  // blocks in half a second
        bool still;
    };
    const Case cases[] = {
        {"0.7 blocks: 1.4 a second counts as still", 0.7f, true},
        {"0.8 blocks: 1.6 a second is moving", 0.8f, false},
    };
    for (const Case& c : cases) {
        KindBossScene g("demiurgo_test", 30);
        Creature& boss = g.Spawn();
        boss.chaseTimer = 10.0f;
        // Speed needs two positions, so this step only records the first and adds nothing to the
        // still time; the clock therefore reads 0.5 afterwards, not 1.0.
        Step(g, kTarget, 0.5f);  // the first sample
        Step(g, kTarget + Vector3{c.moved, 0.0f, 0.0f}, 0.5f);
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(boss.boss.targetSpeed, 2.0f * c.moved, 1e-4f);
        EXPECT_FLOAT_EQ(boss.boss.kindClock, c.still ? 0.5f : 0.0f);
    }
}

// The mark is the health at the first step, 250, not the maximum of 300, and later steps leave it
// alone.
TEST(GroundBossStep, TheGolemOfOriginRemembersItsHealthOnItsFirstStep)
{
    KindBossScene g("golem_origen_mark", 29);
    Creature& boss = g.Spawn(300.0f);
    boss.stats.health = 250.0f;
    Step(g);
    EXPECT_FLOAT_EQ(boss.boss.healthMark, 250.0f);
    boss.stats.health = 100.0f;
    Step(g);
    EXPECT_FLOAT_EQ(boss.boss.healthMark, 250.0f);
}

// The charge grows by 40 a second: 0.05 s gives 2. Two more seconds would add 80 but stop at 40.
// Once the boss no longer moves, the charge goes to 0 in one step instead of draining.
TEST(GroundBossStep, TheRingsBreakingChargeBuildsWhileItPushesAndEmptiesWhenItStops)
{
    KindBossScene g("ouroboros_charge", 22);
    g.Species().boss.breakRoom = true;
    Creature& boss = g.Spawn();
    boss.chaseTimer = 10.0f;
    boss.moving = 1;
    Step(g, kTarget, 0.05f);
    EXPECT_FLOAT_EQ(boss.boss.breakCharge, 2.0f);
    Step(g, kTarget, 2.0f);
    EXPECT_FLOAT_EQ(boss.boss.breakCharge, 40.0f);  // at most 40
    boss.moving = 0;
    Step(g, kTarget, 0.05f);
    EXPECT_FLOAT_EQ(boss.boss.breakCharge, 0.0f);
}

TEST(GroundBossStep, AnIdleBossRestsOnSoftGroundUpToExactly120BlocksFromItsTarget)
{
    struct Case {
        float distance;
        bool rests;
    };
    const Case cases[] = {{120.0f, true}, {119.0f, true}, {121.0f, false}};
    for (const Case& c : cases) {
        KindBossScene g("resting_boss", 0);
        g.Add(27);
        // The block under the boss's feet; the rest needs soft ground there as well as the
        // onGround flag.
        g.scene.Put(0, 63, 0, blocks::kGrass);
        Creature& boss = g.Spawn();
        boss.body.onGround = 1;
        Step(g, kBossAt + Vector3{0.0f, 0.0f, c.distance});
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(boss.attackId, c.rests ? 27 : 0);
        if (c.rests) EXPECT_FLOAT_EQ(boss.attackDuration, 6.0f);
    }
}

}  // namespace
