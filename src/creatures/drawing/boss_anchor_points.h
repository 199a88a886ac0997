// The points of a boss's body its lights sit on, and the two moments of its attacks that
// light up. They belong to the boss scripts; until those come every point is the creature's
// position, no trident, orb or attack part exists, and no window is open.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace creatures {

Vector3 BossAttackOrigin(const Creature& creature, const game::CreatureSpecies& species);
Vector3 BossWeakPoint(const Creature& creature, const game::CreatureSpecies& species);
Vector3 BossFrontStrikePoint(const Creature& creature, const game::CreatureSpecies& species);
Vector3 BossMouthPoint(const Creature& creature, const game::CreatureSpecies& species);
Vector3 BossSecondPartPoint(const Creature& creature, const game::CreatureSpecies& species);
Vector3 BossThirdPartPoint(const Creature& creature, const game::CreatureSpecies& species);
Vector3 BossHeadFrontPoint(const Creature& creature, const game::CreatureSpecies& species);
// A point along a long body: fraction 0 the head, 1 the tail.
Vector3 BossBodyPoint(const Creature& creature, const game::CreatureSpecies& species, float fraction, float size);
Vector3 BossTridentGrip(const Creature& creature, const game::CreatureSpecies& species);
// True while the trident flies or sticks, with its point and direction.
bool BossTridentPoints(const Creature& creature, const game::CreatureSpecies& species, Vector3& point,
                       Vector3& direction);
// True while blood orb k (0..2) exists.
bool BossBloodOrbPoint(const Creature& creature, const game::CreatureSpecies& species, std::int32_t orb,
                       Vector3& point);
bool BossNeckHarpoonOpen(const Creature& creature, const game::CreatureSpecies& species);
bool BossBellCounterWindow(const Creature& creature, const game::CreatureSpecies& species);
// The species' attack part anchor shifted by the offset (model units), in the world; false
// when the species names no attack part.
bool BossAttackPartPoint(const Creature& creature, const game::CreatureSpecies& species, const Vector3& offset,
                         Vector3& point);

}  // namespace creatures
