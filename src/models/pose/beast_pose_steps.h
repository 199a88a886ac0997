// What the dragon, flyer, four-legged and hopper boss animators share: one frame's targets
// and rate, the attack's sleep and step shares, and the small waves they lay on.
#pragma once

#include <array>
#include <cstddef>

#include "models/pose/pose_params.h"

// The targets of one frame of a boss animator with at most twelve smoothed values, and the
// one rate they all approach at.
struct BossTargets {
    std::array<float, 12> value{};
    float rate = 0.0f;
};

// Asleep: neither engaged nor attacking.
bool BossAsleep(const PoseParams& params);
// The step's elapsed share T / max(D, 0.05), clamped to 0..1 (not eased).
float BossStepShare(const PoseParams& params);
// The eased progress r in the wind-up (step 0), 1 once the attack holds.
float HoldingProgress(const PoseParams& params, float r);
// A short jerk once per unit of x: sin(pi * f / 0.05) while f = x mod 1 lies below 0.05, else 0.
float Twitch(float x);
// x mod 2pi in [0, 2pi), also for negative x (a drill turning back).
float WrapTurn(float x);
// The eased share of x between start and start + span, clamped to 0..1; a span of 0 or less
// counts as reached once x is past the start.
float SmoothstepAfter(float x, float start, float span);
