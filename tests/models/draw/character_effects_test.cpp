/*
 * Measures the particles that characters raise: splashes, drips, step and landing dust, and the
 * water of a held bucket. Two scenes do the setup, GroundScene for effects that come from the
 * ground and BucketScene for the bucket, and each has a method that runs one update and returns
 * how many particles it added. Splashes, steps and drips depend on what CharacterEffectsState
 * remembers, so tests first run an update on dry ground and then the one they measure. The
 * particle budget belongs to the CharacterEffectsFrame and is shared by the characters using it
 * until BeginFrame refills it.
 */
#include "models/draw/character_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "models/pose_fixtures.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// The row of the sand and of the lower water; stone lies at 39 and the upper water at 41. A body
// at kFloorY + 1 therefore stands on the sand or has its feet in the water, at the same height.
constexpr int kFloorY = 40;

// A pool of water (x 0..3) next to dry sand (x 10..13), two rows deep, on stone.
struct GroundScene {
    World world;
    ParticleSystem particles;
    CharacterEffectsFrame frame;
    BodyExtent body;
    PoseState pose;
    int splashCalls = 0;
    // What the fake liquid splash reports back: whether it really made one.
    bool splashMade = false;
    std::vector<Vector3> drops;

    GroundScene()
    {
        for (int x = -2; x < 16; ++x)
            for (int z = -2; z < 6; ++z) {
                world_testing::PutBlock(world, x, kFloorY - 1, z, blocks::kStone);
                const bool pool = x >= 0 && x <= 3 && z >= 0 && z <= 3;
                world_testing::PutBlock(world, x, kFloorY, z, pool ? blocks::kWater : blocks::kSand);
                if (pool) world_testing::PutBlock(world, x, kFloorY + 1, z, blocks::kWater);
            }
        // The frame points into this same scene, and the liquid hooks capture this, so a
        // GroundScene has to stay where it was built. A copy would go on writing to the first
        // scene.
        frame.particles = &particles;
        frame.BeginFrame({1.5f, kFloorY + 2.0f, 1.5f}, false);
    }

    // Tests that skip this call leave the hooks unset and so run without liquid effects.
    void WithLiquidEffects()
    {
        frame.spawnLiquidSplash = [this](const Vector3&, bool, float, float, float, bool) {
            ++splashCalls;
            return splashMade;
        };
        frame.spawnLiquidDrop = [this](const Vector3& at, float, bool, float) { drops.push_back(at); };
    }

    // Returns the growth of the particle list over one update. It does not call BeginFrame, so
    // successive steps draw on the same budget until the test refills it.
    int Step(CharacterEffectsState& state, const Vector3& at, const Vector3& velocity, bool grounded = false,
             float dt = 0.05f)
    {
        const std::size_t before = particles.particles.size();
        GroundEffectsInput in;
        in.position = at;
        in.velocity = velocity;
        in.grounded = grounded;
        in.dt = dt;
        EmitCharacterGroundEffects(frame, body, pose, state, in, &world);
        return static_cast<int>(particles.particles.size() - before);
    }
};

const Vector3 kDry{11.5f, kFloorY + 1.0f, 1.5f};
const Vector3 kWet{1.5f, kFloorY + 1.0f, 1.5f};  // feet in the top water row

TEST(CharacterGroundEffects, WalkingIntoWaterSplashesOnceAndSmallerBesideALiquidSplash)
{
    struct Case {
        bool liquid;
        bool made;
        int particles;
    };
    // The hook alone does not shrink the splash: 5 particles remain when it returns false, and
    // only a liquid splash that was made reduces them to 2.
    for (const Case c : {Case{false, false, 5}, Case{true, false, 5}, Case{true, true, 2}}) {
        GroundScene scene;
        if (c.liquid) {
            scene.WithLiquidEffects();
            scene.splashMade = c.made;
        }
        CharacterEffectsState state;
        // An entry needs an earlier update out of the water to compare with, so each state is
        // stepped on dry ground first.
        scene.Step(state, kDry, {2.0f, 0.0f, 0.0f}, true);
        EXPECT_EQ(scene.Step(state, kWet, {2.0f, 0.0f, 0.0f}), c.particles);
        // Out and back in within the cooldown: no second splash.
        scene.frame.BeginFrame(scene.frame.viewer, false);
        scene.Step(state, kDry, {2.0f, 0.0f, 0.0f}, true, 0.1f);
        // Just 0.2 s have passed since the splash. The budget was refilled before, so the 0 comes
        // from the cooldown and not from an empty budget.
        EXPECT_EQ(scene.Step(state, kWet, {2.0f, 0.0f, 0.0f}, false, 0.1f), 0);
        EXPECT_GT(state.wetness, 0.4f);
    }
}

