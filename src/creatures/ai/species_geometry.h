// Where points of a species' model land in the world, and the spacing of a crawler's body
// segments that one boss attack tightens.
#pragma once

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"

namespace creatures {

// A point of the model (in voxels) for a creature at the position, facing and size.
Vector3 ModelPointToWorld(const game::CreatureSpecies& species, const Vector3& position, float yaw, float scale,
                          const Vector3& local);

// 0.5 once the boss has reached the phase that brings its compass attack, else 2/3.
float SegmentSpacing(const game::CreatureSpecies& species, float healthFraction);

}  // namespace creatures
