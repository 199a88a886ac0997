/*
 * Answers item questions from the registry and the session's challenge, and fills one equipment
 * position directly. An unknown item is a plain no, and the one function that changes anything
 * checks position and name before it writes.
 */
#include "session/play/inventory/item_queries.h"

#include <array>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/difficulty.h"
#include "session/state/rules/challenge.h"

namespace {

// Searched in this order; the first found decides.
constexpr std::array<std::string_view, 18> kMetalWords = {
    "iron",    "steel",      "copper",   "bronze", "silver", "lead",  "tin",   "titanium", "mithril",
    "adamant", "orichalcum", "electrum", "gold",   "cobalt", "chain", "plate", "brass",    "metal",
};

}  // namespace

bool MinimapAllowed(const game::SessionChallenge& challenge, const game::ItemDefinition* held)
{
    if (challenge.challenge != game::kHardChallenge) return true;
    return held != nullptr && held->id == kTravelMapItem;
}

bool IsMetalItem(const game::ItemStack& stack, const game::ItemRegistry& items)
{
    if (stack.IsEmpty()) return false;
    const game::ItemDefinition* definition = items.Get(stack.item);
    if (definition == nullptr) return false;
    const std::string_view id = definition->id;
    for (std::string_view word : kMetalWords) {
        // Matches anywhere in the id, so "golden_ring" counts through "gold". A short word added
        // to the list can therefore match inside unrelated ids.
        if (word.size() <= id.size() && id.find(word) != std::string_view::npos) return true;
    }
    return false;
}

bool EquipNamedItem(game::Inventory& inventory, const game::ItemRegistry& items, std::uint32_t index,
                    std::string_view id, std::uint8_t level)
{
    if (index >= game::kEquipmentPositions) return false;
    const std::uint16_t item = items.FindByName(id);
    if (item == game::kNoItem) return false;
    // Starting from the empty stack leaves the other fields at their empty values. Whatever was in
    // the position is overwritten, not moved to the inventory.
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = item;
    stack.count = 1;
    stack.level = level;
    inventory.equipment[index] = stack;
    return true;
}
