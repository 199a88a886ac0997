// The session's own record of the rails beyond the carts themselves: the kobold convoy that
// rides along with the player on a dungeon line, and the cool-down of the drill's messages.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

struct ConvoyMember {
    std::int32_t cartId = 0;
    std::int32_t riderId = 0;  // the creature on its seat 0; 0 when none spawned
};

// A dungeon's rail line as its plan gives it: cell k is start + k x (dx, dz), the rail
// itself `side` blocks across.
struct ConvoyLine {
    Vector3i start;
    std::int32_t dx = 0;
    std::int32_t dz = 0;
    std::int32_t length = 0;
    std::int32_t side = 0;
};

struct KoboldConvoy {
    std::vector<ConvoyMember> members;  // empty: no convoy
    ConvoyLine line;
    float pollTimer = 0.0f;  // seconds since the dungeon lines were last searched
};

struct RailCartsState {
    KoboldConvoy convoy;
    float drillMessageTimer = 0.0f;  // seconds until the drill may speak again
};
