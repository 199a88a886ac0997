#pragma once

#include <cstdint>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/item_stack.h"
#include "rules/rarity_rules.h"

// The names, rarity lines and colours the trade rows and messages show of a stack.

// The display name, then " +" and the upgrade level when it is not 0.
std::string ItemNameWithLevel(const game::ItemDefinition& definition, const game::ItemStack& stack);
// ItemNameWithLevel of a known item, "?" for an unknown one.
std::string TradedItemName(const game::ItemRegistry& items, const game::ItemStack& stack);
// The rarity's name (none for rarity 0), then each affix line after " · ".
std::string ItemRarityText(const game::RarityRules& rules, const game::ItemDefinition& definition,
                           const game::ItemStack& stack);
// Alpha in the top byte over the rarity's blue, green, red; white past the list.
std::uint32_t RarityColour(const game::RarityRules& rules, std::uint32_t rarity, std::uint8_t alpha);
// False for an empty stack or an unknown item, else the definition's `bound`.
bool IsBoundItem(const game::ItemRegistry& items, const game::ItemStack& stack);
