// The storm's ambient dust: how many motes the storm and the density ask for, the 250 that live
// at most, motes that come to rest on the ground and never inside it, and their glowing draw.
#include "scene/ambient_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include "world/block_ids.h"
#include "world/instanced_draw_recorder.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kGroundTop = 59;  // stone up to here, air above
const Vector3 kCamera{0.5f, 61.6f, 0.5f};

// Stone up to y 59 over the columns -2..1 in x and z (blocks -64..63), air above up to y 95,
// where the highest motes start.
void AddStoneGround(World& world)
{
    const auto fill = [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        return y <= kGroundTop ? blocks::kStone : blocks::kAir;
    };
    for (std::int32_t cx = -2; cx < 2; ++cx)
        for (std::int32_t cz = -2; cz < 2; ++cz) world_testing::AddColumn(world, cx, cz, fill, 0b111u << kSlotOfYZero);
}

std::size_t LiveMotes(const AmbientEffectSystem& system)
{
    std::size_t live = 0;
    for (const AmbientMote& mote : system.entries) live += mote.alive ? 1 : 0;
    return live;
}

void StepMotes(AmbientEffectSystem& system, const World& world, float seconds, float storm)
{
    for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) UpdateAmbientEffects(system, kStep, world, kCamera, storm);
}

}  // namespace

TEST(AmbientEffects, TheStormAndTheDensityDecideHowManyMotesComeAndTwoHundredFiftyAtMostLive)
{
    struct Case {
        const char* what;
        float storm;
        float density;
        float seconds;  // shorter than the shortest life: every mote is still alive
        std::size_t least;
        std::size_t most;
    };
    const Case cases[] = {
        {"no storm", 0.0f, 1.5f, 2.0f, 0, 0},
        {"a storm, density 1", 1.0f, 1.0f, 2.0f, 67, 68},
        {"a storm, density 1.5", 1.0f, 1.5f, 2.0f, 101, 102},
        {"half a storm", 0.5f, 1.0f, 2.0f, 33, 34},
        {"a strength above 1 counts as 1", 3.0f, 1.0f, 2.0f, 67, 68},
        {"a storm forced to density 5", 1.0f, 5.0f, 2.0f, kAmbientEntries, kAmbientEntries},
    };
    World world;
    AddStoneGround(world);
    for (const Case& c : cases) {
        AmbientEffectSystem system;
        SetAmbientDensity(system, c.density);
        StepMotes(system, world, c.seconds, c.storm);
        const std::size_t live = LiveMotes(system);
        EXPECT_GE(live, c.least) << c.what;
        EXPECT_LE(live, c.most) << c.what;
    }
}

TEST(AmbientEffects, ADensityThatIsNotAboveZeroLeavesTheDefault)
{
    for (const float density : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        AmbientEffectSystem system;
        SetAmbientDensity(system, 1.5f);
        SetAmbientDensity(system, density);
        EXPECT_EQ(system.density, kDefaultAmbientDensity) << density;
    }
}

// Motes drift down from 10 to 24 blocks up and settle on the stone, never inside it; once the
// storm is over they are all gone within their longest life.
TEST(AmbientEffects, MotesComeToRestOnTheGroundAndDieAfterTheStorm)
{
    World world;
    AddStoneGround(world);
    AmbientEffectSystem system;
    bool landed = false;
    for (float t = 0.0f; t < 8.0f; t += kStep) {
        UpdateAmbientEffects(system, kStep, world, kCamera, 1.0f);
        for (const AmbientMote& mote : system.entries) {
            if (!mote.alive) continue;
            ASSERT_GE(mote.position.y, static_cast<float>(kGroundTop + 1)) << "inside the ground at " << t;
            ASSERT_LE(mote.position.y, kCamera.y + 24.0f);
            if (mote.velocity.y == 0.0f) {
                landed = true;
                EXPECT_LE(mote.life, 0.6f);
            }
        }
    }
    EXPECT_TRUE(landed);
    StepMotes(system, world, 10.0f, 0.0f);
    EXPECT_EQ(LiveMotes(system), 0u);
}

TEST(AmbientEffects, LiveMotesAreDrawnGlowingAndNoneWithoutADevice)
{
    World world;
    AddStoneGround(world);
    AmbientEffectSystem system;
    InstancedDrawRecorder device;
    InitAmbientEffects(system, &device);
    EXPECT_EQ(device.meshesCreated, kAmbientMoteKinds);
    StepMotes(system, world, 2.0f, 1.0f);
    DrawAmbientEffects(system, nullptr, kCamera);  // nothing to draw on, nothing breaks
    DrawAmbientEffects(system, &device, kCamera);
    std::size_t drawn = 0;
    for (const InstancedDraw& draw : device.draws) {
        for (const MeshInstance& instance : draw.instances) {
            EXPECT_LE(instance.w, -64.0f) << "emissive";
            EXPECT_GE(instance.w, -64.0f - 0.19f);
        }
        drawn += draw.instances.size();
    }
    // Every mote is at least 3 blocks from the camera and past its fade-in: all are drawn.
    EXPECT_EQ(drawn, LiveMotes(system));
    EXPECT_GT(drawn, 0u);
    ReleaseAmbientEffects(system, &device);
    EXPECT_EQ(device.meshesDestroyed, kAmbientMoteKinds);
}
