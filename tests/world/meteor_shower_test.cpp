/*
 * Steps a MeteorShower by hand and checks its limits, the fall, the arrival and what it draws.
 * AddMeteor either refuses a meteor or queues it with a clamped size and duration; Update then
 * uses up its life, leaves embers behind it and, at the end, removes it and appends an impact to a
 * vector the caller owns. The shower reaches that vector through a pointer that has to be set
 * first. The drawing test replaces the device with a recorder and reads back meshes and instances
 * in draw order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "world/meteor_shower.h"
#include "instanced_draw_recorder.h"

namespace {

// The shower points at a member of the same scene, so don't copy or move a scene: the pointer
// would still lead to the old one. Declaring impacts first makes it outlive the shower, as members
// are destroyed in reverse order.
struct ShowerScene {
    std::vector<MeteorImpact> impacts;
    MeteorShower shower;
    ShowerScene() { shower.impacts = &impacts; }
};

TEST(MeteorShowerTest, SizeAndDurationAreClamped)
{
    ShowerScene scene;
    // Each call goes past both limits at one end: 20 becomes 12 and 30 s becomes 10 s, then 0.1
    // becomes 1 and 0.1 s becomes 0.5 s.
    ASSERT_TRUE(scene.shower.AddMeteor({0.0f, 10.0f, 0.0f}, 20.0f, 30.0f));
    ASSERT_TRUE(scene.shower.AddMeteor({0.0f, 10.0f, 0.0f}, 0.1f, 0.1f));
    EXPECT_FLOAT_EQ(scene.shower.meteors[0].size, 12.0f);
    EXPECT_FLOAT_EQ(scene.shower.meteors[0].maxLife, 10.0f);
    EXPECT_FLOAT_EQ(scene.shower.meteors[0].life, 10.0f);
    EXPECT_FLOAT_EQ(scene.shower.meteors[1].size, 1.0f);
    EXPECT_FLOAT_EQ(scene.shower.meteors[1].maxLife, 0.5f);
    // The direction is a unit vector that leads from the target up to the sky. With 0.45 sideways
    // for each 1 up, y is 1 / sqrt(1 + 0.45^2), about 0.912.
    const Vector3 d = scene.shower.meteors[0].direction;
    EXPECT_NEAR(d.Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z) / d.y, 0.45f, 1e-4f);
}

// A meteor the host sends with a non-finite value is refused and leaves nothing behind.
struct BadMeteor {
    const char* name;
    Vector3 target;
    float size;
    float duration;
};

class MeteorRefusalTest : public testing::TestWithParam<BadMeteor> {};

TEST_P(MeteorRefusalTest, NonFiniteValuesAreRefused)
{
    const BadMeteor& c = GetParam();
    ShowerScene scene;
    // Taken before the call, because a refusal has to come before any random draw: one extra draw
    // would shift every later value.
    const std::uint32_t before = scene.shower.random.state;
    EXPECT_FALSE(scene.shower.AddMeteor(c.target, c.size, c.duration));
    EXPECT_TRUE(scene.shower.meteors.empty());
    EXPECT_EQ(scene.shower.random.state, before);  // the shared draws stay in step with the host
    // 400 steps of 0.05 s are 20 s, twice the longest duration allowed, so a meteor kept by
    // mistake would have landed by now.
    for (int i = 0; i < 400; ++i) scene.shower.Update(0.05f);
    EXPECT_TRUE(scene.impacts.empty());
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Each row spoils one field and keeps the others valid, so no check can hide behind another.
INSTANTIATE_TEST_SUITE_P(
    Values, MeteorRefusalTest,
    testing::Values(BadMeteor{"TargetXNan", {kNan, 0.0f, 0.0f}, 3.0f, 2.0f},
                    BadMeteor{"TargetYInf", {0.0f, kInf, 0.0f}, 3.0f, 2.0f},
                    BadMeteor{"TargetZMinusInf", {0.0f, 0.0f, -kInf}, 3.0f, 2.0f},
                    BadMeteor{"SizeNan", {0.0f, 0.0f, 0.0f}, kNan, 2.0f},
                    BadMeteor{"SizeInf", {0.0f, 0.0f, 0.0f}, kInf, 2.0f},
                    BadMeteor{"DurationNan", {0.0f, 0.0f, 0.0f}, 3.0f, kNan},
                    BadMeteor{"DurationInf", {0.0f, 0.0f, 0.0f}, 3.0f, kInf}),
    [](const testing::TestParamInfo<BadMeteor>& info) { return std::string(info.param.name); });

TEST(MeteorShowerTest, HeadComesDownItsLineAndArrivalAppendsTheImpactAfterItsDuration)
{
    ShowerScene scene;
    const Vector3 target{10.0f, 64.0f, -5.0f};
    ASSERT_TRUE(scene.shower.AddMeteor(target, 4.0f, 1.0f));
    // A copy, since the updates below change the meteor and finally erase it. At full life the
    // head is 140 away along the slanted line, which is about 127.7 up, hence the 120 below.
    const FallingMeteor start = scene.shower.meteors[0];
    const Vector3 top = MeteorHead(start);
    EXPECT_NEAR((top - target).Length(), 140.0f, 1e-3f);
    EXPECT_GT(top.y, target.y + 120.0f);

    int updates = 0;
    float lastHeight = top.y;
    // The cap of 100 ends the loop if the impact never comes.
    while (scene.impacts.empty() && updates < 100) {
        scene.shower.Update(0.05f);
        ++updates;
        // The update that lands the meteor also removes it, so there is no head to measure in that
        // step.
        if (!scene.shower.meteors.empty()) {
            const float height = MeteorHead(scene.shower.meteors[0]).y;
            EXPECT_LT(height, lastHeight);
            lastHeight = height;
        }
    }
    EXPECT_GE(updates, 20);  // 1 s at 0.05 s per update, give or take the float sum
    EXPECT_LE(updates, 21);
    ASSERT_EQ(scene.impacts.size(), 1u);
    EXPECT_FLOAT_EQ(scene.impacts[0].x, 10.0f);
    EXPECT_FLOAT_EQ(scene.impacts[0].y, 64.0f);
    EXPECT_FLOAT_EQ(scene.impacts[0].z, -5.0f);
    EXPECT_FLOAT_EQ(scene.impacts[0].size, 4.0f);
    EXPECT_TRUE(scene.shower.meteors.empty());
    EXPECT_GT(scene.shower.embers.size(), 60u);  // trail plus the arrival burst
}

TEST(MeteorShowerTest, TwentyFifthMeteorDropsTheOldest)
{
    ShowerScene scene;
    // Targets 0 to 24 go in and 24 fit; number 0 is dropped from the front and the rest keep their
    // order.
    for (int i = 0; i < 25; ++i) scene.shower.AddMeteor({static_cast<float>(i), 0.0f, 0.0f}, 2.0f, 5.0f);
    ASSERT_EQ(scene.shower.meteors.size(), 24u);
    EXPECT_FLOAT_EQ(scene.shower.meteors.front().target.x, 1.0f);
    EXPECT_FLOAT_EQ(scene.shower.meteors.back().target.x, 24.0f);
}

TEST(MeteorShowerTest, FullEmberListStillLetsAMeteorArrive)
{
    ShowerScene scene;
    // The list is at its limit before the meteor exists, so neither trail nor burst may make it
    // grow, and the impact must not depend on finding room.
    scene.shower.embers.assign(kMaxMeteorEmbers, MeteorEmber{{}, {}, 100.0f, 1.0f, 0});
    ASSERT_TRUE(scene.shower.AddMeteor({1.0f, 2.0f, 3.0f}, 2.0f, 0.5f));
    // 0.5 s is ten steps; the eleventh allows for rounding in the float sum.
    for (int i = 0; i < 11 && scene.impacts.empty(); ++i) scene.shower.Update(0.05f);
    ASSERT_EQ(scene.impacts.size(), 1u);
    EXPECT_EQ(scene.shower.embers.size(), kMaxMeteorEmbers);
}

TEST(MeteorShowerTest, ActivityEasesInWhileMeteorsFallAndOutAfterTheLast)
{
    ShowerScene scene;
    scene.shower.AddMeteor({0.0f, 0.0f, 0.0f}, 2.0f, 0.5f);
    // Activity moves towards 1 by 2 * 0.05 = 0.1 of what is left: 0 to 0.1, then 0.1 + 0.9 * 0.1 =
    // 0.19. The 0.2 s step would give far more without the cap.
    scene.shower.Update(0.05f);
    EXPECT_FLOAT_EQ(scene.shower.activity, 0.1f);
    scene.shower.Update(0.2f);  // capped at 0.05 s
    EXPECT_FLOAT_EQ(scene.shower.activity, 0.1f + 0.1f * 0.9f);
    while (!scene.shower.meteors.empty()) scene.shower.Update(0.05f);
    // Read once the list is empty, so the next step is pure fading: 0.5 * 0.05 = 0.025 of the
    // value goes, a quarter of the rate at which it rises.
    const float peak = scene.shower.activity;
    scene.shower.Update(0.05f);
    EXPECT_NEAR(scene.shower.activity, peak * (1.0f - 0.025f), 1e-6f);
    // Zero and negative steps must change nothing; the same expected value is checked again after
    // both.
    scene.shower.Update(0.0f);
    scene.shower.Update(-1.0f);
    EXPECT_NEAR(scene.shower.activity, peak * (1.0f - 0.025f), 1e-6f);
}

}  // namespace

namespace {

// The mesher builds a mesh whose vertex count is the block id, so the recorder tells them apart.
MeshData MeshNamedByBlock(BlockId id)
{
    MeshData data;
    data.vertices.resize(id);
    data.indices.resize(6);
    return data;
}

TEST(MeteorShowerDrawTest, RingHeadAndEmbersAreDrawnWithTheirMeshesOnce)
{
    std::vector<MeteorImpact> impacts;
    MeteorShower shower;
    shower.impacts = &impacts;
    InstancedDrawRecorder device;
    // Meshes are made on first use, so a shower with nothing to show creates none.
    shower.Draw(&device, {}, MeshNamedByBlock);
    EXPECT_EQ(device.meshesCreated, 0);  // nothing to draw yet
    EXPECT_TRUE(device.draws.empty());

    ASSERT_TRUE(shower.AddMeteor({0.0f, 0.0f, 0.0f}, 2.0f, 2.0f));
    shower.Update(0.05f);
    shower.Draw(&device, {0.0f, 60.0f, 0.0f}, MeshNamedByBlock);
    // The same draw twice gives six draws but still three meshes, which shows that they are kept
    // between calls. Indices 0 to 2 below belong to the first call.
    shower.Draw(&device, {0.0f, 60.0f, 0.0f}, MeshNamedByBlock);
    EXPECT_EQ(device.meshesCreated, 3);
    ASSERT_EQ(device.draws.size(), 6u);
    EXPECT_EQ(device.draws[0].mesh, blocks::kCobblestoneStairs);    // rising embers
    EXPECT_EQ(device.draws[1].mesh, blocks::kLimestoneBricksSlab);  // ring, glints, falling embers
    EXPECT_EQ(device.draws[2].mesh, blocks::kCobblestoneSlab);      // the head
    ASSERT_EQ(device.draws[2].instances.size(), 1u);
    const MeshInstance head = device.draws[2].instances[0];
    EXPECT_FLOAT_EQ(head.w, -(1.5f + 64.0f));
    const Vector3 centre = MeteorHead(shower.meteors[0]);
    // The instance sits 0.75 below the head's centre, half of the 1.5 that appears in w.
    EXPECT_NEAR(head.y + 0.75f, centre.y, 1e-4f);
    // After 0.05 s of 2 s, b = (1.6 - 0.6 * 0.025) * 2 = 3.17: floor(31.7 + 24) markers, 18 glints,
    // 10 head glints and the 3 falling embers of the trail.
    EXPECT_EQ(device.draws[1].instances.size(), 55u + 18u + 10u + 3u);
    for (const MeshInstance& instance : device.draws[0].instances) EXPECT_GT(instance.w, -2.0f);

    // Too far from the camera: no head, no embers; the ring on the ground still shows.
    device.draws.clear();
    // Of the 86 instances in the second draw, the 10 head glints and 3 embers go and 73 stay.
    // Empty batches are left out rather than drawn with no instances.
    shower.Draw(&device, {1000.0f, 0.0f, 0.0f}, MeshNamedByBlock);
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.draws[0].instances.size(), 55u + 18u);
}

}  // namespace
