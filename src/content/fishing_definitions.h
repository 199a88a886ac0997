#pragma once

#include <string>
#include <vector>

namespace game {
struct ItemRegistry;
}

// The fishing rules and catches. Least form for start-up: an empty record
// whose loader reads nothing yet.
struct FishingDefinitions {};

// Reads `fishingFolder`; problems are appended. Least form: loads nothing.
void LoadFishing(FishingDefinitions& fishing, const std::string& fishingFolder, const game::ItemRegistry& registry,
                 std::vector<std::string>& problems);
