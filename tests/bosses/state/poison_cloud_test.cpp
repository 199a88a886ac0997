// The sulphur cloud's puff: who stands in it, and the poison blow each of them takes.
#include <gtest/gtest.h>

#include "bosses/boss_fixture.h"
#include "bosses/state/poison_cloud.h"

namespace {

using bosses_testing::BossScene;

// Stages a boss with five players around it, runs one puff through the boss's step, and reads back
// the player hits the scene has queued. Hits are matched to rows by position in the queue, so
// players must be added in row order, the local one first.
const Vector3 kBossFeet{8.0f, 64.0f, 8.0f};

TEST(BossPoisonCloud, PuffPoisonsEveryPlayerWithinTheRadiusAndThreeBlocksUpOrDown)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("morkath");
    game::BossAttack& cloud = BossScene::AddAttack(species, 71);
    cloud.radius = 5.0f;
    cloud.damage = 0.5f;
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    struct Row {
        Vector3 offset;
        bool poisoned;
    };
    // A radius of 5 reaches 5.5 blocks on the level. 8 + 5.5 = 13.5 is exact in a float, so the
    // edge row is a true equality. The fourth row is only about 4.24 blocks out, so height alone
    // rules it out.
    const Row rows[] = {
        {{5.5f, -3.0f, 0.0f}, true},  // exactly at the edge, 3 below
        {{0.0f, 3.0f, -5.5f}, true},
        {{5.51f, 0.0f, 0.0f}, false},
        {{3.0f, 3.01f, 3.0f}, false},
        {{0.0f, 0.0f, 0.0f}, true},
    };
    scene.PlaceLocalPlayer(kBossFeet + rows[0].offset);
    for (std::size_t i = 1; i < std::size(rows); ++i) scene.AddRemotePlayer(kBossFeet + rows[i].offset);
    game::PoisonCloudPuff(scene.StepOf(boss), species.boss.attacks[0]);

    std::size_t next = 0;
    for (const Row& row : rows) {
        if (!row.poisoned) continue;
        ASSERT_LT(next, scene.creatures.playerHits.size());
        const creatures::PlayerHitEvent& hit = scene.creatures.playerHits[next++];
        const Vector3 expected = kBossFeet + row.offset + Vector3{0.0f, 1.2f, 0.0f};
        EXPECT_NEAR((hit.point - expected).Length(), 0.0f, 1e-5f);
        EXPECT_EQ(hit.kind, game::DamageKind::kPoison);
        // The attack's damage of 0.5 arrives as 5, ten times the figure set above.
        EXPECT_EQ(hit.damage, 5.0f);
        EXPECT_EQ(hit.attacker, boss.id);
        EXPECT_EQ(hit.sideEffect, 0);
    }
    // Catches a surplus hit after the last expected one.
    EXPECT_EQ(next, scene.creatures.playerHits.size());
}

}  // namespace
