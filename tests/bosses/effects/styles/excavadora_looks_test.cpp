// The steam excavator's engine: it starts when the machine wakes, runs on for six idle
// seconds, stops with a last puff and starts again as soon as the player comes close.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::kStep;

constexpr std::uint8_t kExcavadora = 6;
constexpr std::uint8_t kRam = 62;
constexpr float kFloor = AttackLookScene::kFloor;

TEST(ExcavadoraLooks, TheEngineRunsSixIdleSecondsThenStopsAndStartsAgainWhenThePlayerComesClose)
{
    AttackLookScene scene;
    scene.kind->dungeon = kExcavadora;
    AddAttack(*scene.kind, kRam);
    creatures::Creature& boss = scene.PlaceBoss();
    const std::uint8_t& engine = boss.boss.styleMarks.presence.awakeSound;
    // The engine's start and stop puff its own dark smoke; its running smoke is lighter.
    const auto engineSmoke = [&] { return scene.CountParticlesOf(blocks::kCobblestoneStairs); };

    scene.PlaceLocalPlayer({0.5f, kFloor, 5.5f});
    scene.Pass();
    EXPECT_EQ(engine, 1);
    EXPECT_EQ(engineSmoke(), 16u) << "the start";

    scene.particles.particles.clear();
    scene.PlaceLocalPlayer({0.5f, kFloor, 13.5f});
    int idlePasses = 0;
    while (engine == 1 && idlePasses < 600) {
        scene.Pass();
        ++idlePasses;
    }
    EXPECT_GE(static_cast<float>(idlePasses) * kStep, 6.0f);
    EXPECT_LE(static_cast<float>(idlePasses) * kStep, 6.0f + 2.0f * kStep);
    EXPECT_EQ(engineSmoke(), 12u) << "the last puff";
    EXPECT_GT(scene.CountParticlesOf(blocks::kStoneStairs), 0u) << "it smoked while it ran";

    scene.particles.particles.clear();
    for (int pass = 0; pass < 120; ++pass) scene.Pass();
    EXPECT_EQ(engine, 0);
    EXPECT_EQ(scene.particles.particles.size(), 0u) << "no smoke with the engine off";

    scene.PlaceLocalPlayer({0.5f, kFloor, 12.0f});
    scene.Pass();
    EXPECT_EQ(engine, 1);
    EXPECT_EQ(engineSmoke(), 16u) << "the start again";
}

}  // namespace
