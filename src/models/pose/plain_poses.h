// The plain motions of the body families without an animator of their own, driven by the
// common members PoseModel has already updated this frame. Slots not named stay at rest.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

void PosePlainTrot(const PoseState& state, ModelPose& pose);
void PosePlainHop(const PoseState& state, ModelPose& pose);
void PosePlainFlap(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                   ModelPose& pose);
void PosePlainTripodWalk(const PoseState& state, ModelPose& pose);
void PosePlainSwim(const PoseParams& params, const PoseState& state, ModelPose& pose);
