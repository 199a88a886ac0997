#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {
struct ItemRegistry;
}  // namespace game

// The item registry of the game's own data folder, loaded once for the test program. Kept in
// its own file so that tests of creature records need not see the item headers.
const game::ItemRegistry& ShippedItemRegistry();
const std::vector<std::string>& ShippedItemProblems();
std::uint16_t ShippedItemId(std::string_view id);
