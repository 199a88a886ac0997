#pragma once

// The game's own content, read once per fuzz program from the data folder the build links
// beside it, in the order the start-up reads it: items, rarity, recipes, furniture (whose
// pieces become items), farming and fishing. The readers under test look names up in it,
// so inputs made from real files reach past the name checks.

#include <string>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/file_read.h"
#include "rules/rarity_rules.h"

namespace fuzzing {

struct ShippedContent {
    std::string dataFolder;
    game::ItemRegistry items;
    game::RarityRules rarity;
    game::RecipeBook recipes;
    game::FurnitureCatalog furniture;
    game::CropBook farming;
    game::FishingSet fishing;
    // The items and recipes as they stood before the furniture pieces joined them.
    game::ItemRegistry itemsBeforeFurniture;
    game::RecipeBook recipesBeforeFurniture;

    ShippedContent() : dataFolder(FindDataFolder())
    {
        if (dataFolder.empty()) std::abort();
        std::vector<std::string> problems;
        game::LoadItemDefinitions(items, JoinPath(dataFolder, "items"), problems);
        game::LoadRarityRules(JoinPath(dataFolder, "equipment/rarity.json"), rarity, problems);
        items.rarity = &rarity;
        game::LoadRecipes(recipes, JoinPath(dataFolder, "recipes"), items, problems);
        game::LoadFurniture(furniture, JoinPath(dataFolder, "furniture"), problems);
        itemsBeforeFurniture = items;
        recipesBeforeFurniture = recipes;
        game::RegisterFurnitureItems(furniture, items, recipes, problems);
        game::LoadFarming(farming, JoinPath(dataFolder, "farming"), items, problems);
        game::LoadFishing(fishing, JoinPath(dataFolder, "fishing"), items, problems);
        if (items.Count() == 0 || farming.crops.empty()) std::abort();
    }
};

inline const ShippedContent& Shipped()
{
    static const ShippedContent content;
    return content;
}

}  // namespace fuzzing
