#include "creatures/autopilot.h"

void InitAutopilot(AutopilotState& state, std::uint64_t seed, float headingRadians)
{
    state = AutopilotState{};
    state.seed = seed;
    state.heading = headingRadians;
    state.ready = true;
}
