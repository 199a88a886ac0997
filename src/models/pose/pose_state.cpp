/*
 * Assigns a fresh record, so blends, clocks and seeds restart together.
 */
#include "models/pose/pose_state.h"

PoseState& InitMovementTuning(PoseState& state)
{
    state = PoseState{};
    return state;
}
