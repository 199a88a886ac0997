// The drawing's boss lights ask the engine for the body points: they sit on the real body.
#include <gtest/gtest.h>

#include <vector>

#include "../boss_fixture.h"
#include "creatures/drawing/creature_lights.h"
#include "geometry_parts.h"

namespace {

using bosses_testing::AddBonePart;
using bosses_testing::BossScene;

// The two values select which lights the collector gives a boss, so the test changes only this
// field to switch style.
constexpr std::uint8_t kVorgrath = 15;
constexpr std::uint8_t kKharra = 18;

TEST(BossLights, LightsSitOnTheHeartTheHeadAndTheRaisedHand)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("vorgrath");
    s.dungeon = kVorgrath;
    s.voxelSize = 0.1f;
    // Points are in voxels: 20 × 0.1 puts the heart 2 blocks above the feet at 64, and 4 × 0.1
    // puts it 0.4 ahead of z 10.
    s.heart = {0.0f, 20.0f, 4.0f};
    creatures::Creature& boss = scene.AddBoss(0, {10.0f, 64.0f, 10.0f});
    std::vector<creatures::GlowLight> lights;
    creatures::CollectCreatureLights(scene.creatures, scene.species, {10.0f, 65.0f, 0.0f}, lights);
    ASSERT_EQ(lights.size(), 1u) << "no head: no eye";
    EXPECT_NEAR(lights[0].posY, 66.0f, 1e-4f) << "on the heart";
    EXPECT_NEAR(lights[0].posZ, 10.4f, 1e-4f);

    AddBonePart(s, game::BoneId::kHead, {0.0f, 30.0f, 5.0f});
    // Emptied before each new call, so the sizes and indexes below belong to that call alone.
    lights.clear();
    creatures::CollectCreatureLights(scene.creatures, scene.species, {10.0f, 65.0f, 0.0f}, lights);
    ASSERT_EQ(lights.size(), 2u);
    // The head part stands at 67 and 10.5, so the eye is 0.35 above and 0.85 ahead of it.
    EXPECT_NEAR(lights[1].posY, 64.0f + 3.35f, 1e-4f) << "the eye ahead of the head";
    EXPECT_NEAR(lights[1].posZ, 10.0f + 1.35f, 1e-4f);

    // The head and heart stay on the species, yet four lights are expected: the core and the orbs
    // replace them.
    s.dungeon = kKharra;
    boss.attackId = 115;  // the red core gathers over the raised hand
    boss.attackStep = 1;
    lights.clear();
    creatures::CollectCreatureLights(scene.creatures, scene.species, {10.0f, 65.0f, 0.0f}, lights);
    ASSERT_FALSE(lights.empty());
    EXPECT_NEAR(lights[0].posX, 10.5f, 1e-4f);
    EXPECT_NEAR(lights[0].posY, 64.0f + 3.7f, 1e-4f);
    EXPECT_EQ(lights.size(), 1u + 3u) << "and three orbs circle the boss";
}

}  // namespace
