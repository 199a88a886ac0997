// Where a boss places hazards round the point it aims at: along the line to it, in a row
// across it, on rings of three or four round it, clipped to the free ground; the bosses'
// hazards are placed with them.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct World;

namespace game {

// Point i of n on the line from the boss's front to the strike point, 1.5 to 2.6 blocks
// apart; false without a strike point, when it is too close, or past its end.
bool PointOnLineToTarget(const creatures::Creature& boss, const CreatureSpecies& species, std::int32_t i,
                         std::int32_t n, Vector3& point);
// Point i of n in a row 1.8 blocks apart across the line to the strike point, centred on it.
Vector3 SpreadPointAroundTarget(const creatures::Creature& boss, std::int32_t i, std::int32_t n);
// The radius of a ring round the strike point that keeps out of the walls, 3.5 at least.
float FitRingRadius(const creatures::Creature& boss, const BossAttack& entry, const World& world);
// Point i of four round the strike point at the radius, turned by the boss's own phase.
Vector3 QuadPointAroundTarget(const creatures::Creature& boss, float radius, std::int32_t i);
// Point i of three round the strike point, walked out and kept off the walls.
Vector3 TriadPointAroundTarget(const creatures::Creature& boss, const BossAttack& entry, const World& world,
                               std::int32_t i);

}  // namespace game
