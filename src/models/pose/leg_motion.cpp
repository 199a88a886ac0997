/*
 * Turns the gait phase into a leg's swing and lift, writing the slot's values outright instead of
 * adding to them.
 */
#include "models/pose/leg_motion.h"

#include <algorithm>
#include <cmath>

void AnimateTrotLeg(ModelPose& pose, std::size_t slot, float side, float sinPhase, float cosPhase, float walk,
                    float airBlend)
{
    PartTransform& leg = pose.slots[slot];
    // Lift follows the cosine and swing the sine, so the foot is raised just while it moves toward
    // +z.
    leg.offset = {0.0f, std::max(0.0f, side * cosPhase) * 1.2f * walk + 0.8f * airBlend, side * sinPhase * 2.4f * walk};
    leg.rotation.x = -side * sinPhase * 0.3f * walk;
}

void AnimateTripodLeg(const PoseState& state, ModelPose& pose, std::size_t slot, float group, float side,
                      float amount)
{
    const float phase = state.gaitPhase;
    const float lift = std::max(0.0f, std::cos(phase) * group);
    PartTransform& leg = pose.slots[slot];
    leg.rotation.y = -std::sin(phase) * group * side * 0.45f * amount;
    leg.rotation.z = lift * side * 0.35f * amount;
    leg.offset.y = 0.5f * lift * amount;
}
