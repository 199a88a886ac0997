// Two moments a player can use: the harpoon boss shows the harpoon in its neck, and the bell
// boss's counter-note window is open (a blow then lands on its heart).
#pragma once

#include <cstdint>

#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

bool NeckHarpoonOpen(const creatures::Creature& creature, const CreatureSpecies& species);
bool BellCounterWindow(const creatures::Creature& creature, const CreatureSpecies& species);
// The beats a tempo entry plays at this beat period: its count (1..12), fewer while the beats
// and the closing note would not fit in 6.2 s.
std::int32_t TempoBeatCount(const BossAttack& tempo, float period);

}  // namespace game
