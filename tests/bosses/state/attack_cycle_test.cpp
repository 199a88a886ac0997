// The attack life cycle: entry lookups by move, phase and cool-down; starts, steps and ends
// with their shortest durations and cool-downs; the stalk and its random side and length.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/state/attack_cycle.h"

namespace {

using bosses_testing::BossScene;

// Runs the attack state functions directly on a boss in a fresh scene and reads the outcome from
// the creature's own fields, with no AI step in between. A start fills the id, entry, step and
// duration; a step change rewrites the last two; an end clears the id and puts the cool-down of
// the entry named by attackVariant on the slot of the same index. The BossStep acts on the live
// boss, so one built before a change can still be used after it. Random results are checked by
// rewinding the scene's seed and repeating the draws.
constexpr std::uint8_t kSwipe = 1;
constexpr std::uint8_t kPounce = 7;
const Vector3 kBossFeet{8.0f, 64.0f, 8.0f};

TEST(BossAttackCycle, StartOfZeroLastsOneTwentiethAndStunnedEndStartsNoCooldown)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("ogro");
    BossScene::AddAttack(species, kSwipe).cooldown = 4.0f;
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    const game::BossStep step = scene.StepOf(boss);

    // Leftovers of an earlier attack, planted so that the start has something to clear.
    boss.boss.attackFlag = 1;
    boss.boss.attackValue = 3.0f;
    game::StartBossAttack(step, 0, kSwipe, 0.0f);
    EXPECT_EQ(boss.attackId, kSwipe);
    EXPECT_EQ(boss.attackVariant, 0);
    EXPECT_EQ(boss.attackStep, 0);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);
    EXPECT_EQ(boss.boss.attackFlag, 0);
    EXPECT_EQ(boss.boss.attackValue, 0.0f);
    EXPECT_EQ(boss.boss.attackCooldowns[0], 0.0f) << "a start leaves the cool-downs alone";

    // The two step changes are checked with different short lengths: the next step goes from 0 to
    // 1 and keeps its length of 0, while the jump to step 4 raises 0.01 to 0.05.
    game::NextBossStep(step, 0.0f);
    EXPECT_EQ(boss.attackStep, 1);
    EXPECT_EQ(boss.attackDuration, 0.0f) << "a next step of 0 lasts a single simulation step";
    game::SetBossStep(step, 4, 0.01f);
    EXPECT_EQ(boss.attackStep, 4);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);

    boss.boss.treeTarget = 1;
    boss.attackAnimating = 1;
    game::EndBossAttack(step);
    EXPECT_EQ(boss.attackId, 0);
    EXPECT_EQ(boss.attackVariant, creatures::kNoAttackVariant);
    EXPECT_EQ(boss.boss.attackCooldowns[0], 4.0f);
    EXPECT_EQ(boss.boss.treeTarget, 0);
    EXPECT_EQ(boss.attackAnimating, 0);

    // The slot is zeroed first, so a value found after the second end could only come from that
    // end. A state started without an entry has no slot to charge, and the loop looks at all of
    // them to catch a write to a wrong one.
    boss.boss.attackCooldowns[0] = 0.0f;
    game::StartBossAttack(step, game::kNoBossAttackEntry, game::kStunnedBossAttack, 2.6f);
    EXPECT_EQ(boss.attackVariant, game::kNoBossAttackEntry);
    game::EndBossAttack(step);
    for (float cooldown : boss.boss.attackCooldowns) EXPECT_EQ(cooldown, 0.0f);
}

TEST(BossAttackCycle, EntryLookupByPhaseCooldownAndUsableCount)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("huargo");
    BossScene::AddAttack(species, kSwipe, 1);       // 0: from phase 1
    BossScene::AddAttack(species, kSwipe, 0);       // 1: cooling down
    BossScene::AddAttack(species, kSwipe, 0);       // 2: ready
    // Nine fillers take entries 3 to 11. The pounce then lands on index 12 and is not found even
    // when its cool-down is ignored.
    for (int i = 3; i < 12; ++i) BossScene::AddAttack(species, 3);
    BossScene::AddAttack(species, kPounce);         // 12: past the usable twelve
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    boss.boss.attackCooldowns[1] = 2.0f;

    struct Row {
        float health;  // 400 is full; the first phase starts below 0.6
        std::uint8_t move;
        bool ready;
        std::int32_t entry;
    };
    // At full health the boss is in phase 0, so entry 0 is closed: asking for a ready swipe skips
    // entry 1, with 2 s left, and gives 2, while ignoring cool-downs gives 1. At 200 of 400 the
    // share is 0.5, under 0.6, so entry 0 opens and comes first.
    const Row rows[] = {
        {400.0f, kSwipe, true, 2},
        {400.0f, kSwipe, false, 1},
        {200.0f, kSwipe, false, 0},
        {400.0f, kPounce, false, -1},
        {400.0f, 9, false, -1},
    };
    for (const Row& row : rows) {
        boss.stats.health = row.health;
        // Built again for each row, after the health is set, because the phase belongs to the
        // step.
        const game::BossStep step = scene.StepOf(boss);
        EXPECT_EQ(game::FindBossAttackEntry(step, row.move, row.ready), row.entry)
            << int(row.move) << " health " << row.health << " ready " << row.ready;
    }
}

