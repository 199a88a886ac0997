#include "models/pose/boss_animators.h"

void AnimateEscila(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateGorgona(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateReyTriton(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateLeviatan(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateKarybdis(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

void AnimateKraken(const game::CreatureSpecies& /*species*/, const PoseParams& /*params*/, float /*dt*/, PoseState& /*state*/,
    ModelPose& /*pose*/)
{
}

