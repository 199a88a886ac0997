// The great bird: it flaps and glides on its own, folds its legs in flight, plays its six
// attacks through a few posture values and sits on a perch that fades in and out.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

void AnimateRoc(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                ModelPose& pose);
