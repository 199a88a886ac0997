/*
 * Checks which attack ids the walking boss's script runner accepts for a given entry, and how the
 * stunned state plays out. Each dispatch case builds a scene with one swipe entry, writes the
 * attack fields straight into the creature and runs one step through StepAttack, which advances
 * the clock by kStep and then calls RunBossAttackScript. The stun test begins through StartAttack
 * instead and steps until the id falls to zero.
 */
#include <gtest/gtest.h>

#include "bosses/scripts/script_steps.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::StepAttack;

struct DispatchCase {
    const char* what;
    std::uint8_t id;
    std::uint8_t entry;  // 255: none
    bool handled;
    bool stillRunning;
};

TEST(RunBossAttackScript, EndsAttacksItCannotRunAndRunsTheRest)
{
    // The boss has one swipe entry (index 0).
    const DispatchCase cases[] = {
        {"no attack", 0, 255, false, false},
        {"an id past the last", 166, 0, false, false},
        {"a swipe", 1, 0, true, true},
        {"a swipe whose entry is gone", 1, 255, false, false},
        {"a swipe on an entry past the usable ones", 1, 3, false, false},
        {"the stunned state, which needs no entry", 6, 255, true, true},
        {"a flying boss's dive", 14, 0, false, false},
        {"the counter note of a reaction", 111, 0, false, false},
        {"a dragon's fire breath, which only a flying boss plays", 36, 0, false, false},
        {"the magnet, which any walking boss may run", 165, 0, true, true},
    };
    for (const DispatchCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        BossScene::AddAttack(species, 1).cooldown = 4.0f;
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        scene.PlaceLocalPlayer({0.5f, 64.0f, 20.0f});
        boss.attackId = c.id;
        // Setting the fields directly lets a case name an entry the species does not have, such as
        // index 3 beside the single entry 0.
        boss.attackVariant = c.entry;
        boss.attackStep = 0;
        boss.attackDuration = 1.0f;
        EXPECT_EQ(StepAttack(scene, boss, scene.creatures.playerPos), c.handled) << c.what;
        EXPECT_EQ(boss.attackId != 0, c.stillRunning) << c.what;
        // A refused attack must lose its entry index as well as its id, as in the row that came in
        // with entry 3.
        if (!c.stillRunning) {
            EXPECT_EQ(boss.attackVariant, game::kNoBossAttackEntry) << c.what;
        }
    }
}

TEST(RunBossAttackScript, StunnedStateHoldsTheBodyAndEndsWithoutACoolDown)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ogro");
    BossScene::AddAttack(species, 1).cooldown = 4.0f;
    auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    scene.PlaceLocalPlayer({0.5f, 64.0f, 20.0f});
    scripts_testing::StartAttack(scene, boss, game::kNoBossAttackEntry, game::kStunnedBossAttack, 0.5f);
    boss.body.velocity = {3.0f, 0.0f, 3.0f};
    int steps = 0;
    while (boss.attackId != 0 && steps < 100) {
        EXPECT_TRUE(StepAttack(scene, boss, scene.creatures.playerPos));
        EXPECT_EQ(boss.body.velocity.x, 0.0f);
        ++steps;
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.5f, 1.5f * kStep);
    // Entry 0 carries a cooldown of 4, so zero here shows that a state run without an entry
    // charges nothing to it.
    EXPECT_EQ(boss.boss.attackCooldowns[0], 0.0f);
    EXPECT_FLOAT_EQ(boss.position.z, 0.5f);
}

}  // namespace
