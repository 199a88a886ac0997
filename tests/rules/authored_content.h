#pragma once

#include <string>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "support/temp_folder.h"

// The shipped data folder's content, loaded in start-up's order (the furniture pieces, such
// as the tomb, become items before the session's rule files name them).
struct AuthoredContent {
    std::string dataFolder = (testing_support::SourceFolder() / "mods").string();
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::FurnitureCatalog furniture;
    game::CropBook farming;
    game::FishingSet fishing;
    std::vector<std::string> problems;

    AuthoredContent()
    {
        game::LoadItemDefinitions(items, dataFolder + "/items", problems);
        game::LoadRecipes(recipes, dataFolder + "/recipes", items, problems);
        game::LoadFurniture(furniture, dataFolder + "/furniture", problems);
        game::RegisterFurnitureItems(furniture, items, recipes, problems);
        game::LoadFarming(farming, dataFolder + "/farming", items, problems);
        game::LoadFishing(fishing, dataFolder + "/fishing", items, problems);
    }
};
