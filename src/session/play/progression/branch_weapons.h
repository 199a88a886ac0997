#pragma once

#include <cstdint>

#include "session/play/progression/progression_world.h"

// The periodic check of the weapons that follow the player: zone-scaled weapons take the
// damage of the player's zone, and each branch's weapon is given with the branch's first
// pick and awakens with its third (falling back when the branch counts fewer picks).

// The player zone the check uses: from the zone list, 1 without one, within 1..6.
std::uint32_t WeaponZoneForLevel(const ProgressionWorld& world);

// True when anything changed (the equipment was then recomputed).
bool ApplyEvolutionBranch(const ProgressionWorld& world);
