#include "models/pose/boss_animators.h"

void AnimateExcavadora(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateHrimfaxi(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateVorgrath(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateBehemoth(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

