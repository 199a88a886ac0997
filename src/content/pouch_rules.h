// Reads equipment/pouch.json: the items that go to the pouch first. Reads the registry and the
// mining grades only; the session's rule loading hands the set to the inventory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "content/inventory.h"

namespace game {

// The required mining grade of every block id (0 for blocks the mining rules do not name).
using MiningGradeTable = std::array<std::uint8_t, 256>;

// Reads "equipment/pouch.json" at `path`: the items that go to the pouch first. With
// `ores` on (the default) and a grade table, the drops of every block that needs a
// grade; then the `extra` items by id. A missing file keeps the defaults silently.
PouchItemSet LoadPouchRules(const std::string& path, const ItemRegistry& registry, const MiningGradeTable* grades,
                            std::vector<std::string>& problems);

}  // namespace game
