/*
 * Finds pose slots through the species' parts, so animators can skip what a boss lacks by testing
 * for null, and supplies the stateless timing shapes they share. Returned slot pointers refer into
 * the caller's pose and last only as long as it does.
 */
#include "models/pose/boss_pose_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

constexpr float kTwitchWidth = 0.05f;
constexpr float kShortestStep = 0.05f;

}  // namespace

PartTransform* BonePartSlot(const game::CreatureSpecies& species, game::BoneId bone, ModelPose& pose)
{
    if (species.FindPart(bone) == nullptr)
        return nullptr;
    return &pose.slots[static_cast<std::size_t>(bone)];
}

const game::ModelPart* FindExtraPart(const game::CreatureSpecies& species, game::ExtraSlot slot)
{
    if (slot >= game::kExtraSlotCount)
        return nullptr;
    // Stored indices are one-based: 0 becomes -1 and means no part. The slot is range-checked
    // first because it indexes this table.
    const std::int32_t index = species.extraIndex[slot] - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= species.parts.size())
        return nullptr;
    return &species.parts[static_cast<std::size_t>(index)];
}

PartTransform* ExtraPartSlot(const game::CreatureSpecies& species, game::ExtraSlot slot, ModelPose& pose)
{
    // This lookup also rejects slots past the extra range, which keeps the index below within the
    // extras.
    if (FindExtraPart(species, slot) == nullptr)
        return nullptr;
    return &pose.slots[kFirstExtraPoseSlot + slot];
}

bool BossAsleep(const PoseParams& params) { return params.alert == 0 && params.attackId == 0; }

float BossStepShare(const PoseParams& params)
{
    return Clamp(params.attackTime / std::max(params.attackLength, kShortestStep), 0.0f, 1.0f);
}

float HoldingProgress(const PoseParams& params, float r) { return params.attackStep == 0 ? r : 1.0f; }

float Twitch(float x)
{
    // Subtracting the floor keeps f in 0..1 for negative x too. At x = 2.025 the jerk is at its
    // peak of 1.
    const float f = x - std::floor(x);
    return f < kTwitchWidth ? std::sin(std::numbers::pi_v<float> * f / kTwitchWidth) : 0.0f;
}

float WrapTurn(float x)
{
    const float wrapped = std::fmod(x, kTwoPi);
    // fmod keeps the sign of x, so -1 needs a full turn added and becomes about 5.28.
    return wrapped < 0.0f ? wrapped + kTwoPi : wrapped;
}

float SmoothstepAfter(float x, float start, float span)
{
    // Handled apart to avoid dividing by zero; the result is then a plain step at start.
    if (span <= 0.0f)
        return x >= start ? 1.0f : 0.0f;
    return Smoothstep((x - start) / span);
}

void SetUniformScale(PartTransform& slot, float scale)
{
    slot.scale = {scale, scale, scale};
}
