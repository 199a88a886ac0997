// The look a boss is drawn with while it attacks: the pose inputs, the model set it switches
// to, the moments it vanishes, and that both passes choose alike.
#include "creatures/drawing/boss_attack_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "drawing_fixtures.h"
#include "models/pose_fixtures.h"

namespace creatures {
namespace {

// The defaults serve tests that need only the kind; the leap test overrides the seconds because
// they become the pose's attack length.
game::BossAttack Attack(std::uint8_t kind, float radius = 5.0f, float seconds = 2.0f)
{
    game::BossAttack attack;
    attack.kind = kind;
    attack.radius = radius;
    attack.seconds = seconds;
    return attack;
}

// A boss of the animation set with `sets` model sets and the heart variant.
game::CreatureSpecies LookSpecies(game::BossAnimation kind, std::int32_t heartVariant, std::size_t sets)
{
    game::CreatureSpecies species;
    species.boss.present = true;
    species.dungeon = kind;
    species.heartVariant = heartVariant;
    // Each set holds the single model index 0, since these tests ask only which set is chosen and
    // so only the number of sets counts.
    species.modelSets.assign(sets, std::vector<std::uint16_t>{0});
    return species;
}

// The step is always half over, 0.5 of 1 second; a test that needs another moment changes the
// elapsed time afterwards.
Creature Attacking(std::uint8_t attack, std::uint8_t step, std::int32_t variant = 0)
{
    Creature creature;
    creature.attackId = attack;
    creature.attackStep = step;
    creature.attackElapsed = 0.5f;
    creature.attackDuration = 1.0f;
    creature.variant = variant;
    return creature;
}

TEST(BossLook, HeartBlocksAreModelSetsBasePlusHeartVariantTimesTheBlockWhileThereAreThatMany)
{
    // The golem overseer overheats in step 1 of attack 61: heart block 2.
    struct Case {
        std::int32_t heartVariant;
        std::size_t sets;
        std::int32_t variant;
        std::int32_t expected;
    };
    // The fourth row is the smallest case that fits: 0 + 1 x 2 = 2 is the last of three sets, and
    // the row after it takes that set away. In the last row variant 3 is not below 2, so the base
    // is 0 and the result 0 + 2 x 2 = 4.
    const Case cases[] = {
        {0, 5, 0, 0},  // no heart variant: nothing switches
        {2, 5, 0, 4},  // 0 + 2 x 2
        {2, 5, 1, 1},  // 1 + 2 x 2 = 5 is past the sets: the own set stays
        {1, 3, 0, 2},
        {1, 2, 0, 0},  // block 2 missing
        {2, 5, 3, 4},  // a variant not below the heart variant counts as base 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hv " << c.heartVariant << " sets " << c.sets << " variant " << c.variant);
        const game::CreatureSpecies species = LookSpecies(5, c.heartVariant, c.sets);
        const Creature creature = Attacking(61, 1, c.variant);
        EXPECT_EQ(ChooseBossLook(creature, species, 0.0f, {}).modelSet, c.expected);
    }
}

TEST(BossLook, FuryAndAttackLooksStillSwitchWithoutHeartBlocks)
{
    game::CreatureSpecies species = LookSpecies(1, 0, 4);
    species.furyVariant = 2;
    // The third argument drives the fury look: 1.0 switches to the fury variant, while 0.4 is too
    // little and leaves the own set.
    EXPECT_EQ(ChooseBossLook(Attacking(0, 0), species, 1.0f, {}).modelSet, 2);
    EXPECT_EQ(ChooseBossLook(Attacking(0, 0), species, 0.4f, {}).modelSet, 0);
    species.furyVariant = 7;  // past the sets: back to its own
    // Variant 1 is used here because with variant 0 a fallback to the own set could not be told
    // from a fallback to the first set.
    EXPECT_EQ(ChooseBossLook(Attacking(0, 0, 1), species, 1.0f, {}).modelSet, 1);

    species.attackVariant = 3;
    // The fury variant is still 7, but the fury argument is 0 from here on, so the attack variant
    // alone decides.
    EXPECT_EQ(ChooseBossLook(Attacking(3, 0), species, 0.0f, {}).modelSet, 3);
    EXPECT_EQ(ChooseBossLook(Attacking(6, 0), species, 0.0f, {}).modelSet, 0);  // stunned
    species.movementType = game::MovementType::kAir;
    // For a flyer attack 3 no longer brings up the attack variant, though attack 17 does; the
    // movement type takes part in the choice.
    EXPECT_EQ(ChooseBossLook(Attacking(3, 0), species, 0.0f, {}).modelSet, 0);
    EXPECT_EQ(ChooseBossLook(Attacking(17, 0), species, 0.0f, {}).modelSet, 3);
}

TEST(BossLook, TheGhostCaptainFlickersOnAboutOneSlotInEightPerCreature)
{
    // With heart variant 1 and two sets, the lit look is set 0 + 1 x 1 = 1, which is what the
    // pattern compares against.
    const game::CreatureSpecies species = LookSpecies(3, 1, 2);
    const auto pattern = [&](EntityId id) {
        std::vector<bool> lit;
        Creature creature = Attacking(0, 0);
        creature.id = id;
        for (int slot = 0; slot < 900; ++slot) {
            // Slots last a ninth of a second. Sampling in the middle of each keeps float rounding
            // from moving a sample into the neighbouring slot.
            creature.pose.clock = (static_cast<float>(slot) + 0.5f) / 9.0f;
            lit.push_back(ChooseBossLook(creature, species, 0.0f, {}).modelSet == 1);
        }
        return lit;
    };
    const std::vector<bool> first = pattern(7);
    const int litCount = static_cast<int>(std::count(first.begin(), first.end(), true));
    // One in eight of 900 is about 112; the bounds of 72 and 144 leave room for the spread of a
    // particular id's pattern.
    EXPECT_GT(litCount, 900 * 8 / 100);
    EXPECT_LT(litCount, 900 * 16 / 100);
    // The same id and clocks must give the same flicker, so the choice may not draw on a random
    // state that advances between calls.
    EXPECT_EQ(pattern(7), first);
    EXPECT_NE(pattern(8), first);
}

TEST(BossLook, TheCrowQueenVanishesInStepOneAndFlickersOutLateInStepZero)
{
    const game::CreatureSpecies species = LookSpecies(14, 0, 1);
    Creature creature = Attacking(99, 1);
    EXPECT_TRUE(ChooseBossLook(creature, species, 0.0f, {}).hidden);
    creature.attackStep = 0;
    creature.attackElapsed = 0.5f;  // p 0.5: not yet
    std::set<bool> early;
    std::set<bool> late;
    // Forty clock values from 0 to about 0.5 s sample the flicker. The sets keep only the distinct
    // answers: early must never hide the boss, late must show it both hidden and visible.
    for (int i = 0; i < 40; ++i) {
        creature.pose.clock = 0.013f * static_cast<float>(i);
        creature.attackElapsed = 0.5f;
        early.insert(ChooseBossLook(creature, species, 0.0f, {}).hidden);
        creature.attackElapsed = 0.8f;
        late.insert(ChooseBossLook(creature, species, 0.0f, {}).hidden);
    }
    EXPECT_EQ(early, (std::set<bool>{false}));
    EXPECT_EQ(late, (std::set<bool>{false, true}));
}

TEST(BossLook, GlowsComeWithTheirBlocksOnlyWhenTheSpeciesHasHeartBlocks)
{
    Creature creature = Attacking(91, 1);
    const BossLook lit = ChooseBossLook(creature, LookSpecies(13, 1, 4), 0.0f, {});
    // Variant 0 plus heart variant 1 times block 2 gives set 2, which exists among the four.
    EXPECT_EQ(lit.modelSet, 2);
    EXPECT_TRUE(lit.glowOn);
    EXPECT_FLOAT_EQ(lit.glow, 0.18f);
    EXPECT_EQ(lit.glowColour, 0xFF7A2Au);
    EXPECT_FALSE(ChooseBossLook(creature, LookSpecies(13, 0, 4), 0.0f, {}).glowOn);
}

TEST(BossLook, BothPassesDrawTheHeartBlockAndSkipTheHiddenBoss)
{
    drawing_test::DrawingScene scene;
    game::CreatureSpecies& boss = scene.species[0];
    boss.boss.present = true;
    boss.dungeon = 1;
    boss.heartVariant = 1;
    // The heart set is a copy with only its first part replaced, so that one model tells which set
    // was drawn.
    std::vector<std::uint16_t> heart = boss.modelSets[0];
    heart[0] = pose_test::Solid(scene.library, "heart", 4, 4, 4, 0xFF2020FFu);
    boss.modelSets.push_back(heart);
    scene.Upload();
    Creature& creature = scene.Add(0, scene.camera.position + Vector3{0.0f, -0.5f, 6.0f});
    creature.attackId = 3;
    for (const bool shadow : {false, true}) {
        SCOPED_TRACE(shadow ? "shadow" : "main");
        // The shadow pass is drawn with a time step of 0 and the main pass with a sixtieth of a
        // second; the choice of set must not depend on that.
        scene.Draw(shadow ? 0.0f : 1.0f / 60.0f, shadow);
        EXPECT_EQ(scene.DrawsOf(heart[0]), 1u);
        EXPECT_EQ(scene.DrawsOf(boss.modelSets[0][0]), 0u);
    }
    // This is a reference into the scene's species, so the change takes effect at the next draw
    // without another upload.
    boss.dungeon = 8;  // the queen of the depths sinks out of sight in step 1 of attack 71
    creature.attackId = 71;
    creature.attackStep = 1;
    for (const bool shadow : {false, true}) {
        scene.Draw(shadow ? 0.0f : 1.0f / 60.0f, shadow);
        EXPECT_TRUE(scene.device.draws.empty());
    }
}

struct AttackInputs : ::testing::Test {
    game::CreatureSpecies species = LookSpecies(0, 0, 1);
    Creature creature;
    PoseParams params;

