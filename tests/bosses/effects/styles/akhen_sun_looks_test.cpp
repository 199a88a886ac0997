// The sun priest near the local player: where he rests is fixed the first time he is seen, his
// awakening shakes the ground, and his sandstorm throws its sand at the rate of its step and
// never more than six grains in one pass.
#include <gtest/gtest.h>

#include "bosses/effects/styles/desert_boss_scene.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace {

using desert_testing::AddAttack;
using desert_testing::DesertScene;
using desert_testing::kAkhenSun;

constexpr std::uint8_t kAwaken = 28;
constexpr std::uint8_t kSandstorm = 76;
constexpr float kFloor = DesertScene::kFloor;

struct Priest : DesertScene {
    Priest() : DesertScene(kAkhenSun) {}
    void Show(bool newStep, float dt) { Call(game::PresentAkhenSun, newStep, dt); }
    std::size_t Sand() const { return CountParticlesOf(blocks::kSand) + CountParticlesOf(blocks::kSandstone); }
};

TEST(AkhenSunLooks, HisRestIsWhereHeIsFirstSeenAndHisAwakeningShakesTheGround)
{
    Priest scene;
    AddAttack(*scene.kind, kAwaken);
    scene.PlaceBoss({3.5f, kFloor, 2.5f});
    scene.Boss().view.yaw = 1.0f;
    scene.Attack(kAwaken, 3, 0.0f, 1.0f);
    scene.Show(true, desert_testing::kStep);
    const creatures::StylePresenceMarks& rest = scene.Boss().boss.styleMarks.presence;
    ASSERT_EQ(rest.restSet, 1);
    EXPECT_FLOAT_EQ(rest.restPoint.x, 3.5f);
    EXPECT_FLOAT_EQ(rest.restYaw, 1.0f);
    ASSERT_EQ(scene.Lists().shakes.size(), 1u);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 0.8f);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].radius, 30.0f);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].position.x, 3.5f);

    scene.Boss().position = Vector3{9.5f, kFloor, 9.5f};
    scene.Show(false, desert_testing::kStep);
    EXPECT_FLOAT_EQ(rest.restPoint.x, 3.5f) << "kept for his life";
    EXPECT_EQ(scene.Lists().shakes.size(), 1u) << "one shake for the step";
}

TEST(AkhenSunLooks, HisSandstormThrowsSandAtTheRateOfItsStep)
{
    struct Case {
        const char* what;
        std::uint8_t step;
        float progress;
        float dt;
        std::size_t grains;
    };
    const Case cases[] = {
        {"gathering, at its start", 0, 0.0f, 0.1f, 0},
        {"gathering, at its end", 0, 1.0f, 0.12f, 3},   // 30 a second
        {"blowing", 1, 0.5f, 0.05f, 4},                // 90 a second
        {"blowing through a long pass", 1, 0.5f, 0.5f, 6},
    };
    for (const Case& c : cases) {
        Priest scene;
        AddAttack(*scene.kind, kSandstorm).radius = 7.0f;
        scene.PlaceBoss();
        scene.Attack(kSandstorm, c.step, 2.0f * c.progress, 2.0f);
        scene.Show(true, c.dt);
        EXPECT_EQ(scene.Sand(), c.grains) << c.what;
    }
}

}  // namespace
