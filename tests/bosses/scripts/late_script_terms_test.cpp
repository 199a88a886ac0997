/*
 * Steps each listed attack from its start to see that it closes by itself, and again with its
 * entry pulled away to see that it stops at once. Every id gets its own scene, so no cool-down or
 * leftover step passes from one attack to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/scripts/script_steps.h"

namespace {

using bosses_testing::BossScene;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// The attacks written as step tables: the mine golems', the swamp sorcerer's and the sun
// priest's.
constexpr std::uint8_t kSteppedIds[] = {59, 60, 61, 62, 63, 64, 69, 70, 71, 72, 73, 74, 75, 76, 77};

TEST(SteppedAttacks, EveryAttackReachesItsClosingStepAndEnds)
{
    for (const std::uint8_t id : kSteppedIds) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_prueba");
        BossScene::AddAttack(species, id).cooldown = 2.5f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        boss.boss.attackAim = {0.5f, 64.0f, 6.5f};
        scene.PlaceLocalPlayer({0.5f, 64.0f, 6.5f});
        StartAttack(scene, boss, 0, id, 0.5f);
        int steps = 0;
        bool handled = true;
        // The cap of 1800 steps, 30 s at 60 a second, turns an attack that never ends into a
        // failure instead of a hang.
        while (boss.attackId != 0 && steps < 60 * 30) {
            // StepAttack stands left of the && so that it still runs after handled has turned
            // false; swapped, the attack would stop advancing.
            handled = StepAttack(scene, boss, scene.creatures.playerPos) && handled;
            ++steps;
        }
        EXPECT_EQ(boss.attackId, 0) << "attack " << int(id) << " still runs after 30 s";
        EXPECT_TRUE(handled) << "attack " << int(id) << ": every step of a running entry is the script's";
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 2.5f) << "attack " << int(id) << ": ended with its cool-down";
    }
}

TEST(SteppedAttacks, AnAttackWhoseEntryIsGoneEndsUnhandled)
{
    for (const std::uint8_t id : kSteppedIds) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_prueba");
        BossScene::AddAttack(species, id).cooldown = 3.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, id, 0.5f);
        StepAttack(scene, boss, {0.5f, 64.0f, 6.5f});
        ASSERT_NE(boss.attackId, 0) << int(id);
        // The entry is gone (its species reloaded with fewer entries): the next step drops it.
        boss.attackVariant = 4;
        // The species has one entry, at index 0, so variant 4 points past the list.
        EXPECT_FALSE(StepAttack(scene, boss, {0.5f, 64.0f, 6.5f})) << int(id);
        EXPECT_EQ(boss.attackId, 0) << int(id);
    }
}

}  // namespace
