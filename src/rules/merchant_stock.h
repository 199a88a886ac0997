// A merchant's offer, generated on demand from the counter's position and the day's
// period, so every player sees the same goods at the same prices within one period.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "content/recipe_book.h"
#include "core/vector_math.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "rules/rarity_rules.h"

namespace game {

// One line of an offer.
struct StockEntry {
    // Count 1, upgrade level 0, rarity and affixes as rolled.
    ItemStack stack;
    // Copper per unit.
    std::uint64_t price = 0;
    // Units on offer.
    std::uint16_t stock = 0;
};

// The assortment period of a day: day / restockDays in single precision, cut toward zero
// through 64 bits (it can pass 2^32), low 32 bits kept.
std::uint32_t RestockPeriod(const MerchantRules& rules, std::uint32_t day);

// The offer of the counter at `position` on `day`: provisions of a general merchant,
// then equipment of the counter's zone, then a trade's goods. Equal arguments give an
// equal list; `trade` names a member of `trades` (empty or unknown: a general merchant).
std::vector<StockEntry> MerchantStock(const MerchantRules& rules, const ItemRegistry& registry,
                                      const RecipeBook& recipes, const PriceBook& book, const RarityRules& rarity,
                                      Vector3i position, std::uint32_t day, std::int32_t zoneLevel,
                                      std::string_view trade);

}  // namespace game
