// Poses every two-legged model: a fixed stack of layers (gait, the player's own motions,
// hands and holds, eating and actions, fidgets, wings, glider and seat), each moving the
// slots toward its targets by the weight the state has smoothed. Writes only the pose.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

void AnimateBiped(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                  ModelPose& pose);
