#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/vehicle_step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kLakeBottom = 50;
constexpr std::int32_t kLakeTop = 63;  // the highest water block
constexpr float kRestY = 64.0f - 0.16f - 0.25f;  // surface less the waterline

// Water from y 50 to 63 over stone, in the nine columns around the origin.
World Lake()
{
    World world;
    for (std::int32_t cx = -1; cx <= 1; ++cx)
        for (std::int32_t cz = -1; cz <= 1; ++cz)
            world_testing::AddColumn(world, cx, cz, [](std::int32_t y) {
                if (y < kLakeBottom) return blocks::kStone;
                return y <= kLakeTop ? blocks::kWater : blocks::kAir;
            });
    return world;
}

VehicleDefinition Boat(std::uint8_t drive, float speed, float turn, float accel)
{
    VehicleDefinition boat;
    boat.id = "boat";
    boat.parts.emplace_back().name = "hull";
    boat.drive = drive;
    boat.speed = speed;
    boat.turn = turn;
    boat.accel = accel;
    return boat;
}

VehicleInstance& Launch(VehicleSystem& vehicles, const VehicleDefinition& definition, const Vector3& at, float yaw)
{
    vehicles.definitions.push_back(definition);
    const std::int32_t id =
        SpawnVehicle(vehicles, static_cast<std::uint32_t>(vehicles.definitions.size() - 1), at, yaw, nullptr);
    return *FindVehicle(vehicles, id);
}

VehicleStepInput Frame(const World& world, float dt, const Vector3& wind = Vector3())
{
    VehicleStepInput input;
    input.dt = dt;
    input.world = &world;
    input.wind = wind;
    input.player = Vector3(16.0f, 64.0f, 16.0f);
    return input;
}

float ForwardSpeed(const VehicleInstance& boat)
{
    return boat.velocity.x * std::sin(boat.yaw) + boat.velocity.z * std::cos(boat.yaw);
}

// A long frame is cut into at most four steps of 0.05 s; the rest of it is dropped.
TEST(BoatStep, AFrameIsCutIntoAtMostFourStepsOfAFifthOfATenth)
{
    const World world = Lake();
    struct Case {
        float frame;
        int steps;
    };
    for (const Case& c : {Case{0.5f, 4}, Case{0.2f, 4}, Case{0.1f, 2}, Case{0.05f, 1}}) {
        VehicleSystem once;
        VehicleSystem stepped;
        for (VehicleSystem* vehicles : {&once, &stepped}) {
            VehicleInstance& boat = Launch(*vehicles, Boat(kDriveOars, 12.0f, 1.8f, 2.0f), {5.0f, 64.5f, 5.0f}, 0.3f);
            boat.throttle = 1.0f;
            boat.steer = 0.5f;
        }
        UpdateVehicles(once, Frame(world, c.frame));
        for (int i = 0; i < c.steps; ++i) UpdateVehicles(stepped, Frame(world, 0.05f));
        const VehicleInstance& a = once.instances[0];
        const VehicleInstance& b = stepped.instances[0];
        EXPECT_EQ(a.position.x, b.position.x) << c.frame;
        EXPECT_EQ(a.position.y, b.position.y) << c.frame;
        EXPECT_EQ(a.position.z, b.position.z) << c.frame;
        EXPECT_EQ(a.yaw, b.yaw) << c.frame;
        EXPECT_EQ(a.velocity.z, b.velocity.z) << c.frame;
    }
}

// Into the wind a sail still draws 45 % of its wind-scaled speed; downwind all of it. A
// wind of 1.5 b/s scales the top speed by 0.6.
TEST(BoatStep, ASailDrawsFromTheWindByItsHeading)
{
    const World world = Lake();
    struct Case {
        Vector3 wind;
        float share;
    };
    const float scaled = 20.0f * 0.6f;
    for (const Case& c : {Case{{0.0f, 0.0f, -1.5f}, 0.45f}, Case{{0.0f, 0.0f, 1.5f}, 1.0f},
                          Case{{1.5f, 0.0f, 0.0f}, 0.45f}, Case{{1.06066f, 0.0f, 1.06066f}, (0.70711f + 0.5f) / 1.5f}}) {
        VehicleSystem vehicles;
        VehicleInstance& boat = Launch(vehicles, Boat(kDriveSail, 20.0f, 1.1f, 10.0f), {0.0f, kRestY, -20.0f}, 0.0f);
        boat.throttle = 1.0f;
        for (int i = 0; i < 40; ++i) UpdateVehicles(vehicles, Frame(world, 0.05f, c.wind));
        EXPECT_NEAR(ForwardSpeed(vehicles.instances[0]), scaled * c.share, 0.01f) << c.share;
    }
}

