// One price, origin and zone per item id, built once per game session from the
// price rules, the recipes, loot levels, block grades and the goods of each zone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "content/recipe_book.h"
#include "rules/price_rules.h"

namespace game {

// How an item's price was found.
enum class PriceOrigin : std::uint8_t {
    kNone = 0,
    kRecipe = 1,
    kFixed = 2,
    kLoot = 3,
    kGrade = 4,
    kCategory = 5,
    kCoin = 6,
    kZone = 7,
};

// "receta", "fijo", "botín", "grado", "categoría", "moneda", "zona"; empty for none.
std::string_view PriceOriginName(PriceOrigin origin);

// A fish or crop item with the zone it is found in.
struct ZoneGood {
    std::uint16_t item = kNoItem;
    std::uint8_t zone = 0;
    float multiplier = 1.0f;
};

// Block grades by block id, as the mining rules give them.
using BlockGrades = std::array<std::uint8_t, 256>;

struct PriceBook {
    PriceRules rules;
    // By item id; -1 only while the build runs.
    std::vector<float> prices;
    std::vector<PriceOrigin> origins;
    // 0 (none) to 6.
    std::vector<std::uint8_t> zones;
    // The zone the player is in; 0 for none. The session sets it every frame.
    std::uint32_t currentZone = 0;

    // Prices every item of the registry. `itemLevels` holds a level by item id (0 or
    // less: none); `blockGrades` may be null; only the lowest zone of an item's goods counts.
    void Build(const ItemRegistry& registry, const RecipeBook& recipes, const PriceRules& priceRules,
               std::span<const std::int32_t> itemLevels, const BlockGrades* blockGrades,
               std::span<const ZoneGood> zoneGoods, std::span<const std::int32_t> zoneLevels);

    // The price, origin and zone of an id; 0 and none outside the tables.
    float PriceOf(std::uint16_t item) const { return item < prices.size() ? prices[item] : 0.0f; }
    PriceOrigin OriginOf(std::uint16_t item) const
    {
        return item < origins.size() ? origins[item] : PriceOrigin::kNone;
    }
    std::uint8_t ZoneOf(std::uint16_t item) const { return item < zones.size() ? zones[item] : 0; }

    // One item of the stack with its rarity and upgrade level; the count plays no part.
    float StackValue(const ItemStack& stack) const;
    // StackValue lowered for goods of a zone beyond the current one (plus the margin).
    float ZoneAdjustedValue(const ItemStack& stack) const;
    // Whether ZoneAdjustedValue lowers the value of this stack.
    bool IsBeyondZone(const ItemStack& stack) const;
    // The price without the crafting markup.
    float MaterialCost(std::uint16_t item) const;
};

}  // namespace game
