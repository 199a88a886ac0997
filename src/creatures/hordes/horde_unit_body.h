// What a horde unit's body takes from its species and its surroundings, the same for a unit
// spawned here and one made from the host's record: its sizes at a scale, its shooting reach
// and the light it stands in.
#pragma once

#include "creatures/hordes/horde_unit.h"

struct World;

namespace game {
struct CreatureSpecies;
}

namespace creatures {

// The body sizes of a unit of the species at a scale.
void SizeUnit(HordeUnit& unit, const game::CreatureSpecies& kind, float scale);

// How far a unit of the species shoots; 0 for one that does not.
float RangedReach(const game::CreatureSpecies& kind);

// Counts the unit's light timer down and, every 0.3 s, samples the block and sky light
// at its middle.
void SampleUnitLight(HordeUnit& unit, World& world, float dt);

}  // namespace creatures
