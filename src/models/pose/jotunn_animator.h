// The frost giant's weight and attacks, laid over the biped pose. Every change goes through
// fifteen smoothed targets, so the giant moves with inertia.
#pragma once

#include <array>
#include <cstddef>

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// The targets, in the order the giant's smoothed memory keeps them.
enum JotunnTarget : std::size_t {
    kJotunnLean,
    kJotunnTwist,
    kJotunnRoll,
    kJotunnCrouchDepth,
    kJotunnClubAngle,
    kJotunnClubHold,  // weight with which the club angle replaces the arm's own swing
    kJotunnLeftHandX,
    kJotunnLeftHandY,
    kJotunnLeftHandZ,
    kJotunnLeftHandPitch,
    kJotunnRightFootY,
    kJotunnRightFootZ,
    kJotunnLeftFootZ,
    kJotunnHeadPitch,
    kJotunnTremble,
};
using JotunnTargets = std::array<float, kJotunnTargetCount>;

// Runs after the biped animator on the same pose.
void AnimateBipedJotunn(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                        ModelPose& pose);
// Crouched low, left hand planted on the ground, head raised; a is the weight.
void JotunnCrouch(JotunnTargets& targets, float a);
// Bent over, left hand driven into the ground; a is the weight.
void JotunnBrace(JotunnTargets& targets, float a);
