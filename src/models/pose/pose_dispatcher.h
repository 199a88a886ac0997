// Poses one model for one frame: smooths the shared movement signals in the state, runs the
// one motion of the model's body family, then fills the pose's tail. dt is the caller's frame
// time in seconds (0 for a frozen model), taken as at most 0.1. Allocates nothing.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

void PoseModel(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
               ModelPose& pose);
