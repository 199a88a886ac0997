#pragma once

#include <string>
#include <vector>

namespace game {
struct ItemRegistry;
}

// The farming rules and crops. Least form for start-up: an empty record whose
// loader reads nothing yet.
struct FarmingDefinitions {};

// Resets the rules to their defaults, then reads `farmingFolder`; problems are appended.
// Least form: loads nothing.
void LoadFarming(FarmingDefinitions& farming, const std::string& farmingFolder, const game::ItemRegistry& registry,
                 std::vector<std::string>& problems);