// A sail or a steamer steers by the water flowing past: at rest a quarter of its turn;
// oars and paddles turn fully at rest.
TEST(BoatStep, AtRestOnlyRowedBoatsTurnFully)
{
    const World world = Lake();
    struct Case {
        std::uint8_t drive;
        float turn;
        float share;
    };
    for (const Case& c : {Case{kDriveSteam, 1.3f, 0.25f}, Case{kDriveSail, 1.1f, 0.25f}, Case{kDriveOars, 1.8f, 1.0f},
                          Case{kDrivePaddle, 2.6f, 1.0f}}) {
        VehicleSystem vehicles;
        VehicleInstance& boat = Launch(vehicles, Boat(c.drive, 18.0f, c.turn, 1.4f), {0.0f, kRestY, 0.0f}, 0.0f);
        boat.steer = 1.0f;
        for (int i = 0; i < 60; ++i) UpdateVehicles(vehicles, Frame(world, 0.05f));
        EXPECT_NEAR(vehicles.instances[0].turnRate, c.turn * c.share, 0.002f) << int(c.drive);
    }
}

// Walls of stone standing out of the lake: x = 18 along z, z = 18 along x, or both.
World LakeWithWalls(bool wallAlongZ, bool wallAlongX)
{
    World world = Lake();
    for (std::int32_t i = -32; i < 64; ++i)
        for (std::int32_t y = kLakeBottom; y <= kLakeTop + 3; ++y) {
            if (wallAlongZ) world_testing::PutBlock(world, 18, y, i, blocks::kStone);
            if (wallAlongX) world_testing::PutBlock(world, i, y, 18, blocks::kStone);
        }
    return world;
}

// Heading diagonally at 10 b/s: along one wall the boat slides on, losing the speed into it;
// into the corner it stays and bounces back at a fifth of its speed.
TEST(BoatStep, ABoatSlidesAlongAWallAndBouncesOutOfACorner)
{
    struct Case {
        bool wallAlongZ;
        bool wallAlongX;
        float keptX;  // of the free boat's velocity
        float keptZ;
        bool movesX;
        bool movesZ;
    };
    for (const Case& c : {Case{true, true, -0.2f, -0.2f, false, false}, Case{true, false, 0.0f, 1.0f, false, true},
                          Case{false, true, 1.0f, 0.0f, true, false}}) {
        const World world = LakeWithWalls(c.wallAlongZ, c.wallAlongX);
        VehicleSystem vehicles;
        const VehicleDefinition definition = Boat(kDriveOars, 14.142f, 1.8f, 2.0f);
        Launch(vehicles, definition, {16.3f, kRestY, 16.3f}, kPi / 4.0f);
        Launch(vehicles, definition, {-10.0f, kRestY, -10.0f}, kPi / 4.0f);
        for (VehicleInstance& boat : vehicles.instances) {
            boat.velocity = Vector3(10.0f, 0.0f, 10.0f);
            boat.throttle = 1.0f;
        }
        UpdateVehicles(vehicles, Frame(world, 0.05f));
        const VehicleInstance& walled = vehicles.instances[0];
        const VehicleInstance& free = vehicles.instances[1];
        EXPECT_NEAR(walled.velocity.x, free.velocity.x * c.keptX, 1e-4f);
        EXPECT_NEAR(walled.velocity.z, free.velocity.z * c.keptZ, 1e-4f);
        EXPECT_EQ(walled.position.x != 16.3f, c.movesX);
        EXPECT_EQ(walled.position.z != 16.3f, c.movesZ);
        EXPECT_GT(free.position.x, -10.0f);
    }
}

