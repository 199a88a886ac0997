// The test bot's autopilot, which plays a session instead of a player. Least
// form for start-up: the state remembers how it was prepared; the playing
// itself comes with later work.
#pragma once

#include <cstdint>

struct AutopilotState {
    std::uint64_t seed = 0;
    float heading = -1.0f;  // radians; negative: no exploration heading
    bool ready = false;
};

// Prepares the autopilot with its seed and heading (radians, or -1 for none).
void InitAutopilot(AutopilotState& state, std::uint64_t seed, float headingRadians);
