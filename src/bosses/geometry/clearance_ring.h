// How far a boss can see along the ground, measured once when an attack starts and kept in
// the 24 bytes of its clearance ring (quarter blocks; 0 not measured): either one direction
// every 15 degrees round the boss, or the rays of an attack fan aimed at the strike point.
// Every later placement is clipped against the ring instead of tracing the world again.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_section.h"

struct World;

namespace game {

// Fills the ring with the free distance, up to the radius, in each 15-degree direction.
void ScanClearanceRing(creatures::Creature& boss, const World& world, float radius);
// The distance shortened to the ring's free distance in the direction of the angle.
float ClampToClearance(const creatures::Creature& boss, float angle, float distance);
// Fills the first bytes of the ring with the free distance along each ray of the entry's fan.
void ScanAttackFanClearance(creatures::Creature& boss, const World& world, const BossAttack& entry);
// Ray i of the fan at the reach fraction (0..1) beyond the minimum distance: its end and unit
// direction; false without a strike point, past the last ray or when a wall stops it short.
bool AttackFanRay(const creatures::Creature& boss, const BossAttack& entry, std::int32_t ray, float fraction,
                  float minimum, Vector3& end, Vector3& direction);

}  // namespace game
