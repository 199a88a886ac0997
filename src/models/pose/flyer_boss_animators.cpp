#include "models/pose/boss_animators.h"

void AnimateDragonFlight(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateKukulcan(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateZephyros(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateAethelgard(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

