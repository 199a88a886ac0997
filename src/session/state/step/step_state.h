#pragma once

#include <cstdint>

#include "core/random.h"
#include "rules/vitals.h"
#include "session/state/step/footfalls.h"
#include "session/state/step/step_input.h"

// The local player's breath: seconds of air left and how long it has gone without.
struct BreathState {
    float air = 1e9f;  // a fresh session and a respawn start here; the first step clamps it
    float maxAir = 30.0f;
    float drownTimer = 0.0f;  // seconds spent without air
    bool headUnderwater = false;
    bool bubbleBreathing = false;  // breathing from a bubble coral's column under water
};

// What the fixed step keeps of the local player between steps.
struct PlayerStepState {
    StepInput input;  // set before the steps of a frame
    bool sprinted = false;  // the last step sprinted on foot

    float rollElapsed = 1e9f;  // seconds since the last dodge roll
    float rollDirectionX = 0.0f;
    float rollDirectionZ = 0.0f;
    float flaskElapsed = 1e9f;  // seconds since the last sap flask

    game::Vitals stamina;  // sprinting and gliding spend it
    bool staminaSized = false;  // its maxima were taken from the rules

    BreathState breath;
    float waterBreathingTimer = 0.0f;  // a water-breathing effect; its owner counts it down
    float extraAirSeconds = 0.0f;  // from the equipment

    float lavaTickTimer = 0.0f;     // to the next lava bite
    float lavaMessageTimer = 0.0f;  // the lava warning is shown once per 30 s
    float difficultyProbeTimer = 0.0f;

    FootfallState footfalls;     // strides and the walking count's credit
    float surfTimer = 0.0f;      // to the next listen for the surf
    XorShift32 surfRandom;       // the surf's pitch and pause
    std::uint8_t musicTrack = 0;  // the biome track last asked for, 0 none yet

    float pendingHeal = 0.0f;  // queued earlier in the frame, taken at the next step
    float pendingHit = 0.0f;
    float secondsSinceDeath = 0.0f;
};
