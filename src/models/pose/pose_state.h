#pragma once

#include <cstdint>

#include "models/definitions/creature_species.h"

// The animation memory of one posed model, kept by its owner from frame to frame and put
// into its initial state with InitMovementTuning when the model behind it changes. Clocks
// start at 10 s where an event must lie long ago.

struct PoseState {
    // Kept by PoseModel.
    std::uint8_t initialized = 0;  // set on the first pose
    float bodyYaw = 0.0f;          // smoothed body yaw
    float gaitPhase = 0.0f;        // 0..2pi
    float moveBlend = 0.0f;        // 0..1, how much the model walks
    float airBlend = 0.0f;         // 0..1, how much it is off the ground
    float holdBlend = 0.0f;        // 0..1, something held or swung
    float headYaw = 0.0f;          // relative to the body, +-1
    float headPitch = 0.0f;        // +-0.8
    float swingClock = 0.0f;       // seconds into the current swing
    std::uint8_t swinging = 0;
    float recoil = 0.0f;           // gun recoil, 1 at the shot
    float clock = 0.0f;            // seconds since the state was created
    float cyclePhase = 0.0f;       // wing beat of flyers, stroke of swimmers, 0..2pi
    float perchBlend = 0.0f;       // a flyer stands on the ground
    float wingFlapBlend = 0.0f;
    float wingRestBlend = 0.0f;
    float stillLegsBlend = 0.0f;
    float glideBlend = 0.0f;
    float glideLean = 0.0f;        // sideways lean of the glider in turns
    float seatBlend = 0.0f;
    float yawOffset = 0.0f;        // extra yaw of the whole model (emote turns)

    // Player-motion layer.
    std::int32_t heldItemSeen = 0;  // the held item last seen, item id + 1
    float sneakBlend = 0.0f;
    float climbBlend = 0.0f;
    float skidClock = 10.0f;
    float airTime = 10.0f;
    float landClock = 10.0f;
    float swapClock = 10.0f;
    float climbStopClock = 10.0f;
    float climbClock = 10.0f;
    float castClock = 10.0f;
    float nextFidgetAt = 4.0f;
    float fidgetLength = 1.0f;
    float fidgetClock = 0.0f;       // seconds into the current fidget

    // Emote layer.
    std::int32_t emoteRow = -1;
    std::int32_t previousRow = -1;
    float crossFade = 1.0f;
    game::RigProportions emoteRig;

    // Reaction overlays.
    float hitAgeSeen = 1e9f;
    float hitAgeShown = 10.0f;
    float swingAgeShown = 10.0f;
    float strikeAgeShown = 10.0f;
    float staggerClock = 10.0f;
    float stopTimer = -1.0f;
    float rearClock = 10.0f;

    // Quadruped idle fidgets and water shake.
    float idleWait = 6.0f;
    float shakeTime = 10.0f;

    // Crawler.
    float crawlFollow = 1.0f;
    float crawlStride = 1.0f;
};

// Writes the whole initial state and returns the same record.
PoseState& InitMovementTuning(PoseState& state);
