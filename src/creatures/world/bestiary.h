// The developer's bestiary: one creature of every species brought around the player to look
// them over. Writes only the creature world.
#pragma once

#include <cstdint>

#include "creatures/world/creature_world.h"

namespace creatures {

// One creature of every species, spawned on a ring around the centre facing it, at the
// zone level there. The number that spawned (none on a joined client).
std::uint32_t BringBestiary(CreatureWorld& creatureWorld, const SpeciesList& speciesList, const World& world,
                            const Vector3& centre);

}  // namespace creatures
