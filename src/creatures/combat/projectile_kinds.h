// How each kind of creature projectile flies and what it does where it lands.
#pragma once

#include <cstdint>

#include "rules/combat_stats.h"
#include "world/block_ids.h"

namespace creatures {

struct ProjectileFlight {
    float speed = 16.0f;  // blocks/s
    float gravity = 0.0f;  // blocks/s²
    float radius = 0.4f;
    BlockId burstBlock = 0;  // 0: no burst on impact
    int burstAmount = 0;
    float burstSize = 0.0f;
    game::DamageKind damageKind = game::DamageKind::kPhysical;
};

// The flight of a ranged kind (1 arrow .. 8 ice); any other kind flies as a plain orb.
const ProjectileFlight& FlightOfKind(std::uint8_t kind);

// The sub-steps a move of this length is cut into: one more for every 0.4 blocks, so a
// projectile never skips a block or a player between two tests.
std::int32_t ProjectileSubSteps(float moveLength);

}  // namespace creatures
