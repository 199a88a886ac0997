// The values of economy/prices.json: what every item is worth in copper, the
// rates of buying and selling, and the coin ratio.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/item_registry.h"

namespace game {

inline constexpr std::size_t kGradePriceCount = 7;
inline constexpr std::size_t kCategoryPriceCount = 5;
inline constexpr std::size_t kZonePriceCount = 6;

// A fixed price from the file's `items`.
struct FixedPrice {
    std::uint16_t item = kNoItem;
    float price = 0.0f;

    bool operator==(const FixedPrice&) const = default;
};

struct PriceRules {
    float craftMarkup = 1.15f;
    float buyRate = 1.0f;
    float sellRate = 0.25f;
    float craftSellRate = 0.1f;
    float lootBase = 4.0f;
    float lootExp = 1.25f;
    // By block grade 0 to 6.
    std::array<float, kGradePriceCount> gradePrice{1.0f, 3.0f, 10.0f, 30.0f, 90.0f, 280.0f, 850.0f};
    // By item category: material, block, tool, weapon, equipment.
    std::array<float, kCategoryPriceCount> categoryPrice{2.0f, 1.0f, 15.0f, 20.0f, 20.0f};
    float upgradePerLevel = 0.25f;
    // By zone 1 to 6.
    std::array<float, kZonePriceCount> zonePrice{3.0f, 10.0f, 30.0f, 90.0f, 280.0f, 850.0f};
    float fishMult = 3.0f;
    float seedMult = 0.5f;
    std::int32_t sellZoneMargin = 0;
    // By rarity index, the common rarity first.
    std::vector<float> rarityMult{1.0f, 2.5f, 6.0f, 15.0f, 40.0f, 120.0f};
    // In file order; the first entry of an item counts.
    std::vector<FixedPrice> items;
    // Copper per silver coin; a gold coin is worth its square.
    std::int32_t coinRatio = 100;
    // Looked up in the registry by the loader, not read from the file.
    std::uint16_t copperCoin = kNoItem;
    std::uint16_t silverCoin = kNoItem;
    std::uint16_t goldCoin = kNoItem;

    bool operator==(const PriceRules&) const = default;
};

// Writes the defaults and the coin ids, then reads `path`; problems are appended, each
// beginning "economy/prices.json: ". True when the file is absent or every value was valid.
bool LoadPriceRules(const std::string& path, const ItemRegistry& registry, PriceRules& rules,
                    std::vector<std::string>& problems);

// The zone (1 to 6) of a place with these terrain biomes: the lowest zone among them,
// an unknown biome counting as zone 1; 1 for no biomes.
std::uint8_t BiomeZone(const std::vector<std::string_view>& biomes);

}  // namespace game
