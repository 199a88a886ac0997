// The parts of the dungeon bosses' looks that leave state behind: the shakes of the cave-in
// and the rush's impact, the rush's footstep pace and the head sparks' timer of one style.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;
using effects_testing::kStep;

// Presents single moments of an attack and checks what the look leaves in the shake list and in
// the boss's two emit timers. Attack sets the step and the time elapsed in it, and Present then
// runs one pass, told whether the step has just begun. A shake belongs to one moment, so a pass
// outside that moment must add none.
constexpr std::uint8_t kRush = 46;
constexpr std::uint8_t kCaveIn = 47;
constexpr std::uint8_t kTorvald = 1;
constexpr std::uint8_t kGriknash = 2;

TEST(DungeonBossLooks, TheCaveInAndTheRushShakeTheGroundWhereTheyStrike)
{
    struct Case {
        const char* what;
        std::uint8_t attack;
        std::uint8_t step;
        bool newStep;
        float elapsed;
        std::size_t shakes;
        float strength;
        float z;  // of the shake source
    };
    const float reach = 1.2f * 0.5f + 1.1f;
    // The cave-in shakes at the boss himself when its step begins. The rush shakes 0.12 into its
    // step, at 0.9 of the 1.7 reach, so at z 2.03. The elapsed time lies half a step past 0.12, so
    // that one pass crosses the moment.
    const Case cases[] = {
        {"cave-in comes down", kCaveIn, 1, true, 0.0f, 1, 0.8f, 0.5f},
        {"cave-in of a dynamite volley", kCaveIn, 5, true, 0.0f, 1, 0.8f, 0.5f},
        {"cave-in already down", kCaveIn, 1, false, 0.2f, 0, 0.0f, 0.0f},
        {"rush impact", kRush, 2, false, 0.12f + 0.5f * kStep, 1, 0.4f, 0.5f + 0.9f * reach},
        {"rush after its impact", kRush, 2, false, 0.3f, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EffectsBossScene scene;
        scene.kind->dungeon = kTorvald;
        AddAttack(*scene.kind, c.attack);
        scene.PlaceBoss();
        scene.Attack(c.attack, c.step, c.elapsed, 1.0f);
        scene.Present(c.newStep);
        ASSERT_EQ(scene.Lists().shakes.size(), c.shakes) << c.what;
        if (c.shakes == 0) continue;
        EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, c.strength) << c.what;
        EXPECT_NEAR(scene.Lists().shakes[0].position.z, c.z, 1e-4f) << c.what;
    }
}

TEST(DungeonBossLooks, TheRushPacesItsFootfallsWhileItWindsUp)
{
    EffectsBossScene scene;
    scene.kind->dungeon = kTorvald;
    AddAttack(*scene.kind, kRush);
    scene.PlaceBoss();
    scene.Attack(kRush, 0, 0.0f, 1.0f);
    scene.Present(true);
    EXPECT_FLOAT_EQ(scene.Boss().boss.emitTimer, 0.18f);
    // Two passes of 0.1 use up 0.18. The first leaves 0.08, and the second runs the timer out and
    // starts it again at the full 0.18, without taking off the 0.02 overrun.
    scene.Present(false, 0.1f);
    EXPECT_NEAR(scene.Boss().boss.emitTimer, 0.08f, 1e-5f);
    scene.Present(false, 0.1f);
    EXPECT_FLOAT_EQ(scene.Boss().boss.emitTimer, 0.18f);
}

TEST(DungeonBossLooks, OnlyTheSparkingStyleKeepsItsHeadSparkTimerGoing)
{
    struct Case {
        std::uint8_t style;
        bool sparks;
    };
    for (const Case& c : {Case{kGriknash, true}, Case{kTorvald, false}}) {
        EffectsBossScene scene;
        scene.kind->dungeon = c.style;
        AddAttack(*scene.kind, 1);
        scene.PlaceBoss();
        for (int pass = 0; pass < 200; ++pass) {
            scene.Present(false);
            const float timer = scene.Boss().boss.secondEmitTimer;
            if (c.sparks) {
                // The timer has to be renewed in the very pass in which it runs out, so zero is
                // never seen after a pass.
                ASSERT_GT(timer, 0.0f);
                ASSERT_LE(timer, 0.3f);
            } else {
                ASSERT_EQ(timer, 0.0f);
            }
        }
    }
}

}  // namespace