TEST(CharacterGroundEffects, NoSplashOnFirstUpdateOrSlowEntry)
{
    GroundScene scene;
    CharacterEffectsState first;
    // Fast enough to splash, but this state has never been updated, so being in water is not yet
    // an entry.
    EXPECT_EQ(scene.Step(first, kWet, {3.0f, -10.0f, 0.0f}), 0);

    CharacterEffectsState slow;
    scene.Step(slow, kDry + Vector3{0.0f, 1.0f, 0.0f}, {1.0f, -2.0f, 0.0f});  // a short hop, fall peak 2
    EXPECT_EQ(scene.Step(slow, kWet, {1.0f, -2.0f, 0.0f}), 0);

    // A real fall makes a stronger splash than walking in: 8 * strength + 5 particles.
    CharacterEffectsState fall;
    // The fall at 14 reaches full strength: 8 * 1 + 5 = 13. Walking in at speed 2 gave 5, which is
    // the same sum with strength 0.
    scene.Step(fall, kDry + Vector3{0.0f, 3.0f, 0.0f}, {0.0f, -14.0f, 0.0f});
    EXPECT_EQ(scene.Step(fall, kWet, {0.0f, -14.0f, 0.0f}), 13);
}

TEST(CharacterGroundEffects, FortyCharactersSplashingShareOneFrameBudget)
{
    GroundScene scene;
    std::vector<CharacterEffectsState> crowd(40);
    // Gives each state a fall to remember before it enters the water.
    for (auto& state : crowd) scene.Step(state, kDry + Vector3{0.0f, 4.0f, 0.0f}, {0.0f, -14.0f, 0.0f});
    // Refills the budget, so whatever the setup spent does not count against the splashes.
    scene.frame.BeginFrame(scene.frame.viewer, false);
    const std::size_t before = scene.particles.particles.size();
    for (auto& state : crowd) scene.Step(state, kWet, {0.0f, -14.0f, 0.0f});
    // At 13 particles each, forty splashes would ask for 520. The budget is used to the last
    // particle and never exceeded, so characters late in the loop may get none.
    EXPECT_EQ(scene.particles.particles.size() - before, static_cast<std::size_t>(kCharacterParticleBudget));
    EXPECT_EQ(scene.frame.particleBudget, 0);
}

TEST(CharacterGroundEffects, ReducedParticlesHalveEachEmission)
{
    ParticleSystem particles;
    CharacterEffectsFrame frame;
    frame.particles = &particles;
    frame.BeginFrame({}, true);
    ParticleEffect e;
    e.count = 5;
    // Half of 5 rounds down to 2, but a single particle is not halved away. The budget is charged
    // with what was emitted, 2 + 1 = 3, not with what was asked for.
    EXPECT_EQ(EmitBudgetedParticles(frame, e), 2);
    e.count = 1;
    EXPECT_EQ(EmitBudgetedParticles(frame, e), 1);
    EXPECT_EQ(frame.particleBudget, kCharacterParticleBudget - 3);
    frame.particles = nullptr;
    // Without a particle system nothing is emitted, and nothing may be charged either.
    EXPECT_EQ(EmitBudgetedParticles(frame, e), 0);
    EXPECT_EQ(frame.particleBudget, kCharacterParticleBudget - 3);
}

