#pragma once

// The hero's selected hotbar stack and its item's definition, read from the inventory and
// the item registry alone.

namespace game {
struct Inventory;
struct ItemDefinition;
struct ItemRegistry;
struct ItemStack;
}  // namespace game

game::ItemStack& SelectedStackOf(game::Inventory& inventory);
const game::ItemStack& SelectedStackOf(const game::Inventory& inventory);
// Null for an empty hand, an unknown item or no registry.
const game::ItemDefinition* HeldItemOf(const game::Inventory& inventory, const game::ItemRegistry* items);