// A boat over no water falls at 20 b/s² and lands on the ground, keeping its fall speed.
TEST(BoatStep, ABoatOutOfTheWaterFallsAndLands)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
        return y < 60 ? blocks::kStone : blocks::kAir;
    });
    VehicleSystem vehicles;
    Launch(vehicles, Boat(kDriveOars, 12.0f, 1.8f, 2.0f), {16.0f, 62.0f, 16.0f}, 0.0f);
    UpdateVehicles(vehicles, Frame(world, 0.05f));
    EXPECT_NEAR(vehicles.instances[0].velocity.y, -1.0f, 1e-5f);
    for (int i = 0; i < 40; ++i) UpdateVehicles(vehicles, Frame(world, 0.05f));
    const VehicleInstance& boat = vehicles.instances[0];
    EXPECT_FALSE(boat.afloat);
    EXPECT_TRUE(boat.grounded);
    EXPECT_FLOAT_EQ(boat.position.y, 60.0f);
    EXPECT_GT(boat.maxFallSpeed, 5.0f);
}

// A fast boat leaves a wake and rowing splashes; with the list full nothing new is made
// until particles die, and what dies is swapped out.
TEST(BoatSpray, AFastBoatSpraysUntilTheListIsFull)
{
    const World world = Lake();
    VehicleSystem vehicles;
    VehicleInstance& boat = Launch(vehicles, Boat(kDriveOars, 12.0f, 1.8f, 10.0f), {0.0f, kRestY, -20.0f}, 0.0f);
    boat.throttle = 1.0f;
    for (int i = 0; i < 20; ++i) UpdateVehicles(vehicles, Frame(world, 0.05f));
    ASSERT_FALSE(vehicles.particles.empty());
    for (const VehicleParticle& particle : vehicles.particles) {
        EXPECT_GT(particle.life, 0.0f);
        EXPECT_LE(particle.life, particle.maxLife);
        EXPECT_NEAR(particle.waterLevel, 64.0f - 0.16f, 0.2f);
    }

    VehicleParticle still;
    still.life = still.maxLife = 0.07f;
    still.landed = 1;
    still.kind = 1;
    vehicles.particles.assign(kMaxVehicleParticles, still);
    UpdateVehicles(vehicles, Frame(world, 0.05f));
    EXPECT_EQ(vehicles.particles.size(), kMaxVehicleParticles);
    UpdateVehicles(vehicles, Frame(world, 0.05f));
    EXPECT_TRUE(vehicles.particles.empty());
    UpdateVehicles(vehicles, Frame(world, 0.05f));
    EXPECT_FALSE(vehicles.particles.empty());
}

// Flying spray that falls into the water lands as drifting foam with a short new life.
TEST(BoatSpray, FallingSprayLandsAsFoam)
{
    const World world = Lake();
    VehicleSystem vehicles;
    VehicleParticle drop;
    drop.position = Vector3(3.0f, 63.88f, 3.0f);
    drop.velocity = Vector3(2.0f, -1.0f, 0.0f);
    drop.life = drop.maxLife = 3.0f;
    drop.size = 0.1f;
    drop.waterLevel = 63.84f;
    vehicles.particles.push_back(drop);
    UpdateVehicleParticles(vehicles, 0.05f, world, 0.0f, false);
    const VehicleParticle& foam = vehicles.particles[0];
    EXPECT_EQ(foam.landed, 1);
    EXPECT_FLOAT_EQ(foam.position.y, 63.84f);
    EXPECT_FLOAT_EQ(foam.velocity.x, 0.6f);
    EXPECT_EQ(foam.velocity.y, 0.0f);
    EXPECT_GE(foam.life, 0.5f);
    EXPECT_LE(foam.life, 1.0f);
    EXPECT_FLOAT_EQ(foam.size, 0.13f);
}

// Stone, rails and placed flowers stop a hull; water, plants and pebbles do not.
TEST(BoatStep, WhatAHullCannotPass)
{
    const VehicleDefinition boat = Boat(kDriveOars, 12.0f, 1.8f, 2.0f);
    struct Case {
        BlockId block;
        bool blocks;
    };
    for (const Case& c : {Case{blocks::kStone, true}, Case{blocks::kRail, true}, Case{blocks::kFlowerBlue, true},
                          Case{blocks::kKelp, false}, Case{blocks::kTallGrass, false}, Case{blocks::kPebbles, false}}) {
        World world = Lake();
        world_testing::PutBlock(world, 10, 64, 11, c.block);  // at the bow, level with the gunwale
        EXPECT_EQ(HullBlocked(world, boat, {10.5f, kRestY, 10.0f}, 0.0f), c.blocks) << int(c.block);
    }
}

}  // namespace
