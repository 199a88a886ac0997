// The looks of the attack effects: what each recipe leaves in the particle system and in the
// drawn-only lists, and the limits of those lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/effects/effect_recipes.h"
#include "world/particle_system.h"

namespace {

using bosses_testing::BossScene;

// Plays the recipes on small boss scenes and reads what they leave behind: particles in the
// ParticleSystem hung on the creature world, and shakes, debris and frost patches in its
// bossEffects lists. The lists are read straight after the calls, with no update in between, so
// sizes, lifetimes and counts are still those the recipe wrote. The lists grow from call to call
// within a scene, which is why a test either starts a new scene or counts on the sum.
const Vector3 kGround(0.5f, 64.0f, 0.5f);

// The base is constructed before the members, so creatures and world exist when context is built
// from them. The particle system is reached through creatures.particles, not through the context's
// own arguments, and that pointer aims at this object's member: a copied scene would still write
// into the original's particles.
struct RecipeScene : BossScene {
    ParticleSystem particles;
    game::EffectContext context{creatures, world, nullptr};

    RecipeScene() { creatures.particles = &particles; }
};

TEST(EffectRecipes, ABurstSpreadsSizeAndLifeRoundTheGivenValues)
{
    RecipeScene scene;
    game::EmitBurst(scene.context, kGround, {0.0f, 2.0f, 0.0f}, {0.5f, 0.1f, 0.5f}, 1.0f, 0.2f, 2.0f, 6.0f,
                    blocks::kMagma, 40);
    ASSERT_EQ(scene.particles.particles.size(), 40u);
    for (const Particle& p : scene.particles.particles) {
        EXPECT_EQ(p.block, blocks::kMagma);
        // Size 0.2 varies by a quarter either way, giving 0.15 to 0.25; life 2.0 varies by 30
        // percent, giving 1.4 to 2.6.
        EXPECT_GE(p.size, 0.15f);
        EXPECT_LE(p.size, 0.25f);
        EXPECT_GE(p.maxLife, 1.4f);
        EXPECT_LE(p.maxLife, 2.6f);
        // The start may lie up to the spread's 0.5 from the point in x, and the upward speed up to
        // 1.0 from the given 2.0, so between 1.0 and 3.0.
        EXPECT_LE(std::fabs(p.x - kGround.x), 0.5f);
        EXPECT_LE(std::fabs(p.vy - 2.0f), 1.0f);
    }
    // A count of zero adds nothing, so the 40 particles of the first burst are still the whole
    // list.
    game::EmitBurst(scene.context, kGround, {}, {}, 0.0f, 0.2f, 1.0f, 0.0f, blocks::kMagma, 0);
    EXPECT_EQ(scene.particles.particles.size(), 40u);
}

TEST(EffectRecipes, EachRecipesParticlesAndShake)
{
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas in the table may not capture anything, and can
        // name kGround only because it lives at namespace scope.
        void (*play)(const game::EffectContext&);
        std::size_t particles;
        float shakeStrength;  // 0: no shake
        float shakeRadius;
    };
    const Case cases[] = {
        {"gust", [](const game::EffectContext& c) { game::GustRing(c, kGround, 1.0f, 60.0f, 1.0f); }, 14, 0.0f, 0.0f},
        {"bellow", [](const game::EffectContext& c) { game::BellowRing(c, kGround); }, 12, 0.0f, 0.0f},
        {"bone walls", [](const game::EffectContext& c) { game::BoneWallBurst(c, kGround, 1.0f); }, 36, 0.5f, 20.0f},
        {"lightning", [](const game::EffectContext& c) { game::LightningImpact(c, kGround); }, 54, 1.0f, 30.0f},
        {"frost", [](const game::EffectContext& c) { game::FrostImpact(c, kGround, {0.0f, 1.0f, 0.0f}, 0.5f); }, 26,
         0.8f, 12.0f},
    };
    for (const Case& c : cases) {
        // A new scene for each recipe, otherwise the particle counts and shakes of the rows would
        // add up.
        RecipeScene scene;
        c.play(scene.context);
        EXPECT_EQ(scene.particles.particles.size(), c.particles) << c.name;
        const auto& shakes = scene.creatures.bossEffects.shakes;
        if (c.shakeStrength == 0.0f) {
            EXPECT_TRUE(shakes.empty()) << c.name;
        } else {
            ASSERT_EQ(shakes.size(), 1u) << c.name;
            EXPECT_FLOAT_EQ(shakes[0].strength, c.shakeStrength) << c.name;
            EXPECT_FLOAT_EQ(shakes[0].radius, c.shakeRadius) << c.name;
        }
    }
}

TEST(EffectRecipes, WithoutParticleSystemOrSoundTheListsStillFill)
{
    // A bare BossScene, so this test hangs no particle system on the creatures, and the context's
    // last argument is null too.
    BossScene scene;
    const game::EffectContext context{scene.creatures, scene.world, nullptr};
    game::FrostImpact(context, kGround, {0.0f, 1.0f, 0.0f}, 1.0f);
    game::SpawnDebrisRing(context, kGround, 3.0f, 1.0f, 4, 0.0f);
    EXPECT_EQ(scene.creatures.bossEffects.shakes.size(), 1u);
    // Both calls write into the same debris list; five is their total.
    EXPECT_EQ(scene.creatures.bossEffects.debris.size(), 5u);
    EXPECT_FALSE(scene.creatures.bossEffects.frostPatches.empty());
}

