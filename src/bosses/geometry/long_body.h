// Points along the spine of a long boss (a serpent, a leviathan): from the tail end to the
// mouth, through the parts its model has.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

// The spine point at fraction t (0 the tail end, 1 the mouth; clamped), raised by the extra
// height in blocks.
Vector3 BodyPointAt(const creatures::Creature& creature, const CreatureSpecies& species, float t, float extraHeight);

}  // namespace game
