// How far away a creature is still drawn, and the size of the sphere its drawing is culled by.
#pragma once

#include "models/definitions/creature_species.h"

namespace creatures {

// The distance beyond which a creature of this species and scale is not drawn in the pass:
// the species' draw distance × the factor, widened for bosses and big creatures in the main
// pass; in the shadow pass capped at 130 blocks before the factor.
float CreatureDrawLimit(const game::CreatureSpecies& species, float scale, float drawDistanceFactor,
                        bool shadowPass);

// How much wider than the movement box the culling sphere of a long or sprawling body is.
float CullingSphereFactor(const game::CreatureSpecies& species);

}  // namespace creatures
