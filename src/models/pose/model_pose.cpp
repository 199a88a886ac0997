/*
 * Resets a pose by assigning a default-built one over it.
 */
#include "models/pose/model_pose.h"

void ResetModelPose(ModelPose& pose)
{
    pose = ModelPose{};
}
