// Which creature a sneaking player lures with the food in hand.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"
#include "rules/hit_targets.h"

namespace game {

// The entity id of the nearest awake creature within the radius whose species is tamed
// with this food (the first found on equal distance); -1 for none or for no food (0xFFFF).
// Horde units and one-off creatures are never lured.
std::int32_t FindLurableCreature(const HitTargets& world, const std::vector<CreatureSpecies>& species,
                                 const Vector3& point, std::uint16_t foodItem, float radius);

}  // namespace game
