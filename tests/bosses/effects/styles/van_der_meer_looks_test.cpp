// The pirate captain's looks: nothing drips or bubbles off it while it hides in the mist (its
// timers fire as soon as it is back), and its cannons fire from as many ports as the entry has.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr std::uint8_t kVanDerMeer = 3;
constexpr std::uint8_t kCannons = 51;
constexpr std::uint8_t kMist = 53;

TEST(VanDerMeerLooks, HiddenInTheMistItShowsNothingAndItsDripsAndBubblesComeBackAtOnce)
{
    AttackLookScene scene;
    scene.kind->dungeon = kVanDerMeer;
    AddAttack(*scene.kind, kMist);
    scene.PlaceBoss();
    scene.Attack(kMist, 1, 0.0f, 2.0f);
    scene.RunAttack(1);  // the puff it vanishes in
    scene.particles.particles.clear();
    scene.RunAttack(60);
    EXPECT_EQ(scene.particles.particles.size(), 0u);

    scene.Attack(0, 0);
    scene.Pass();
    EXPECT_EQ(scene.CountParticlesOf(blocks::kCoralCyanPlaced), 1u) << "a drip";
    EXPECT_EQ(scene.CountParticlesOf(blocks::kCoralPinkPlaced), 1u) << "a bubble";
}

TEST(VanDerMeerLooks, TheCannonsFireFromEachPortAndShakeTheGroundOnce)
{
    struct Case {
        const char* what;
        bool entry;
        std::uint32_t count;
        std::size_t ports;
    };
    const Case cases[] = {
        {"no entry", false, 0, 4},
        {"count 2", true, 2, 2},
        {"count 9", true, 9, 6},
    };
    for (const Case& c : cases) {
        AttackLookScene scene;
        scene.kind->dungeon = kVanDerMeer;
        AddAttack(*scene.kind, 1);
        if (c.entry) AddAttack(*scene.kind, kCannons).count = c.count;
        scene.PlaceBoss();
        scene.Attack(kCannons, 1, 0.0f, 0.6f);
        scene.RunAttack(1);
        EXPECT_EQ(scene.CountParticlesOf(blocks::kStoneSlab), 8u * c.ports) << c.what;
        EXPECT_EQ(scene.CountParticlesOf(blocks::kStoneStairs), 8u * c.ports) << c.what;
        ASSERT_EQ(scene.Lists().shakes.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 0.5f);
        EXPECT_FLOAT_EQ(scene.Lists().shakes[0].radius, 20.0f);
        scene.RunAttack(1);
        EXPECT_EQ(scene.Lists().shakes.size(), 0u) << c.what << ": one shake a volley";
    }
}

}  // namespace
