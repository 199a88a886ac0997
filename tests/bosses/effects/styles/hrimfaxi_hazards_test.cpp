/*
 * Checks when HrimfaxiHazards adds a ground shake and what that shake holds. Each row builds a
 * fresh scene, fills the shake list to a given length, puts the boss in an attack step and runs
 * the style function once, directly. The list length before and after shows whether a shake was
 * added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/named_style_blocks.h"

namespace {

using effects_testing::EffectsBossScene;

constexpr std::uint8_t kStampede = 90;
constexpr std::uint8_t kTusks = 86;

struct ShakeCase {
    const char* name;
    std::uint8_t attack;
    std::uint8_t step;
    std::size_t shakesBefore;
    std::size_t shakesAfter;
};

TEST(HrimfaxiHazards, TheGroundShakesUnderTheStampedeOnlyWhileItRuns)
{
    const std::vector<ShakeCase> cases = {
        {"running", kStampede, 1, 0, 1},
        {"pawing the ground", kStampede, 0, 0, 0},
        {"crashing at the end", kStampede, 2, 0, 0},
        {"another attack's step 1", kTusks, 1, 0, 0},
        {"running with the list full", kStampede, 1, creatures::kMaxShakeSources, creatures::kMaxShakeSources},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsBossScene scene;
        scene.PlaceBoss({3.0f, EffectsBossScene::kFloor, -2.0f});
        scene.Lists().shakes.resize(c.shakesBefore);
        scene.Attack(c.attack, c.step, 0.3f, 1.0f);
        const game::EffectContext context{scene.creatures, scene.world, nullptr};
        game::HrimfaxiHazards(scene.Effects(context, false));
        ASSERT_EQ(scene.Lists().shakes.size(), c.shakesAfter);
        // Entry 0 was written by the pass just in the row that goes from 0 to 1. In the full row
        // it is a default entry made by resize, so its values say nothing.
        if (c.shakesBefore == 0 && c.shakesAfter == 1) {
            const creatures::ShakeSource& shake = scene.Lists().shakes[0];
            EXPECT_FLOAT_EQ(shake.position.x, 3.0f);
            EXPECT_FLOAT_EQ(shake.position.z, -2.0f);
            EXPECT_FLOAT_EQ(shake.strength, 0.45f);
            EXPECT_FLOAT_EQ(shake.radius, 18.0f);
        }
    }
}

}  // namespace
