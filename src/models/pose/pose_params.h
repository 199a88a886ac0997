// What the owner of a model knows of it this frame, built fresh every frame from
// InitPoseParams. Speeds in blocks per second, angles in radians, times in seconds.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

// holdPose values.
inline constexpr std::uint8_t kHoldNone = 0;
inline constexpr std::uint8_t kHoldGun = 1;
inline constexpr std::uint8_t kHoldTool = 2;
inline constexpr std::uint8_t kHoldBlock = 3;
inline constexpr std::uint8_t kHoldStaff = 4;
inline constexpr std::uint8_t kHoldSlash = 5;
inline constexpr std::uint8_t kHoldHeavy = 6;
inline constexpr std::uint8_t kHoldThrust = 7;
inline constexpr std::uint8_t kHoldBow = 8;

// An event clock that never ran.
inline constexpr float kClockNever = 1e9f;

struct PoseParams {
    Vector3 velocity{0.0f, 0.0f, 0.0f};
    std::uint8_t onGround = 1;
    std::uint8_t flying = 0;        // held up by flight: off the ground without falling
    float facingYaw = 0.0f;         // where the model looks or aims
    float lookPitch = 0.0f;
    std::uint8_t holdPose = kHoldNone;
    std::uint8_t attacking = 0;     // swings repeat while set
    std::uint8_t attackStart = 0;   // a swing starts this frame
    float swingTime = 0.45f;        // below 0.05 counts as 0.05
    float charge = 0.0f;            // above 0 the body faces facingYaw
    std::uint8_t wingsOut = 0;
    std::uint8_t wingsFlap = 0;
    std::uint8_t wingsRest = 0;
    std::uint8_t stillLegs = 0;     // riding: legs held, body turns to the travel
    std::uint8_t ridden = 0;        // carries a rider: head looks ahead
    std::uint8_t gliding = 0;
    float glidePitch = 0.0f;
    std::uint8_t seated = 0;
    float seatYaw = 0.0f;
    std::uint8_t offHand = 0;
    std::uint8_t offHandUp = 0;
    float emoteTime = -1.0f;        // below 0 none
    std::int16_t emoteIndex = -1;   // index in the dance list, -1 none
    std::uint8_t attackId = 0;
    std::uint8_t attackStep = 0;
    float attackTime = 0.0f;
    float attackLength = 0.45f;
    float bossPhase = 0.0f;
    std::uint8_t alert = 0;
    std::uint8_t inWater = 0;
    std::uint8_t hasWorldYaw = 0;   // worldYaw and sizeScale are valid
    float worldYaw = 0.0f;
    float sizeScale = 1.0f;
    std::uint8_t isPlayer = 0;
    std::uint8_t sprinting = 0;
    std::uint8_t sneaking = 0;
    std::uint8_t noMoveInput = 0;
    std::int32_t heldItem = 0;      // item id + 1, 0 none
    std::uint8_t climbing = 0;
    float climbYaw = 0.0f;
    float useProgress = -1.0f;      // below 0 none
    std::uint8_t useAlt = 0;
    // The event clocks, copied as one block from a character's or creature's record.
    float hitAge = kClockNever;
    float hitFromYaw = 0.0f;
    float swingAge = kClockNever;
    float strikeAge = kClockNever;
    float useAge = kClockNever;
    float parryStagger = 0.0f;
    float telegraphLeft = -1.0f;    // below 0 none
    float swingDepth = 0.0f;
    float actionProgress = -1.0f;   // below 0 none
    std::uint8_t actionStyle = 0;
    std::uint8_t mountActive = 0;
    std::uint8_t inLiquid = 0;
    std::uint8_t steering = 0;
    Vector3 steerVelocity{0.0f, 0.0f, 0.0f};
    std::uint8_t spellTier = 0;     // 1..4, 0 none
    std::uint8_t spellElement = 0;
    std::uint8_t spellCast = 0;
    float spellCharge = 0.0f;
};

// Writes the defaults: a model standing still on the ground, nothing in hand, no emote and
// every event clock long ago.
void InitPoseParams(PoseParams& params);