TEST(BossAttackCycle, StalkLastsItsSecondsScaledByTheDrawAndCirclesTheDrawnSide)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("huargo");
    BossScene::AddAttack(species, game::kStalkBossAttack).seconds = 3.0f;
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    const game::BossStep step = scene.StepOf(boss);

    bool sides[2] = {false, false};
    for (int round = 0; round < 40; ++round) {
        const std::uint32_t seed = scene.creatures.seed;
        boss.boss.attackFlag = 1;
        game::StartStalk(step, 0);
        const std::uint32_t after = scene.creatures.seed;
        // Going back to the seed from before the stalk repeats its draws here: the first is the
        // length, the second the side, and swapping them would break both checks. The seed ends
        // where the stalk left it, so the next round gets new numbers.
        scene.creatures.seed = seed;
        const float length = scene.creatures.RandomUnit();
        const float side = scene.creatures.RandomUnit();
        ASSERT_EQ(scene.creatures.seed, after) << "the stalk draws twice";
        EXPECT_EQ(boss.attackId, game::kStalkBossAttack);
        // With 3 s, a draw of 0 gives 2.01 s, 0.5 gives 3 s and a draw near 1 almost 3.99 s.
        EXPECT_NEAR(boss.attackDuration, 3.0f * (0.67f + 0.66f * length), 1e-5f);
        EXPECT_EQ(boss.attackStep, side < 0.5f ? 1 : 0);
        EXPECT_EQ(boss.boss.attackFlag, 0);
        sides[boss.attackStep] = true;
    }
    EXPECT_TRUE(sides[0] && sides[1]);
}

TEST(BossAttackCycle, EndIntoStalkTakesThePhasesStalkEvenCoolingDown)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("huargo");
    BossScene::AddAttack(species, kPounce).cooldown = 5.0f;
    BossScene::AddAttack(species, game::kStalkBossAttack, 2);
    BossScene::AddAttack(species, game::kStalkBossAttack, 0).seconds = 2.0f;
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    // Entry 1 needs phase 2, out of reach at full health, so entry 2 is the stalk for this phase
    // although it has 9 s left.
    boss.boss.attackCooldowns[2] = 9.0f;
    const game::BossStep step = scene.StepOf(boss);

    game::StartBossAttack(step, 0, kPounce, 0.4f);
    // The pounce is ended properly before the stalk begins: its 5 s land on slot 0, and only then
    // does attackVariant change to 2.
    game::EndAttackIntoStalk(step);
    EXPECT_EQ(boss.boss.attackCooldowns[0], 5.0f);
    EXPECT_EQ(boss.attackId, game::kStalkBossAttack);
    EXPECT_EQ(boss.attackVariant, 2);

    BossScene bare;
    game::CreatureSpecies& lone = bare.NewBossSpecies("ogro");
    BossScene::AddAttack(lone, kPounce);
    creatures::Creature& ogre = bare.AddBoss(0, kBossFeet);
    const game::BossStep ogreStep = bare.StepOf(ogre);
    game::StartBossAttack(ogreStep, 0, kPounce, 0.4f);
    game::EndAttackIntoStalk(ogreStep);
    EXPECT_EQ(ogre.attackId, 0) << "no stalk entry: the attack just ends";
}

TEST(BossAttackCycle, SacrificeFactorOnlyWhileTheAuraIsOn)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("kharra");
    BossScene::AddAttack(species, kSwipe).damage = 4.0f;
    BossScene::AddAttack(species, game::kSacrificeBossAttack).damage = 2.5f;
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    const game::BossStep step = scene.StepOf(boss);
    EXPECT_EQ(game::SacrificeDamageFactor(step), 1.0f);
    // Raised after the step was built, and the factor still changes. The 2.5 is the damage of the
    // sacrifice entry; the swipe's 4.0 plays no part.
    boss.boss.auraOn = 1;
    EXPECT_EQ(game::SacrificeDamageFactor(step), 2.5f);

    // Without a sacrifice entry the factor stays at the neutral 1, even with the aura on.
    BossScene plain;
    BossScene::AddAttack(plain.NewBossSpecies("ogro"), kSwipe).damage = 4.0f;
    creatures::Creature& ogre = plain.AddBoss(0, kBossFeet);
    ogre.boss.auraOn = 1;
    EXPECT_EQ(game::SacrificeDamageFactor(plain.StepOf(ogre)), 1.0f);
}

}  // namespace
