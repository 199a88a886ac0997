// The trench a boss opens in a flooded dungeon: each wall cell it asked for that still holds
// water back becomes water, is sent to the other players and woken in the water simulation.
#pragma once

#include <vector>

#include "core/vector_math.h"
#include "session/play/combat/combat_context.h"

// Carries out and empties the list; nothing on a joined client (the host sends the water).
// The number of cells flooded.
std::size_t RunBossFloods(CombatWorld& fight, std::vector<Vector3i>& list);
