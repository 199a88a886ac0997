#pragma once

#include <cstdint>
#include <string_view>

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// The developer keys' gear: a new stack of one item at an upgrade level put at an equipment
// position, whatever was there replaced. False, with nothing changed, for an item the
// registry lacks or a position past the equipment.
bool EquipDeveloperItem(game::Inventory& inventory, const game::ItemRegistry& items, std::string_view itemId,
                        std::uint32_t position, std::uint8_t level);
