// Metal on the player: magnets and lodestones pull only what is made of metal.
#pragma once

#include <cstdint>

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// The metal items among the four armour pieces worn; the held item adds one when metal.
std::uint32_t ArmourMetalCount(const game::Inventory& inventory, const game::ItemRegistry& items);
bool HeldItemIsMetal(const game::Inventory& inventory, const game::ItemRegistry& items);
