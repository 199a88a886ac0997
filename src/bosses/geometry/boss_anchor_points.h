// The points of a boss's body its lights sit on, and the moments of its attacks that light up.
// Stand-in until the boss geometry is built in this folder: every point is the creature's
// position, no trident, orb or attack part exists, and no window is open.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

Vector3 BossAttackOrigin(const creatures::Creature& creature, const CreatureSpecies& species);
Vector3 BossWeakPoint(const creatures::Creature& creature, const CreatureSpecies& species);
Vector3 BossFrontStrikePoint(const creatures::Creature& creature, const CreatureSpecies& species);
Vector3 BossMouthPoint(const creatures::Creature& creature, const CreatureSpecies& species);
Vector3 BossSecondPartPoint(const creatures::Creature& creature, const CreatureSpecies& species);
Vector3 BossThirdPartPoint(const creatures::Creature& creature, const CreatureSpecies& species);
Vector3 BossHeadFrontPoint(const creatures::Creature& creature, const CreatureSpecies& species);
// A point along a long body: fraction 0 the head, 1 the tail.
Vector3 BossBodyPoint(const creatures::Creature& creature, const CreatureSpecies& species, float fraction, float size);
Vector3 BossTridentGrip(const creatures::Creature& creature, const CreatureSpecies& species);
// True while the trident flies or sticks, with its point and direction.
bool BossTridentPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& point,
                       Vector3& direction);
// True while blood orb k (0..2) exists.
bool BossBloodOrbPoint(const creatures::Creature& creature, const CreatureSpecies& species, std::int32_t orb,
                       Vector3& point);
bool BossNeckHarpoonOpen(const creatures::Creature& creature, const CreatureSpecies& species);
bool BossBellCounterWindow(const creatures::Creature& creature, const CreatureSpecies& species);
// The species' attack part anchor shifted by the offset (model units), in the world; false
// when the species names no attack part.
bool BossAttackPartPoint(const creatures::Creature& creature, const CreatureSpecies& species, const Vector3& offset,
                         Vector3& point);

}  // namespace game
