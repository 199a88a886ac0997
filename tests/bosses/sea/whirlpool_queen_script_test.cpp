// The whirlpool queen's crown bolts fall in pairs `delay` apart, and her neck strike never
// reaches farther than its `max` from her head.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_scene.h"
#include "support/environment_value.h"

namespace {

using deep_sea_testing::BossLines;
using deep_sea_testing::DeepSeaScene;

const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kNeckLash = 132;
constexpr std::uint8_t kGulpSpit = 133;
constexpr std::uint8_t kWaterThrowStatus = 41;
constexpr std::uint8_t kCrownBolts = 135;

const Vector3 kQueenAt{0.5f, 55.0f, 0.5f};

TEST(WhirlpoolQueenCrownBolts, FiveBoltsFallAsThreePairsDelayApart)
{
    DeepSeaScene scene;
    game::CreatureSpecies& queen = scene.NewSeaBoss("reina_rayos", game::boss_kinds::kKarybdis);
    game::BossAttack& bolts = DeepSeaScene::AddAttack(queen, kCrownBolts);
    bolts.windup = 0.3f;
    bolts.count = 5;
    bolts.delay = 0.5f;
    bolts.radius = 40.0f;  // every bolt reaches the one player
    bolts.stun = 1.0f;
    scene.PlaceLocalPlayer({0.5f, 52.0f, 6.5f});
    creatures::Creature& boss = scene.AddBoss(0, kQueenAt);
    // The elapsed time of the bolt step at which each new bolt hit arrived.
    std::vector<float> hitTimes;
    for (int i = 0; i < 600 && !(boss.attackId == 0 && !hitTimes.empty()); ++i) {
        const std::size_t before = scene.creatures.playerHits.size();
        scene.Step(boss);
        for (std::size_t k = before; k < scene.creatures.playerHits.size(); ++k) {
            EXPECT_EQ(boss.attackStep, 1);
            hitTimes.push_back(boss.attackElapsed);
        }
    }
    ASSERT_EQ(hitTimes.size(), 5u);
    const float expected[5] = {0.0f, 0.0f, 0.5f, 0.5f, 1.0f};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(hitTimes[k], expected[k], 1.5f / 60.0f) << k;
    EXPECT_EQ(BossLines("reina_rayos", "las runas se encienden: 5 marcas"), 1u);
    EXPECT_EQ(BossLines("reina_rayos", "alcanza a un jugador"), 5u);
}

TEST(WhirlpoolQueenNeckLash, AStrikeAimedFartherThanItsMaxStopsAtMax)
{
    DeepSeaScene scene;
    game::CreatureSpecies& queen = scene.NewSeaBoss("reina_cuello", game::boss_kinds::kKarybdis);
    game::BossAttack& neck = DeepSeaScene::AddAttack(queen, kNeckLash);
    neck.windup = 1.0f;
    neck.max = 12.0f;
    neck.radius = 1.5f;
    scene.PlaceLocalPlayer({0.5f, 55.0f, 6.5f});
    creatures::Creature& boss = scene.AddBoss(0, kQueenAt);
    for (int i = 0; i < 600 && boss.attackId != kNeckLash; ++i) scene.Step(boss);
    ASSERT_EQ(boss.attackId, kNeckLash);
    // He swims away while she aims: the aim follows him 20 blocks out.
    scene.PlaceLocalPlayer({0.5f, 55.0f, 26.5f});
    for (int i = 0; i < 120 && boss.attackStep == 0; ++i) scene.Step(boss);
    ASSERT_EQ(boss.attackStep, 1);
    const Vector3 head = game::HeadAxisPoint(boss, scene.species[0]);
    EXPECT_NEAR((boss.boss.attackAim - head).Length(), 12.0f, 0.3f);
    for (int i = 0; i < 120 && boss.attackId != 0; ++i) scene.Step(boss);
    EXPECT_TRUE(scene.creatures.playerHits.empty());
    EXPECT_EQ(BossLines("reina_cuello", "la embestida de cuello no llega"), 1u);
}

TEST(WhirlpoolQueenJet, ThrowsWhoeverIsWithinItsWidthAtAnyHeight)
{
    DeepSeaScene scene;
    game::CreatureSpecies& queen = scene.NewSeaBoss("reina_chorro", game::boss_kinds::kKarybdis);
    game::BossAttack& jet = DeepSeaScene::AddAttack(queen, kGulpSpit);
    jet.windup = 0.2f;
    jet.seconds = 0.5f;
    jet.radius = 14.0f;
    jet.push = 10.0f;
    scene.PlaceLocalPlayer({0.5f, 56.0f, 8.5f});
    scene.AddRemotePlayer({1.5f, 62.0f, 9.5f});  // six blocks above the jet, within its width
    scene.AddRemotePlayer({4.5f, 56.0f, 9.5f});  // four blocks to its side
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 55.0f, 0.5f});
    ASSERT_TRUE(scene.StepUntilIdle(boss));
    ASSERT_EQ(scene.HitsWithStatus(kWaterThrowStatus), 2u);
    for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 5.0f);  // half the push
        EXPECT_LT(hit.point.x, 3.0f);  // never the one beside the jet
    }
}

}  // namespace
