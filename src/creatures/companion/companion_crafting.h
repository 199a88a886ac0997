// What the companion carries towards its pickaxe, and the one recipe a craft step makes.
#pragma once

#include <cstdint>

#include "content/inventory.h"
#include "content/item_registry.h"

namespace creatures {

// The items the crafting chain uses, looked up by id; kNoItem when the content lacks one.
struct CompanionItems {
    std::uint16_t planks = game::kNoItem;
    std::uint16_t stick = game::kNoItem;
    std::uint16_t pickaxe = game::kNoItem;
    std::uint16_t log = game::kNoItem;  // "wood_log", given when a tree block drops nothing
    std::uint16_t stone = game::kNoItem;
};
CompanionItems FindCompanionItems(const game::ItemRegistry& items);

// Over slots 0 to 35; a log is any item whose id contains "log".
struct CompanionCounts {
    std::uint32_t logs = 0;
    std::uint32_t planks = 0;
    std::uint32_t sticks = 0;
    std::uint32_t pickaxes = 0;
    std::uint16_t firstLog = game::kNoItem;  // the item of the first slot holding a log
};
CompanionCounts CountCompanionItems(const game::Inventory& inventory, const game::ItemRegistry& items,
                                    const CompanionItems& chain);

enum class CompanionRecipe : std::uint8_t { kNone, kPlanks, kSticks, kPickaxe };

// The recipe the counts allow, first match of: a log into 4 planks while fewer than 4;
// a plank into 4 sticks while fewer than 2; 3 planks and 2 sticks into the pickaxe when
// there is none.
CompanionRecipe NextCompanionRecipe(const CompanionCounts& counts);

// Makes the recipe in the inventory; false when its ingredients are not all there, with
// nothing taken.
bool MakeCompanionRecipe(CompanionRecipe recipe, const CompanionCounts& counts, const CompanionItems& chain,
                         game::Inventory& inventory, const game::ItemRegistry& items);

}  // namespace creatures
