// The golem overseer's footfalls (only above walking pace, on alternating feet) and its pick
// strikes (once a step, the third the large one that shakes the ground).
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/geometry/body_points.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::kStep;

constexpr std::uint8_t kGolemSupervisor = 5;
constexpr std::uint8_t kPickaxe = 59;

TEST(GolemSupervisorLooks, FootfallsComeEveryFiftyFiveHundredthsAboveWalkingPaceOnAlternatingFeet)
{
    // At exactly 0.6 there are no footfalls, so the limit is strict. Four footfalls 0.55 apart
    // span 1.65 seconds, which fits into two seconds only if the first comes within about 0.35
    // seconds of starting and not after a full interval.
    struct Case {
        float speed;
        int footfalls;  // in two seconds
    };
    for (const Case& c : {Case{0.6f, 0}, Case{0.61f, 4}}) {
        AttackLookScene scene;
        scene.kind->dungeon = kGolemSupervisor;
        AddAttack(*scene.kind, kPickaxe);
        creatures::Creature& boss = scene.PlaceBoss();
        boss.velocity = {0.0f, 0.0f, c.speed};
        int footfalls = 0;
        float side = -1.0f;  // the first foot is the left one
        for (int pass = 0; pass < 120; ++pass) {
            scene.Pass();
            // The list is emptied after each footfall, so particles present here mean that a new
            // one has just happened.
            if (scene.particles.particles.empty()) continue;
            ++footfalls;
            EXPECT_EQ(scene.CountParticlesOf(blocks::kStone), 6u) << "footfall " << footfalls;
            // Each particle must lie on the expected side of the golem's middle along x. The sign
            // turns over after every footfall, so two in a row from the same foot would fail.
            for (const Particle& dust : scene.particles.particles) {
                EXPECT_GT((dust.x - boss.position.x) * side, 0.0f) << "footfall " << footfalls;
            }
            side = -side;
            scene.particles.particles.clear();
        }
        EXPECT_EQ(footfalls, c.footfalls) << "speed " << c.speed;
    }
}

TEST(GolemSupervisorLooks, EachPickStrikeShowsOnceAndTheThirdShakesTheGround)
{
    struct Case {
        std::uint8_t step;
        std::size_t chips;  // stone slab chips of the strike
        bool shake;
    };
    for (const Case& c : {Case{1, 8, false}, Case{2, 8, false}, Case{3, 18, true}}) {
        AttackLookScene scene;
        scene.kind->dungeon = kGolemSupervisor;
        AddAttack(*scene.kind, kPickaxe).radius = 2.5f;
        creatures::Creature& boss = scene.PlaceBoss();
        // The clock starts half a pass before 0.12, the moment of the strike. One pass takes it
        // from about 0.112 to 0.128, clear of the moment on both sides, so rounding cannot decide
        // whether the strike falls in it.
        scene.Attack(kPickaxe, c.step, 0.12f - 0.5f * kStep, 1.0f);
        scene.RunAttack(1);
        EXPECT_EQ(scene.CountParticlesOf(blocks::kStoneSlab), c.chips) << int{c.step};
        ASSERT_EQ(scene.Lists().shakes.size(), c.shake ? 1u : 0u) << int{c.step};
        if (c.shake) {
            // The expected point comes from the shared geometry function, so the shake's place
            // follows the golem's size and facing.
            const Vector3 strike = game::FrontStrikePoint(boss, scene.species[0]);
            EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 0.8f);
            EXPECT_FLOAT_EQ(scene.Lists().shakes[0].radius, 16.0f);
            EXPECT_NEAR(scene.Lists().shakes[0].position.z, strike.z, 1e-4f);
        }
        scene.particles.particles.clear();
        // Half a second more keeps the clock near 0.63, still inside the one-second step, so the
        // same strike could show again if it were not tied to its moment.
        scene.RunAttack(30);
        EXPECT_EQ(scene.CountParticlesOf(blocks::kStoneSlab), 0u) << "step " << int{c.step} << " struck once";
    }
}

}  // namespace