TEST(CharacterGroundEffects, LeavingWaterDripsUntilDryOnlyWithLiquidEffects)
{
    GroundScene scene;
    scene.WithLiquidEffects();
    CharacterEffectsState state;
    scene.Step(state, kDry, {}, true);
    // One update in the water is enough to soak the character; there is no movement, so the drips
    // do not depend on a splash.
    scene.Step(state, kWet, {});
    for (int i = 0; i < 20; ++i) scene.Step(state, kDry, {}, true);  // one second out
    EXPECT_FALSE(scene.drops.empty());
    // Drops fall from the body: within half a block of it sideways and above the feet.
    for (const Vector3& d : scene.drops) {
        EXPECT_NEAR(d.x, kDry.x, 0.5f);
        EXPECT_GT(d.y, kDry.y);
    }
    for (int i = 0; i < 160; ++i) scene.Step(state, kDry, {}, true);  // eight more seconds
    EXPECT_EQ(state.wetness, 0.0f);
    const std::size_t dry = scene.drops.size();
    scene.Step(state, kDry, {}, true);
    EXPECT_EQ(scene.drops.size(), dry);

    GroundScene plain;  // no liquid effects: nothing owed
    CharacterEffectsState other;
    plain.Step(other, kDry, {}, true);
    plain.Step(other, kWet, {});
    plain.Step(other, kDry, {}, true);
    // Were drips counted up with no hook to spend them, they would all be released at once when
    // liquid effects came on.
    EXPECT_EQ(other.dripAccumulator, 0.0f);
}

TEST(CharacterGroundEffects, SprintingStepsRaiseDustOnSandOnly)
{
    GroundScene scene;
    scene.pose.sprintBlend = 1.0f;
    CharacterEffectsState state;
    scene.pose.gaitPhase = 0.2f;
    EXPECT_EQ(scene.Step(state, kDry, {5.0f, 0.0f, 0.0f}, true), 0);  // first seen side: no step
    // Phases 0.2 and 2.0 lie on different sides of the stride, so this is a step; 2.0 and 2.5
    // share a side. Dust comes from the change of side, not from the phase moving on.
    scene.pose.gaitPhase = 2.0f;
    EXPECT_EQ(scene.Step(state, kDry, {5.0f, 0.0f, 0.0f}, true), 3);
    EXPECT_EQ(scene.particles.particles.back().block, blocks::kSand);
    scene.pose.gaitPhase = 2.5f;
    EXPECT_EQ(scene.Step(state, kDry, {5.0f, 0.0f, 0.0f}, true), 0);  // same side

    scene.pose.sprintBlend = 0.3f;  // walking: no puffs and the side is forgotten
    scene.pose.gaitPhase = 0.2f;
    EXPECT_EQ(scene.Step(state, kDry, {2.0f, 0.0f, 0.0f}, true), 0);
    // -1 stands for no remembered side.
    EXPECT_EQ(state.lastStepSide, -1);
}

TEST(CharacterGroundEffects, HardLandingRingsOnce)
{
    GroundScene scene;
    CharacterEffectsState state;
    scene.Step(state, kDry, {}, true);
    scene.pose.landClock = 0.0f;
    scene.pose.landStrength = 0.8f;
    // The body is still and grounded in both steps, so the ring comes from the pose alone: a clock
    // at 0 marks the landing. At 0.05 the strength is still 0.8, but the landing is no longer new.
    EXPECT_EQ(scene.Step(state, kDry, {}, true), 6);
    scene.pose.landClock = 0.05f;
    EXPECT_EQ(scene.Step(state, kDry, {}, true), 0);
}

