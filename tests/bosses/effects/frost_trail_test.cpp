// The frost trail: icy prints one stride apart from alternate feet, none in the air, over a
// ledge or once the marks are full; snow kicked up at a run; the howl's snowfall.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::EffectsBossScene;

constexpr std::uint8_t kFrostHowl = 12;
constexpr std::uint8_t kPounce = 7;
constexpr float kFloor = EffectsBossScene::kFloor;

// A frost boss of width 1 (a stride of 0.6) at x = 1 facing +z, far from any earlier print.
struct FrostWalk {
    AttackLookScene scene;

    FrostWalk()
    {
        scene.kind->trail = 1;
        scene.kind->width = 1.0f;
        scene.kind->speed = 3.0f;
        AddAttack(*scene.kind, kPounce);
        scene.PlaceBoss({1.0f, kFloor, -20.5f});
        scene.Boss().body.onGround = 1;
        scene.Pass();
    }
    void Walk(int passes, float perPass)
    {
        for (int i = 0; i < passes; ++i) {
            scene.Boss().position.z += perPass;
            scene.Pass();
        }
    }
    const std::vector<creatures::FrostPatch>& Prints() const { return scene.creatures.bossEffects.frostPatches; }
};

TEST(FrostTrail, OnePrintPerStrideFromAlternateFeet)
{
    FrostWalk walk;
    walk.Walk(20, 0.35f);  // 7 blocks
    ASSERT_EQ(walk.Prints().size(), 10u);
    for (std::size_t i = 0; i < walk.Prints().size(); ++i) {
        const creatures::FrostPatch& print = walk.Prints()[i];
        EXPECT_NEAR(print.position.x, i % 2 == 0 ? 1.22f : 0.78f, 1e-5f) << i;
        EXPECT_FLOAT_EQ(print.position.y, kFloor);
        EXPECT_FLOAT_EQ(print.total, 6.0f);
    }
}

TEST(FrostTrail, NoPrintsStandingStillInTheAirOrWithTheMarksFull)
{
    struct Case {
        const char* what;
        float perPass;
        bool onGround;
        std::size_t marksBefore;
    };
    const Case cases[] = {
        {"standing still", 0.0f, true, 0},
        {"in the air", 0.35f, false, 0},
        {"with 160 marks", 0.35f, true, 160},
    };
    for (const Case& c : cases) {
        FrostWalk walk;
        walk.scene.Boss().body.onGround = c.onGround ? 1 : 0;
        walk.scene.creatures.bossEffects.frostPatches.resize(c.marksBefore);
        for (creatures::FrostPatch& mark : walk.scene.creatures.bossEffects.frostPatches) mark.remaining = 60.0f;
        walk.Walk(20, c.perPass);
        EXPECT_EQ(walk.Prints().size(), c.marksBefore) << c.what;
    }
}

TEST(FrostTrail, APrintOverALedgeIsLostButTheFeetStillAlternate)
{
    FrostWalk walk;
    // A drop of three blocks under the left foot's column all along the walk.
    for (std::int32_t z = -25; z <= -10; ++z) {
        for (std::int32_t y = 61; y <= 63; ++y) walk.scene.Put(0, y, z, blocks::kAir);
    }
    walk.Walk(20, 0.35f);
    ASSERT_EQ(walk.Prints().size(), 5u);
    for (const creatures::FrostPatch& print : walk.Prints()) EXPECT_NEAR(print.position.x, 1.22f, 1e-5f);
}

TEST(FrostTrail, ARunningFrostCreatureKicksUpSnowAtEachPrint)
{
    struct Case {
        float speed;
        std::size_t snowPerPrint;
    };
    // Above three quarters of its speed of 3.
    for (const Case& c : {Case{2.25f, 0}, Case{2.3f, 4}}) {
        FrostWalk walk;
        walk.scene.Boss().velocity = {0.0f, 0.0f, c.speed};
        walk.Walk(20, 0.35f);
        EXPECT_EQ(walk.scene.CountParticlesOf(blocks::kSnow), 10 * c.snowPerPrint) << c.speed;
    }
}

TEST(FrostTrail, TheHowlsSnowfallDropsFortyFiveFlakesASecondFromItsPhaseOn)
{
    struct Case {
        std::int32_t from;
        float health;  // share; the phases begin below 0.6 and 0.3
        std::size_t perFourPasses;
    };
    for (const Case& c : {Case{1, 0.5f, 3}, Case{1, 1.0f, 0}, Case{0, 1.0f, 3}}) {
        AttackLookScene scene;
        scene.kind->trail = 1;
        bosses_testing::BossScene::AddAttack(*scene.kind, kFrostHowl, c.from).radius = 10.0f;
        scene.PlaceBoss();
        scene.Boss().stats.health = c.health * scene.Boss().stats.maxHealth;
        const auto flakes = [&scene] {
            return scene.CountParticles([](const Particle& p) { return p.y > kFloor + 8.0f; });
        };
        for (int pass = 0; pass < 4; ++pass) scene.Pass();
        EXPECT_EQ(flakes(), c.perFourPasses) << c.from << " at " << c.health;
        for (int pass = 4; pass < 60; ++pass) scene.Pass();
        EXPECT_EQ(flakes(), 15 * c.perFourPasses) << "no fraction lost over a second";
    }
}

}  // namespace
