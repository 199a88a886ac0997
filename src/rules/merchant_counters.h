#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/vector_math.h"
#include "rules/merchant_rules.h"
#include "rules/merchant_stock.h"
#include "rules/price_book.h"
#include "rules/rarity_rules.h"

// What the gameplay code keeps of merchant counters: the trade a counter piece names
// and each counter's offer until the world's day number changes.

namespace game {

// The part of the piece name after "merchant_counter_", "food" for a "tavern_bar", and
// empty (a general merchant) for a plain "merchant_counter" or any other piece.
std::string_view CounterTradeName(std::string_view pieceName);

// The offers made today, by counter position. Owned by the session's trade room.
struct MerchantCounterStocks {
    struct Counter {
        Vector3i position;
        std::vector<StockEntry> stock;
    };
    std::uint32_t day = 0;
    std::vector<Counter> counters;
};

// The data an offer is made from, as loaded for the session.
struct MerchantData {
    const MerchantRules& rules;
    const ItemRegistry& registry;
    const RecipeBook& recipes;
    const PriceBook& book;
    const RarityRules& rarity;
};

// The counter's offer: the one kept for its position today, or a new one (all kept
// offers are dropped first when the day number has changed). The reference lasts
// until the next call.
const std::vector<StockEntry>& CounterStock(MerchantCounterStocks& stocks, const MerchantData& data,
                                            Vector3i position, std::uint32_t day, std::int32_t zoneLevel,
                                            std::string_view pieceName);

}  // namespace game
