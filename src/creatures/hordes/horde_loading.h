// What a session's horde system starts with: the rules from their defaults and the rules
// file, the definitions of the horde folder, and one "boss:" horde per boss species.
#pragma once

#include <string>
#include <vector>

namespace game {
struct CreatureSpecies;
}

namespace creatures {

class HordeSystem;

// Replaces the system's rules and definitions with those of the data folder; an empty
// folder leaves the built-in rules and the boss hordes only, and an empty species table
// reads no horde file. Problems go to the list.
void LoadSessionHordes(HordeSystem& hordes, const std::string& dataFolder,
                       const std::vector<game::CreatureSpecies>& species, std::vector<std::string>& problems);

}  // namespace creatures
