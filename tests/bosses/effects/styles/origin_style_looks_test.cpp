// The looks of the golem of origin and the void architect fire on their rows: the colour of
// each element, the fists' shake, the slabs of the remake torn in turn, the golem's footsteps
// and the four coloured waves of the divine fury.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/later_attack_effects.h"
#include "world/block_ids.h"

namespace {

using effects_testing::AttackLookScene;
using effects_testing::kStep;

constexpr std::uint8_t kGolemOrigenStyle = 29;
constexpr std::uint8_t kDemiurgoStyle = 30;
constexpr std::uint8_t kOriginFists = 157;
constexpr std::uint8_t kRemake = 158;
constexpr std::uint8_t kElementShift = 159;
constexpr std::uint8_t kDivineFury = 164;

// Gives the boss all four attacks with the same entry values and a strike point 6 blocks from z
// 0.5, so a test just picks the style and the attack.
struct StyleLookScene : AttackLookScene {
    explicit StyleLookScene(std::uint8_t style)
    {
        kind->dungeon = style;
        for (const std::uint8_t move : {kOriginFists, kRemake, kElementShift, kDivineFury}) {
            game::BossAttack& entry = effects_testing::AddAttack(*kind, move);
            entry.count = 3;
            entry.delay = 0.5f;
            entry.radius = 5.0f;
        }
        PlaceBoss();
        Aim({0.5f, kFloor, 6.5f});
    }
    // Runs the look of the style once. A true newStep lets effects that fire once per step go off;
    // later passes of the same step hand in false.
    void Present(bool newStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::PresentNamedStyleAttack(Effects(context, newStep));
    }
};

TEST(OriginStyleLooks, EachElementShowsItsOwnColour)
{
    // In the order of the steps: step 1 shows colours[0], step 3 shows colours[2].
    const BlockId colours[] = {blocks::kObsidian, blocks::kFireRuby, blocks::kGlacialSapphire};
    for (std::uint8_t step = 1; step <= 3; ++step) {
        StyleLookScene scene(kGolemOrigenStyle);
        scene.Attack(kElementShift, step);
        scene.Present(true);
        for (std::uint8_t other = 0; other < 3; ++other)
            EXPECT_EQ(scene.CountParticlesOf(colours[other]), other + 1 == step ? 40u : 0u) << int(step);
        // A second pass in the same step must leave the count at 40; a burst in each pass would
        // make it 80.
        scene.Present(false);
        EXPECT_EQ(scene.CountParticlesOf(colours[step - 1]), 40u) << "once per step";
    }
}

TEST(OriginStyleLooks, TheFistsShakeTheGroundWhereTheyLandAndTheRemakeTearsItsSlabsInTurn)
{
    StyleLookScene scene(kGolemOrigenStyle);
    scene.Attack(kOriginFists, 1);
    scene.Present(true);
    ASSERT_EQ(scene.Lists().shakes.size(), 1u);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 2.0f);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].radius, 50.0f);
    // The shake sits at the strike point, z 6.5, and not at the boss.
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].position.z, 6.5f);

    StyleLookScene remake(kGolemOrigenStyle);
    remake.Attack(kRemake, 1);
    // Counts the passes that add particles, not the particles, so three slabs torn in one pass
    // would give 1 and fail.
    std::size_t tearingPasses = 0;
    for (int pass = 0; pass < 30; ++pass) {  // half a second
        const std::size_t before = remake.particles.particles.size();
        remake.Present(pass == 0);
        tearingPasses += remake.particles.particles.size() > before ? 1 : 0;
        // Present does not move the attack's clock, so it is moved by hand; the slabs are timed by
        // it.
        remake.Boss().attackElapsed += kStep;
    }
    EXPECT_EQ(tearingPasses, 3u) << "one slab each 0.1 s, as many as the entry counts";
    // Three slabs of 12 grains, 36 in all, and nothing more in the rest of the half second.
    EXPECT_EQ(remake.particles.particles.size(), 3u * 12u);
}

TEST(OriginStyleLooks, TheWalkingGolemStampsEveryOnePointOneSeconds)
{
    StyleLookScene scene(kGolemOrigenStyle);
    scene.ClearAim();
    scene.Boss().velocity = {1.0f, 0.0f, 0.0f};
    std::size_t stamps = 0;
    for (int pass = 0; pass < 150; ++pass) {  // 2.5 s
        // Emptied before each pass, so that the size afterwards is the number of stamps of that
        // pass alone.
        scene.Lists().shakes.clear();
        scene.Present(false);
        stamps += scene.Lists().shakes.size();
    }
    EXPECT_EQ(stamps, 3u) << "at once, after 1.1 s and after 2.2 s";
    scene.Boss().velocity = {0.3f, 0.0f, 0.0f};
    // Cleared once, before the loop: a single stamp in the 150 slow passes would stay in the list
    // and be seen. Speed 1 stamps, 0.3 does not.
    scene.Lists().shakes.clear();
    for (int pass = 0; pass < 150; ++pass) scene.Present(false);
    EXPECT_TRUE(scene.Lists().shakes.empty()) << "standing almost still";
}

TEST(OriginStyleLooks, TheDivineFurySendsFourWavesOfItsFourColours)
{
    StyleLookScene scene(kDemiurgoStyle);
    scene.Attack(kDivineFury, 2);
    scene.Present(true);
    for (const BlockId colour : {blocks::kLimestoneBricksSlab, blocks::kCoralPinkPlaced, blocks::kBubbleCoralPlaced,
                                 blocks::kSpireCrystalCyanPlaced})
        EXPECT_EQ(scene.CountParticlesOf(colour), 12u) << int(colour);
    // One shake for the whole step, not one for each of the four waves.
    ASSERT_EQ(scene.Lists().shakes.size(), 1u);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 1.2f);
}

}  // namespace
