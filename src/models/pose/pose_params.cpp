/*
 * Replaces the whole record, so no value of an earlier frame survives.
 */
#include "models/pose/pose_params.h"

void InitPoseParams(PoseParams& params)
{
    params = PoseParams{};
}
