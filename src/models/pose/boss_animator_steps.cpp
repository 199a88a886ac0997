/*
 * Holds the per-frame steps for attack progress, smoothed values and heading; the last two write
 * into PoseState and so build on the previous frame.
 */
#include "models/pose/boss_animator_steps.h"

#include <algorithm>
#include <cmath>

#include "models/pose/motion_math.h"

namespace {

constexpr float kShortestStepSeconds = 0.05f;

}  // namespace

float BossStepProgress(const PoseParams& params)
{
    return Smoothstep(params.attackTime / std::max(params.attackLength, kShortestStepSeconds));
}

void ApproachBossSmooth(PoseState& state, const float* targets, std::size_t count, float rate, float dt)
{
    // With steady targets, splitting dt into smaller frames gives the same result. Rate 5 over 0.1
    // s covers about 39% of the gap.
    const float share = 1.0f - std::exp(-rate * dt);
    // Extra targets beyond the state's array are ignored; the caller must supply at least n
    // values.
    const std::size_t n = std::min(count, state.bossSmooth.size());
    for (std::size_t i = 0; i < n; ++i)
        state.bossSmooth[i] += (targets[i] - state.bossSmooth[i]) * share;
}

void TurnTowardWorldYaw(const PoseParams& params, float turnRate, float dt, PoseState& state)
{
    if (params.hasWorldYaw != 0)
        state.bodyYaw = ExpApproachAngle(state.bodyYaw, params.worldYaw, turnRate, dt);
}
