// The leg strokes of the plain four-legged trot and the plain six-legged walk.
#pragma once

#include <cstddef>

#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

// One leg of the trot: side +1 for foot_r and foot_back_l, -1 for the other diagonal; walk
// is (1 - airBlend) * moveBlend.
void AnimateTrotLeg(ModelPose& pose, std::size_t slot, float side, float sinPhase, float cosPhase, float walk,
                    float airBlend);
// One leg of a tripod gait: it swings about the vertical and lifts while it swings forward.
// group is +1 for one tripod and -1 for the other, side +1 right and -1 left.
void AnimateTripodLeg(const PoseState& state, ModelPose& pose, std::size_t slot, float group, float side,
                      float amount);
