#include <gtest/gtest.h>

#include <cmath>

#include "content/combat_juice.h"
#include "session/view/drawing/camera_placement.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// One column of air with the blocks a test puts in.
struct AirColumn {
    World world;
    AirColumn()
    {
        world_testing::AddColumn(world, 0, 0, [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; });
    }
    void Put(std::int32_t x, std::int32_t y, std::int32_t z) { world_testing::PutBlock(world, x, y, z, blocks::kStone); }
};

TEST(CameraPlacement, EyeDropsBelowACeilingItRoseInto)
{
    AirColumn air;
    const Vector3 eye{5.5f, 11.6f, 5.5f};
    EXPECT_FLOAT_EQ(EyeUnderCeiling(air.world, eye, 10.0f).y, 11.6f);
    air.Put(5, 11, 5);
    EXPECT_FLOAT_EQ(EyeUnderCeiling(air.world, eye, 10.0f).y, 10.85f);
    // Half a block above the feet the eye goes no lower, whatever lies above.
    air.Put(5, 10, 5);
    EXPECT_GE(EyeUnderCeiling(air.world, eye, 10.0f).y, 9.8f);
    EXPECT_FLOAT_EQ(EyeUnderCeiling(air.world, {5.5f, 10.4f, 5.5f}, 10.0f).y, 10.4f);
}

TEST(CameraPlacement, ThirdPersonStopsShortOfTheWallBehind)
{
    AirColumn air;
    for (std::int32_t y = 18; y < 24; ++y)
        for (std::int32_t x = 6; x < 12; ++x)
            air.Put(x, y, 5);  // a wall whose face looks towards +z at z = 6
    const Vector3 eye{8.5f, 20.5f, 8.5f};
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(ThirdPersonDistance(air.world, eye, forward, 6.5f), 2.5f - kThirdPersonWallGap, 1e-4f);
    EXPECT_NEAR(ThirdPersonDistance(air.world, eye, forward, 1.5f), 1.5f, 1e-4f);  // the wall lies beyond
    EXPECT_NEAR(ThirdPersonDistance(air.world, {8.5f, 20.5f, 6.2f}, forward, 6.5f), 0.0f, 1e-4f);
}

TEST(CameraPlacement, KeepsTwoTenthsFromSolidFaces)
{
    AirColumn air;
    air.Put(7, 20, 6);   // on the -x side of cell (8, 20, 6)
    air.Put(8, 20, 7);   // on the +z side
    const Vector3 kept = KeepOffWalls(air.world, {8.05f, 20.5f, 6.95f});
    EXPECT_FLOAT_EQ(kept.x, 8.2f);
    EXPECT_FLOAT_EQ(kept.y, 20.5f);
    EXPECT_FLOAT_EQ(kept.z, 6.8f);
    // Without a solid neighbour, and inside a solid cell, nothing moves.
    EXPECT_FLOAT_EQ(KeepOffWalls(air.world, {8.95f, 20.5f, 6.5f}).x, 8.95f);
    EXPECT_FLOAT_EQ(KeepOffWalls(air.world, {7.05f, 20.5f, 6.5f}).x, 7.05f);
}

TEST(CameraShake, AmplitudeFallsWithTheSquareOfTheTimeLeft)
{
    game::CombatJuice juice;
    juice.shakeSeconds = 0.18f;
    CameraShake shake;
    StartCameraShake(shake, juice, 0.5f, {0.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(shake.shakeTime, juice.shakeSeconds);
    EXPECT_FLOAT_EQ(shake.direction.z, 1.0f);
    EXPECT_FLOAT_EQ(RemainingShakeStrength(shake, juice), 0.5f);
    shake.shakeTime = 0.09f;
    const float amplitude = RemainingShakeStrength(shake, juice);
    EXPECT_FLOAT_EQ(amplitude, 0.125f);
    // At t = 0: the direction by the amplitude, and the jitter (0, sin 1, sin 2) × 0.4 A.
    const Vector3 offset = ShakeOffset(shake, juice, 1000.0);
    EXPECT_NEAR(offset.x, 0.0f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.4f * amplitude * std::sin(1.0f), 1e-5f);
    EXPECT_NEAR(offset.z, amplitude + 0.4f * amplitude * std::sin(2.0f), 1e-5f);
    shake.shakeTime = 0.0f;
    EXPECT_EQ(ShakeOffset(shake, juice, 3.0).y, 0.0f);
}

TEST(CameraShake, AWeakerShakeLeavesTheStrongerOneRunning)
{
    game::CombatJuice juice;
    juice.shakeSeconds = 0.18f;
    CameraShake shake;
    StartCameraShake(shake, juice, 0.2f, {});
    EXPECT_FLOAT_EQ(shake.direction.y, 1.0f);  // too short a direction: straight up
    StartCameraShake(shake, juice, 0.1f, {1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(shake.shakeStrength, 0.2f);
    shake.shakeTime = 0.05f;  // (0.05 / 0.18)² × 0.2 left
    StartCameraShake(shake, juice, 0.1f, {1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(shake.shakeStrength, 0.1f);
    EXPECT_FLOAT_EQ(shake.direction.x, 1.0f);
    juice.enabled = false;  // shaking off
    StartCameraShake(shake, juice, 0.9f, {});
    EXPECT_FLOAT_EQ(shake.shakeStrength, 0.1f);
}

}  // namespace
