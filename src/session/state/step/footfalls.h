// What the player's feet make heard and counted in one fixed step: the jump, a footstep at
// every stride on the ground (the mount's trot while riding a pet), the landing of a fall,
// and the walking goal, counted 10 at a time for every full 10 blocks walked.
#pragma once

#include <cstdint>

#include "world/block_ids.h"

struct PhysicsBody;
struct Vector3;

inline constexpr float kWalkStrideBlocks = 1.7f;
inline constexpr float kSprintStrideBlocks = 2.3f;
inline constexpr float kWalkCountBlocks = 10.0f;
inline constexpr std::uint64_t kWalkCountsPerBlocks = 10;
inline constexpr float kWalkCountMaxSpeed = 40.0f;  // faster is carried, not walked
inline constexpr float kSilentLandingSpeed = 4.5f;
inline constexpr float kFullLandingSpeed = 14.0f;
inline constexpr float kFastTrotSpeed = 7.0f;

// Kept between steps in the player's step state.
struct FootfallState {
    float strideDistance = 0.0f;  // walked since the last footstep
    float walkCredit = 0.0f;      // walked towards the next walking count
    double walkedMetres = 0.0;    // walked on foot this session, for the pedometer
};

// What the step's body did, as the footfalls read it.
struct FootfallInput {
    bool onGround = false;
    bool flying = false;
    bool jumped = false;
    float horizontalSpeed = 0.0f;  // blocks per second
    float impactSpeed = 0.0f;      // of a landing in this step, else 0
    bool sprinting = false;
    bool onPet = false;   // riding the pet: it trots
    bool riding = false;  // on the pet, a seat or a vehicle: nothing walked
    bool dead = false;
    BlockId blockUnderFeet = blocks::kAir;
};

// Surfaces of the footstep sounds.
inline constexpr std::uint8_t kSurfaceGrass = 0;
inline constexpr std::uint8_t kSurfaceStone = 1;
inline constexpr std::uint8_t kSurfaceWood = 2;
inline constexpr std::uint8_t kSurfaceWater = 3;
inline constexpr std::uint8_t kSurfaceSand = 4;
inline constexpr std::uint8_t kSurfaceSnow = 5;
inline constexpr std::uint8_t kSurfaceMetal = 6;

struct Footfalls {
    bool jump = false;
    bool footstep = false;  // a stride was completed
    bool trot = false;      // the footstep is the mount's
    std::uint8_t surface = kSurfaceGrass;
    float stepVolume = 0.0f;
    float trotPitch = 1.0f;
    float landVolume = 0.0f;       // 0: no landing sound
    std::uint64_t walkCounts = 0;  // of the walking goal
};

// The surface a footstep on this block sounds of.
std::uint8_t FootstepSurface(BlockId block);

// One step's footfalls; the state keeps the distances for the next.
Footfalls TakeFootfalls(FootfallState& state, const FootfallInput& input);

// Plays them at the feet.
void PlayFootfalls(const Footfalls& footfalls, const Vector3& feet);
