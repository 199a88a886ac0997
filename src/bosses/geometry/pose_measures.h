// Measures of a boss's pose that its drawing reads: how far a giant has bent into its
// attack, which glow a dragon shows, and where a lifted boulder is; the boss looks read them.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

// 0..1: how far the giant's awaken, smash or exhaust pose has gone; 0 in any other attack.
float GiantPoseWeight(const creatures::Creature& creature);
// 0..5: the dragon's glow code (0 none, 3 the glowing look, 4 and 5 perched).
std::uint8_t DragonGlowVariant(const creatures::Creature& creature, const CreatureSpecies& species);
// The lifted boulder at progress p (0..1): twelve voxels ahead, then swung up over the head.
Vector3 BoulderLiftPoint(const CreatureSpecies& species, const Vector3& origin, float angle, float scale, float p);

}  // namespace game
