// The tree trunk a walking boss finds in front of it, so that it fells the tree rather than
// stand blocked by it.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct World;

namespace game {

// The trunk block most in front of the boss within its reach, from its feet up three
// blocks; false when every trunk near it is behind it, or there is none.
bool FindTreeTrunkAhead(const creatures::Creature& boss, const CreatureSpecies& species, const World& world,
                        Vector3i& trunk);

}  // namespace game
