// Turns boss encounter events into the Spanish lines the session shows in its message list.
// Reads the species list only.
#pragma once

#include <string>
#include <vector>

#include "bosses/encounters/boss_encounters.h"
#include "models/definitions/creature_species.h"

namespace creatures {

// The on-screen line of an encounter event, in Spanish (the message list translates it):
// "¡Name!" or "¡Name, title!" when a boss is met; the phase's own line when a phase begins,
// or "Name se enfurece (fase n)" when it has none. Empty for an unknown species.
std::string BossEncounterMessage(const BossEncounterEvent& event, const std::vector<game::CreatureSpecies>& species);

}  // namespace creatures
