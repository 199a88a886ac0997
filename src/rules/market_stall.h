// The rules of a player's market stall (economy/stall.json), the asking price of an
// item on it, and what a passing villager buys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "rules/price_book.h"

namespace game {

struct StallRules {
    std::int32_t slots = 8;
    float markupMin = 0.5f;
    float markupMax = 3.0f;
    float markupStep = 0.1f;
    float markupStart = 1.0f;
    // Blocks within which villagers count as passers-by.
    float customerRadius = 32.0f;
    float customerInterval = 20.0f;
    // Chance that a customer takes a slot priced at or below its value.
    float customerChance = 0.6f;
    // Price-to-value ratio at which that chance has fallen to 0.
    float customerTolerance = 1.6f;
    float resendSeconds = 5.0f;

    bool operator==(const StallRules&) const = default;
};

// One slot of a stall: the stack and its asking price per unit (0: not for sale).
struct StallSlot {
    ItemStack stack;
    std::uint64_t price = 0;
};

// Writes the defaults, then reads `path`; each problem is appended as
// "economy/stall.json: ...".
void LoadStallRules(const std::string& path, StallRules& rules, std::vector<std::string>& problems);

// The asking price of one unit at `markup`: never above 95 % of a merchant's price,
// and a crafted item never above the markup on its materials.
std::uint64_t StallSalePrice(const PriceBook& book, const ItemStack& stack, float markup);

// The index of the slot a villager buys, or -1. `random` gives draws in [0, 1).
std::int32_t PickStallPurchase(const StallRules& rules, const std::vector<StallSlot>& slots, const PriceBook& book,
                               const std::function<float()>& random);

}  // namespace game
