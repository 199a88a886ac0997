// The boss probe lines, and the life probe applied once per boss so that bosses stepping in
// turn keep the damage they take.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_fixture.h"
#include "bosses/state/boss_probes.h"

namespace {

using bosses_testing::BossScene;

// Compares the boss probe texts with their exact wording and checks how the life override sets
// health. The lines are built from a BossStep, so name, phase and life share come from the boss as
// it stands when the step is made. The override works on the creature directly and must act once
// per boss, however many times it is called.
const Vector3 kBossFeet{8.0f, 64.0f, 8.0f};

TEST(BossProbes, StepLineOfAnAttackPastTheNamesShowsTheLastName)
{
    BossScene scene;
    scene.NewBossSpecies("boss_ogro_rompemuros");
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    boss.attackId = 165;
    boss.attackStep = 2;
    boss.stats.health = 200.0f;  // half: the first phase
    EXPECT_EQ(game::BossStepLine(scene.StepOf(boss), "empieza"),
              "SONDA jefe: boss_ogro_rompemuros empieza furia divina (tramo 2, fase 1, vida 50 %)");
    boss.attackId = 1;
    boss.attackStep = 0;
    // 399 of 400 is 99.75 %, printed rounded as 100.
    boss.stats.health = 399.0f;
    EXPECT_EQ(game::BossStepLine(scene.StepOf(boss), "pega con"),
              "SONDA jefe: boss_ogro_rompemuros pega con zarpazo (tramo 0, fase 0, vida 100 %)");
}

// With one id remembered for the whole process, two bosses stepped in turn were both put back
// at the share on every step and could never die.
TEST(BossProbes, LifeOverrideSetsEachBossOnceAndLetsItDie)
{
    BossScene scene;
    scene.NewBossSpecies("huargo");
    scene.AddBoss(0, kBossFeet, 400.0f);
    scene.AddBoss(0, kBossFeet + Vector3{6.0f, 0.0f, 0.0f}, 200.0f);
    // Both references are taken after the second boss is added, so none is held while the list
    // grows.
    creatures::Creature& first = scene.creatures.creatures[0];
    creatures::Creature& second = scene.creatures.creatures[1];

    // The share is of each boss's own full life: a quarter of 400 is 100, a quarter of 200 is 50.
    game::ApplyBossLifeOverride(first, 0.25f);
    game::ApplyBossLifeOverride(second, 0.25f);
    EXPECT_EQ(first.stats.health, 100.0f);
    EXPECT_EQ(second.stats.health, 50.0f);
    first.stats.health = 30.0f;
    second.stats.health = 0.0f;
    // Calls alternate between the bosses, as in a real step. Damage taken since the first call
    // must stay, including a life of 0.
    for (int step = 0; step < 3; ++step) {
        game::ApplyBossLifeOverride(first, 0.25f);
        game::ApplyBossLifeOverride(second, 0.25f);
    }
    EXPECT_EQ(first.stats.health, 30.0f);
    EXPECT_EQ(second.stats.health, 0.0f);
}

TEST(BossProbes, LifeOverrideIsCappedAtFullAndSkipsWhatItCannotSet)
{
    struct Row {
        float value;
        float maxHealth;
        float health;  // after
    };
    // A share above 1 counts as 1 and fills the boss. A share of zero or less, or a boss without
    // maximum life, leaves its 120 as it was.
    const Row rows[] = {
        {2.0f, 300.0f, 300.0f},
        {0.0f, 300.0f, 120.0f},
        {-1.0f, 300.0f, 120.0f},
        {0.5f, 0.0f, 120.0f},
    };
    for (const Row& row : rows) {
        creatures::Creature boss;
        creatures::InitCreatureDefaults(boss);
        boss.stats.maxHealth = row.maxHealth;
        boss.stats.health = 120.0f;
        game::ApplyBossLifeOverride(boss, row.value);
        EXPECT_EQ(boss.stats.health, row.health) << row.value << " of " << row.maxHealth;
    }
}

TEST(BossProbes, NoChoiceLineListsEveryUsableEntryWithItsTenthsLeft)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("ogro");
    BossScene::AddAttack(species, 1, 0);
    BossScene::AddAttack(species, 7, 1);
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    // Tenths are cut, not rounded: 1.29 s prints 12. The second entry is listed although its phase
    // 1 has not begun.
    boss.boss.attackCooldowns[0] = 1.29f;
    boss.stuckTime = 0.6f;
    EXPECT_EQ(game::NoAttackChosenLine(scene.StepOf(boss), kBossFeet + Vector3{1.0f, 0.0f, 2.0f}, 12.34f, -1.5f, false),
              "SONDA jefe: ogro no elige golpe: a 12.3 bloques, desnivel -1.5, en el aire, te ve, atascado; fase 0; "
              "golpes: 1 (fase 0, le faltan 12 décimas), 7 (fase 1, le faltan 0 décimas)");

    // Exactly 0.5 s does not yet count as stuck, while the 0.6 above does.
    boss.stuckTime = 0.5f;
    // A column seven blocks high between the boss at z 8 and the target at z 20, to turn the sight
    // text around.
    for (std::int32_t y = 64; y <= 70; ++y) scene.Put(8, y, 14, blocks::kStone);
    const std::string hidden =
        game::NoAttackChosenLine(scene.StepOf(boss), Vector3{8.5f, 64.0f, 20.0f}, 12.0f, 0.0f, true);
    EXPECT_NE(hidden.find("con los pies en el suelo, no te ve, no atascado;"), std::string::npos) << hidden;
}

}  // namespace
