/*
 * Takes what a death costs out of the inventory and returns it, either as the contents of a grave
 * or as loose drops. BuildDeathDrops chooses by level between nothing, a share of the coins, that
 * share plus some stacks, and everything including worn equipment. The helpers change the
 * inventory while they fill the drops, so a second call would take from what the first one left.
 */
#include "session/play/death/death_drops.h"

#include <algorithm>

#include "content/stack_values.h"
#include "core/random.h"
#include "rules/difficulty.h"

namespace {

bool IsListed(const std::vector<std::uint16_t>& list, std::uint16_t item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// No upgrade, rarity, affix, sculpt or crack.
bool IsPlainStack(const game::ItemStack& stack)
{
    return stack.level == 0 && stack.rarity == 0 && stack.wear == 0 && stack.sculpt.empty() &&
           std::all_of(stack.affixes.begin(), stack.affixes.end(), [](std::uint8_t affix) { return affix == 0; });
}

game::ItemStack PlainStack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = item;
    stack.count = count;
    return stack;
}

void MoveEverythingToGrave(game::Inventory& inventory, DeathDrops& drops)
{
    for (game::ItemStack& worn : inventory.equipment) {
        if (worn.IsEmpty()) continue;
        drops.grave.push_back(worn);
        // The two grave lists grow together, so entry i of graveSlots belongs to entry i of grave.
        // Worn pieces have no inventory slot and share this one marker.
        drops.graveSlots.push_back(kWornGraveIndex);
        worn.Clear();
    }
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
        game::ItemStack& stack = inventory.slots[slot];
        if (stack.IsEmpty()) continue;
        drops.grave.push_back(stack);
        drops.graveSlots.push_back(static_cast<std::uint16_t>(slot));
        stack.Clear();
    }
}

void TakeListedShare(game::Inventory& inventory, const game::DeathRules& rules, DeathDrops& drops)
{
    for (game::ItemStack& stack : inventory.slots) {
        if (stack.IsEmpty() || !IsListed(rules.coins, stack.item)) continue;
        // The share is rounded down for each stack on its own: at a loss of 0.25, 10 coins lose 2
        // and a stack of 3 loses none.
        const auto taken = static_cast<std::uint16_t>(static_cast<float>(stack.count) * rules.coinLoss);
        if (taken == 0) continue;
        drops.dropped.push_back(PlainStack(stack.item, taken));
        // The smaller of the two keeps the count from wrapping below zero if the share is larger
        // than the stack.
        stack.count = static_cast<std::uint16_t>(stack.count - std::min(taken, stack.count));
        if (stack.count == 0) stack.Clear();
    }
}

// Whole plain stacks from the main area, backpack and pouch, never the hotbar.
void TakeRandomStacks(game::Inventory& inventory, const game::DeathRules& rules, std::uint32_t& random,
                      DeathDrops& drops)
{
    std::vector<std::uint32_t> candidates;
    for (std::int32_t pick = 0; pick < rules.mediumItems; ++pick) {
        // The list is built again for each pick because the last one emptied a slot; no slot can
        // be chosen twice.
        candidates.clear();
        for (std::uint32_t slot = game::kHotbarSlots; slot < game::kInventorySlots; ++slot) {
            const game::ItemStack& stack = inventory.slots[slot];
            // Coins are left out because TakeListedShare has already taken their part.
            if (!stack.IsEmpty() && IsPlainStack(stack) && !IsListed(rules.coins, stack.item))
                candidates.push_back(slot);
        }
        if (candidates.empty()) return;
        const float f = DrawSessionRandom(random);
        // With 5 candidates, a draw of 0.5 gives index 2. The remainder keeps a draw of 1.0 in
        // range by turning 5 into 0, and the list is known not to be empty here.
        const std::size_t index =
            static_cast<std::size_t>(f * static_cast<float>(candidates.size())) % candidates.size();
        game::ItemStack& chosen = inventory.slots[candidates[index]];
        drops.dropped.push_back(chosen);
        chosen.Clear();
    }
}

}  // namespace

std::uint8_t DeathLossLevel(std::uint8_t worldDifficulty, std::uint8_t heroDifficulty, bool forced)
{
    // Unless the world's level is forced, the harsher one counts: world 1 and hero 2 give 2.
    return forced ? worldDifficulty : std::max(worldDifficulty, heroDifficulty);
}

DeathDrops BuildDeathDrops(std::uint8_t level, game::Inventory& inventory, const game::DeathRules& rules,
                           std::uint32_t& random)
{
    DeathDrops drops;
    if (level == kDeathKeepsAll) return drops;
    if (level >= kDeathLeavesGrave) {
        MoveEverythingToGrave(inventory, drops);
        // Only a mark on the result: the grave lists are filled in the same way with or without
        // it.
        drops.lostForGood = level >= kDeathLostForGood;
        return drops;
    }
    TakeListedShare(inventory, rules, drops);
    // Any other level that gets this far costs only the coin share and leaves the random state
    // untouched.
    if (level == kDeathLosesShareAndItems) TakeRandomStacks(inventory, rules, random, drops);
    return drops;
}
