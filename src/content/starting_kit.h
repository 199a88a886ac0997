// Gives a hero the items of player/starting_kit.json: on creation, and when his saved file
// cannot be read. Touches only the inventory it is handed.
#pragma once

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "content/inventory.h"

namespace game {

// Reads "player/starting_kit.json" at `path` and adds each valid entry to the
// inventory; bad entries are reported and skipped, what does not fit is dropped.
void LoadStartingKit(const std::string& path, const ItemRegistry& registry, Inventory& inventory,
                     std::vector<std::string>& problems);

}  // namespace game
