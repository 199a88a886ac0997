// The polar frame of a ring-shaped colossal structure that its boss fights in: found once per
// boss among the structures near it, then used to turn ring angles into world points and
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct World;

namespace game {

// True when the boss knows its ring arena; the first call looks for it and stores the answer
// in the boss, found or not, for the rest of its life.
bool FindBossArena(creatures::Creature& boss, const CreatureSpecies& species, const World& world);
// The point on the ring at angle theta (radians, in the structure's own plane).
Vector3 ArenaPointAt(const creatures::Creature& boss, float theta);
// The unit direction of travel along the ring at theta, toward growing angles.
Vector3 ArenaTurn(const creatures::Creature& boss, float theta);
// The angle (in (-pi, pi]) of a world point in the arena's plane, and its distance from the
// centre.
float ArenaLocalPolar(const creatures::Creature& boss, const Vector3& point, float& distance);

}  // namespace game
