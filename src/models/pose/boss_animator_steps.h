// What every dungeon boss's animator does the same way: the progress of the attack's step,
// easing its smoothed values toward their targets at one rate, and turning toward where the
// boss faces in the world.
#pragma once

#include <cstddef>

#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// Smoothstep of the step's elapsed share (its length taken as at least 0.05 s).
float BossStepProgress(const PoseParams& params);
// The first `count` smoothed values approach their targets by 1 − e^(−rate·dt).
void ApproachBossSmooth(PoseState& state, const float* targets, std::size_t count, float rate, float dt);
// With a world yaw, the body yaw approaches it at the turn rate.
void TurnTowardWorldYaw(const PoseParams& params, float turnRate, float dt, PoseState& state);
