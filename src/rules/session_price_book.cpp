/*
 * Collects what a price book needs from loaded content and rules, then builds the book.
 * GatherPriceBookInputs derives a level per item and a list of goods per zone, and
 * BuildSessionPriceBook passes both on with the recipes, mining grades and merchant zone levels.
 * Registry, fish, crops and rules must therefore be filled beforehand.
 */
#include "rules/session_price_book.h"

#include <string>
#include <string_view>

namespace game {

PriceBookInputs GatherPriceBookInputs(const ItemRegistry& registry, const FishingSet& fishing,
                                      const CropBook& farming, const PriceRules& prices,
                                      std::span<const std::int32_t> lootLevels)
{
    PriceBookInputs inputs;
    // Sized by the registry, so ids index it directly and 0 remains where neither source gives a
    // level.
    inputs.itemLevels.assign(registry.Count(), 0);
    for (std::size_t id = 0; id < inputs.itemLevels.size(); ++id) {
        const ItemDefinition* definition = registry.Get(static_cast<std::uint16_t>(id));
        // The item's own level wins: own 3 with loot 7 gives 3, own 0 with loot 7 gives 7. An id
        // without a definition also falls back to its loot level.
        if (definition != nullptr && definition->level >= 1) {
            inputs.itemLevels[id] = definition->level;
        } else if (id < lootLevels.size()) {
            inputs.itemLevels[id] = lootLevels[id];
        }
    }
    for (const FishDefinition& fish : fishing.fish) {
        inputs.zoneGoods.push_back({fish.item, fish.zone, prices.fishMult});
    }
    // Each crop adds two entries sharing one zone, computed once. Nothing is merged, so an item
    // listed by several crops or fish appears once for each.
    for (const CropDefinition& crop : farming.crops) {
        const std::vector<std::string_view> biomes(crop.wildBiomes.begin(), crop.wildBiomes.end());
        const std::uint8_t zone = BiomeZone(biomes);
        inputs.zoneGoods.push_back({crop.produceItem, zone, 1.0f});
        inputs.zoneGoods.push_back({crop.seedItem, zone, prices.seedMult});
    }
    return inputs;
}

void BuildSessionPriceBook(PriceBook& book, const ItemRegistry& registry, const RecipeBook& recipes,
                           const FishingSet& fishing, const CropBook& farming, const SessionRules& rules,
                           std::span<const std::int32_t> lootLevels)
{
    // Gathering and building use the same price rules, so the multipliers stored in the goods
    // match those the book receives.
    const PriceBookInputs inputs =
        GatherPriceBookInputs(registry, fishing, farming, rules.economy.prices, lootLevels);
    book.Build(registry, recipes, rules.economy.prices, inputs.itemLevels, &rules.world.mining.grade,
               inputs.zoneGoods, rules.economy.merchants.zoneLevels);
}

}  // namespace game
