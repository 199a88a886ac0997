/*
 * Checks how a winged boss is run from step to step: which attack entries it may start, when it
 * drops an attack, and how its timers go on. Tests write the attack state straight onto the
 * creature, step it and read the state back; the step returns false when the boss is left to the
 * ordinary step. The tests that set environment variables do so in a child process, where a helper
 * gathers mismatches as bits of the exit code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scene.h"
#include "bosses/ground/boss_ids.h"

namespace {

using creatures::Creature;
using flying_testing::FlyingScene;
namespace moves = game::flyer_moves;

const Vector3 kBossAt{0.5f, 80.0f, 0.5f};
const Vector3 kPlayerAt{8.5f, 64.0f, 0.5f};

TEST(FlyingBossStep, OnlyTheFirstTwelveEntriesCount)
{
    // Twelve entries of a move no phase offers yet, then the soar: a thirteenth soar is never
    // used, so the boss gives itself back to the ordinary step.
    for (const int soarAt : {11, 12}) {
        FlyingScene scene;
        game::CreatureSpecies& s = scene.NewFlyer("roc_de_prueba");
        // Puts the soar at index soarAt: 11 makes it the twelfth entry, the last that counts, and
        // 12 the thirteenth.
        for (int i = 0; i < soarAt; ++i) FlyingScene::AddAttack(s, moves::kDive, 5);
        FlyingScene::AddAttack(s, moves::kSoar).seconds = 4.0f;
        Creature& boss = scene.AddFlyer(0, kBossAt);
        scene.PlaceLocalPlayer(kPlayerAt);
        const bool handled = scene.Step(boss);
        EXPECT_EQ(handled, soarAt < 12) << soarAt;
        EXPECT_EQ(boss.attackId, soarAt < 12 ? moves::kSoar : 0) << soarAt;
        if (soarAt < 12) {
            // The variant holds the index of the entry in use, here 11, not the move's id.
            EXPECT_EQ(boss.attackVariant, soarAt);
        }
    }
}

TEST(FlyingBossStep, AStunnedHeldFleeingOrRemovedBossDropsItsAttackAndIsHandedBack)
{
    struct Case {
        const char* name;
        void (*hold)(Creature&);
    };
    const Case cases[] = {
        {"stunned", [](Creature& b) { b.stats.stunTimer = 0.5f; }},
        {"frozen", [](Creature& b) { b.stats.frozenTimer = 0.5f; }},
        {"fleeing", [](Creature& b) { b.fleeTimer = 2.0f; }},
        {"removed", [](Creature& b) { b.removed = 1; }},
    };
    for (const Case& c : cases) {
        FlyingScene scene;
        game::CreatureSpecies& s = scene.NewFlyer("roc_de_prueba");
        FlyingScene::AddAttack(s, moves::kGale).cooldown = 7.0f;
        Creature& boss = scene.AddFlyer(0, kBossAt);
        scene.PlaceLocalPlayer(kPlayerAt);
        // Places the boss directly in step 2 of its gale with 3 s to run, so there is an attack to
        // drop without waiting for one to be chosen.
        FlyingScene::Run(boss, 0, moves::kGale, 2, 3.0f);
        // This mark and the perch below are raised by hand so that the checks can see them
        // cleared.
        boss.attackAnimating = 1;
        boss.perched = 1;
        c.hold(boss);
        EXPECT_FALSE(scene.Step(boss)) << c.name;
        EXPECT_EQ(boss.attackId, 0) << c.name;
        // A dropped attack still costs its full cooldown of 7 s; being stunned doesn't give the
        // boss its gale back at once.
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 7.0f) << c.name;
        EXPECT_EQ(boss.attackAnimating, 0) << c.name;
        EXPECT_EQ(boss.perched, 0) << c.name;
    }
}

TEST(FlyingBossStep, TheStrikeMarkerComesDownHalfASecondAfterItWasSet)
{
    FlyingScene scene;
    game::CreatureSpecies& s = scene.NewFlyer("roc_de_prueba");
    FlyingScene::AddAttack(s, moves::kSoar).seconds = 60.0f;
    Creature& boss = scene.AddFlyer(0, kBossAt);
    scene.PlaceLocalPlayer(kPlayerAt);
    game::FlyingBossFrame frame = scene.FrameOf(boss, kPlayerAt);
    // The frame is used only to set the mark; from here on the steps alone must age it and take it
    // down.
    game::MarkLightningStrike(frame, 3.5f, 3.5f, 64.0f);
    int shown = 0;
    for (int i = 0; i < 60; ++i) {
        scene.Step(boss);
        // Adds 1 for each step that ends with the marker up, so the sum is its life in steps.
        shown += boss.attackAnimating;
    }
    EXPECT_NEAR(shown, 30, 1);  // 30 steps of 1/60 s add up to 0.5 give or take a rounding
}

TEST(FlyingBossStep, EngagedTimeRunsWithTheAlertTimerAndRestartsAfterABreak)
{
    FlyingScene scene;
    game::CreatureSpecies& s = scene.NewFlyer("roc_de_prueba");
    FlyingScene::AddAttack(s, moves::kSoar).seconds = 60.0f;
    Creature& boss = scene.AddFlyer(0, kBossAt);
    scene.PlaceLocalPlayer(kPlayerAt);
    for (int i = 0; i < 120; ++i) scene.Step(boss);
    // 120 steps of 1/60 s make 2 s; the margin takes up the rounding of so many small sums.
    EXPECT_NEAR(boss.boss.flying.engagedTime, 2.0f, 1e-3f);
    boss.chaseTimer = 0.0f;
    EXPECT_FALSE(scene.Step(boss)) << "no perch move: the ordinary step takes it";
    EXPECT_FLOAT_EQ(boss.boss.flying.engagedTime, 0.0f);
    EXPECT_EQ(boss.attackId, 0);
}

TEST(FlyingBossStep, ADragonFlyerPerchesAsTheGenericFlyerDoes)
{
    FlyingScene scene;
    game::CreatureSpecies& s = scene.NewFlyer("dragon_de_prueba", 0, 2);
    FlyingScene::AddAttack(s, moves::kPerch).seconds = 5.0f;
    Creature& boss = scene.AddFlyer(0, {0.5f, 64.0f, 0.5f});
    scene.PlaceLocalPlayer(kPlayerAt);
    // The perch is put exactly where the boss already is, so it has nowhere left to fly and the
    // sideways speed given below must be stopped.
    boss.boss.flying.anchorPoint = boss.position;
    FlyingScene::Run(boss, 0, moves::kPerch, 1, 5.0f);
    boss.velocity = {1.0f, 0.0f, 0.0f};
    EXPECT_TRUE(scene.Step(boss));
    EXPECT_EQ(boss.attackStep, 1);
    EXPECT_FLOAT_EQ(boss.velocity.x, 0.0f) << "held on its perch";
}

// Two winged bosses stepped in turn under the life probe: each is set to 30 % once, and a
// blow that takes one lower stays (both can die).
int LifeOverrideOncePerWingedBoss()
{
    FlyingScene scene;
    game::CreatureSpecies& s = scene.NewFlyer("roc_de_prueba");
    FlyingScene::AddAttack(s, moves::kSoar).seconds = 60.0f;
    scene.AddFlyer(0, kBossAt, 400.0f);
    scene.AddFlyer(0, kBossAt + Vector3{6.0f, 0.0f, 0.0f}, 200.0f);
    scene.PlaceLocalPlayer(kPlayerAt);
    int wrong = 0;
    // The bosses take turns on purpose: a probe that remembered only the last boss it set would
    // set both again in every round.
    for (int round = 0; round < 3; ++round) {
        scene.Step(scene.Boss(0));
        scene.Step(scene.Boss(1));
    }
    // 30 % of 400 is 120 and of 200 is 60, so each share is taken from that boss's own life.
    if (std::fabs(scene.Boss(0).stats.health - 120.0f) > 0.01f) wrong |= 1;
    if (std::fabs(scene.Boss(1).stats.health - 60.0f) > 0.01f) wrong |= 2;
    // Moves one life below its probe value and the other above it; three more rounds must leave
    // both alone. Bits 4 and 8 report this half, 1 and 2 the first.
    scene.Boss(0).stats.health = 1.0f;
    scene.Boss(1).stats.health = 400.0f;
    for (int round = 0; round < 3; ++round) {
        scene.Step(scene.Boss(0));
        scene.Step(scene.Boss(1));
    }
    if (std::fabs(scene.Boss(0).stats.health - 1.0f) > 0.01f) wrong |= 4;
    if (std::fabs(scene.Boss(1).stats.health - 400.0f) > 0.01f) wrong |= 8;
    return wrong;
}

class FlyingProbeProcess : public ::testing::Test {
protected:
    // The child starts as a new run of the binary, so the variable it sets is in place before its
    // own first look at it.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(FlyingProbeProcess, TheLifeShareProbeSetsEachWingedBossOnce)
{
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_VIDA", "0.3", 1);
            std::exit(LifeOverrideOncePerWingedBoss());
        },
        ::testing::ExitedWithCode(0), "");
}

int ForcedFlyerIds()
{
    // Bit 1 is a wrong id for the forced name; bit 2 means that grab was refused or another move
    // let through.
    int wrong = 0;
    if (game::ForcedFlyerAttackId() != moves::kGrab) wrong |= 1;
    if (!game::ForcedAttackAllows("grab") || game::ForcedAttackAllows("dive")) wrong |= 2;
    return wrong;
}

TEST_F(FlyingProbeProcess, TheForcedMoveNamesItsWingedAttack)
{
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_GOLPE", "grab", 1);
            std::exit(ForcedFlyerIds());
        },
        ::testing::ExitedWithCode(0), "");
    // Checked in the parent, which the child's setenv can't reach. It holds only if the tests are
    // started without this variable in their environment.
    EXPECT_EQ(game::ForcedFlyerAttackId(), 0) << "unset: none";
}

}  // namespace
