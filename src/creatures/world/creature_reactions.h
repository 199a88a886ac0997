// How a creature answers a blow or its death: a killed creature bursts, takes the creatures
// it summoned with it and gives its death cry; a hurt one is knocked back, cries out and
// calls its group; a horde unit dies as its horde says. A boss hurt by a player's direct blow
// on the host first answers through the boss engine.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

class CreatureWorld;

// `direct` is a player's own blow (a hit spread by an effect is not): only it knocks back and
// rouses a boss.
void ReactToHit(CreatureWorld& world, std::int32_t id, const Vector3& point, float damage, bool killed,
                bool direct);

}  // namespace creatures
