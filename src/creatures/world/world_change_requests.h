// What the creatures and bosses ask of the blocks during a tick: blasts, blocks their
// effects broke and blocks bosses break. Only the session owns the world, the network and
// the camera, so it carries them out in the same fixed step and empties the lists.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

namespace creatures {

struct ExplosionRequest {
    Vector3 point;
    float power = 0.0f;
};

struct WorldChangeRequests {
    std::vector<ExplosionRequest> explosions;
    std::vector<Vector3i> brokenBlocks;  // by creature effects
    std::vector<Vector3i> bossBreaks;  // a boss's own room, applied as air
    std::vector<Vector3i> bossFloods;  // a flooded room's walls, applied as water
    bool worldDamageAllowed = true;  // handed in by the session every step
    // Chasing creatures break walls, and room-breaking bosses the terrain outside their room:
    // on in a solo game and on a host whose server allows it, off on a joined client; handed in
    // by the session every step.
    bool bossesBreakBlocks = true;
};

}  // namespace creatures
