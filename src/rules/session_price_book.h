// What the price book is built from once a game's content and rule files are loaded:
// item levels, the goods of each zone, the mining grades and the merchants' zone levels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "rules/price_book.h"
#include "rules/session_rules.h"

namespace game {

struct PriceBookInputs {
    // By item id: the item's own `level` when 1 or more, else its loot level; 0 none.
    std::vector<std::int32_t> itemLevels;
    // Every fish with its zone and `fishMult`, then every crop's produce (multiplier 1)
    // and seed (`seedMult`), both in the zone of the crop's wild biomes.
    std::vector<ZoneGood> zoneGoods;
};

// `lootLevels` holds, by item id, the level the item's loot sources give it (shorter or
// empty: none); the creatures that carry those sources belong to the session.
PriceBookInputs GatherPriceBookInputs(const ItemRegistry& registry, const FishingSet& fishing,
                                      const CropBook& farming, const PriceRules& prices,
                                      std::span<const std::int32_t> lootLevels);

// Gathers the inputs and builds `book` with the mining grades and the merchants'
// zone levels of the session's rules.
void BuildSessionPriceBook(PriceBook& book, const ItemRegistry& registry, const RecipeBook& recipes,
                           const FishingSet& fishing, const CropBook& farming, const SessionRules& rules,
                           std::span<const std::int32_t> lootLevels);

}  // namespace game
