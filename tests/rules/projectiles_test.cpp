/*
 * Launches projectiles into a list and steps them at 60 updates a second, checking the list after
 * the steps. The first test covers the size limit and the launch order that eviction relies on.
 * The second sends one projectile into a creature, one into a wall and one below the world, and
 * ties each outcome to the step in which it must happen.
 */
#include "rules/projectiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "scripted_creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

using rules_testing::ScriptedCreatureWorld;

TEST(Projectiles, TheLaunchPastTheLimitEvictsTheOldest)
{
    // Damage doubles as a serial number: launches 0 to 256 make 257, so number 0 is evicted and 1
    // becomes the front.
    game::ProjectileList list;
    for (int i = 0; i < 257; ++i) {
        game::LaunchProjectile(list, {static_cast<float>(i), 0, 0}, {0, 0, 1}, 10, static_cast<float>(i), 1, 0, 0, 0);
    }
    ASSERT_EQ(list.projectiles.size(), game::kMaxProjectiles);
    EXPECT_EQ(list.projectiles.front().damage, 1.0f);
    EXPECT_EQ(list.projectiles.back().damage, 256.0f);
    EXPECT_EQ(list.projectiles.back().velocity.z, 10.0f);
    EXPECT_EQ(list.projectiles.back().life, 6.0f);

    // Removals keep launch order, so after a spent projectile leaves, the next
    // launch past the limit still evicts the oldest.
    const World world;
    game::HitContext context;
    // A life of 0.001 is shorter than one step of 1/60, so this single update removes the
    // projectile.
    list.projectiles[10].life = 0.001f;
    game::UpdateProjectiles(list, 1.0f / 60.0f, world, context);
    ASSERT_EQ(list.projectiles.size(), 255u);
    for (std::size_t i = 1; i < list.projectiles.size(); ++i) {
        ASSERT_LT(list.projectiles[i - 1].damage, list.projectiles[i].damage);
    }
    game::LaunchProjectile(list, {}, {0, 0, 1}, 10, 300, 1, 0, 0, 0);
    // The launch of 300 fills the list from 255 to 256; this one goes past the limit and evicts
    // number 1.
    game::LaunchProjectile(list, {}, {0, 0, 1}, 10, 301, 1, 0, 0, 0);
    ASSERT_EQ(list.projectiles.size(), 256u);
    EXPECT_EQ(list.projectiles.front().damage, 2.0f);
    EXPECT_EQ(list.projectiles.back().damage, 301.0f);
}

TEST(Projectiles, FlyFallHitAndStick)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t, std::int32_t y, std::int32_t z) {
        return y == 64 && z == 10 ? blocks::kStone : blocks::kAir;
    });
    ScriptedCreatureWorld creatures;
    game::CombatStats stats;
    stats.maxHealth = 100;
    stats.health = 100;
    creatures.Add(1, stats, {5.5f, 64.5f, 5.5f});
    game::HitContext context;
    context.world = &creatures;

    game::ProjectileList list;
    // Into the creature, with an impact.
    game::LaunchProjectile(list, {5.5f, 64.5f, 1.25f}, {0, 0, 1}, 60, 12, 1, 0, 3, 0.5f);
    // Into the stone wall at z = 10, past the creature's side.
    game::LaunchProjectile(list, {2.5f, 64.5f, 1.25f}, {0, 0, 1}, 60, 12, 1, 0, 4, 0.0f);
    // Falling out of the world.
    game::LaunchProjectile(list, {20.5f, -457.0f, 20.5f}, {0, -1, 0}, 120, 12, 1, 0, 0, 0);
    // Speed 60 covers one block a step from z 1.25. Step 3 goes from 4.25 to 5.25 and meets the
    // creature at 5; step 8 goes from 9.25 to 10.25 and meets the wall at 10.
    for (int step = 0; step < 20; ++step) {
        game::UpdateProjectiles(list, 1.0f / 60.0f, world, context);
        if (step == 3) {
            ASSERT_EQ(list.impacts.size(), 1u);
            EXPECT_EQ(list.impacts[0].impactKind, 3);
            EXPECT_NEAR(list.impacts[0].point.z, 5.0f, 0.01f);
        } else if (step == 8) {
            ASSERT_EQ(list.impacts.size(), 1u);
            EXPECT_EQ(list.impacts[0].impactKind, 4);
            EXPECT_NEAR(list.impacts[0].point.z, 9.7f, 0.01f);
        } else {
            // Impacts last for one update only, so the list must be empty again on the steps
            // between hits.
            EXPECT_TRUE(list.impacts.empty()) << step;
        }
        if (step == 0) {
            EXPECT_EQ(list.projectiles.size(), 2u);  // the one below the world's floor is gone
        }
    }
    EXPECT_EQ(creatures.entities[1].stats.health, 88.0f);
    ASSERT_EQ(list.projectiles.size(), 1u);
    const game::Projectile& stuck = list.projectiles[0];
    EXPECT_EQ(stuck.stuck, 1);
    EXPECT_NEAR(stuck.position.z, 10.15f, 0.001f);
    // Sticking at step 8 sets the life to 8, and steps 9 to 19 then take off 11 updates.
    EXPECT_NEAR(stuck.life, 8.0f - 11.0f / 60.0f, 0.001f);
}

}  // namespace
