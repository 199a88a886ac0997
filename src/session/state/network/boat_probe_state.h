// The shared-boat probe's one boat: when it was set down, where it circles, and whether the
// probe has run its course this session.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct BoatProbeState {
    std::int32_t boat = 0;  // local vehicle id, 0 before it is set down
    float waited = 0.0f;    // seconds another player has been in, before it is set down
    float clock = 0.0f;     // seconds since it was set down
    Vector3 centre;
    bool done = false;
};