TEST(EffectRecipes, ADebrisRingOfNoneIsOneBlockAtTheCentre)
{
    RecipeScene scene;
    // The block at y 63 has its top at 64, the height of kGround, and lends the debris its look.
    scene.Put(0, 63, 0, blocks::kGrass);
    game::SpawnDebrisRing(scene.context, kGround, 4.0f, 1.0f, 0, 0.0f);
    const auto& debris = scene.creatures.bossEffects.debris;
    ASSERT_EQ(debris.size(), 1u);
    const float s = debris[0].size;
    EXPECT_NEAR(s, 1.0f, 1e-5f);
    // The corner is the lowest one, half a size from the centre: 0.5 - 0.5 = 0 here. Below, 45
    // percent of the block is sunk into the ground, so a block of size 1 has its bottom at 63.55.
    EXPECT_NEAR(debris[0].corner.x, kGround.x - s / 2.0f, 1e-5f);
    EXPECT_NEAR(debris[0].corner.y, 64.0f - 0.45f * s, 1e-5f);
    EXPECT_EQ(debris[0].block, blocks::kGrass);
}

TEST(EffectRecipes, DebrisRestsOnTheBottomUnderShallowWaterAndSkipsBottomlessColumns)
{
    RecipeScene scene;
    scene.Put(0, 63, 0, blocks::kWater);
    scene.Put(0, 62, 0, blocks::kSand);
    game::SpawnDebrisRing(scene.context, {0.5f, 64.0f, 0.5f}, 4.0f, 1.0f, 0, 0.0f);
    ASSERT_EQ(scene.creatures.bossEffects.debris.size(), 1u);
    EXPECT_EQ(scene.creatures.bossEffects.debris[0].block, blocks::kSand);
    // Same column, but the blocks placed in it lie at 62 and 63, far under 80. No ground is found
    // within reach, so no block is added and the count stays at one.
    game::SpawnDebrisRing(scene.context, {0.5f, 80.0f, 0.5f}, 4.0f, 1.0f, 0, 0.0f);
    EXPECT_EQ(scene.creatures.bossEffects.debris.size(), 1u);
}

TEST(EffectRecipes, TheDrawnOnlyListsStopAtTheirLimits)
{
    RecipeScene scene;
    auto& lists = scene.creatures.bossEffects;
    game::SpawnDebrisRing(scene.context, kGround, 6.0f, 1.0f, 400, 0.0f);
    EXPECT_EQ(lists.debris.size(), creatures::kMaxDebrisBlocks);
    // The stacked ice may go on to the higher limit, one whole stack of three at most.
    lists.debris.resize(creatures::kMaxDebrisBlocksStacked - 2);
    // Two places are free below the higher limit, so two of the stack's three blocks go in and the
    // third is dropped.
    game::StackDebris(scene.context, kGround, 3.0f);
    EXPECT_EQ(lists.debris.size(), creatures::kMaxDebrisBlocksStacked);
    lists.frostPatches.resize(creatures::kMaxFrostPatches - 3);
    // An impact of this size leaves 30 patches on open ground; with three places free, 27 of them
    // are dropped.
    game::FrostImpact(scene.context, kGround, {0.0f, 1.0f, 0.0f}, 1.0f);
    EXPECT_EQ(lists.frostPatches.size(), creatures::kMaxFrostPatches);
}

TEST(EffectRecipes, StackedIceShrinksAndRisesByItsSize)
{
    RecipeScene scene;
    game::StackDebris(scene.context, kGround, 3.0f);
    const auto& debris = scene.creatures.bossEffects.debris;
    ASSERT_EQ(debris.size(), 3u);
    const float sizes[] = {1.0f, 0.75f, 0.5f};
    // Each block starts 0.85 of the lower one's size further up, so neighbours overlap a little:
    // 64.5, then 65.35, then 65.35 + 0.85 * 0.75 = 65.9875.
    const float bottoms[] = {64.5f, 64.5f + 0.85f, 64.5f + 0.85f + 0.6375f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(debris[i].size, sizes[i]);
        EXPECT_NEAR(debris[i].corner.y, bottoms[i], 1e-5f);
        EXPECT_FLOAT_EQ(debris[i].corner.x + sizes[i] / 2.0f, kGround.x);
        EXPECT_EQ(debris[i].block, blocks::kBlueIce);
    }
}

TEST(EffectRecipes, FrostPatchesLieOnTheGroundAlongSixRays)
{
    RecipeScene scene;
    game::FrostImpact(scene.context, kGround, {0.0f, 1.0f, 0.0f}, 1.0f);
    const auto& patches = scene.creatures.bossEffects.frostPatches;
    // Six rays of five patches each.
    ASSERT_EQ(patches.size(), 30u);
    for (const creatures::FrostPatch& patch : patches) {
        EXPECT_FLOAT_EQ(patch.position.y, 64.0f);
        EXPECT_FLOAT_EQ(patch.remaining, 6.0f);
        const float dx = patch.position.x - kGround.x;
        const float dz = patch.position.z - kGround.z;
        // The outermost patch of a ray may lie 2.75 from the centre; the small extra allows for
        // rounding in the square root.
        EXPECT_LE(std::sqrt(dx * dx + dz * dz), 2.75f + 1e-4f);
    }
}

}  // namespace
