#include "models/pose/boss_animators.h"

void AnimateOuroboros(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateAnkhor(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

