// Small questions the session asks about the player's items: is it metal, may the minimap
// show, and the named piece a test key puts on.
#pragma once

#include <cstdint>
#include <string_view>

#include "content/stack_values.h"

namespace game {
struct Inventory;
struct ItemDefinition;
struct ItemRegistry;
struct SessionChallenge;
}  // namespace game

// The item a Dark Velk world needs in hand to see the minimap.
inline constexpr std::string_view kTravelMapItem = "dv_map";

// True unless the world is Dark Velk; there only while the held item is exactly the
// travel map (an empty hand or an unknown item gives false).
bool MinimapAllowed(const game::SessionChallenge& challenge, const game::ItemDefinition* held);

// Whether the stack's item id names a metal ("iron", "gold", "chain" ... also inside a longer
// word); false for an empty stack or an item the registry does not know.
bool IsMetalItem(const game::ItemStack& stack, const game::ItemRegistry& items);

// Puts one of the named item, at that level and nothing else, into equipment position
// `index`; false, and nothing changes, when the registry does not know the name or the
// position does not exist.
bool EquipNamedItem(game::Inventory& inventory, const game::ItemRegistry& items, std::uint32_t index,
                    std::string_view id, std::uint8_t level);
