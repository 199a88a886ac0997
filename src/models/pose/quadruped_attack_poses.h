// The attack poses of four-legged creatures, attackId 1..12 by attackStep, added to the gait
// pose. Returns how far the jaw opens (radians); 0 and no pose for any other attackId.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"

float PoseQuadrupedAttack(const game::CreatureSpecies& species, const PoseParams& params, ModelPose& pose);