    // The params are reset before each fill, so a value left by an earlier step of a test cannot
    // pass for a fresh one.
    void Fill()
    {
        InitPoseParams(params);
        FillBossAttackInputs(creature, species, {}, params);
    }
};

TEST_F(AttackInputs, ALeapShowsAsAttackFourAndAWindUpAsAttackOneOnlyWithThoseAttacks)
{
    creature.leapState = 2;
    creature.leapTime = 0.7f;
    Fill();
    EXPECT_EQ(params.attackId, 0);  // an empty attack list substitutes nothing

    // Now that the list holds attack 4, the leap borrows its id: the time comes from the leap's
    // own clock and the length from the entry's 1.6 seconds.
    species.boss.attacks = {Attack(4, 5.0f, 1.6f), Attack(1)};
    Fill();
    EXPECT_EQ(params.attackId, 4);
    EXPECT_FLOAT_EQ(params.attackTime, 0.7f);
    EXPECT_FLOAT_EQ(params.attackLength, 1.6f);

    creature.leapState = 0;
    creature.windUpTimer = 0.2f;
    Fill();
    EXPECT_EQ(params.attackId, 1);
    EXPECT_FLOAT_EQ(params.attackTime, 1.0f);
    // The length is not the entry's, which has the default 2 seconds.
    EXPECT_FLOAT_EQ(params.attackLength, 0.45f);

    // The wind-up timer is still 0.2 here, so this also shows that a running attack takes
    // precedence. Attack 9 is not in the list; its step, time and length come straight from the
    // creature.
    creature.attackId = 9;
    creature.attackStep = 2;
    creature.attackElapsed = 0.3f;
    creature.attackDuration = 0.9f;
    Fill();
    EXPECT_EQ(params.attackId, 9);
    EXPECT_EQ(params.attackStep, 2);
    EXPECT_FLOAT_EQ(params.attackTime, 0.3f);
    EXPECT_FLOAT_EQ(params.attackLength, 0.9f);
}

TEST_F(AttackInputs, TheVariantInputFollowsTheAttacksThePhaseOffers)
{
    creature.stats.maxHealth = 100.0f;
    creature.stats.health = 100.0f;
    game::BossAttack fury = Attack(5);
    // Phases count from 0, and the one listed phase starts below half health, so this attack is
    // offered at 40 of 100 but not at full health.
    fury.from = 1;
    species.boss.attacks = {fury};
    game::BossPhase phase;
    phase.below = 0.5f;
    species.boss.phases = {phase};
    Fill();
    EXPECT_FLOAT_EQ(params.bossPhase, 0.0f);  // attack 5 waits for the second phase
    creature.stats.health = 40.0f;
    Fill();
    EXPECT_FLOAT_EQ(params.bossPhase, 1.0f);
    // Health stays at 40, so the running attack alone brings the input back to 0.
    creature.attackId = 5;  // while it runs the fury look rests
    Fill();
    EXPECT_FLOAT_EQ(params.bossPhase, 0.0f);
}

}  // namespace
}  // namespace creatures