TEST(CharacterGroundEffects, NonFinitePositionLeavesStateAlone)
{
    GroundScene scene;
    CharacterEffectsState state;
    scene.Step(state, kDry, {}, true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A refused position must not touch the memory, or the next good update would compare against
    // a false water or fall state.
    EXPECT_EQ(scene.Step(state, {nan, kFloorY + 1.0f, 0.0f}, {}), 0);
    EXPECT_EQ(scene.Step(state, {0.0f, std::numeric_limits<float>::infinity(), 0.0f}, {}), 0);
    EXPECT_EQ(state.wasInWater, 0);
    EXPECT_EQ(state.fallPeak, 0.0f);
}

TEST(CharacterGroundEffects, SplashColourBlocks)
{
    struct Case {
        BlockId in;
        BlockId out;
    };
    // Ids without a colour of their own for this purpose, 0 and 250 among them, come out as 2,
    // while 5 and 11 pass through unchanged.
    for (const Case c : {Case{1, 2}, Case{169, 2}, Case{174, 2}, Case{176, 2}, Case{90, 2}, Case{0, 2},
                         Case{250, 2}, Case{5, 5}, Case{11, 11}})
        EXPECT_EQ(SplashColourBlock(c.in), c.out) << int(c.in);
}

// A biped at rest holding a bucket model, beside the viewer.
struct BucketScene {
    ModelLibrary library;
    // Built from library, so library must stay declared above it: members are initialised in the
    // order of their declaration.
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
    ModelPose rest;
    PoseState pose;
    HeldModel held;
    ParticleSystem particles;
    CharacterEffectsFrame frame;
    CharacterEffectsState state;
    BucketWaterInput in;

    BucketScene()
    {
        held.model = pose_test::Solid(library, "bucket", 4, 4, 4, 0xFF3060FFu);
        frame.particles = &particles;
        frame.BeginFrame({}, false);
        // The input points at members of this scene, so a BucketScene must not be copied or moved
        // once built.
        in.species = &biped;
        in.pose = &rest;
        in.held = &held;
        in.waterBucket = true;
        in.dt = 0.1f;
    }

    int Frame()
    {
        // Refills the budget on each call, unlike GroundScene::Step, and passes the reduced flag
        // back in because BeginFrame sets it anew.
        frame.BeginFrame({}, frame.reducedParticles);
        const std::size_t before = particles.particles.size();
        EmitBucketWater(frame, in, pose, state);
        return static_cast<int>(particles.particles.size() - before);
    }
};

TEST(BucketWater, APourStreamsAndAFillRisesAtTheirRates)
{
    struct Case {
        std::uint8_t kept;
        float progress;
        bool reduced;
        int particles;  // over one 0.1 s frame
    };
    // Kept style 0 is the pour and 1 the fill. Half way through, a pour gives 6 particles in 0.1
    // s, or 3 when reduced, and a fill gives 1. The pour has ended by 0.9 and the fill by 0.7.
    for (const Case c : {Case{0, 0.5f, false, 6}, Case{0, 0.5f, true, 3}, Case{0, 0.9f, false, 0},
                         Case{1, 0.5f, false, 1}, Case{1, 0.7f, false, 0}}) {
        BucketScene scene;
        scene.frame.reducedParticles = c.reduced;
        scene.pose.actionBlend = 1.0f;
        scene.pose.actionStyleKept = c.kept;
        scene.pose.actionAmount = c.progress;
        EXPECT_EQ(scene.Frame(), c.particles) << int(c.kept) << " " << c.progress;
    }
}

TEST(BucketWater, ACarriedWaterBucketSpillsEveryThirdSlosh)
{
    BucketScene scene;
    scene.pose.moveBlend = 1.0f;
    int spills = 0;
    // The water swings between quadrants 1 and 3, with quadrant 2 between them. Six swings count
    // as six changes, the first one included, and every third spills: 6 / 3 = 2. The frames in
    // quadrant 2 count as no change.
    for (int i = 0; i < 6; ++i) {
        scene.in.sloshQuadrant = (i % 2 == 0) ? 1 : 3;
        if (scene.Frame() > 0) ++spills;
        scene.in.sloshQuadrant = 2;
        scene.Frame();
    }
    EXPECT_EQ(spills, 2);
    EXPECT_EQ(scene.state.sloshChanges, 6u);

    // Set by hand so that the reset to 0 below can be seen.
    scene.state.bucketAccumulator = 0.5f;
    scene.in.waterBucket = false;  // another item: the memory goes
    scene.Frame();
    EXPECT_EQ(scene.state.lastSloshSide, 0);
    EXPECT_EQ(scene.state.bucketAccumulator, 0.0f);
}

}  // namespace
