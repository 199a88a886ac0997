#include "models/pose/boss_animators.h"

void AnimateDungeonBiped(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

