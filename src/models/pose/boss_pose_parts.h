// Reaching a dungeon boss's pose slots by the part they move, and the small waves its
// animators share.
#pragma once

#include <array>
#include <cstddef>

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"

// The targets of one frame of a boss animator with at most twelve smoothed values, and the
// one rate they all approach at.
struct BossTargets {
    std::array<float, 12> value{};
    float rate = 0.0f;
};

// The slot of the part on the bone, or null when the boss has no such part.
PartTransform* BonePartSlot(const game::CreatureSpecies& species, game::BoneId bone, ModelPose& pose);
// The slot of the named extra part (segment, leg, antenna), or null when the boss has none.
PartTransform* ExtraPartSlot(const game::CreatureSpecies& species, game::ExtraSlot slot, ModelPose& pose);
// The named extra part itself, or null.
const game::ModelPart* FindExtraPart(const game::CreatureSpecies& species, game::ExtraSlot slot);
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
// Sets all three scale components.
void SetUniformScale(PartTransform& slot, float scale);
