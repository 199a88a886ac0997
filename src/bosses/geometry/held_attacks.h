// Where a held or thrown thing is at each moment of the attack that throws it: the hook on its
// rope, the bandages, the trident, the trunk, the crows and the orbs of blood. The scripts test
// players against these points, the effects pass draws them and the client pulls a caught
// player along them, so all of them read one answer.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

// True during the hook attack, with the hand and the hook's tip.
bool HookPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& hand, Vector3& tip);
// True during the wraps attack, with the hand and the bandage's tip.
bool WrapsPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& hand, Vector3& tip);
// True in the throw's flight and return, with the trident and the way it points.
bool TridentPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& point,
                   Vector3& direction);
// True during the trunk attack, with the mouth and the trunk's tip.
bool TrunkSweep(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& mouth, Vector3& tip);
// True while crow i (0..3) flies, with its place and heading.
bool CrowPoint(const creatures::Creature& creature, const CreatureSpecies& species, std::int32_t crow,
               Vector3& point, float& heading);
// True while blood orb i (0..2) is out, with its place.
bool BloodOrbPoint(const creatures::Creature& creature, const CreatureSpecies& species, std::int32_t orb,
                   Vector3& point);

}  // namespace game
